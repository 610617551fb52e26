/*
 * Implements the grid model without cell data. Two GridAxis objects hold row heights and column
 * widths, and vPos_ and hPos_ count how many non-fixed rows and columns are scrolled away. Every
 * structural change ends an edit it would disturb, updates the axis, calls the matching On... hook
 * and then AfterStructureChange, which clamps selection_, anchor_ and current_, lays out and
 * repaints. Screen positions are derived: fixed rows and columns stay at the top left and the
 * scrolled part follows them. Painting reaches the window only through an attached GridHost.
 */
#include "grid/base_grid.h"

#include <algorithm>
#include <climits>

#include "grid/grid_host.h"

namespace vk {

namespace {
// Axis offsets are 64-bit. Clamping to 0..INT_MAX/2 keeps screen coordinates non-negative and
// leaves room to add a cell size without overflowing int.
int ToInt(std::int64_t v) {
    return static_cast<int>(std::clamp<std::int64_t>(v, 0, INT_MAX / 2));
}
}  // namespace

// Negative counts become 0, and the fixed counts are kept within the totals.
COXBaseGrid::COXBaseGrid(Ui& ui, int rows, int cols, int fixedRows, int fixedCols)
    : ui_(ui),
      rows_(std::max(rows, 0), 0),
      cols_(std::max(cols, 0), 0),
      fixedRows_(std::clamp(fixedRows, 0, std::max(rows, 0))),
      fixedCols_(std::clamp(fixedCols, 0, std::max(cols, 0))) {
    // Default sizes come from metrics_, so they are set before any geometry is asked for.
    ApplyDefaultSizes();
    if (HasDataCells()) selection_ = {fixedRows_, fixedCols_, fixedRows_, fixedCols_};
}

COXBaseGrid::~COXBaseGrid() = default;

// ---- Window ----------------------------------------------------------------------------

bool COXBaseGrid::Create(GridHost& host, GridListener* listener, int controlId) {
    // The host is stored before Layout and RedrawAll so that the first repaint reaches it. The
    // method always returns true.
    host_ = &host;
    listener_ = listener;
    controlId_ = controlId;
    Layout();
    RedrawAll();
    return true;
}

bool COXBaseGrid::AttachToDialogItem(GridHost& host, GridListener* listener, int controlId) {
    return Create(host, listener, controlId);
}

// The edit flag is dropped without EndEdit, so no edit-ended notice is sent and lastEdit_ keeps
// its earlier value. Later invalidations do nothing while host_ is null.
void COXBaseGrid::DetachHost() {
    editActive_ = false;
    host_ = nullptr;
}

void COXBaseGrid::ApplyDefaultSizes() {
    // The default row height is one text line plus two margins, and the default column width is
    // twelve average characters plus two margins.
    const int rowDefault = metrics_.charHeight + 2 * cellMargin_;
    const int colDefault = metrics_.avgCharWidth * 12 + 2 * cellMargin_;
    // Column 0 holds row headers and starts at a third of the default width.
    const bool firstAtDefault = cols_.Count() > 0 && cols_.Size(0) == cols_.DefaultSize() / 3;
    rows_.SetDefaultSize(rowDefault);
    cols_.SetDefaultSize(colDefault);
    if (firstAtDefault) cols_.SetSize(0, cols_.DefaultSize() / 3);
}

void COXBaseGrid::SetFont(const GridMetrics& metrics, bool redraw) {
    metrics_.charHeight = std::max(metrics.charHeight, 0);
    metrics_.avgCharWidth = std::max(metrics.avgCharWidth, 0);
    // The defaults must follow the new font before Layout measures anything.
    ApplyDefaultSizes();
    Layout();
    if (redraw) RedrawAll();
}

void COXBaseGrid::SetWindowSize(int width, int height) {
    windowWidth_ = std::max(width, 0);
    windowHeight_ = std::max(height, 0);
    Layout();
    RedrawAll();
}

void COXBaseGrid::SetFrameBorder(int border) {
    frameBorder_ = std::max(border, 0);
    Layout();
    RedrawAll();
}

void COXBaseGrid::SetScrollBarExtents(int vBarWidth, int hBarHeight) {
    vBarWidth_ = std::max(vBarWidth, 0);
    hBarHeight_ = std::max(hBarHeight, 0);
    Layout();
    RedrawAll();
}

// ---- Counts ----------------------------------------------------------------------------

bool COXBaseGrid::SetRowCount(int rows) {
    if (rows < 0) return false;
    const int old = GetRowCount();
    if (rows == old) return true;
    // An edit in a row about to vanish is cancelled while the row still exists.
    if (editActive_ && current_.row >= rows) EndEdit(true, true);
    rows_.Resize(rows);
    fixedRows_ = std::min(fixedRows_, rows);
    // Growing reports the new rows as inserted at the old end; shrinking reports them as removed
    // from the new end. For example, going from 10 rows to 7 calls OnRowsRemoved(7, 3).
    if (rows > old)
        OnRowsInserted(old, rows - old);
    else
        OnRowsRemoved(rows, old - rows);
    AfterStructureChange();
    return true;
}

bool COXBaseGrid::SetColumnCount(int cols) {
    if (cols < 0) return false;
    const int old = GetColumnCount();
    if (cols == old) return true;
    // Same pattern as SetRowCount, for columns.
    if (editActive_ && current_.col >= cols) EndEdit(true, true);
    cols_.Resize(cols);
    fixedCols_ = std::min(fixedCols_, cols);
    if (cols > old)
        OnColumnsInserted(old, cols - old);
    else
        OnColumnsRemoved(cols, old - cols);
    AfterStructureChange();
    return true;
}

void COXBaseGrid::SetFixedRowCount(int fixedRows) {
    fixedRows = std::clamp(fixedRows, 0, GetRowCount());
    if (fixedRows == fixedRows_) return;
    // An edit in a row that becomes fixed is cancelled, because ClampState will then move the
    // current cell below the fixed rows.
    if (editActive_ && current_.row < fixedRows) EndEdit(true, true);
    fixedRows_ = fixedRows;
    AfterStructureChange();
}

void COXBaseGrid::SetFixedColumnCount(int fixedCols) {
    fixedCols = std::clamp(fixedCols, 0, GetColumnCount());
    if (fixedCols == fixedCols_) return;
    if (editActive_ && current_.col < fixedCols) EndEdit(true, true);
    fixedCols_ = fixedCols;
    AfterStructureChange();
}

bool COXBaseGrid::InsertRows(int at, int count) {
    if (at < 0 || at > GetRowCount() || count < 0) return false;
    if (count == 0) return true;
    // An edit at or below the insertion point is cancelled, because its row number shifts.
    if (editActive_ && at <= current_.row) EndEdit(true, true);
    rows_.Insert(at, count);
    OnRowsInserted(at, count);
    AfterStructureChange();
    return true;
}

bool COXBaseGrid::RemoveRows(int at, int count) {
    // The removed block must end within the grid. With 5 rows, RemoveRows(3, 2) is allowed and
    // RemoveRows(4, 2) is refused.
    if (at < 0 || count < 0 || at + count > GetRowCount()) return false;
    if (count == 0) return true;
    if (editActive_ && at <= current_.row) EndEdit(true, true);
    rows_.Remove(at, count);
    // Removing rows that were fixed lowers the fixed count with the total.
    fixedRows_ = std::min(fixedRows_, GetRowCount());
    OnRowsRemoved(at, count);
    AfterStructureChange();
    return true;
}

bool COXBaseGrid::SwapRowPair(int a, int b) {
    if (a < 0 || b < 0 || a >= GetRowCount() || b >= GetRowCount()) return false;
    if (a == b) return true;
    // Only an edit in one of the two swapped rows is cancelled; swapping a row with itself changes
    // nothing.
    if (editActive_ && (a == current_.row || b == current_.row)) EndEdit(true, true);
    rows_.Swap(a, b);
    OnRowsSwapped(a, b);
    AfterStructureChange();
    return true;
}

bool COXBaseGrid::InsertColumns(int at, int count) {
    if (at < 0 || at > GetColumnCount() || count < 0) return false;
    if (count == 0) return true;
    if (editActive_ && at <= current_.col) EndEdit(true, true);
    cols_.Insert(at, count);
    OnColumnsInserted(at, count);
    AfterStructureChange();
    return true;
}

bool COXBaseGrid::RemoveColumns(int at, int count) {
    if (at < 0 || count < 0 || at + count > GetColumnCount()) return false;
    if (count == 0) return true;
    if (editActive_ && at <= current_.col) EndEdit(true, true);
    cols_.Remove(at, count);
    fixedCols_ = std::min(fixedCols_, GetColumnCount());
    OnColumnsRemoved(at, count);
    AfterStructureChange();
    return true;
}

bool COXBaseGrid::SwapColumnPair(int a, int b) {
    if (a < 0 || b < 0 || a >= GetColumnCount() || b >= GetColumnCount()) return false;
    if (a == b) return true;
    if (editActive_ && (a == current_.col || b == current_.col)) EndEdit(true, true);
    cols_.Swap(a, b);
    OnColumnsSwapped(a, b);
    AfterStructureChange();
    return true;
}

void COXBaseGrid::AfterStructureChange() {
    // Clamping comes before Layout, so layout and repainting never see a current cell or selection
    // outside the grid.
    ClampState();
    Layout();
    RedrawAll();
}

// Keeps selection, anchor and current cell inside the grid, and the current cell off the
// fixed rows and columns.
void COXBaseGrid::ClampState() {
    const int lastRow = GetRowCount() - 1;
    const int lastCol = GetColumnCount() - 1;
    // With no data cells the current cell and selection are emptied. Otherwise the current cell is
    // pulled into the data area, but the selection only has its edges cut back, so it may still
    // cover fixed cells.
    if (!HasDataCells()) {
        current_ = {};
        selection_ = {};
    } else {
        if (current_.IsValid()) {
            current_.row = std::clamp(current_.row, fixedRows_, lastRow);
            current_.col = std::clamp(current_.col, fixedCols_, lastCol);
        }
        if (selection_.IsValid()) {
            // For example, after shrinking to 7 rows, a selection of rows 5..9 becomes 5..6, and
            // one of rows 8..9 becomes 6..6.
            selection_.top = std::min(selection_.top, lastRow);
            selection_.bottom = std::min(selection_.bottom, lastRow);
            selection_.left = std::min(selection_.left, lastCol);
            selection_.right = std::min(selection_.right, lastCol);
        }
    }
    // The anchor survives as long as any cell exists, fixed cells included.
    if (anchor_.IsValid()) {
        if (lastRow < 0 || lastCol < 0)
            anchor_ = {};
        else
            anchor_ = {std::min(anchor_.row, lastRow), std::min(anchor_.col, lastCol)};
    }
}

// ---- Sizes -----------------------------------------------------------------------------

bool COXBaseGrid::SetRowHeight(int row, int height, bool redraw) {
    if (row < 0 || row >= GetRowCount() || height < 0) return false;
    rows_.SetSize(row, height);
    // Layout runs even without a redraw, so geometry queries see the new size at once.
    Layout();
    if (redraw) RedrawAll();
    return true;
}

bool COXBaseGrid::SetColumnWidth(int col, int width, bool redraw) {
    if (col < 0 || col >= GetColumnCount() || width < 0) return false;
    cols_.SetSize(col, width);
    Layout();
    if (redraw) RedrawAll();
    return true;
}

int COXBaseGrid::GetFixedWidth() const {
    // Offset(n) is where item n starts along the axis, so these are the extents of the fixed
    // block.
    return ToInt(cols_.Offset(fixedCols_));
}
int COXBaseGrid::GetFixedHeight() const {
    return ToInt(rows_.Offset(fixedRows_));
}

int COXBaseGrid::EdgeOnScreen(const GridAxis& axis, int fixed, int pos, int index) const {
    index = std::clamp(index, 0, axis.Count());
    // Fixed items sit at their own offsets, and scrolled-out items collapse onto the fixed edge.
    // For example, with one fixed column 30 wide, columns 40 wide and hPos_ 2, column 4 starts at
    // 30 + 150 - 110 = 70.
    if (index <= fixed) return ToInt(axis.Offset(index));
    const int first = fixed + pos;
    if (index < first) return ToInt(axis.Offset(fixed));  // scrolled out
    return ToInt(axis.Offset(fixed) + axis.Offset(index) - axis.Offset(first));
}

int COXBaseGrid::GetColumnLeft(int col) const {
    return EdgeOnScreen(cols_, fixedCols_, hPos_, col);
}

int COXBaseGrid::GetRowTop(int row) const {
    return EdgeOnScreen(rows_, fixedRows_, vPos_, row);
}

// ---- The visible part ------------------------------------------------------------------

int COXBaseGrid::IndexOnScreen(const GridAxis& axis, int fixed, int pos, int coord) const {
    if (coord < 0) return -1;
    const std::int64_t fixedExtent = axis.Offset(fixed);
    // This is the inverse of EdgeOnScreen: a point past the fixed part is moved by the
    // scrolled-away span before the lookup. With the same layout, x 75 looks up 110 + 45 = 155,
    // which is column 4.
    if (coord < fixedExtent) return axis.IndexAt(coord);
    return axis.IndexAt(axis.Offset(fixed + pos) + (coord - fixedExtent));
}

GridSpan COXBaseGrid::VisibleSpan(const GridAxis& axis, int fixed, int pos, int extent) const {
    const int first = fixed + pos;
    // The empty span {first, first - 1} means no scrolled item shows: either all are scrolled
    // past, or the window is no larger than the fixed part.
    if (first >= axis.Count() || extent <= axis.Offset(fixed)) return {first, first - 1};
    // The item at the last pixel may be only partly shown, and the result is capped at the last
    // item.
    const int last = std::min(IndexOnScreen(axis, fixed, pos, extent - 1), axis.Count() - 1);
    return {first, last};
}

int COXBaseGrid::FullyVisibleCount(const GridAxis& axis, int fixed, int pos, int extent) const {
    const int first = fixed + pos;
    // room is the space left after the fixed part. The item holding the pixel at Offset(first) +
    // room is the first one that does not fit wholly, so only the items before it count. For
    // example, with room 100 and 40-wide columns, end falls in the third column, which gives 2.
    const std::int64_t room = extent - axis.Offset(fixed);
    if (room <= 0 || first >= axis.Count()) return 0;
    const std::int64_t end = axis.Offset(first) + room;
    // Once end reaches the axis total, every remaining item fits.
    const int beyond = end >= axis.Total() ? axis.Count() : axis.IndexAt(end);
    return std::max(0, beyond - first);
}

GridSpan COXBaseGrid::VisibleRows() const {
    return VisibleSpan(rows_, fixedRows_, vPos_, clientHeight_);
}

GridSpan COXBaseGrid::VisibleColumns() const {
    return VisibleSpan(cols_, fixedCols_, hPos_, clientWidth_);
}

int COXBaseGrid::FullyVisibleRowCount() const {
    return FullyVisibleCount(rows_, fixedRows_, vPos_, clientHeight_);
}

int COXBaseGrid::FullyVisibleColumnCount() const {
    return FullyVisibleCount(cols_, fixedCols_, hPos_, clientWidth_);
}

bool COXBaseGrid::GetCellRect(int row, int col, GridRect& rect) const {
    if (row < 0 || col < 0 || row >= GetRowCount() || col >= GetColumnCount()) return false;
    // Scrolled-out data cells have no rectangle, while fixed cells always have one. A cell past
    // the right or bottom edge still gets a rectangle outside the client area.
    if (row >= fixedRows_ && row < FirstVisibleRow()) return false;
    if (col >= fixedCols_ && col < FirstVisibleColumn()) return false;
    rect.left = GetColumnLeft(col);
    rect.top = GetRowTop(row);
    rect.right = rect.left + GetColumnWidth(col);
    rect.bottom = rect.top + GetRowHeight(row);
    return true;
}

bool COXBaseGrid::IsCellVisible(int row, int col) const {
    GridRect r;
    if (!GetCellRect(row, col, r) || r.IsEmpty()) return false;
    // A cell counts as visible when it has some size and its top-left corner lies inside the
    // client area.
    return r.left < clientWidth_ && r.top < clientHeight_;
}

bool COXBaseGrid::IsLastRowVisible() const {
    const int last = GetRowCount() - 1;
    if (last < 0) return false;
    if (last >= fixedRows_ && last < FirstVisibleRow()) return false;
    // The last row must end within the client height, not just begin inside it.
    return GetRowTop(last) + GetRowHeight(last) <= clientHeight_;
}

CellPos COXBaseGrid::HitTest(int x, int y) const {
    if (x < 0 || y < 0 || x >= clientWidth_ || y >= clientHeight_) return {};
    const int row = IndexOnScreen(rows_, fixedRows_, vPos_, y);
    const int col = IndexOnScreen(cols_, fixedCols_, hPos_, x);
    // Points past the last row or column give an invalid position, even inside the window.
    if (row < 0 || col < 0 || row >= GetRowCount() || col >= GetColumnCount()) return {};
    return {row, col};
}

GridRect COXBaseGrid::RangeRect(const CellRange& range) const {
    if (!range.IsValid() || GetRowCount() == 0 || GetColumnCount() == 0) return {};
    const int top = std::min(range.top, GetRowCount() - 1);
    const int bottom = std::clamp(range.bottom, top, GetRowCount() - 1);
    const int left = std::min(range.left, GetColumnCount() - 1);
    const int right = std::clamp(range.right, left, GetColumnCount() - 1);
    // The far edges come from the start of the item after the range, which EdgeOnScreen caps at
    // the count. A range scrolled out entirely gets a zero height or width and comes back empty.
    GridRect r{GetColumnLeft(left), GetRowTop(top), GetColumnLeft(right + 1),
               GetRowTop(bottom + 1)};
    r.right = std::min(r.right, clientWidth_);
    r.bottom = std::min(r.bottom, clientHeight_);
    return r.IsEmpty() ? GridRect{} : r;
}

// ---- Selection and current cell --------------------------------------------------------

void COXBaseGrid::SetSelection(const CellRange& range, bool redraw) {
    CellRange r;
    // A range that is invalid or lies wholly before the grid clears the selection instead.
    if (range.IsValid() && range.bottom >= 0 && range.right >= 0 && GetRowCount() > 0 &&
        GetColumnCount() > 0) {
        r = CellRange::Between({range.top, range.left}, {range.bottom, range.right});
        r.bottom = std::min(r.bottom, GetRowCount() - 1);
        r.right = std::min(r.right, GetColumnCount() - 1);
        // When a range starts past the end, the near edges are pulled down to the cut far edges.
        // For example, in 5 rows, rows 8..10 become 4..4.
        r.top = std::min(r.top, r.bottom);
        r.left = std::min(r.left, r.right);
    }
    if (redraw)
        ChangeSelection(r);
    else
        selection_ = r;
}

void COXBaseGrid::ChangeSelection(const CellRange& range) {
    // Both the old and the new rectangle are repainted, so the old highlight is erased; an
    // unchanged range costs no repaint.
    if (range == selection_) return;
    InvalidateRange(selection_);
    selection_ = range;
    InvalidateRange(selection_);
}

bool COXBaseGrid::SetCurrentCell(int row, int col, bool scrollIntoView) {
    // Fixed cells cannot become current. The result is checked afterwards because ending the edit
    // lets the listener change the grid.
    if (row < fixedRows_ || col < fixedCols_ || row >= GetRowCount() || col >= GetColumnCount())
        return false;
    NavigateTo(row, col, false, scrollIntoView);
    return current_ == CellPos{row, col};
}

CellPos COXBaseGrid::FirstDataCell() const {
    return HasDataCells() ? CellPos{fixedRows_, fixedCols_} : CellPos{};
}

CellRange COXBaseGrid::Widen(CellRange range) const {
    if (!range.IsValid()) return range;
    const int lastRow = GetRowCount() - 1;
    const int lastCol = GetColumnCount() - 1;
    // In whole-row mode every range spans all data columns and starts no higher than the first
    // data row.
    if (wholeRow_) {
        range.left = fixedCols_;
        range.right = lastCol;
        range.top = std::max(range.top, fixedRows_);
        range.bottom = std::max(range.bottom, range.top);
        return range;
    }
    // Outside that mode, a range reaching into a fixed column spans every column, and one reaching
    // into a fixed row spans every row.
    if (range.left < fixedCols_) {
        range.left = 0;
        range.right = lastCol;
    }
    if (range.top < fixedRows_) {
        range.top = 0;
        range.bottom = lastRow;
    }
    return range;
}

void COXBaseGrid::NavigateTo(int row, int col, bool extend, bool scroll) {
    // A running edit is committed, not cancelled, before the move.
    EndEdit(true, false);
    // The parent may have changed the grid when it heard that the edit ended.
    if (!HasDataCells()) return;
    const CellPos target{std::clamp(row, fixedRows_, GetRowCount() - 1),
                         std::clamp(col, fixedCols_, GetColumnCount() - 1)};
    CellRange range;
    if (extend && current_.IsValid()) {
        // The anchor is set once per run of extending moves. It is taken from the current cell
        // only when the selection is a single cell or no anchor exists; otherwise the earlier
        // anchor is kept.
        if (!extending_) {
            if (selection_.IsSingleCell() || !anchor_.IsValid()) anchor_ = current_;
            extending_ = true;
        }
        range = CellRange::Between(anchor_, target);
    } else {
        // A plain move resets the anchor and ends any extending run.
        anchor_ = target;
        extending_ = false;
        range = CellRange::Between(target, target);
    }
    // The old current cell is repainted so it loses its current-cell look.
    if (current_.IsValid()) InvalidateCell(current_.row, current_.col);
    const CellPos previous = current_;
    current_ = target;
    ChangeSelection(Widen(range));
    InvalidateCell(target.row, target.col);
    if (scroll) ScrollToShow(target.row, target.col);
    // The hook runs last, after the selection and scrolling have settled, and only when the cell
    // actually moved.
    if (!(previous == current_)) OnCurrentCellChanged(previous);
}

bool COXBaseGrid::SetWholeRowMode(bool on, bool redraw) {
    // This is refused while editing is enabled. Turning the mode on stretches the selection over
    // whole data rows, puts the anchor at its top left and puts the current cell on its bottom row
    // in the first data column.
    if (editEnabled_) return false;
    wholeRow_ = on;
    if (on && selection_.IsValid() && HasDataCells()) {
        CellRange r = selection_;
        r.top = std::max(r.top, fixedRows_);
        r.bottom = std::max(r.bottom, r.top);
        r.left = fixedCols_;
        r.right = GetColumnCount() - 1;
        selection_ = r;
        anchor_ = {r.top, r.left};
        const CellPos previous = current_;
        current_ = {r.bottom, fixedCols_};
        if (!(previous == current_)) OnCurrentCellChanged(previous);
    }
    if (redraw) RedrawAll();
    return true;
}

// ---- Colours and editing state ---------------------------------------------------------

GridColour COXBaseGrid::GetColour(int index) const {
    // Colours are numbered 1 to 4; any other index reads as 0 and cannot be set.
    return index >= 1 && index <= 4 ? colours_[index - 1] : 0;
}

bool COXBaseGrid::SetColour(int index, GridColour colour, bool redraw) {
    if (index < 1 || index > 4) return false;
    colours_[index - 1] = colour;
    if (redraw) RedrawAll();
    return true;
}

void COXBaseGrid::EnableEdit(bool on) {
    // Disabling editing commits a running edit first.
    if (!on && editActive_) EndEdit(true, false);
    editEnabled_ = on;
}

void COXBaseGrid::NotifyEditEnded() {
    if (listener_) listener_->OnGridEditEnded(controlId_);
}

void COXBaseGrid::Notify(int code) {
    if (listener_) listener_->OnGridNotify(controlId_, code);
}

// ---- Default operations ----------------------------------------------------------------

int COXBaseGrid::PrintRows(int areaHeight, int firstRow) const {
    if (firstRow < 0 || firstRow >= GetRowCount() || areaHeight <= 0) return 0;
    // Counts the rows from firstRow that fit in areaHeight, but at least one, so a row taller than
    // the page still prints and paging moves on. For example, rows 20 high in an area of 50 give
    // 2.
    int used = 0;
    int row = firstRow;
    while (row < GetRowCount() && used + GetRowHeight(row) <= areaHeight)
        used += GetRowHeight(row++);
    return std::max(row - firstRow, 1);
}

CellDrawInfo COXBaseGrid::DrawCell(int row, int col) const {
    CellDrawInfo info;
    if (row < 0 || col < 0 || row >= GetRowCount() || col >= GetColumnCount()) return info;
    info.text = GetCellText(row, col);
    info.fixed = row < fixedRows_ || col < fixedCols_;
    info.current = current_ == CellPos{row, col};
    info.selected = selection_.Contains(row, col);
    // Fixed cells use colour 2 and selected cells colour 3, except the current cell, which keeps
    // colour 1 like all other cells.
    if (info.fixed)
        info.background = colours_[1];
    else if (info.selected && !info.current)
        info.background = colours_[2];
    else
        info.background = colours_[0];
    return info;
}

GridRect COXBaseGrid::GetCellExtent(int row, int col) const {
    GridRect r;
    return GetCellRect(row, col, r) ? r : GridRect{};
}

// The base grid holds no data, so storing is refused; a derived grid supplies the text.
bool COXBaseGrid::SetCellText(int, int, const std::string&, bool) {
    return false;
}

std::string COXBaseGrid::GetCellText(int, int) const {
    return {};
}

void COXBaseGrid::RedrawEdit() {
    if (!editActive_ || !host_) return;
    GridRect r = GetCellExtent(current_.row, current_.col);
    // Every edge of the editor is moved one pixel right and down from the cell rectangle.
    host_->MoveEditor({r.left + 1, r.top + 1, r.right + 1, r.bottom + 1});
}

void COXBaseGrid::EndEdit(bool redraw, bool cancel) {
    if (!editActive_) return;
    // The flag is cleared before the listener hears of it, so a listener that calls back into the
    // grid cannot end the same edit twice. lastEdit_ keeps the cell, the text and whether the edit
    // was cancelled.
    editActive_ = false;
    lastEdit_ = {current_, editText_, cancel};
    editText_.clear();
    if (redraw) InvalidateCell(current_.row, current_.col);
    NotifyEditEnded();
}

// ---- Redrawing -------------------------------------------------------------------------

void COXBaseGrid::InvalidateCell(int row, int col) {
    if (!host_) return;
    GridRect r = GetCellExtent(row, col);
    // A left-aligned text runs on over the empty cells to its right, and a text that now
    // fills this cell stops one from the left: the rest of the row is repainted with it.
    if (row >= fixedRows_ && col >= fixedCols_ && !r.IsEmpty()) r.right = clientWidth_;
    // The widened rectangle is then cut back to the client area.
    r.right = std::min(r.right, clientWidth_);
    r.bottom = std::min(r.bottom, clientHeight_);
    if (!r.IsEmpty()) host_->InvalidateRect(r);
}

void COXBaseGrid::InvalidateRange(const CellRange& range) {
    if (!host_) return;
    const GridRect r = RangeRect(range);
    if (!r.IsEmpty()) host_->InvalidateRect(r);
}

void COXBaseGrid::RedrawAll() {
    if (host_) host_->InvalidateAll();
}

}  // namespace vk
