#pragma once
// The grid control as a model: counts, fixed header rows and columns, row heights and column
// widths, selection and current cell, keyboard navigation, the mouse-mode state machine,
// layout and scrolling, all in pixels given the font metrics and window size by the widget.
// The widget (GridHost) paints what DrawCell says for the visible cells and feeds events in;
// the parent (GridListener) hears about ended edits and clicks.
//
// Geometry. Fixed rows and columns never scroll. The vertical scroll position is the index of
// the first visible non-fixed row minus the number of fixed rows (one unit per row); the
// horizontal one likewise for columns. Pixel positions are client coordinates.

#include <cstdint>
#include <string>
#include <utility>

#include "grid/grid_axis.h"
#include "grid/grid_types.h"

namespace vk {

class GridHost;
class GridListener;
class Ui;

// How the last in-cell edit ended: the cell it edited, the editor's text, and whether the
// text was dropped. The parent reads it when it hears OnGridEditEnded.
struct EditResult {
    CellPos cell;
    std::string text;
    bool cancelled = true;
};

class COXBaseGrid {
public:
    COXBaseGrid(Ui& ui, int rows, int cols, int fixedRows, int fixedCols);
    virtual ~COXBaseGrid();
    COXBaseGrid(const COXBaseGrid&) = delete;
    COXBaseGrid& operator=(const COXBaseGrid&) = delete;

    // ---- Window ------------------------------------------------------------------------
    // Connects the model to the widget that shows it and lays it out. listener may be null.
    virtual bool Create(GridHost& host, GridListener* listener, int controlId);
    // The same for a widget that already exists (a control placed in a dialog).
    bool AttachToDialogItem(GridHost& host, GridListener* listener, int controlId);
    // Forgets the widget (it is being destroyed); the model stays usable without one.
    void DetachHost();
    [[nodiscard]] bool IsCreated() const { return host_ != nullptr; }
    [[nodiscard]] int ControlId() const { return controlId_; }
    [[nodiscard]] GridHost* Host() const { return host_; }
    [[nodiscard]] GridListener* Listener() const { return listener_; }
    void SetListener(GridListener* listener) { listener_ = listener; }
    [[nodiscard]] Ui& GetUi() const { return ui_; }

    // ---- What the widget measures -------------------------------------------------------
    // The grid font's metrics. Default sizes follow them; rows and columns that had the old
    // default size take the new one.
    void SetFont(const GridMetrics& metrics, bool redraw);
    [[nodiscard]] const GridMetrics& GetFont() const { return metrics_; }
    // The whole window: the cell area, the frame on every side and room for both bars.
    void SetWindowSize(int width, int height);
    // The frame's thickness on each side (sizing frame, edge or thin border).
    void SetFrameBorder(int border);
    // Width of the vertical bar and height of the horizontal bar while they are shown.
    void SetScrollBarExtents(int vBarWidth, int hBarHeight);
    // The cell area left after the frame and the visible scroll bars; origin (0, 0).
    [[nodiscard]] GridRect GetClientRect() const { return {0, 0, clientWidth_, clientHeight_}; }

    // ---- Counts -------------------------------------------------------------------------
    [[nodiscard]] int GetRowCount() const { return rows_.Count(); }
    [[nodiscard]] int GetColumnCount() const { return cols_.Count(); }
    // New rows get the default height; the fixed count and the selection are clamped.
    bool SetRowCount(int rows);
    bool SetColumnCount(int cols);
    [[nodiscard]] int GetFixedRowCount() const { return fixedRows_; }
    [[nodiscard]] int GetFixedColumnCount() const { return fixedCols_; }
    // Clamped to 0..count.
    void SetFixedRowCount(int fixedRows);
    void SetFixedColumnCount(int fixedCols);

