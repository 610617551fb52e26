/*
 * Connects a generic cell grid to the raw data view, which answers every question the grid asks:
 * data-row texts, captions, colours, alignment, whether a cell may be edited, navigation keys and
 * each typed character. The grid keeps no texts for data rows. BeginEdit raises startingEdit_
 * around the base edit start, so the GetCellText calls made during it return the view's edit start
 * text rather than the display text. When the current cell moves to another row, the header
 * captions are redrawn and the view is told.
 */
#include "editing/raw_grid.h"

#include "editing/raw_view.h"

namespace vk {

bool CRawCellEdit::AcceptChar(char c, const std::string& text, int selStart, int selEnd) {
    // The filter is picked for the grid's current cell, which is the cell being edited.
    const CellPos cell = Grid().GetCurrentCell();
    return view_.FilterKey(c, text, selStart, selEnd, cell.row, cell.col);
}

// There are 11 columns: column 0 numbers the rows, and columns 1 to 10 match the ten captions
// HeaderCaption serves.
CRawGrid::CRawGrid(Ui& ui, CRawView& view, int rows) : COXCellGrid(ui, rows, 11, 1, 1), view_(view) {}

std::string CRawGrid::GetCellText(int row, int col) const {
    // A cell outside the grid reads as empty.
    if (row < 0 || row >= GetRowCount() || col < 0 || col >= GetColumnCount()) return {};
    if (row == 0) return view_.HeaderCaption(col);
    // Column 0 shows the row number itself: row 7 shows "7".
    if (col == 0) return std::to_string(row);
    // An edit begun without typing starts from the stored value, which may differ from what
    // the cell shows.
    if (startingEdit_) return view_.GetEditStartText(row, col);
    return view_.GetCellDisplayText(row, col);
}

bool CRawGrid::SetCellText(int row, int col, const std::string&, bool redraw) {
    if (redraw) InvalidateCell(row, col);
    // The text is ignored; only whether the cell lies inside the grid is reported.
    return row >= 0 && row < GetRowCount() && col >= 0 && col < GetColumnCount();
}

CellDrawInfo CRawGrid::DrawCell(int row, int col) const {
    CellDrawInfo info = COXBaseGrid::DrawCell(row, col);
    // Data cells take their record type's colour, right alignment when numeric, and the column's
    // greying; row-number cells are right aligned; a header caption is greyed only over a greyed
    // column.
    if (row > 0 && col > 0) {
        info.textColour = view_.GetTypeColour(view_.GetRecordType(row));
        info.align = view_.GetCellKind(row, col) == CellKind::Numeric ? DisplayStyle::Right : DisplayStyle::Left;
        info.greyed = view_.IsColumnGreyed(col);
    } else if (row > 0) {
        info.align = DisplayStyle::Right;
    } else if (col > 0 && view_.IsColumnGreyed(col)) {
        info.textColour = kGreyedCaption;
    }
    return info;
}

bool CRawGrid::BeginEdit() {
    const CellPos cell = GetCurrentCell();
    if (!view_.IsCellEditable(cell.row, cell.col)) return false;
    startingEdit_ = true;
    const bool began = COXCellGrid::BeginEdit();
    // Cleared again after the base call, so later reads return display text.
    startingEdit_ = false;
    return began;
}

std::unique_ptr<COXCellEdit> CRawGrid::CreateCellEdit() { return std::make_unique<CRawCellEdit>(*this, view_); }

void CRawGrid::OnEndEditKey() { view_.OnEndEditKey(); }

bool CRawGrid::OnKeyDown(GridKey key, KeyMods mods) {
    if (view_.OnGridKey(static_cast<int>(key), mods.shift, mods.ctrl)) return true;
    return COXCellGrid::OnKeyDown(key, mods);
}

bool CRawGrid::CopyToClipboard() { return view_.Copy(); }

void CRawGrid::RedrawCaptions() {
    for (int col = 0; col < GetColumnCount(); ++col) InvalidateCell(0, col);
}

void CRawGrid::OnCurrentCellChanged(CellPos previous) {
    const CellPos now = GetCurrentCell();
    // A move within the same row changes no captions, so nothing is redrawn.
    if (previous.row == now.row) return;
    RedrawCaptions();
    view_.OnCurrentRowChanged(now.row);
}

}  // namespace vk
