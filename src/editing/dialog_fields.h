#pragma once
// Reading the number fields of the tool dialogs as a dialog framework does: a field that does
// not hold an integer (or one outside its range) is refused with the usual message, and the
// dialog stays open with the focus on it.

#include <optional>
#include <string>
#include <string_view>

namespace vk {

class Ui;

// The integer a field holds: blanks around it allowed, an optional sign, then digits; nothing
// when the text is anything else or does not fit in 32 bits.
[[nodiscard]] std::optional<int> IntegerFieldValue(std::string_view text);

// The messages of refused fields.
[[nodiscard]] std::string IntegerFieldMessage();
[[nodiscard]] std::string IntegerRangeMessage(int minimum, int maximum);

// Reads an integer field; tells the user and returns nothing when it is not an integer, or is
// outside minimum..maximum.
[[nodiscard]] std::optional<int> ReadIntegerField(Ui& ui, std::string_view text, int minimum, int maximum);

}  // namespace vk