    // ---- Sizes --------------------------------------------------------------------------
    // 0 for rows (columns) that do not exist.
    [[nodiscard]] int GetRowHeight(int row) const { return rows_.Size(row); }
    [[nodiscard]] int GetColumnWidth(int col) const { return cols_.Size(col); }
    bool SetRowHeight(int row, int height, bool redraw = true);
    bool SetColumnWidth(int col, int width, bool redraw = true);
    [[nodiscard]] int GetDefaultRowHeight() const { return rows_.DefaultSize(); }
    [[nodiscard]] int GetDefaultColumnWidth() const { return cols_.DefaultSize(); }
    [[nodiscard]] int GetCellMargin() const { return cellMargin_; }
    [[nodiscard]] std::int64_t GetTotalWidth() const { return cols_.Total(); }
    [[nodiscard]] std::int64_t GetTotalHeight() const { return rows_.Total(); }
    [[nodiscard]] int GetFixedWidth() const;
    [[nodiscard]] int GetFixedHeight() const;
    // Pixel offset of a column's left edge (a row's top edge) in the client area, counting
    // only the fixed and the scrolled-in columns before it; a scrolled-out column is placed
    // at the fixed width. col may be the column count (the right edge of the last column).
    [[nodiscard]] int GetColumnLeft(int col) const;
    [[nodiscard]] int GetRowTop(int row) const;

    // ---- The visible part ---------------------------------------------------------------
    [[nodiscard]] int FirstVisibleRow() const { return fixedRows_ + vPos_; }
    [[nodiscard]] int FirstVisibleColumn() const { return fixedCols_ + hPos_; }
    // Non-fixed rows (columns) at least partly inside the client area.
    [[nodiscard]] GridSpan VisibleRows() const;
    [[nodiscard]] GridSpan VisibleColumns() const;
    // Non-fixed rows (columns) from the first visible one that fit completely.
    [[nodiscard]] int FullyVisibleRowCount() const;
    [[nodiscard]] int FullyVisibleColumnCount() const;
    // The cell's rectangle; false when out of range or scrolled out.
    bool GetCellRect(int row, int col, GridRect& rect) const;
    // The cell is scrolled in and at least partly inside the client area.
    [[nodiscard]] bool IsCellVisible(int row, int col) const;
    // The last row is scrolled in and ends within the client height.
    [[nodiscard]] bool IsLastRowVisible() const;
    // The cell under a client point; (-1, -1) outside the cells or the client area.
    [[nodiscard]] CellPos HitTest(int x, int y) const;
    // The visible part of a range of cells (empty when none of it shows).
    [[nodiscard]] GridRect RangeRect(const CellRange& range) const;

    // ---- Selection and current cell -----------------------------------------------------
    [[nodiscard]] CellRange GetSelection() const { return selection_; }
    // Clamped to the grid; an invalid range clears the selection.
    void SetSelection(const CellRange& range, bool redraw);
    [[nodiscard]] CellPos GetCurrentCell() const { return current_; }
    // Makes a non-fixed cell current, the anchor and the selection (whole rows in whole-row
    // mode), ending an open edit with store first; scrolls it into view when asked.
    bool SetCurrentCell(int row, int col, bool scrollIntoView = true);
    [[nodiscard]] CellPos GetAnchor() const { return anchor_; }
    // Refused while editing is enabled.
    bool SetWholeRowMode(bool on, bool redraw);
    [[nodiscard]] bool IsWholeRowMode() const { return wholeRow_; }

    // ---- Colours 1 to 4 -----------------------------------------------------------------
    [[nodiscard]] GridColour GetColour(int index) const;
    bool SetColour(int index, GridColour colour, bool redraw);

    // ---- Editing state ------------------------------------------------------------------
    // Disabling editing ends an open edit, storing it.
    void EnableEdit(bool on);
    [[nodiscard]] bool IsEditEnabled() const { return editEnabled_; }
    [[nodiscard]] bool IsEditActive() const { return editActive_; }
    // The cell's text when editing began, and the text editing started with.
    [[nodiscard]] const std::string& GetSavedText() const { return savedText_; }
    [[nodiscard]] const std::string& GetEditText() const { return editText_; }
    [[nodiscard]] const EditResult& LastEdit() const { return lastEdit_; }

    // ---- Scrolling ----------------------------------------------------------------------
    [[nodiscard]] int GetScrollPos(ScrollBarKind bar) const;
    [[nodiscard]] int GetScrollMax(ScrollBarKind bar) const;
    [[nodiscard]] bool IsScrollBarVisible(ScrollBarKind bar) const;
    // Scroll bar commands; every scroll first ends an open edit without storing it. thumbPos
    // is read by the thumb commands only.
    void OnVScroll(ScrollCommand command, int thumbPos = 0);
    void OnHScroll(ScrollCommand command, int thumbPos = 0);
    // Recomputes the client area and both scroll ranges.
    void Layout();

