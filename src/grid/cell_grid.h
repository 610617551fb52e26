#pragma once
// The grid with a store of cell objects and in-cell editing. Views derive their grids from it
// and override its virtual operations: what a cell shows (DrawCell, GetCellText), how an
// edited text is stored (SetCellText), what happens when an edit ends by a key
// (OnEndEditKey), which editor is used (CreateCellEdit), and OnLastRowAppear.

#include <cstdint>
#include <memory>
#include <string>

#include "grid/base_grid.h"
#include "grid/cell_edit.h"
#include "grid/grid_cells.h"

namespace vk {

// Shown (with a warning icon) when the selection is neither whole rows nor one column.
inline constexpr const char* kCopySelectionRefused =
    "Incorrect selection to copy!\nYou can select WHOLE ROWS (for INSERTion)\nor CELLS from the "
    "SINGLE COLUMN\n(to COPY to the \"Description\" column)";

class COXCellGrid : public COXBaseGrid {
public:
    COXCellGrid(Ui& ui, int rows, int cols, int fixedRows, int fixedCols);
    ~COXCellGrid() override;

    // ---- Cells --------------------------------------------------------------------------
    // The cell object or null (missing or out of range).
    [[nodiscard]] COXCell* GetCell(int row, int col) const { return store_.Get(row, col); }
    // Stores cell, deleting the one it replaces; out of range deletes cell and fails.
    bool SetCell(int row, int col, std::unique_ptr<COXCell> cell, bool redraw);
    // Puts text into a text cell of the given display style; an existing text cell keeps its
    // two extra values, any other cell is replaced.
    bool SetCellTextStyled(int row, int col, const std::string& text, DisplayStyle style,
                           bool redraw);
    // The three text setters: left (style 1), right (style 3) and centred (style 2).
    bool SetCellText(int row, int col, const std::string& text, bool redraw) override;
    bool SetCellTextRight(int row, int col, const std::string& text, bool redraw);
    bool SetCellTextCentre(int row, int col, const std::string& text, bool redraw);
    // The text of a text cell; empty for any other kind, a missing cell or out of range.
    [[nodiscard]] std::string GetCellText(int row, int col) const override;
    [[nodiscard]] COXCell* GetCurrentCellObject() const;
    // Deletes every cell outside the fixed rows and columns.
    void Clear();

    // ---- Rows and columns (cells move with them; new ones are missing) -------------------
    bool InsertRowAt(int row) { return InsertRows(row, 1); }
    bool DeleteRowAt(int row) { return RemoveRows(row, 1); }
    bool InsertRowsAt(int row, int count) { return InsertRows(row, count); }
    bool DeleteRowsAt(int row, int count) { return RemoveRows(row, count); }
    bool SwapRows(int a, int b) { return SwapRowPair(a, b); }
    bool InsertColumnAt(int col) { return InsertColumns(col, 1); }
    bool DeleteColumnAt(int col) { return RemoveColumns(col, 1); }
    bool SwapColumns(int a, int b) { return SwapColumnPair(a, b); }

    // The 32-bit value kept per column (0 until set).
    [[nodiscard]] std::int32_t GetColumnValue(int col) const { return store_.ColumnValue(col); }
    bool SetColumnValue(int col, std::int32_t value) { return store_.SetColumnValue(col, value); }

    // ---- Editing ------------------------------------------------------------------------
    // The editor model; null until the first edit (or the first typed character) needs it.
    [[nodiscard]] COXCellEdit* GetCellEdit() const { return edit_.get(); }
    // Makes the editor on first use; derived grids return their own editor class.
    virtual std::unique_ptr<COXCellEdit> CreateCellEdit();
    // Message kMsgEditEndKey: the editor ended the edit by a key. By default Tab (Shift+Tab)
    // drops the text and moves one column right (left), passing over blank cells; Esc drops
    // the text; Enter and Down store it and move one row down, Up stores it and moves one row
    // up. The new cell becomes current, anchor and selection; unless the key was Enter it is
    // scrolled into view.
    virtual void OnEndEditKey();
    // How the editor delivers kMsgEditEndKey: OnEndEditKey, with the scroll held for Enter
    // (also a focus loss), which moves down without scrolling whatever the derived grid's
    // handling does on the way (a view's commit makes the stored cell current again).
    void EndEditKeyMessage();

    // Starts editing the current cell when editing is enabled, the cell is visible and the
    // grid has a widget. With an edit text (a typed character) that text is offered to the
    // editor's filter first and the caret goes after it; otherwise the cell's text is shown
    // selected.
    bool BeginEdit() override;
    // Hides the editor; unless cancel, stores its text in the current cell through
    // SetCellText; records LastEdit and tells the parent.
    void EndEdit(bool redraw, bool cancel) override;

    // ---- Clipboard and drawing ----------------------------------------------------------
    // Copies whole rows (from column 0) or cells of one column as lines of tab-separated
    // texts; any other selection is refused with kCopySelectionRefused.
    bool CopyToClipboard() override;
    // The text the copy puts on the clipboard; false when the selection cannot be copied.
    bool SelectionText(std::string& text) const;
    [[nodiscard]] CellDrawInfo DrawCell(int row, int col) const override;

protected:
    void OnRowsInserted(int at, int count) override { store_.InsertRows(at, count); }
    void OnRowsRemoved(int at, int count) override { store_.RemoveRows(at, count); }
    void OnRowsSwapped(int a, int b) override { store_.SwapRows(a, b); }
    void OnColumnsInserted(int at, int count) override { store_.InsertColumns(at, count); }
    void OnColumnsRemoved(int at, int count) override { store_.RemoveColumns(at, count); }
    void OnColumnsSwapped(int a, int b) override { store_.SwapColumns(a, b); }

    // The column Tab (Shift+Tab when back) reaches from (row, col); col when none.
    [[nodiscard]] int TabTarget(int row, int col, bool back) const;

private:
    COXCellEdit& EnsureCellEdit();

    COXCellStore store_;
    std::unique_ptr<COXCellEdit> edit_;
};

}  // namespace vk
