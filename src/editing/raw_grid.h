#pragma once
// The grid of a raw data view. It stores no texts of its own for the data rows: what a cell
// shows, what the editor starts with and where a committed text goes all come from the view
// and its document, so a file of any size is shown at once and costs no copies.

#include <memory>
#include <string>

#include "grid/cell_edit.h"
#include "grid/cell_grid.h"

namespace vk {

class CRawView;

// The in-cell editor of the raw data view: every typed character goes through the view's
// keystroke filter for the cell being edited.
class CRawCellEdit : public COXCellEdit {
public:
    CRawCellEdit(COXCellGrid& grid, const CRawView& view) : COXCellEdit(grid), view_(view) {}
    bool AcceptChar(char c, const std::string& text, int selStart, int selEnd) override;

private:
    const CRawView& view_;
};

class CRawGrid : public COXCellGrid {
public:
    CRawGrid(Ui& ui, CRawView& view, int rows);

    [[nodiscard]] std::string GetCellText(int row, int col) const override;
    // A committed text is stored by the view's undo step, not here.
    bool SetCellText(int row, int col, const std::string& text, bool redraw) override;
    [[nodiscard]] CellDrawInfo DrawCell(int row, int col) const override;
    bool BeginEdit() override;
    std::unique_ptr<COXCellEdit> CreateCellEdit() override;
    void OnEndEditKey() override;
    bool OnKeyDown(GridKey key, KeyMods mods) override;
    // Ctrl+C in the grid copies as the view's Copy does (records or a column).
    bool CopyToClipboard() override;

    // Redraws the header row, whose captions follow the current row.
    void RedrawCaptions();
    // The column Tab (Shift+Tab) reaches from a cell.
    [[nodiscard]] int NextTabColumn(int row, int col, bool back) const { return TabTarget(row, col, back); }
    // Row structure changes made by the view.
    bool InsertDataRows(int at, int count) { return InsertRows(at, count); }
    bool RemoveDataRows(int at, int count) { return RemoveRows(at, count); }

protected:
    void OnCurrentCellChanged(CellPos previous) override;

private:
    // The caption colour of a greyed column.
    static constexpr GridColour kGreyedCaption = 0x808080;

    CRawView& view_;
    bool startingEdit_ = false;  // set while an edit takes its starting text
};

}  // namespace vk