    // ---- Keyboard -----------------------------------------------------------------------
    // Navigation keys and Ctrl+C while the grid has the focus; true when handled. Derived
    // grids may handle more keys first.
    virtual bool OnKeyDown(GridKey key, KeyMods mods);
    // A typed character (Latin-1 byte); may start an edit. True when it did.
    bool OnChar(char c);

    // ---- Mouse (left button) ------------------------------------------------------------
    void OnLButtonDown(int x, int y, KeyMods mods);
    void OnMouseMove(int x, int y, bool leftDown);
    void OnLButtonUp(int x, int y);
    // A double click (it replaces the second press; the release after it is ignored).
    void OnLButtonDblClk(int x, int y);
    [[nodiscard]] MouseMode GetMouseMode() const { return mouseMode_; }
    // The cell under the last press of the button (invalid when it was outside the cells).
    [[nodiscard]] CellPos PressedCell() const { return pressedCell_; }
    [[nodiscard]] GridCursor GetCursor() const { return cursor_; }
    [[nodiscard]] SizingLine GetSizingLine() const { return sizingLine_; }

    // ---- Operations derived grids override ----------------------------------------------
    // The number of rows from firstRow that fit into a printed area of areaHeight pixels
    // (at least one while rows remain, so a tall row never stops printing).
    [[nodiscard]] virtual int PrintRows(int areaHeight, int firstRow) const;
    // Called when vertical scrolling brings the last row into view.
    virtual void OnLastRowAppear() {}
    // Called after the current cell moved (by keys, mouse, or a program's request).
    virtual void OnCurrentCellChanged(CellPos /*previous*/) {}
    // Copies the selection to the clipboard; the base grid has no texts and refuses.
    virtual bool CopyToClipboard() { return false; }
    // What to paint for a cell (text, colours, flags); empty for cells out of range.
    [[nodiscard]] virtual CellDrawInfo DrawCell(int row, int col) const;
    // The rectangle a cell is drawn and edited in; empty when it does not show.
    [[nodiscard]] virtual GridRect GetCellExtent(int row, int col) const;
    virtual bool SetCellText(int row, int col, const std::string& text, bool redraw);
    [[nodiscard]] virtual std::string GetCellText(int row, int col) const;
    // Places the open editor over the current cell again (after the layout changed).
    virtual void RedrawEdit();
    // Starts editing the current cell; the base grid has no editor and refuses.
    virtual bool BeginEdit() { return false; }
    // Ends an open edit: stores the editor's text unless cancel, tells the parent.
    virtual void EndEdit(bool redraw, bool cancel);

    // ---- Redrawing ----------------------------------------------------------------------
    // A data cell is repainted with the rest of its row to the right, where its text may run
    // on (or may have run on before).
    void InvalidateCell(int row, int col);
    void InvalidateRange(const CellRange& range);
    void RedrawAll();

protected:
    // While held, moving the current cell scrolls nothing: an edit ended by Enter or by a click
    // leaves the cells where they are on the screen. Returns the previous state.
    bool HoldScroll(bool hold) { return std::exchange(holdScroll_, hold); }
    [[nodiscard]] bool IsScrollHeld() const { return holdScroll_; }

    // Structure hooks for grids that keep something per row or column. Called after the
    // sizes changed and before the grid is laid out again.
    virtual void OnRowsInserted(int /*at*/, int /*count*/) {}
    virtual void OnRowsRemoved(int /*at*/, int /*count*/) {}
    virtual void OnRowsSwapped(int /*a*/, int /*b*/) {}
    virtual void OnColumnsInserted(int /*at*/, int /*count*/) {}
    virtual void OnColumnsRemoved(int /*at*/, int /*count*/) {}
    virtual void OnColumnsSwapped(int /*a*/, int /*b*/) {}

    // Row and column structure changes; out-of-range positions fail without change.
    bool InsertRows(int at, int count);
    bool RemoveRows(int at, int count);
    bool SwapRowPair(int a, int b);
    bool InsertColumns(int at, int count);
    bool RemoveColumns(int at, int count);
    bool SwapColumnPair(int a, int b);

    // Edit state for grids with an editor.
    void SetEditActive(bool active) { editActive_ = active; }
    void SetEditText(std::string text) { editText_ = std::move(text); }
    void SetSavedText(std::string text) { savedText_ = std::move(text); }
    void SetLastEdit(EditResult result) { lastEdit_ = std::move(result); }
    // Tells the parent that editing has ended.
    void NotifyEditEnded();
    void Notify(int code);

