#pragma once
// The fly-by help of the commands: one sentence per command id, shown in the status bar while
// the pointer rests on its menu item or tool button. Empty for ids without one.

#include <string>

namespace vk {

[[nodiscard]] std::string CommandPrompt(int id);

}  // namespace vk
