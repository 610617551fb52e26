/*
 * Keeps the grid's cell objects in a COXCellStore and runs in-cell editing on top of the base
 * grid. The OnRows and OnColumns hooks reshape the store so that cells move with their rows and
 * columns. The text setters and GetCellText read and write text cells in the store. An edit starts
 * with BeginEdit; the editor's ending key reaches EndEditKeyMessage and OnEndEditKey, which call
 * EndEdit and then move the current cell. EndEdit stores the text through the virtual SetCellText.
 */
#include "grid/cell_grid.h"

#include "grid/grid_host.h"
#include "platform/ui.h"

namespace vk {

COXCellGrid::COXCellGrid(Ui& ui, int rows, int cols, int fixedRows, int fixedCols)
    : COXBaseGrid(ui, rows, cols, fixedRows, fixedCols), store_(GetRowCount(), GetColumnCount()) {}

COXCellGrid::~COXCellGrid() = default;

// ---- Cells -----------------------------------------------------------------------------

bool COXCellGrid::SetCell(int row, int col, std::unique_ptr<COXCell> cell, bool redraw) {
    // The store owns cell from this call on, so on failure an out-of-range cell is destroyed and
    // false comes back.
    if (!store_.Set(row, col, std::move(cell))) return false;
    if (redraw) InvalidateCell(row, col);
    return true;
}

bool COXCellGrid::SetCellTextStyled(int row, int col, const std::string& text, DisplayStyle style,
                                    bool redraw) {
    if (!store_.Contains(row, col)) return false;
    COXCell* cell = store_.Get(row, col);
    if (cell && cell->Kind() == kCellKindText) {
        auto* textCell = static_cast<COXTextCell*>(cell);
        textCell->SetText(text);
        textCell->SetStyle(style);
    } else {
        store_.Set(row, col, std::make_unique<COXTextCell>(text, style));
    }
    if (redraw) InvalidateCell(row, col);
    return true;
}

bool COXCellGrid::SetCellText(int row, int col, const std::string& text, bool redraw) {
    return SetCellTextStyled(row, col, text, DisplayStyle::Left, redraw);
}

bool COXCellGrid::SetCellTextRight(int row, int col, const std::string& text, bool redraw) {
    return SetCellTextStyled(row, col, text, DisplayStyle::Right, redraw);
}

bool COXCellGrid::SetCellTextCentre(int row, int col, const std::string& text, bool redraw) {
    return SetCellTextStyled(row, col, text, DisplayStyle::Centre, redraw);
}

std::string COXCellGrid::GetCellText(int row, int col) const {
    const COXCell* cell = store_.Get(row, col);
    if (!cell || cell->Kind() != kCellKindText) return {};
    return std::string(static_cast<const COXTextCell*>(cell)->Text());
}

COXCell* COXCellGrid::GetCurrentCellObject() const {
    const CellPos cell = GetCurrentCell();
    return store_.Get(cell.row, cell.col);
}

void COXCellGrid::Clear() {
    // Clearing starts at the first non-fixed row and column, so header cells survive.
    store_.ClearFrom(GetFixedRowCount(), GetFixedColumnCount());
    RedrawAll();
}

// ---- Editing ---------------------------------------------------------------------------

std::unique_ptr<COXCellEdit> COXCellGrid::CreateCellEdit() {
    return std::make_unique<COXCellEdit>(*this);
}

COXCellEdit& COXCellGrid::EnsureCellEdit() {
    if (!edit_) edit_ = CreateCellEdit();
    // A derived CreateCellEdit may return null; the base editor stands in, so the returned
    // reference always refers to an editor.
    if (!edit_) edit_ = std::make_unique<COXCellEdit>(*this);
    return *edit_;
}

bool COXCellGrid::BeginEdit() {
    GridHost* host = Host();
    const CellPos cell = GetCurrentCell();
    if (!IsEditEnabled() || IsEditActive() || !host || !cell.IsValid() ||
        !IsCellVisible(cell.row, cell.col))
        return false;
    COXCellEdit& edit = EnsureCellEdit();
    // An empty edit text means no typed character started the edit, so the editor shows the cell's
    // own text.
    const bool fromCell = GetEditText().empty();
    const std::string text = fromCell ? GetCellText(cell.row, cell.col) : GetEditText();
    if (!fromCell) {
        // Typed characters pass the editor's filter as if typed into it.
        for (std::size_t i = 0; i < text.size(); ++i) {
            const int at = static_cast<int>(i);
            // Each typed byte is checked as if typed at the end of the bytes before it, with an
            // empty selection at that caret: for "12" the checks are ('1', "", 0, 0) and then
            // ('2', "1", 1, 1). A refusal returns before any edit state is set.
            if (!edit.AcceptChar(text[i], text.substr(0, i), at, at)) return false;
        }
    }
    SetSavedText(GetCellText(cell.row, cell.col));
    SetEditText(text);
    SetEditActive(true);
    // Clears the ending left by the previous edit, so OnKillFocus and OnEndEditKey see only keys
    // from this edit.
    edit.Reset();
    const GridRect r = GetCellExtent(cell.row, cell.col);
    host->ShowEditor({r.left + 1, r.top + 1, r.right + 1, r.bottom + 1}, text, fromCell);
    host->FocusEditor();
    return true;
}

void COXCellGrid::EndEdit(bool redraw, bool cancel) {
    if (!IsEditActive()) return;
    // Inactive first: hiding the editor takes its focus, and that must not end it again.
    SetEditActive(false);
    GridHost* host = Host();
    const CellPos cell = GetCurrentCell();
    if (host) host->HideEditor();
    // The text is read after the editor is hidden; without a host the grid's own edit text is used
    // instead.
    std::string text = host ? host->EditorText() : GetEditText();
    if (!cancel) SetCellText(cell.row, cell.col, text, false);
    if (redraw) InvalidateCell(cell.row, cell.col);
    SetEditText({});
    SetLastEdit({cell, std::move(text), cancel});
    NotifyEditEnded();
}

int COXCellGrid::TabTarget(int row, int col, bool back) const {
    const int step = back ? -1 : 1;
    for (int c = col + step; c >= GetFixedColumnCount() && c < GetColumnCount(); c += step) {
        const COXCell* cell = store_.Get(row, c);
        // A missing cell stops the search just as a non-blank one does; only existing blank cells
        // are passed over. For example, with column 3 blank and column 4 missing, Tab from column
        // 2 lands on column 4. Past the last or first non-fixed column the search gives back col.
        if (!cell || cell->Kind() != kCellKindBlank) return c;
    }
    return col;
}

void COXCellGrid::EndEditKeyMessage() {
    const bool enter = edit_ && edit_->EndKey() == GridKey::Enter;
    // Whatever HoldScroll returns is passed back to it afterwards, so the hold for Enter lasts
    // only for this message and a hold already in place is kept.
    const bool held = HoldScroll(IsScrollHeld() || enter);
    OnEndEditKey();
    HoldScroll(held);
}

void COXCellGrid::OnEndEditKey() {
    if (!edit_ || !IsEditActive()) return;
    const GridKey key = edit_->EndKey();
    const CellPos cell = GetCurrentCell();
    switch (key) {
        case GridKey::Tab:
            EndEdit(true, true);
            NavigateTo(cell.row, TabTarget(cell.row, cell.col, edit_->IsShiftDown()), false);
            break;
        case GridKey::Escape:
            EndEdit(true, true);
            break;
        case GridKey::Enter:
            EndEdit(true, false);
            NavigateTo(cell.row + 1, cell.col, false, false);
            break;
        case GridKey::Down:
            EndEdit(true, false);
            NavigateTo(cell.row + 1, cell.col, false);
            break;
        case GridKey::Up:
            EndEdit(true, false);
            NavigateTo(cell.row - 1, cell.col, false);
            break;
        default:
            break;
    }
}

// ---- Clipboard and drawing -------------------------------------------------------------

bool COXCellGrid::SelectionText(std::string& text) const {
    text.clear();
    const CellRange sel = GetSelection();
    const int lastCol = GetColumnCount() - 1;
    if (!sel.IsValid() || sel.bottom >= GetRowCount() || sel.right > lastCol) return false;
    // Whole rows may be selected from the row headers or from the first data column.
    const int start = sel.right == lastCol && (sel.left == 0 || sel.left == 1) ? 0 : sel.left;
    const bool wholeRows = start == 0 && sel.right == lastCol;
    // Anything else must be a single column, such as columns 2..2.
    if (!wholeRows && start != sel.right) return false;
    for (int row = sel.top; row <= sel.bottom; ++row) {
        if (row > sel.top) text += "\r\n";
        for (int col = start; col <= sel.right; ++col) {
            if (col > start) text += '\t';
            for (char c : GetCellText(row, col)) {
                // Line breaks inside a cell are dropped, so each grid row stays on one
                // CRLF-separated line.
                if (c != '\r' && c != '\n') text += c;
            }
        }
    }
    return true;
}

bool COXCellGrid::CopyToClipboard() {
    std::string text;
    if (!SelectionText(text)) {
        GetUi().Tell(kCopySelectionRefused, MsgIcon::Exclamation);
        return false;
    }
    return GetUi().SetClipboardText(text);
}

CellDrawInfo COXCellGrid::DrawCell(int row, int col) const {
    CellDrawInfo info = COXBaseGrid::DrawCell(row, col);
    const COXCell* cell = store_.Get(row, col);
    if (cell && cell->Kind() == kCellKindText)
        info.align = static_cast<const COXTextCell*>(cell)->Style();
    return info;
}

}  // namespace vk
