// Keyboard navigation and the mouse-mode state machine.

#include <algorithm>

#include "grid/base_grid.h"
#include "grid/grid_host.h"

namespace vk {

// ---- Keyboard --------------------------------------------------------------------------

bool COXBaseGrid::OnKeyDown(GridKey key, KeyMods mods) {
    if (key == GridKey::C) {
        if (!mods.ctrl) return false;
        CopyToClipboard();
        return true;
    }
    return NavigateKey(key, mods);
}

bool COXBaseGrid::NavigateKey(GridKey key, KeyMods mods) {
    int dRow = 0;
    int dCol = 0;
    switch (key) {
        case GridKey::Left:
            dCol = -1;
            break;
        case GridKey::Right:
            dCol = 1;
            break;
        case GridKey::Up:
            dRow = -1;
            break;
        case GridKey::Down:
            dRow = 1;
            break;
        case GridKey::Tab:
            dCol = mods.shift ? -1 : 1;
            break;
        case GridKey::PageUp:
        case GridKey::PageDown:
        case GridKey::Home:
        case GridKey::End:
            break;
        default:
            return false;
    }
    if (!HasDataCells()) return true;
    const bool extend = mods.shift && key != GridKey::Tab;
    if (key == GridKey::PageUp || key == GridKey::PageDown) {
        PageKey(key == GridKey::PageDown, extend);
    } else if (key == GridKey::Home || key == GridKey::End) {
        EndEdit(true, false);
        OnVScroll(key == GridKey::Home ? ScrollCommand::Top : ScrollCommand::Bottom);
        OnHScroll(ScrollCommand::Top);
        NavigateTo(key == GridKey::Home ? fixedRows_ : GetRowCount() - 1, fixedCols_, extend);
    } else if (!current_.IsValid()) {
        // Nothing is current yet: the first key press makes the first data cell current.
        NavigateTo(fixedRows_, fixedCols_, false);
    } else {
        NavigateTo(current_.row + dRow, current_.col + dCol, extend);
    }
    return true;
}

// Page Up/Down scroll one page and make the first visible row current, keeping the column.
void COXBaseGrid::PageKey(bool down, bool extend) {
    EndEdit(true, false);
    OnVScroll(down ? ScrollCommand::PageDown : ScrollCommand::PageUp);
    if (!HasDataCells()) return;
    const int col = current_.IsValid() ? current_.col : fixedCols_;
    NavigateTo(FirstVisibleRow(), col, extend);
}

bool COXBaseGrid::OnChar(char c) {
    const auto byte = static_cast<unsigned char>(c);
    // Backspace, Tab, Enter, Esc and the other control characters never start an edit.
    if (byte < 0x20 || byte == 0x7F) return false;
    if (!editEnabled_ || editActive_ || mouseMode_ != MouseMode::Idle) return false;
    if (!current_.IsValid() || !selection_.IsSingleCell() || selection_.top != current_.row ||
        selection_.left != current_.col)
        return false;
    // A current cell out of view (Enter moves below the last row on the screen without
    // scrolling) is brought back for the edit, so that nothing typed is lost.
    if (!IsCellVisible(current_.row, current_.col)) ScrollToShow(current_.row, current_.col);
    if (!IsCellVisible(current_.row, current_.col)) return false;
    editText_.assign(1, c);
    if (BeginEdit()) return true;
    editText_.clear();
    return false;
}

// ---- Mouse: sizing ---------------------------------------------------------------------

// The row (column) shown just before index on the screen, -1 when none: the one before the
// first scrolled-in row is the last fixed row, not a scrolled-out one.
int COXBaseGrid::PrevDisplayed(bool vertical, int index) const {
    const int fixed = vertical ? fixedRows_ : fixedCols_;
    const int first = vertical ? FirstVisibleRow() : FirstVisibleColumn();
    if (index <= 0) return -1;
    if (index == first && index > fixed) return fixed - 1;
    return index - 1;
}

// Over a header cell near a border, the border's column (row) and its sizing cursor.
GridCursor COXBaseGrid::SizingAt(int x, int y, int* index) const {
    const CellPos cell = HitTest(x, y);
    if (!cell.IsValid()) return GridCursor::Arrow;
    const bool column = cell.row < fixedRows_;
    if (!column && cell.col >= fixedCols_) return GridCursor::Arrow;
    const int i = column ? cell.col : cell.row;
    const int start = column ? GetColumnLeft(i) : GetRowTop(i);
    const int end = start + (column ? GetColumnWidth(i) : GetRowHeight(i));
    const int coord = column ? x : y;
    const int prev = PrevDisplayed(!column, i);
    int sized = -1;
    if (coord - start < kSizingZoneRight && prev >= 0)
        sized = prev;
    else if (end - coord <= kSizingZoneLeft)
        sized = i;
    if (sized < 0) return GridCursor::Arrow;
    *index = sized;
    return column ? GridCursor::SizeHorizontal : GridCursor::SizeVertical;
}

void COXBaseGrid::SetCursorShape(GridCursor cursor) {
    if (cursor == cursor_) return;
    cursor_ = cursor;
    if (host_) host_->SetCursorShape(cursor);
}

void COXBaseGrid::StartSizing(bool column, int index, int x, int y) {
    mouseMode_ = column ? MouseMode::SizeColumn : MouseMode::SizeRow;
    sizingIndex_ = index;
    sizingEdge_ = column ? GetColumnLeft(index) : GetRowTop(index);
    SetCursorShape(column ? GridCursor::SizeHorizontal : GridCursor::SizeVertical);
    sizingLine_ = {true, column, 0};
    MoveSizingLine(column ? x : y);
    if (host_) {
        // The border can only move right of (below) the sized column's (row's) left (top)
        // edge plus the smallest size.
        const int limit = sizingEdge_ + kMinDragSize;
        host_->ConfineCursor(column ? GridRect{limit, 0, clientWidth_, clientHeight_}
                                    : GridRect{0, limit, clientWidth_, clientHeight_});
    }
}

void COXBaseGrid::MoveSizingLine(int coord) {
    const int pos = std::max(coord, sizingEdge_ + kMinDragSize);
    const bool vertical = sizingLine_.vertical;
    auto strip = [&](int at) {
        return vertical ? GridRect{at, 0, at + kSizingLineWidth, clientHeight_}
                        : GridRect{0, at, clientWidth_, at + kSizingLineWidth};
    };
    if (host_ && sizingLine_.pos != pos) host_->InvalidateRect(strip(sizingLine_.pos));
    sizingLine_.pos = pos;
    if (host_) host_->InvalidateRect(strip(pos));
}

void COXBaseGrid::FinishSizing(int x, int y) {
    const bool column = mouseMode_ == MouseMode::SizeColumn;
    if (host_) {
        const int at = sizingLine_.pos;
        host_->InvalidateRect(column ? GridRect{at, 0, at + kSizingLineWidth, clientHeight_}
                                     : GridRect{0, at, clientWidth_, at + kSizingLineWidth});
    }
    sizingLine_ = {};
    const int size = std::max((column ? x : y) - sizingEdge_, kMinDragSize);
    if (column)
        SetColumnWidth(sizingIndex_, size, true);
    else
        SetRowHeight(sizingIndex_, size, true);
    sizingIndex_ = -1;
}

// ---- Mouse: selecting ------------------------------------------------------------------

// The data cell a selecting drag points at: the point is kept inside the client area, and
// above the data (over a header or beyond the edge) counts as the first visible row/column.
CellPos COXBaseGrid::DragCell(int x, int y) const {
    x = std::clamp(x, 0, std::max(clientWidth_ - 1, 0));
    y = std::clamp(y, 0, std::max(clientHeight_ - 1, 0));
    int row = std::min(IndexOnScreen(rows_, fixedRows_, vPos_, y), GetRowCount() - 1);
    int col = std::min(IndexOnScreen(cols_, fixedCols_, hPos_, x), GetColumnCount() - 1);
    if (row < fixedRows_) row = std::min(FirstVisibleRow(), GetRowCount() - 1);
    if (col < fixedCols_) col = std::min(FirstVisibleColumn(), GetColumnCount() - 1);
    return {row, col};
}

void COXBaseGrid::PressCell(CellPos cell, bool shift) {
    const bool inFixedRows = cell.row < fixedRows_;
    const bool inFixedCols = cell.col < fixedCols_;
    const int lastRow = GetRowCount() - 1;
    const int lastCol = GetColumnCount() - 1;
    if (inFixedRows && !inFixedCols && wholeRow_) return;  // headers select nothing here
    // The pressed cell is the anchor, unless Shift extends from the one there is.
    if (!shift || !anchor_.IsValid()) anchor_ = cell;
    extending_ = shift;
    dragCell_ = {};
    if (inFixedRows && inFixedCols) {
        mouseMode_ = MouseMode::SelectAll;
        ChangeSelection(wholeRow_ ? CellRange{fixedRows_, fixedCols_, lastRow, lastCol}
                                  : CellRange{0, 0, lastRow, lastCol});
        return;
    }
    if (inFixedRows)
        mouseMode_ = MouseMode::SelectColumns;
    else if (inFixedCols || wholeRow_)
        mouseMode_ = MouseMode::SelectRows;
    else
        mouseMode_ = MouseMode::SelectCells;
    DragTo(cell);
}

void COXBaseGrid::DragTo(CellPos cell) {
    if (cell == dragCell_) return;
    dragCell_ = cell;
    const int lastRow = GetRowCount() - 1;
    const int lastCol = GetColumnCount() - 1;
    CellRange range;
    switch (mouseMode_) {
        case MouseMode::SelectCells:
            range = CellRange::Between(anchor_, cell);
            break;
        case MouseMode::SelectRows:
            range = {std::min(anchor_.row, cell.row), 0, std::max(anchor_.row, cell.row), lastCol};
            break;
        case MouseMode::SelectColumns:
            range = {0, std::min(anchor_.col, cell.col), lastRow, std::max(anchor_.col, cell.col)};
            break;
        default:
            return;
    }
    ChangeSelection(Widen(range));
}

void COXBaseGrid::OnLButtonDown(int x, int y, KeyMods mods) {
    currentBeforePress_ = current_;
    // Taking the focus from an open editor ends the edit as Enter does; neither that nor the
    // commit may scroll before the pointer is placed on a cell.
    const bool held = HoldScroll(true);
    if (host_) {
        host_->FocusGrid();
        host_->CaptureMouse();
    }
    pressed_ = true;
    mouseMode_ = MouseMode::Idle;
    EndEdit(true, false);
    HoldScroll(held);
    pressedCell_ = HitTest(x, y);
    int index = -1;
    const GridCursor sizing = SizingAt(x, y, &index);
    if (sizing != GridCursor::Arrow) {
        StartSizing(sizing == GridCursor::SizeHorizontal, index, x, y);
        return;
    }
    if (pressedCell_.IsValid()) PressCell(pressedCell_, mods.shift);
}

void COXBaseGrid::OnMouseMove(int x, int y, bool leftDown) {
    switch (mouseMode_) {
        case MouseMode::SizeColumn:
            if (leftDown) MoveSizingLine(x);
            return;
        case MouseMode::SizeRow:
            if (leftDown) MoveSizingLine(y);
            return;
        case MouseMode::SelectCells:
        case MouseMode::SelectRows:
        case MouseMode::SelectColumns:
            if (leftDown && pressed_) DragTo(DragCell(x, y));
            return;
        case MouseMode::SelectAll:
            return;
        case MouseMode::Idle:
            break;
    }
    int index = -1;
    SetCursorShape(SizingAt(x, y, &index));
}

void COXBaseGrid::OnLButtonUp(int x, int y) {
    if (!pressed_) return;  // a release without our press, or the one after a double click
    pressed_ = false;
    const MouseMode mode = mouseMode_;
    const CellPos hit = HitTest(x, y);
    const bool selecting = mode == MouseMode::SelectCells || mode == MouseMode::SelectRows ||
                           mode == MouseMode::SelectColumns;
    const CellPos released = selecting ? DragCell(x, y) : hit;
    if (host_) {
        host_->ReleaseMouse();
        host_->ReleaseCursor();
    }
    if (mode == MouseMode::SizeColumn || mode == MouseMode::SizeRow) FinishSizing(x, y);

    CellPos next = current_;
    if (mode == MouseMode::SelectCells)
        next = released;
    else if (mode == MouseMode::SelectRows)
        next = {released.row, fixedCols_};
    else if (mode == MouseMode::SelectColumns)
        next = {fixedRows_, released.col};
    else if (mode != MouseMode::Idle && selection_.IsValid() && HasDataCells())
        next = {std::clamp(selection_.top, fixedRows_, GetRowCount() - 1),
                std::clamp(selection_.left, fixedCols_, GetColumnCount() - 1)};
    if (!(next == current_) && HasDataCells() && next.row >= fixedRows_ && next.col >= fixedCols_) {
        if (current_.IsValid()) InvalidateCell(current_.row, current_.col);
        const CellPos previous = current_;
        current_ = next;
        InvalidateCell(current_.row, current_.col);
        OnCurrentCellChanged(previous);
    }
    mouseMode_ = MouseMode::Idle;
    if (pressedCell_.IsValid()) Notify(kNotifyClick);

    // A click on the cell that was already current opens the editor on it.
    if (mode == MouseMode::SelectCells && hit.IsValid() && hit == currentBeforePress_ &&
        hit == current_ && selection_ == CellRange::Between(hit, hit) &&
        IsCellVisible(hit.row, hit.col))
        BeginEdit();
}

void COXBaseGrid::OnLButtonDblClk(int x, int y) {
    if (HitTest(x, y).IsValid()) Notify(kNotifyDoubleClick);
}

}  // namespace vk
