#pragma once
// The rules by which the Find, Replace and change dialogs store what was typed into the
// application-wide search options: the two histories, the column list and the find text of
// number mode.

#include <string>
#include <string_view>
#include <vector>

namespace vk {

// Puts a text at the front of a history: an empty text or the text already first changes
// nothing, a text further down moves to the front, a new one goes to the front and the oldest
// falls out once the history holds its maximum.
void PushHistory(std::vector<std::string>& history, const std::string& text);

// A column list as typed: pieces separated by ",", each a column number or two numbers joined
// by "-" (every column between them, in either order). Numbers outside 1..lastColumn and
// pieces that are not numbers are passed over; no column is listed twice.
[[nodiscard]] std::vector<int> ParseColumnList(std::string_view text, int lastColumn);
// The list as the dialogs show it: the numbers joined by ",".
[[nodiscard]] std::string JoinColumnList(const std::vector<int>& columns);

// The find text as number mode stores it: a text that reads as zero and holds only "0", ".",
// "+" and "-" becomes "0".
[[nodiscard]] std::string NumberModeFindText(const std::string& text);

}  // namespace vk
