#pragma once
// Small text operations shared by every line parser and formatter.

#include <cstdint>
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
[[nodiscard]] std::string_view Mid(std::string_view line, size_t first,
                                   size_t count = std::string_view::npos);

// Blanks are spaces, tabs, carriage returns, line feeds, vertical tabs and form feeds.
[[nodiscard]] inline bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

// The part of s without its leading (and trailing) blanks.
[[nodiscard]] std::string_view TrimmedLeftView(std::string_view s);
[[nodiscard]] std::string_view TrimmedRightView(std::string_view s);
[[nodiscard]] std::string_view TrimmedView(std::string_view s);

// Removes leading and trailing blanks in place.
void Trim(std::string& s);
void TrimLeft(std::string& s);
void TrimRight(std::string& s);
[[nodiscard]] std::string Trimmed(std::string_view s);

// The value of a decimal text read like the C library's conversion: leading blanks, an optional
// sign, digits; 0 when there are none. Values beyond 32 bits are held at the nearest limit.
[[nodiscard]] int32_t DecimalValue(std::string_view s);

// Appends s to out cut to width and blank-padded to width, on the right (left-justified) or on
// the left (right-justified). Blanks a cut leaves at the end of s become padding.
void AppendLeft(std::string& out, std::string_view s, size_t width);
void AppendRight(std::string& out, std::string_view s, size_t width);

// Makes s exactly width characters long: blank-padded on the right or cut.
void FitToWidth(std::string& s, size_t width);

}  // namespace vk
