#pragma once
// How Find and Replace compare a cell's text with the text searched for: as a number, as whole
// words, or as a part of the text, with or without regard to case, and what a replacement
// makes of the cell.

#include <string>
#include <string_view>

namespace vk {

// The characters that separate words for "Match Whole Word only".
inline constexpr std::string_view kWordSeparators = " ,.;:\\/=+-()|<>\"{}[]~!?";

class TextMatcher {
public:
    TextMatcher() = default;
    TextMatcher(std::string find, bool numberMode, bool matchCase, bool wholeWord);

    // Whether a cell with this text matches; an empty cell never does.
    [[nodiscard]] bool Matches(std::string_view cell) const;
    // The text a matching cell gets: in number mode the whole replacement, as whole words every
    // matching word replaced (separators kept), otherwise every occurrence replaced.
    [[nodiscard]] std::string Replace(std::string_view cell, std::string_view replacement) const;

private:
    [[nodiscard]] bool Same(std::string_view a, std::string_view b) const;
    // Position of the next occurrence of the find text at or after from; npos when none.
    [[nodiscard]] size_t FindFrom(std::string_view cell, size_t from) const;

    std::string find_;
    std::string needle_;  // the find text, upper-cased unless case matters
    bool numberMode_ = false;
    bool matchCase_ = false;
    bool wholeWord_ = false;
    bool numberFind_ = false;  // number mode: the find text reads as a number
    double number_ = 0.0;
};

// Whether a text holds only digits, ".", "+" and "-" (what number mode reads as a number).
[[nodiscard]] bool IsNumberText(std::string_view text);

}  // namespace vk
