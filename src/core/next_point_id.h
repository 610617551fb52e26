#pragma once

#include <cstddef>
#include <string>

namespace vk {

// The point identifier that follows s: walking from the last character, the first one that can
// be raised by one is ("0"-"8", "A"-"Y", "a"-"y"); "9", "Z" and "z" wrap to "0", "A", "a" and
// the walk carries on leftwards. A text that carries past its first character gets a leading
// "1" when it is shorter than limit and stays wrapped otherwise. "A9" gives "B0", "ZZ" "1AA".
[[nodiscard]] std::string NextPointId(const std::string& s, size_t limit);

}  // namespace vk
