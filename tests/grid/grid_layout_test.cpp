// Layout, the visible part and scrolling.

#include <gtest/gtest.h>

#include "grid_fixture.h"

namespace vk::test {
namespace {

// The window size and frame border to use, then the expected bar visibility, both bar maxima and
// the client rectangle's width and height.
struct LayoutCase {
    const char* name;
    int rows, cols, width, height, border;
    bool vBar, hBar;
    int vMax, hMax, clientW, clientH;
};

class GridLayout : public GridTest, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(GridLayout, ScrollBarsFollowWhatFits) {
    const LayoutCase& c = GetParam();
    Make(c.rows, c.cols, c.width, c.height);
    // The client rectangle is the window less the border on each side, as in 504 - 2 * 2 = 500.
    G().SetFrameBorder(c.border);
    EXPECT_EQ(G().IsScrollBarVisible(ScrollBarKind::Vertical), c.vBar);
    EXPECT_EQ(G().IsScrollBarVisible(ScrollBarKind::Horizontal), c.hBar);
    // Wherever a bar shows, its maximum is one less than the number of data rows or columns, so
    // the last one can scroll to the top: 19 data rows give 18.
    EXPECT_EQ(G().GetScrollMax(ScrollBarKind::Vertical), c.vMax);
    EXPECT_EQ(G().GetScrollMax(ScrollBarKind::Horizontal), c.hMax);
    EXPECT_EQ(G().GetClientRect(), (GridRect{0, 0, c.clientW, c.clientH}));
    // The host must receive the same visibility and maximum that the grid reports.
    EXPECT_EQ(host_.vBar.visible, c.vBar);
    EXPECT_EQ(host_.vBar.maximum, c.vMax);
    EXPECT_EQ(host_.hBar.visible, c.hBar);
}

// Rows are 20 pixels; columns 33 + 100 per further column; bars 16.
INSTANTIATE_TEST_SUITE_P(
    Cases, GridLayout,
    ::testing::Values(
        LayoutCase{"AllFit", 10, 4, 500, 300, 0, false, false, 0, 0, 500, 300},
        LayoutCase{"RowsOverflow", 20, 4, 500, 300, 0, true, false, 18, 0, 484, 300},
        // 433 columns fit 440 pixels, but not the 424 left beside the vertical bar.
        LayoutCase{"VerticalBarForcesHorizontal", 20, 5, 440, 300, 0, true, true, 18, 3, 424, 284},
        // 300 rows fit 300 pixels, but not the 284 left above the horizontal bar.
        LayoutCase{"HorizontalBarForcesVertical", 15, 5, 400, 300, 0, true, true, 13, 3, 384, 284},
        LayoutCase{"ColumnsOverflow", 10, 5, 400, 300, 0, false, true, 0, 3, 400, 284},
        LayoutCase{"BothOverflow", 40, 9, 400, 300, 0, true, true, 38, 7, 384, 284},
        LayoutCase{"FrameTakesItsBorder", 10, 4, 504, 304, 2, false, false, 0, 0, 500, 300},
        // A single data row taller than the window has nothing to scroll to.
        LayoutCase{"OneDataRow", 2, 4, 500, 30, 0, false, false, 0, 0, 500, 30}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GridTest, VisiblePartAndHitTestFollowTheScrollPosition) {
    Make(40, 9, 400, 300);                            // client 384 x 284
    EXPECT_EQ(G().VisibleRows(), (GridSpan{1, 14}));  // row 14 is cut off at 284
    // Below the 20-pixel header, 264 pixels hold 13 whole rows of 20.
    EXPECT_EQ(G().FullyVisibleRowCount(), 13);
    G().OnVScroll(ScrollCommand::ThumbPosition, 5);
    G().OnHScroll(ScrollCommand::ThumbPosition, 2);
    // Position 5 puts row 6 first, and horizontal position 2 puts column 3 first.
    EXPECT_EQ(G().FirstVisibleRow(), 6);
    EXPECT_EQ(G().FirstVisibleColumn(), 3);
    EXPECT_EQ(G().GetRowTop(6), 20);
    EXPECT_EQ(G().GetRowTop(3), 20);  // scrolled out: placed at the fixed height
    // Column 3 starts at 33, after the fixed column, so column 4 starts at 133.
    EXPECT_EQ(G().GetColumnLeft(4), 133);
    GridRect r;
    // Row 3 is scrolled out, so it has no cell rectangle.
    EXPECT_FALSE(G().GetCellRect(3, 1, r));
    ASSERT_TRUE(G().GetCellRect(7, 3, r));
    // Row 7 is the second visible row: top 20 + 20 = 40, and column 3 spans 33 to 133.
    EXPECT_EQ(r, (GridRect{33, 40, 133, 60}));
    EXPECT_EQ(G().HitTest(40, 45), (CellPos{7, 3}));
    // The point lies over the fixed corner cell.
    EXPECT_EQ(G().HitTest(10, 5), (CellPos{0, 0}));
    // The point lies over row 7's header cell.
    EXPECT_EQ(G().HitTest(10, 45), (CellPos{7, 0}));
    EXPECT_EQ(G().HitTest(390, 45), (CellPos{}));  // over the scroll bar
    // The selection's rectangle is clipped to what shows.
    G().SetSelection({2, 3, 8, 3}, false);
    // Rows 2 to 8 are clipped to the visible rows 6 to 8: top 20, bottom 20 + 3 * 20 = 80.
    EXPECT_EQ(G().RangeRect(G().GetSelection()), (GridRect{33, 20, 133, 80}));
}

TEST_F(GridTest, LargeGridLaysOutAndScrollsByArithmetic) {
    Make(100000, 11, 800, 600);
    // 99999 data rows give a maximum of 99998.
    EXPECT_EQ(G().GetScrollMax(ScrollBarKind::Vertical), 99998);
    G().SetRowHeight(50000, 45);
    // One row 25 pixels taller than the rest adds 25 to the total.
    EXPECT_EQ(G().GetTotalHeight(), 100000LL * kRowH + 25);
    G().OnVScroll(ScrollCommand::Bottom);
    EXPECT_EQ(G().FirstVisibleRow(), 99999);
    EXPECT_TRUE(G().IsLastRowVisible());
    G().OnVScroll(ScrollCommand::ThumbPosition, 49999);  // the tall row first
    // Row 50000 spans y 20 to 64, so 64 is its last pixel and 65 belongs to row 50001.
    EXPECT_EQ(G().HitTest(50, 20 + 44), (CellPos{50000, 1}));
    EXPECT_EQ(G().HitTest(50, 20 + 45), (CellPos{50001, 1}));
    // Row 50001 starts at 65 and is 20 high, so row 50002 starts at 85.
    EXPECT_EQ(G().GetRowTop(50002), 20 + 45 + 20);
}

class GridScroll : public GridTest {
protected:
    void SetUp() override { Make(20, 4); }  // vertical maximum 18, 14 rows per page
};

TEST_F(GridScroll, LineScrollMovesThePixelsAndPaintsTheStrip) {
    G().OnVScroll(ScrollCommand::LineDown);
    EXPECT_EQ(G().GetScrollPos(ScrollBarKind::Vertical), 1);
    ASSERT_EQ(host_.scrolls.size(), 1U);
    // The moved area leaves out the fixed header row above and the 16-pixel bar on the right.
    EXPECT_EQ(host_.scrolls[0].area, (GridRect{0, 20, 484, 300}));
    EXPECT_EQ(host_.scrolls[0].dy, -20);
    // Only the strip uncovered at the bottom, 280 to 300, is repainted.
    EXPECT_EQ(host_.invalidated.back(), (GridRect{0, 280, 484, 300}));
    EXPECT_EQ(host_.vBar.position, 1);
    G().OnVScroll(ScrollCommand::LineUp);
    EXPECT_EQ(host_.scrolls.back().dy, 20);
    // Scrolling back up uncovers the strip just under the header instead.
    EXPECT_EQ(host_.invalidated.back(), (GridRect{0, 20, 484, 40}));
    EXPECT_EQ(host_.updates, 1);
}

TEST_F(GridScroll, LineAndPageStopAtTheEnds) {
    G().OnVScroll(ScrollCommand::ThumbTrack, 999);
    // A thumb position past the end is clamped to the maximum 18.
    EXPECT_EQ(G().GetScrollPos(ScrollBarKind::Vertical), 18);
    host_.scrolls.clear();
    host_.invalidated.clear();
    G().OnVScroll(ScrollCommand::LineDown);
    G().OnVScroll(ScrollCommand::PageDown);
    EXPECT_EQ(G().GetScrollPos(ScrollBarKind::Vertical), 18);
    // At the end, further scroll commands neither move pixels nor repaint anything.
    EXPECT_TRUE(host_.scrolls.empty());
    EXPECT_TRUE(host_.invalidated.empty());

    G().OnVScroll(ScrollCommand::Top);
    G().OnVScroll(ScrollCommand::LineUp);
    EXPECT_EQ(G().GetScrollPos(ScrollBarKind::Vertical), 0);
    G().OnVScroll(ScrollCommand::PageDown);
    EXPECT_EQ(G().GetScrollPos(ScrollBarKind::Vertical), 14);
    G().OnVScroll(ScrollCommand::PageDown);  // 28 would pass the maximum
    EXPECT_EQ(G().GetScrollPos(ScrollBarKind::Vertical), 18);
    G().OnVScroll(ScrollCommand::PageUp);  // the 14 rows above fill the page
    EXPECT_EQ(G().GetScrollPos(ScrollBarKind::Vertical), 4);
    G().OnVScroll(ScrollCommand::PageUp);
    EXPECT_EQ(G().GetScrollPos(ScrollBarKind::Vertical), 0);
}

TEST_F(GridScroll, PageUpMovesPastARowTallerThanThePage) {
    // Row 5 is taller than the whole page.
    G().SetRowHeight(5, 1000);
    G().OnVScroll(ScrollCommand::ThumbPosition, 5);  // row 6 first
    G().OnVScroll(ScrollCommand::PageUp);
    // Row 5 alone overfills the page, yet PageUp still moves back one row to show it.
    EXPECT_EQ(G().FirstVisibleRow(), 5);
    G().OnVScroll(ScrollCommand::PageDown);  // the tall row alone fills the page
    EXPECT_EQ(G().FirstVisibleRow(), 6);
}

TEST_F(GridScroll, TopAndBottomRedrawEverythingAndTheHorizontalBarHasNoBottom) {
    // Replaces the grid built by SetUp with a nine-column grid, so the horizontal bar shows.
    Make(20, 9, 440, 300);
    const int before = host_.invalidateAll;
    G().OnVScroll(ScrollCommand::Bottom);
    EXPECT_EQ(G().GetScrollPos(ScrollBarKind::Vertical), 18);
    // Bottom repaints the whole window once instead of moving pixels.
    EXPECT_EQ(host_.invalidateAll, before + 1);
    G().OnHScroll(ScrollCommand::Bottom);
    EXPECT_EQ(G().GetScrollPos(ScrollBarKind::Horizontal), 0);
    G().OnHScroll(ScrollCommand::PageDown);
    EXPECT_EQ(G().GetScrollPos(ScrollBarKind::Horizontal), 3);  // 3 columns fit in 391 px
    G().OnHScroll(ScrollCommand::Top);
    EXPECT_EQ(G().GetScrollPos(ScrollBarKind::Horizontal), 0);
}

TEST_F(GridScroll, ScrollingDropsTheOpenEdit) {
    G().SetCellText(1, 1, "old", false);
    G().SetCurrentCell(1, 1);
    StartTyping("new");
    G().OnVScroll(ScrollCommand::LineDown);
    EXPECT_FALSE(G().IsEditActive());
    EXPECT_FALSE(host_.editorShown);
    EXPECT_EQ(G().GetCellText(1, 1), "old");
    EXPECT_TRUE(G().LastEdit().cancelled);
    // The dropped edit still records the text that was typed.
    EXPECT_EQ(G().LastEdit().text, "new");
    // The listener hears of the dropped edit once, with the grid's control id.
    EXPECT_EQ(listener_.editsEnded, std::vector<int>{kGridId});
}

TEST_F(GridScroll, ShrinkingTheRowsPullsTheScrollPositionBack) {
    G().OnVScroll(ScrollCommand::Bottom);
    // Four data rows fit the window, so the position returns to 0 and the bar hides.
    G().SetRowCount(5);
    EXPECT_EQ(G().GetScrollPos(ScrollBarKind::Vertical), 0);
    EXPECT_FALSE(G().IsScrollBarVisible(ScrollBarKind::Vertical));
}

// A grid that appends rows whenever its last row comes into view.
class GrowingGrid : public COXCellGrid {
public:
    using COXCellGrid::COXCellGrid;
    // Counts each call and, when grow is set, adds 20 rows from inside the callback.
    void OnLastRowAppear() override {
        ++appeared;
        if (grow) SetRowCount(GetRowCount() + 20);
    }
    int appeared = 0;
    bool grow = false;
};

TEST_F(GridTest, LastRowAppearFiresWhenTheLastRowScrollsIntoView) {
    auto& grid = Make<GrowingGrid>(20, 4);
    for (int i = 0; i < 4; ++i) grid.OnVScroll(ScrollCommand::LineDown);
    EXPECT_EQ(grid.appeared, 0);
    grid.OnVScroll(ScrollCommand::LineDown);  // rows 6..19 now fill the 280 pixels
    EXPECT_EQ(grid.appeared, 1);
    grid.OnVScroll(ScrollCommand::LineDown);  // already visible: no second call
    EXPECT_EQ(grid.appeared, 1);

    grid.OnVScroll(ScrollCommand::Top);
    grid.grow = true;
    // From inside the callback the row count grows to 40, raising the maximum to 38; the last row
    // is no longer visible, so scrolling further down can trigger the callback again.
    grid.OnVScroll(ScrollCommand::Bottom);
    EXPECT_EQ(grid.appeared, 2);
    EXPECT_EQ(grid.GetRowCount(), 40);
    EXPECT_EQ(grid.GetScrollMax(ScrollBarKind::Vertical), 38);
    EXPECT_FALSE(grid.IsLastRowVisible());
}

}  // namespace
}  // namespace vk::test
