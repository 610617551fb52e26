/*
 * Parses a plain text table line by line into a map from key to description, checking each key
 * with IsTextTableKey. One bad line empties the whole map, so the caller gets either every entry
 * or none.
 */
#include "core/desc_table_text.h"

#include <algorithm>

namespace vk {

bool IsTextTableKey(std::string_view key) {
    if (!std::all_of(key.begin(), key.end(), [](char c) { return c >= '0' && c <= '9'; })) return false;
    // An empty key, from a line that starts with a blank, passes the digit check but compares
    // below "0" and is refused.
    return key >= std::string_view("0") && key <= std::string_view("9999");
}

bool ParseTextTable(std::string_view text, DescriptionMap& map) {
    map.clear();
    size_t pos = 0;
    while (pos < text.size()) {
        const size_t lf = text.find('\n', pos);
        std::string_view line = text.substr(pos, lf == std::string_view::npos ? std::string_view::npos : lf - pos);
        pos = lf == std::string_view::npos ? text.size() : lf + 1;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty()) continue;
        const size_t blank = line.find(' ');
        if (blank == std::string_view::npos || !IsTextTableKey(line.substr(0, blank))) {
            map.clear();
            return false;
        }
        // A repeated key keeps the later line's description. A line such as "12 " gives key "12"
        // an empty description.
        map[std::string(line.substr(0, blank))] = std::string(line.substr(blank + 1));
    }
    return true;
}

}  // namespace vk
