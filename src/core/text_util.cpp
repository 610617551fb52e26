/*
 * Implements the out-of-line text helpers: splitting off delimited tokens, in-place trimming built
 * on the inline trimmed views, clamped decimal parsing and fixed-width column writing.
 */
#include "core/text_util.h"

#include <limits>

namespace vk {

std::string SplitOff(std::string& s, char delimiter) {
    size_t p = s.find(delimiter);
    if (p == std::string::npos) {
        std::string token = std::move(s);
        s.clear();
        return token;
    }
    std::string token = s.substr(0, p);
    s.erase(0, p + 1);
    return token;
}

std::string_view SplitOff(std::string_view& s, char delimiter) {
    const size_t p = s.find(delimiter);
    const std::string_view token = s.substr(0, p);
    // Without a delimiter, substr(0, npos) already took the whole view as the token, so the rest
    // becomes empty; "A,B" yields "A", then "B", then "".
    s = p == std::string_view::npos ? std::string_view() : s.substr(p + 1);
    return token;
}

void TrimRight(std::string& s) { s.resize(TrimmedRightView(s).size()); }

void TrimLeft(std::string& s) { s.erase(0, s.size() - TrimmedLeftView(s).size()); }

void Trim(std::string& s) {
    TrimRight(s);
    TrimLeft(s);
}

std::string Trimmed(std::string_view s) { return std::string(TrimmedView(s)); }

int32_t DecimalValue(std::string_view s) {
    size_t i = 0;
    while (i < s.size() && IsBlank(s[i])) ++i;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
    int64_t value = 0;
    // The value stops growing at 2^31 so long digit runs cannot overflow int64; negated it becomes
    // INT32_MIN, while a positive value is lowered to INT32_MAX.
    constexpr int64_t kLimit = static_cast<int64_t>(std::numeric_limits<int32_t>::max()) + 1;
    for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i) {
        value = value * 10 + (s[i] - '0');
        if (value > kLimit) value = kLimit;
    }
    if (negative) return static_cast<int32_t>(-value);
    return static_cast<int32_t>(value >= kLimit ? kLimit - 1 : value);
}

void AppendLeft(std::string& out, std::string_view s, size_t width) {
    s = ColumnText(s, width);
    out.append(s);
    // ColumnText never returns more than width characters, so this padding count cannot wrap
    // around.
    out.append(width - s.size(), ' ');
}

void AppendRight(std::string& out, std::string_view s, size_t width) {
    s = ColumnText(s, width);
    out.append(width - s.size(), ' ');
    out.append(s);
}

void FitToWidth(std::string& s, size_t width) { s.resize(width, ' '); }

}  // namespace vk
