#pragma once
// Copy and Paste of the raw data view and of the views derived from it. The clipboard holds
// plain text in one of two forms: "r" followed by whole records, one fixed-width record line
// each, or "c" followed by the texts of a column of cells, one a line; every line ends with a
// line feed. Rows pasted into another file are inserted before the selected row; a column
// pastes into descriptions only.

#include <string>
#include <string_view>
#include <vector>

namespace vk {

class CRawView;

// The clipboard text of whole rows top to bottom ("r" form).
[[nodiscard]] std::string RowsClipboardText(const CRawView& view, int top, int bottom);
// The clipboard text of one column of rows top to bottom ("c" form).
[[nodiscard]] std::string ColumnClipboardText(const CRawView& view, int top, int bottom, int col);

// Copies the selection: whole rows as records, a selection within one column as a column; any
// other selection is refused with a message. False when nothing was put on the clipboard.
bool CopySelection(CRawView& view);
// Pastes the clipboard before the selected row (rows) or into the selected descriptions (a
// column), as one undo step; other texts are not pasted.
void PasteClipboard(CRawView& view);

// The lines of a clipboard text after its form letter: each ends at a line feed (the last
// one need not), a carriage return before the line feed is dropped.
[[nodiscard]] std::vector<std::string_view> ClipboardLines(std::string_view text);

}  // namespace vk
