// The cell store, copying to the clipboard and what a cell asks to be drawn as.

#include <gtest/gtest.h>

#include "grid_fixture.h"

namespace vk::test {
namespace {

// A cell that counts its deletions.
struct CountedCell : COXCell {
    // Kind 5 sets it apart from text cells, and deaths_ is incremented on destruction, so the test
    // can count each cell the grid deletes, refused ones included.
    explicit CountedCell(int* deaths) : COXCell(5), deaths_(deaths) {}
    ~CountedCell() override { ++*deaths_; }
    int* deaths_;
};

TEST_F(GridTest, TheStoreOwnsItsCellsAndRefusesPositionsOutsideTheGrid) {
    // Four rows and three columns: valid rows are 0 to 3 and valid columns are 0 to 2.
    Make(4, 3);
    int deaths = 0;
    EXPECT_TRUE(G().SetCell(1, 1, std::make_unique<CountedCell>(&deaths), false));
    EXPECT_EQ(G().GetCell(1, 1)->Kind(), 5);
    EXPECT_EQ(G().GetCellText(1, 1), "");            // only text cells have text
    EXPECT_TRUE(G().SetCellText(1, 1, "t", false));  // replaces and deletes the old cell
    EXPECT_EQ(deaths, 1);
    // Row 4 and row -1 are outside the grid; both refused cells are destroyed, so with the
    // replaced cell the count is 3.
    EXPECT_FALSE(G().SetCell(4, 0, std::make_unique<CountedCell>(&deaths), false));
    EXPECT_FALSE(G().SetCell(-1, 0, std::make_unique<CountedCell>(&deaths), false));
    EXPECT_EQ(deaths, 3);
    EXPECT_FALSE(G().SetCellText(0, 3, "x", false));
    EXPECT_EQ(G().GetCell(9, 9), nullptr);
    EXPECT_EQ(G().GetCellText(-1, 0), "");
    G().SetCell(2, 2, std::make_unique<CountedCell>(&deaths), false);
    // Shrinking to 2 rows deletes the cell at row 2; growing back to 4 rows brings empty rows, not
    // the old cell.
    G().SetRowCount(2);  // its row goes, and the cell with it
    EXPECT_EQ(deaths, 4);
    G().SetRowCount(4);
    EXPECT_EQ(G().GetCell(2, 2), nullptr);
}

TEST_F(GridTest, TextCellsKeepStyleAndTheirTwoValues) {
    Make(4, 3);
    G().SetCellTextRight(1, 1, "12.5", false);
    auto* cell = static_cast<COXTextCell*>(G().GetCell(1, 1));
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->Kind(), kCellKindText);
    EXPECT_EQ(cell->Style(), DisplayStyle::Right);
    // Both extra values start at -1 on a new text cell.
    EXPECT_EQ(cell->ExtraValue(0), -1);
    EXPECT_EQ(cell->ExtraValue(1), -1);
    cell->SetExtraValue(1, 42);
    // Restyling keeps the same cell object, so the extra value set before survives.
    G().SetCellTextCentre(1, 1, "13", false);  // the same cell, restyled
    EXPECT_EQ(G().GetCell(1, 1), cell);
    EXPECT_EQ(cell->Style(), DisplayStyle::Centre);
    EXPECT_EQ(cell->ExtraValue(1), 42);
    EXPECT_EQ(G().DrawCell(1, 1).align, DisplayStyle::Centre);
    // Column values start at 0, and column 3 is refused because there are only three columns.
    EXPECT_EQ(G().GetColumnValue(2), 0);
    EXPECT_TRUE(G().SetColumnValue(2, -7));
    EXPECT_FALSE(G().SetColumnValue(3, 1));
    EXPECT_EQ(G().GetColumnValue(2), -7);
}

// Short texts live inside the cell and long ones outside; every change between the two
// keeps the bytes, also when a cell is given a piece of its own text.
TEST(COXTextCell, KeepsTextsOfEveryLengthAndByte) {
    // exact is the longest text kept inside the cell; longer is one byte over, and latin1 holds a
    // zero byte and high bytes, so the length must be kept separately from the contents.
    const std::string exact(COXTextCell::kInlineText, 'x');
    const std::string longer = exact + "y";
    const std::string latin1("a\0\xb0\xff", 4);
    COXTextCell cell(longer, DisplayStyle::Right);
    // The sequence crosses the inside/outside boundary in both directions and ends on a text twice
    // as long as the limit.
    for (const std::string& text : {std::string(), exact, latin1, longer, exact, longer + longer}) {
        cell.SetText(text);
        EXPECT_EQ(cell.Text(), text);
    }
    cell.SetText(cell.Text().substr(1));
    EXPECT_EQ(cell.Text(), (longer + longer).substr(1));
    cell.SetText(exact);
    cell.SetText(cell.Text().substr(2, 3));
    EXPECT_EQ(cell.Text(), "xxx");
    // The style given at construction survives every SetText.
    EXPECT_EQ(cell.Style(), DisplayStyle::Right);
}

TEST_F(GridTest, RowAndColumnOperationsMoveCellsSizesAndValues) {
    Make(5, 4);
    // Fill writes "r<row>c<col>" into every cell.
    Fill();
    G().SetRowHeight(2, 33);
    // The new row 2 is empty and has the default height; old row 2 moves to row 3 together with
    // its height of 33.
    ASSERT_TRUE(G().InsertRowAt(2));
    EXPECT_EQ(G().GetRowCount(), 6);
    EXPECT_EQ(G().GetCell(2, 1), nullptr);
    EXPECT_EQ(G().GetCellText(3, 1), "r2c1");
    EXPECT_EQ(G().GetRowHeight(3), 33);
    EXPECT_EQ(G().GetRowHeight(2), kRowH);
    // Rows are now r0, r1, empty, r2, r3, r4; swapping 3 and 5 puts r4 at row 3 and moves r2 with
    // its height 33 to row 5.
    ASSERT_TRUE(G().SwapRows(3, 5));
    EXPECT_EQ(G().GetCellText(3, 1), "r4c1");
    EXPECT_EQ(G().GetRowHeight(5), 33);
    // Removing rows 1 and 2 leaves r0, r4, r3, r2: four rows, so index 4 is refused for delete and
    // swap, and so is an insert at 5.
    ASSERT_TRUE(G().DeleteRowsAt(1, 2));
    EXPECT_EQ(G().GetCellText(1, 1), "r4c1");
    EXPECT_FALSE(G().DeleteRowAt(4));
    EXPECT_FALSE(G().InsertRowAt(5));
    EXPECT_FALSE(G().SwapRows(0, 4));
    EXPECT_EQ(G().GetRowCount(), 4);

    G().SetColumnValue(3, 9);
    // Inserting a column at 1 shifts column 3, and its value 9, to column 4; the new column has
    // the default width.
    ASSERT_TRUE(G().InsertColumnAt(1));
    EXPECT_EQ(G().GetColumnCount(), 5);
    EXPECT_EQ(G().GetCellText(0, 2), "r0c1");
    EXPECT_EQ(G().GetColumnValue(4), 9);
    EXPECT_EQ(G().GetColumnWidth(1), kColW);
    // Swapping 2 and 4 brings old column 3, text and value, to column 2; deleting the empty column
    // 1 then moves it to column 1.
    ASSERT_TRUE(G().SwapColumns(2, 4));
    EXPECT_EQ(G().GetCellText(0, 2), "r0c3");
    EXPECT_EQ(G().GetColumnValue(2), 9);
    ASSERT_TRUE(G().DeleteColumnAt(1));
    EXPECT_EQ(G().GetCellText(0, 1), "r0c3");
    EXPECT_FALSE(G().DeleteColumnAt(4));
}

TEST_F(GridTest, ClearKeepsTheHeaders) {
    Make(4, 3);
    Fill();
    // Row 0 and column 0 keep their texts, and every data cell is removed.
    G().Clear();
    EXPECT_EQ(G().GetCellText(0, 2), "r0c2");
    EXPECT_EQ(G().GetCellText(3, 0), "r3c0");
    EXPECT_EQ(G().GetCell(1, 1), nullptr);
    EXPECT_EQ(G().GetCell(3, 2), nullptr);
}

TEST_F(GridTest, CountsClampTheFixedCellsAndTheSelection) {
    Make(6, 5);
    G().SetCurrentCell(5, 4);
    // Cutting to 3 rows pulls the current cell from row 5 to row 2, and the selection shrinks to
    // that one cell.
    G().SetRowCount(3);
    EXPECT_EQ(G().GetCurrentCell(), (CellPos{2, 4}));
    EXPECT_EQ(G().GetSelection(), (CellRange{2, 4, 2, 4}));
    // The fixed row count is capped at the row count, 3, which leaves no data cell for the current
    // cell or the selection.
    G().SetFixedRowCount(9);
    EXPECT_EQ(G().GetFixedRowCount(), 3);
    EXPECT_FALSE(G().GetCurrentCell().IsValid());  // no data cells left
    EXPECT_FALSE(G().GetSelection().IsValid());
    EXPECT_FALSE(G().SetRowCount(-1));
    // Sizes of rows or columns outside the grid read as 0, and a fixed row cannot become the
    // current cell.
    EXPECT_EQ(G().GetRowHeight(7), 0);
    EXPECT_EQ(G().GetColumnWidth(-1), 0);
    EXPECT_FALSE(G().SetCurrentCell(0, 1));
}

struct CopyCase {
    const char* name;
    CellRange selection;
    // text is the exact clipboard contents expected, with tabs between cells and CRLF between
    // rows.
    const char* text;  // null when refused
};

class GridCopy : public GridTest, public ::testing::WithParamInterface<CopyCase> {};

TEST_P(GridCopy, CopiesWholeRowsOrOneColumn) {
    Make(5, 4);
    Fill();
    G().SetSelection(GetParam().selection, false);
    const bool copied = G().CopyToClipboard();
    if (GetParam().text) {
        EXPECT_TRUE(copied);
        EXPECT_EQ(ui_.clipboard, GetParam().text);
        EXPECT_TRUE(ui_.messages.empty());
    } else {
        EXPECT_FALSE(copied);
        EXPECT_FALSE(ui_.clipboard.has_value());
        ASSERT_EQ(ui_.messages.size(), 1U);
        EXPECT_EQ(ui_.messages[0].text, kCopySelectionRefused);
        EXPECT_EQ(ui_.messages[0].icon, MsgIcon::Exclamation);
        EXPECT_EQ(ui_.messages[0].buttons, MsgButtons::Ok);
    }
}

// A selection that reaches from column 0 or column 1 to the last column copies whole rows, column
// 0 included; a single column copies one cell per line; any other block, and an empty selection,
// is refused.
INSTANTIATE_TEST_SUITE_P(
    Selections, GridCopy,
    ::testing::Values(CopyCase{"RowsFromColumn1",
                               {1, 1, 2, 3},
                               "r1c0\tr1c1\tr1c2\tr1c3\r\nr2c0\tr2c1\tr2c2\tr2c3"},
                      CopyCase{"RowsFromColumn0", {3, 0, 3, 3}, "r3c0\tr3c1\tr3c2\tr3c3"},
                      CopyCase{"TwoCellsOfOneColumn", {2, 2, 3, 2}, "r2c2\r\nr3c2"},
                      CopyCase{"LastColumnAlone", {1, 3, 2, 3}, "r1c3\r\nr2c3"},
                      CopyCase{"BlockInTheMiddle", {2, 1, 3, 2}, nullptr},
                      CopyCase{"RowsFromColumn2", {1, 2, 2, 3}, nullptr},
                      CopyCase{"NoSelection", {}, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GridTest, CopyDropsLineBreaksInsideCellsAndReportsAClipboardFailure) {
    Make(5, 4);
    // The line breaks inside the cell are removed, so "a\r\nb\nc" is copied as "abc".
    G().SetCellText(1, 2, "a\r\nb\nc", false);
    G().SetSelection({1, 2, 1, 2}, false);
    ASSERT_TRUE(G().CopyToClipboard());
    EXPECT_EQ(ui_.clipboard, "abc");
    // A failing clipboard makes the copy return false but shows no message, unlike a refused
    // selection.
    ui_.clipboardFails = true;
    EXPECT_FALSE(G().CopyToClipboard());
    EXPECT_TRUE(ui_.messages.empty());
}

TEST_F(GridTest, DrawCellSaysWhatToPaint) {
    Make(5, 4);
    Fill();
    G().SetCurrentCell(2, 2);
    // Down with the first modifier flag set moves the current cell to (3, 2) and leaves rows 2 and
    // 3 selected.
    G().OnKeyDown(GridKey::Down, {true, false});
    // Headers are drawn as fixed cells in colour 2, the current cell in colour 1 and the other
    // selected cells in colour 3.
    const CellDrawInfo header = G().DrawCell(0, 2);
    EXPECT_TRUE(header.fixed);
    EXPECT_EQ(header.background, kGridColour2);
    const CellDrawInfo current = G().DrawCell(3, 2);
    EXPECT_TRUE(current.current);
    EXPECT_TRUE(current.selected);
    EXPECT_EQ(current.background, kGridColour1);
    const CellDrawInfo other = G().DrawCell(2, 2);
    EXPECT_EQ(other.text, "r2c2");
    EXPECT_TRUE(other.selected);
    EXPECT_FALSE(other.current);
    EXPECT_EQ(other.background, kGridColour3);
    EXPECT_EQ(other.align, DisplayStyle::Left);
    // Colour index 3 is what selected cells are drawn with; indices run up to 4, so 5 is refused.
    G().SetColour(3, 0x123456, false);
    EXPECT_EQ(G().DrawCell(2, 2).background, 0x123456U);
    EXPECT_FALSE(G().SetColour(5, 0, false));
    EXPECT_EQ(G().GetColour(4), kGridColour4);
    // A cell outside the grid is drawn with empty text.
    EXPECT_EQ(G().DrawCell(9, 9).text, "");
}

}  // namespace
}  // namespace vk::test
