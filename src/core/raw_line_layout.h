#pragma once
// A record line described as its pieces in line order: the fixed texts (prefixes, separators)
// and the fields, each with the grid column that shows it. Writing a line and finding the
// first field a line cannot hold both walk the same pieces, so they always agree.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace vk {

struct LinePiece {
    // Free: as long as its text; Left, Right: justified in a column of its own of `width`.
    enum class Align : uint8_t { Free, Left, Right };
    std::string_view text;
    int column = 0;  // the grid column showing the field; 0 for fixed texts
    uint32_t width = 0;
    Align align = Align::Free;
};

struct LineLayout {
    static constexpr size_t kMaxPieces = 24;

    // Adds a piece as long as its text.
    void Add(std::string_view text, int column = 0) { Push({text, column, 0, LinePiece::Align::Free}); }
    // Adds a piece in a column of its own, blank-padded and cut to the width.
    void AddLeft(std::string_view text, uint32_t width, int column = 0) {
        Push({text, column, width, LinePiece::Align::Left});
    }
    void AddRight(std::string_view text, uint32_t width, int column = 0) {
        Push({text, column, width, LinePiece::Align::Right});
    }

    std::array<LinePiece, kMaxPieces> pieces{};
    size_t count = 0;
    // Every piece has a column width (an observation line): the line is exactly their sum.
    // Otherwise the line is made as long as a record line, blank-padded or cut at its end.
    bool fixed = false;
    // Fields are written whole or not at all where the line ends (standard error values, whose
    // cut remains would read back as other numbers).
    bool wholeFields = false;

private:
    void Push(const LinePiece& piece) {
        if (count < kMaxPieces) pieces[count++] = piece;
    }
};

}  // namespace vk
