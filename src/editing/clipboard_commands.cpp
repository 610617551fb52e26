/*
 * Moves rows and description columns between the raw view and the clipboard. Copying picks whole
 * rows or one column from the selection and puts the form letter first. Pasting reads that letter,
 * drops it and splits the rest into lines. Row lines are parsed into records and inserted with one
 * InsertRowsStep. Column lines become one CellChangeStep on the description column, and each step
 * is recorded by a single RecordStep call.
 */
#include "editing/clipboard_commands.h"

#include <algorithm>
#include <memory>
#include <optional>

#include "core/string_table.h"
#include "editing/raw_grid.h"
#include "editing/raw_view.h"
#include "platform/ui.h"

namespace vk {

namespace {

// Counts the rows below the fixed header rows, never negative. Data rows are numbered from 1, so
// this is also the last data row.
int DataRows(const CRawView& view) {
    return std::max(view.Grid().GetRowCount() - view.Grid().GetFixedRowCount(), 0);
}

int DataColumns(const CRawView& view) {
    return std::max(view.Grid().GetColumnCount() - view.Grid().GetFixedColumnCount(), 0);
}

void PasteRows(CRawView& view, std::string_view text, int row) {
    RecordList records;
    for (std::string_view line : ClipboardLines(text)) {
        std::unique_ptr<Record> record = view.ParseRecord(line);
        // Lines of no known kind are left out, as when a file is read.
        if (record && view.IsDataRecord(*record)) records.push_back(std::move(record));
    }
    if (records.empty()) return;
    // Row 1 inserts before the first record and DataRows + 1 after the last; any other position is
    // moved to the nearest end.
    row = std::clamp(row, 1, DataRows(view) + 1);
    if (!view.AcceptsInsert(row, records)) return;
    view.RecordStep(std::make_unique<InsertRowsStep>(view, row, std::move(records)), true);
}

void PasteColumn(CRawView& view, std::string_view text) {
    const int descCol = view.GetDescColumn();
    const CellRange sel = view.Grid().GetSelection();
    if (!sel.IsValid() || sel.left != descCol) {
        view.GetUi().Tell(LoadString(kIdsPasteOnlyInDescription), MsgIcon::Exclamation);
        return;
    }
    const std::vector<std::string_view> lines = ClipboardLines(text);
    if (lines.empty()) return;
    const int rows = DataRows(view);
    const int top = std::max(sel.top, 1);
    // One text fills the whole selection; several go one a row from the top row down, row
    // for row as they were copied (a row without a description takes none of them).
    const int bottom = lines.size() == 1 ? std::min(sel.bottom, rows)
                                         : std::min(rows, top + static_cast<int>(lines.size()) - 1);
    // Example: three lines with the selection starting at row 5 fill rows 5 to 7, cut at the last
    // data row. One line over rows 5 to 9 goes into all five.
    std::vector<CellItem> items;
    for (int row = top; row <= bottom; ++row) {
        if (!view.IsCellEditable(row, descCol)) continue;
        const std::string_view line = lines.size() == 1 ? lines[0] : lines[static_cast<size_t>(row - top)];
        items.push_back({row, descCol, std::string(line)});
    }
    if (items.empty()) return;
    view.RecordStep(std::make_unique<CellChangeStep>(view, std::move(items)), true);
    view.Grid().RedrawAll();
}

}  // namespace

std::vector<std::string_view> ClipboardLines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const size_t lf = text.find('\n');
        std::string_view line = text.substr(0, lf);
        // Without a further line feed the rest is the last line, and a final line feed adds no
        // empty line. Empty lines between line feeds are kept. Example: "a\r\nb\n" gives "a" and
        // "b".
        text = lf == std::string_view::npos ? std::string_view() : text.substr(lf + 1);
        // Text that went through another program's hands may end its lines with CR LF.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(line);
    }
    return lines;
}

std::string RowsClipboardText(const CRawView& view, int top, int bottom) {
    std::string text = "r";
    for (int row = top; row <= bottom; ++row) {
        text += view.GetRecordLine(row);
        text += '\n';
    }
    return text;
}

std::string ColumnClipboardText(const CRawView& view, int top, int bottom, int col) {
    std::string text = "c";
    for (int row = top; row <= bottom; ++row) {
        text += view.GetCellDisplayText(row, col);
        text += '\n';
    }
    return text;
}

bool CopySelection(CRawView& view) {
    const CellRange sel = view.Grid().GetSelection();
    const int lastCol = DataColumns(view);
    const int top = std::max(sel.top, 1);
    const int bottom = std::min(sel.bottom, DataRows(view));
    std::string text;
    if (sel.IsValid() && top <= bottom) {
        // A selection that starts at or before the first data column and reaches the last counts
        // as whole rows. A single data column copies as a column. Anything else leaves text empty.
        if (sel.left <= 1 && sel.right >= lastCol)
            text = RowsClipboardText(view, top, bottom);
        else if (sel.left == sel.right && sel.left >= 1)
            text = ColumnClipboardText(view, top, bottom, sel.left);
    }
    if (text.empty()) {
        view.GetUi().Tell(LoadString(kIdsCopyRowsOrColumn), MsgIcon::Exclamation);
        return false;
    }
    // A clipboard that cannot be filled keeps what it held, without a word.
    return view.GetUi().SetClipboardText(text);
}

void PasteClipboard(CRawView& view) {
    const std::optional<std::string> text = view.GetUi().ClipboardText();
    if (!text || text->empty()) return;
    // The text is not empty here, so dropping its first character cannot fail.
    const std::string_view rest = std::string_view(*text).substr(1);
    const CellRange sel = view.Grid().GetSelection();
    switch (text->front()) {
        // Without a valid selection, rows go in before row 1.
        case 'r': PasteRows(view, rest, sel.IsValid() ? std::max(sel.top, 1) : 1); break;
        case 'c': PasteColumn(view, rest); break;
        default: break;  // not the editor's own text: nothing is pasted
    }
}

}  // namespace vk