    // Makes (row, col) current as a keyboard move does: ends an open edit with store, then
    // collapses the selection to it (or, when extend, selects from the anchor to it), widens
    // the selection, and scrolls toward it when scroll is set.
    void NavigateTo(int row, int col, bool extend, bool scroll = true);
    // Scrolls the least that shows the cell (one line when it is next to the view).
    void ScrollToShow(int row, int col);
    // Widens a selection: touching the fixed columns gives whole rows, whole-row mode all
    // non-fixed columns, touching the fixed rows whole columns.
    [[nodiscard]] CellRange Widen(CellRange range) const;
    [[nodiscard]] bool HasDataCells() const {
        return GetRowCount() > fixedRows_ && GetColumnCount() > fixedCols_;
    }
    [[nodiscard]] CellPos FirstDataCell() const;
    // Replaces the selection, redrawing the old and the new one.
    void ChangeSelection(const CellRange& range);

private:
    [[nodiscard]] int EdgeOnScreen(const GridAxis& axis, int fixed, int pos, int index) const;
    [[nodiscard]] int IndexOnScreen(const GridAxis& axis, int fixed, int pos, int coord) const;
    [[nodiscard]] GridSpan VisibleSpan(const GridAxis& axis, int fixed, int pos, int extent) const;
    [[nodiscard]] int FullyVisibleCount(const GridAxis& axis, int fixed, int pos, int extent) const;
    void ScrollBy(bool vertical, ScrollCommand command, int thumbPos);
    void LineScroll(bool vertical, int step);
    void SetScrollPosition(bool vertical, int pos, bool redrawAll);
    [[nodiscard]] int PageBackTarget(bool vertical) const;
    [[nodiscard]] int ShowTarget(bool vertical, int index) const;
    void SyncScrollBars();
    void ClampState();
    void AfterStructureChange();
    void ApplyDefaultSizes();

    bool NavigateKey(GridKey key, KeyMods mods);
    void PageKey(bool down, bool extend);

    [[nodiscard]] int PrevDisplayed(bool vertical, int index) const;
    [[nodiscard]] GridCursor SizingAt(int x, int y, int* index) const;
    [[nodiscard]] CellPos DragCell(int x, int y) const;
    void PressCell(CellPos cell, bool shift);
    void DragTo(CellPos cell);
    void StartSizing(bool column, int index, int x, int y);
    void MoveSizingLine(int coord);
    void FinishSizing(int x, int y);
    void SetCursorShape(GridCursor cursor);

    Ui& ui_;
    GridHost* host_ = nullptr;
    GridListener* listener_ = nullptr;
    int controlId_ = 0;

    GridAxis rows_;
    GridAxis cols_;
    int fixedRows_;
    int fixedCols_;
    int cellMargin_ = kDefaultCellMargin;
    GridMetrics metrics_;
    GridColour colours_[4] = {kGridColour1, kGridColour2, kGridColour3, kGridColour4};

    int windowWidth_ = 0;
    int windowHeight_ = 0;
    int frameBorder_ = 0;
    int vBarWidth_ = 16;
    int hBarHeight_ = 16;
    int clientWidth_ = 0;
    int clientHeight_ = 0;
    int vPos_ = 0;
    int hPos_ = 0;
    int vMax_ = 0;
    int hMax_ = 0;

    CellRange selection_;
    CellPos anchor_;
    CellPos current_;
    bool extending_ = false;
    bool wholeRow_ = false;

    bool editEnabled_ = true;
    bool editActive_ = false;
    std::string savedText_;
    std::string editText_;
    EditResult lastEdit_;

    MouseMode mouseMode_ = MouseMode::Idle;
    GridCursor cursor_ = GridCursor::Arrow;
    bool pressed_ = false;  // a press was seen and its release not yet
    CellPos pressedCell_;   // the cell under the press (sizing presses included)
    CellPos dragCell_;      // the cell a selecting drag last reached
    CellPos currentBeforePress_;
    // Set while a press ends an open edit: the press is aimed at the cells on the screen, so
    // nothing may scroll them away before it is placed.
    bool holdScroll_ = false;
    int sizingIndex_ = -1;
    int sizingEdge_ = 0;  // client coordinate of the sized column's left (row's top) edge
    SizingLine sizingLine_;
};

}  // namespace vk
