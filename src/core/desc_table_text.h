#pragma once
// The plain text description table (".tba"): one entry a line, a key, one blank and the
// description (everything after that blank, not trimmed). Blank lines are skipped. A key is
// made of the digits 0 to 9 only and lies between "0" and "9999" compared as text, character
// by character (so "10000" passes and "99999" does not).

#include <map>
#include <string>
#include <string_view>

namespace vk {

using DescriptionMap = std::map<std::string, std::string>;

// Whether a key of a text table keeps the rule above.
[[nodiscard]] bool IsTextTableKey(std::string_view key);

// Reads the entries of a text table into map (emptied first). Lines end at "\n", and a "\r"
// before it is dropped. At the first line whose key breaks the rule, or that has no blank,
// the map is emptied and false returned; otherwise true.
[[nodiscard]] bool ParseTextTable(std::string_view text, DescriptionMap& map);

}  // namespace vk
