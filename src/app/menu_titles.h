#pragma once
// The titles of a menu bar as shown, with their mnemonics. An Alt accelerator of the menu
// state wins its letter (Alt+I adds an Elevation, it does not open Insert), so a title whose
// mnemonic such an accelerator takes gets another free letter of its own text, or, when every
// letter of it is in use, a free letter after it in brackets ("Insert (&J)"): every menu stays
// reachable by keyboard and no two titles share a letter.

#include <string>
#include <vector>

namespace vk {

// The titles of a menu resource's bar in the menu state of that resource (the shared
// accelerators and the resource's own).
[[nodiscard]] std::vector<std::string> MenuBarTitles(int resourceId);

// The letter after a title's "&", upper case; 0 when it has none.
[[nodiscard]] char MnemonicOf(const std::string& title);

}  // namespace vk
