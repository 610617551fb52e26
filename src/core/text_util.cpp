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

std::string Mid(std::string_view line, size_t first, size_t count) {
    if (first >= line.size()) return std::string();
    return std::string(line.substr(first, count));
}

void TrimRight(std::string& s) {
    size_t end = s.size();
    while (end > 0 && IsBlank(s[end - 1])) --end;
    s.resize(end);
}

void TrimLeft(std::string& s) {
    size_t begin = 0;
    while (begin < s.size() && IsBlank(s[begin])) ++begin;
    if (begin > 0) s.erase(0, begin);
}

void Trim(std::string& s) {
    TrimRight(s);
    TrimLeft(s);
}

std::string Trimmed(std::string_view s) {
    std::string out(s);
    Trim(out);
    return out;
}

int32_t DecimalValue(std::string_view s) {
    size_t i = 0;
    while (i < s.size() && IsBlank(s[i])) ++i;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
    int64_t value = 0;
    constexpr int64_t kLimit = static_cast<int64_t>(std::numeric_limits<int32_t>::max()) + 1;
    for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i) {
        value = value * 10 + (s[i] - '0');
        if (value > kLimit) value = kLimit;
    }
    if (negative) return static_cast<int32_t>(-value);
    return static_cast<int32_t>(value >= kLimit ? kLimit - 1 : value);
}

void AppendLeft(std::string& out, std::string_view s, size_t width) {
    s = s.substr(0, width);
    out.append(s);
    out.append(width - s.size(), ' ');
}

void AppendRight(std::string& out, std::string_view s, size_t width) {
    s = s.substr(0, width);
    out.append(width - s.size(), ' ');
    out.append(s);
}

void FitToWidth(std::string& s, size_t width) { s.resize(width, ' '); }

}  // namespace vk
