// The mouse: cursor choice, sizing columns and rows, selecting by clicks and drags, editing
// by a click on the current cell, and the notifications to the parent.

#include <gtest/gtest.h>

#include "grid_fixture.h"

namespace vk::test {
namespace {

using Note = FakeGridListener::Note;

// Column borders of the header row: col 0 is 0..33, col 1 33..133, col 2 133..233.
// Row borders of the header column: row 0 is 0..20, row 1 20..40, row 2 40..60.
struct CursorCase {
    int x, y;
    GridCursor cursor;
};

class GridCursorChoice : public GridTest, public ::testing::WithParamInterface<CursorCase> {};

TEST_P(GridCursorChoice, FollowsTheHeaderBorders) {
    Make(5, 4);
    G().OnMouseMove(GetParam().x, GetParam().y, false);
    EXPECT_EQ(G().GetCursor(), GetParam().cursor);
    EXPECT_EQ(host_.cursor, GetParam().cursor);
}

INSTANTIATE_TEST_SUITE_P(
    Points, GridCursorChoice,
    ::testing::Values(CursorCase{134, 10, GridCursor::SizeHorizontal},  // 1 right of a border
                      CursorCase{136, 10, GridCursor::SizeHorizontal},  // 3 right
                      CursorCase{137, 10, GridCursor::Arrow},           // 4 right
                      CursorCase{130, 10, GridCursor::SizeHorizontal},  // 3 left
                      CursorCase{129, 10, GridCursor::Arrow},           // 4 left
                      CursorCase{1, 10, GridCursor::Arrow},             // left of column 0
                      CursorCase{31, 10, GridCursor::SizeHorizontal},   // right of column 0
                      CursorCase{10, 41, GridCursor::SizeVertical},     // 1 below a row border
                      CursorCase{10, 57, GridCursor::SizeVertical},     // 3 above one
                      CursorCase{10, 50, GridCursor::Arrow},
                      CursorCase{10, 1, GridCursor::Arrow},      // the corner, top of row 0
                      CursorCase{135, 41, GridCursor::Arrow},    // data cells never size
                      CursorCase{450, 10, GridCursor::Arrow}));  // beyond the last column

TEST_F(GridTest, PressingJustRightOfABorderSizesTheColumnToItsLeft) {
    Make(5, 4);
    G().OnLButtonDown(135, 10, {});  // 2 pixels right of the border between columns 1 and 2
    EXPECT_EQ(G().GetMouseMode(), MouseMode::SizeColumn);
    EXPECT_TRUE(host_.captured);
    EXPECT_TRUE(host_.confined);
    EXPECT_EQ(host_.confineRect.left, 33 + kMinDragSize);  // right of column 1's left edge
    EXPECT_TRUE(G().GetSizingLine().active);
    EXPECT_EQ(G().GetSizingLine().pos, 135);
    G().OnMouseMove(200, 10, true);
    EXPECT_EQ(G().GetSizingLine().pos, 200);
    G().OnLButtonUp(200, 10);
    EXPECT_EQ(G().GetColumnWidth(1), 167);
    EXPECT_EQ(G().GetColumnWidth(2), kColW);
    EXPECT_FALSE(G().GetSizingLine().active);
    EXPECT_FALSE(host_.captured);
    EXPECT_FALSE(host_.confined);
    EXPECT_EQ(G().GetMouseMode(), MouseMode::Idle);
    EXPECT_EQ(listener_.notifications, (std::vector<Note>{{kGridId, kNotifyClick}}));
}

TEST_F(GridTest, ABorderCannotBeDraggedPastTheLeftOrTopEdge) {
    Make(5, 4);
    G().OnLButtonDown(131, 10, {});  // column 1's own right border
    G().OnMouseMove(5, 10, true);
    EXPECT_EQ(G().GetSizingLine().pos, 33 + kMinDragSize);
    G().OnLButtonUp(5, 10);
    EXPECT_EQ(G().GetColumnWidth(1), kMinDragSize);

    G().OnLButtonDown(10, 41, {});  // 1 pixel below row 2's top: sizes row 1
    EXPECT_EQ(G().GetMouseMode(), MouseMode::SizeRow);
    EXPECT_EQ(host_.confineRect.top, 20 + kMinDragSize);
    G().OnLButtonUp(10, 70);
    EXPECT_EQ(G().GetRowHeight(1), 50);
    EXPECT_EQ(G().GetRowTop(2), 70);
}

TEST_F(GridTest, TheBorderLeftOfTheFirstScrolledInColumnBelongsToTheFixedColumn) {
    Make(5, 9, 400, 300);
    G().OnHScroll(ScrollCommand::ThumbPosition, 3);  // column 4 shows right of column 0
    G().OnLButtonDown(35, 10, {});
    G().OnLButtonUp(60, 10);
    EXPECT_EQ(G().GetColumnWidth(0), 60);
    EXPECT_EQ(G().GetColumnWidth(3), kColW);  // the scrolled-out column is untouched
}

struct ClickCase {
    const char* name;
    CellPos cell;
    CellRange selection;
    CellPos current;
};

class GridClick : public GridTest, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(GridClick, SelectsByWhereItLands) {
    Make(5, 4);
    Click(GetParam().cell.row, GetParam().cell.col);
    EXPECT_EQ(G().GetSelection(), GetParam().selection);
    EXPECT_EQ(G().GetCurrentCell(), GetParam().current);
    EXPECT_EQ(G().GetMouseMode(), MouseMode::Idle);
    EXPECT_EQ(host_.focus, "grid");
    EXPECT_EQ(listener_.notifications, (std::vector<Note>{{kGridId, kNotifyClick}}));
}

INSTANTIATE_TEST_SUITE_P(Cells, GridClick,
                         ::testing::Values(ClickCase{"DataCell", {2, 2}, {2, 2, 2, 2}, {2, 2}},
                                           ClickCase{"ColumnHeader", {0, 2}, {0, 2, 4, 2}, {1, 2}},
                                           ClickCase{"RowHeader", {3, 0}, {3, 0, 3, 3}, {3, 1}},
                                           ClickCase{"Corner", {0, 0}, {0, 0, 4, 3}, {1, 1}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GridTest, DraggingAndShiftClickExtendFromThePressedCell) {
    Make(20, 5);
    int x = 0;
    int y = 0;
    CellCentre(2, 1, x, y);
    G().OnLButtonDown(x, y, {});
    EXPECT_EQ(G().GetMouseMode(), MouseMode::SelectCells);
    CellCentre(4, 3, x, y);
    G().OnMouseMove(x, y, true);
    EXPECT_EQ(G().GetSelection(), (CellRange{2, 1, 4, 3}));
    G().OnMouseMove(x, 5000, true);  // below the window: the last visible row
    EXPECT_EQ(G().GetSelection(), (CellRange{2, 1, 14, 3}));
    G().OnMouseMove(x, 5, true);  // over the header row: the first visible row
    EXPECT_EQ(G().GetSelection(), (CellRange{1, 1, 2, 3}));
    G().OnLButtonUp(x, 5);
    EXPECT_EQ(G().GetCurrentCell(), (CellPos{1, 3}));
    EXPECT_EQ(G().GetAnchor(), (CellPos{2, 1}));

    Click(5, 2, {true, false});
    EXPECT_EQ(G().GetSelection(), (CellRange{2, 1, 5, 2}));
    EXPECT_EQ(G().GetCurrentCell(), (CellPos{5, 2}));
    EXPECT_EQ(G().GetAnchor(), (CellPos{2, 1}));
}

TEST_F(GridTest, AClickOnTheCurrentCellOpensTheEditorElsewhereOnlySelects) {
    Make(5, 4);
    Fill();
    Click(2, 2);
    EXPECT_FALSE(G().IsEditActive());
    EXPECT_FALSE(host_.editorShown);
    Click(2, 2);
    EXPECT_TRUE(G().IsEditActive());
    EXPECT_EQ(host_.editorText, "r2c2");
    EXPECT_TRUE(host_.editorSelectAll);
    // A click elsewhere stores the open edit first, then only selects.
    host_.editorText = "typed";
    Click(3, 3);
    EXPECT_EQ(G().GetCellText(2, 2), "typed");
    EXPECT_FALSE(G().IsEditActive());
    EXPECT_EQ(G().GetCurrentCell(), (CellPos{3, 3}));
    // A drag that leaves the current cell does not edit.
    int x = 0;
    int y = 0;
    CellCentre(3, 3, x, y);
    G().OnLButtonDown(x, y, {});
    G().OnMouseMove(x - 100, y, true);
    G().OnMouseMove(x, y, true);
    G().OnLButtonUp(x, y);
    EXPECT_TRUE(G().IsEditActive());  // it came back: a click on the current cell after all
    G().EndEdit(true, true);
    // A sizing drag that ends over the current cell does not edit.
    G().OnLButtonDown(231, 10, {});
    G().OnLButtonUp(x, y);
    EXPECT_FALSE(G().IsEditActive());
}

TEST_F(GridTest, DoubleClickNotifiesAndItsReleaseIsIgnored) {
    Make(5, 4);
    Click(2, 2);
    int x = 0;
    int y = 0;
    CellCentre(2, 2, x, y);
    G().OnLButtonDblClk(x, y);
    G().OnLButtonUp(x, y);
    EXPECT_FALSE(G().IsEditActive());
    EXPECT_EQ(listener_.notifications,
              (std::vector<Note>{{kGridId, kNotifyClick}, {kGridId, kNotifyDoubleClick}}));
    G().OnLButtonDblClk(450, 250);  // not on a cell
    EXPECT_EQ(listener_.notifications.size(), 2U);
    // A press outside the cells sends nothing on release.
    G().OnLButtonDown(450, 250, {});
    G().OnLButtonUp(450, 250);
    EXPECT_EQ(listener_.notifications.size(), 2U);
}

TEST_F(GridTest, WholeRowModeClicksSelectRowsAndHeadersNothing) {
    Make(5, 4);
    G().EnableEdit(false);
    ASSERT_TRUE(G().SetWholeRowMode(true, false));
    Click(2, 2);
    EXPECT_EQ(G().GetSelection(), (CellRange{2, 1, 2, 3}));
    EXPECT_EQ(G().GetCurrentCell(), (CellPos{2, 1}));
    Click(0, 2);
    EXPECT_EQ(G().GetSelection(), (CellRange{2, 1, 2, 3}));
    Click(0, 0);
    EXPECT_EQ(G().GetSelection(), (CellRange{1, 1, 4, 3}));
    EXPECT_EQ(G().GetCurrentCell(), (CellPos{1, 1}));
}

}  // namespace
}  // namespace vk::test
