#pragma once
// Small text operations shared by every line parser and formatter.

#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace vk {

// Splits s at the first occurrence of delimiter: returns what precedes it and leaves in s what
// follows it; without the delimiter returns all of s and empties s. Consecutive delimiters
// therefore give empty tokens.
std::string SplitOff(std::string& s, char delimiter);
// The same over a view: the token and the rest are views into the same text.
std::string_view SplitOff(std::string_view& s, char delimiter);

// The characters of line from first, count of them, as far as they exist (none when the line is
// shorter). Mid(line, first) takes everything from first to the end.
[[nodiscard]] inline std::string_view Mid(std::string_view line, size_t first,
                                          size_t count = std::string_view::npos) {
    return first >= line.size() ? std::string_view() : line.substr(first, count);
}

// Blanks are spaces, tabs, carriage returns, line feeds, vertical tabs and form feeds.
[[nodiscard]] inline bool IsBlank(char c) {
    constexpr uint64_t kBlanks = (uint64_t{1} << ' ') | (uint64_t{1} << '\t') | (uint64_t{1} << '\r') |
                                 (uint64_t{1} << '\n') | (uint64_t{1} << '\v') | (uint64_t{1} << '\f');
    const auto u = static_cast<unsigned char>(c);
    return u <= ' ' && ((kBlanks >> u) & 1) != 0;
}

// The part of s without its leading (and trailing) blanks. Every field of every line read goes
// through these, so they are inline.
// Fields in fixed columns are padded with spaces; they are skipped eight at a time, and the
// spaces that end a run are counted at once.
[[nodiscard]] inline std::string_view TrimmedLeftView(std::string_view s) {
    constexpr uint64_t kSpaces = 0x2020202020202020;
    size_t begin = 0;
    while (begin + 8 <= s.size()) {
        uint64_t word;
        std::memcpy(&word, s.data() + begin, 8);
        if (const uint64_t other = word ^ kSpaces) {
            // The spaces before the first other byte, found at once.
            begin += static_cast<size_t>(std::endian::native == std::endian::little ? std::countr_zero(other)
                                                                                     : std::countl_zero(other)) / 8;
            break;
        }
        begin += 8;
    }
    while (begin < s.size() && IsBlank(s[begin])) ++begin;
    return s.substr(begin);
}
[[nodiscard]] inline std::string_view TrimmedRightView(std::string_view s) {
    constexpr uint64_t kSpaces = 0x2020202020202020;
    size_t end = s.size();
    while (end >= 8) {
        uint64_t word;
        std::memcpy(&word, s.data() + end - 8, 8);
        if (const uint64_t other = word ^ kSpaces) {
            end -= static_cast<size_t>(std::endian::native == std::endian::little ? std::countl_zero(other)
                                                                                   : std::countr_zero(other)) / 8;
            break;
        }
        end -= 8;
    }
    while (end > 0 && IsBlank(s[end - 1])) --end;
    return s.substr(0, end);
}
[[nodiscard]] inline std::string_view TrimmedView(std::string_view s) { return TrimmedRightView(TrimmedLeftView(s)); }

// Removes leading and trailing blanks in place.
void Trim(std::string& s);
void TrimLeft(std::string& s);
void TrimRight(std::string& s);
[[nodiscard]] std::string Trimmed(std::string_view s);

// The value of a decimal text read like the C library's conversion: leading blanks, an optional
// sign, digits; 0 when there are none. Values beyond 32 bits are held at the nearest limit.
[[nodiscard]] int32_t DecimalValue(std::string_view s);

// What a column of the width shows of s: all of it when it fits; otherwise its first width
// characters without the blanks the cut leaves at their end (reading the column trims them, so
// the column is written as it will read back).
[[nodiscard]] inline std::string_view ColumnText(std::string_view s, size_t width) {
    return s.size() > width ? TrimmedRightView(s.substr(0, width)) : s;
}

// Appends s to out cut to width and blank-padded to width, on the right (left-justified) or on
// the left (right-justified). Blanks a cut leaves at the end of s become padding.
void AppendLeft(std::string& out, std::string_view s, size_t width);
void AppendRight(std::string& out, std::string_view s, size_t width);

// Makes s exactly width characters long: blank-padded on the right or cut.
void FitToWidth(std::string& s, size_t width);

}  // namespace vk
