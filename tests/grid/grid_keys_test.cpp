// Keyboard navigation, Shift extension, selection widening and whole-row mode.

#include <gtest/gtest.h>

#include "grid_fixture.h"

namespace vk::test {
namespace {

// KeyMods takes Shift first, then Ctrl.
constexpr KeyMods kShift{true, false};
constexpr KeyMods kCtrl{false, true};

TEST_F(GridTest, ArrowKeysStayOffTheFixedCellsAndInsideTheGrid) {
    Make(5, 4);
    EXPECT_FALSE(G().GetCurrentCell().IsValid());
    EXPECT_TRUE(G().OnKeyDown(GridKey::Down, {}));  // nothing current: the first data cell
    EXPECT_EQ(G().GetCurrentCell(), (CellPos{1, 1}));
    G().OnKeyDown(GridKey::Up, {});
    G().OnKeyDown(GridKey::Left, {});
    EXPECT_EQ(G().GetCurrentCell(), (CellPos{1, 1}));
    // Six presses each way overrun the three data columns and four data rows, so the move stops at
    // the last data cell, (4, 3).
    for (int i = 0; i < 6; ++i) G().OnKeyDown(GridKey::Right, {});
    for (int i = 0; i < 6; ++i) G().OnKeyDown(GridKey::Down, {});
    EXPECT_EQ(G().GetCurrentCell(), (CellPos{4, 3}));
    EXPECT_EQ(G().GetSelection(), (CellRange{4, 3, 4, 3}));
    EXPECT_EQ(G().GetAnchor(), (CellPos{4, 3}));
    G().OnKeyDown(GridKey::Tab, kShift);
    EXPECT_EQ(G().GetCurrentCell(), (CellPos{4, 2}));
    // With no edit open, the grid reports Enter and Delete as not handled.
    EXPECT_FALSE(G().OnKeyDown(GridKey::Enter, {}));
    EXPECT_FALSE(G().OnKeyDown(GridKey::Delete, {}));
}

TEST_F(GridTest, ShiftExtendsFromTheAnchorAndAPlainMoveCollapses) {
    Make(6, 5);
    G().SetCurrentCell(2, 2);
    G().OnKeyDown(GridKey::Down, kShift);
    G().OnKeyDown(GridKey::Right, kShift);
    // The range runs from the anchor (2, 2) to the current cell (3, 3).
    EXPECT_EQ(G().GetSelection(), (CellRange{2, 2, 3, 3}));
    EXPECT_EQ(G().GetAnchor(), (CellPos{2, 2}));
    EXPECT_EQ(G().GetCurrentCell(), (CellPos{3, 3}));
    G().OnKeyDown(GridKey::Up, kShift);
    G().OnKeyDown(GridKey::Up, kShift);
    EXPECT_EQ(G().GetSelection(), (CellRange{1, 2, 2, 3}));  // normalised around the anchor
    // Tab never extends, even with Shift.
    G().OnKeyDown(GridKey::Tab, kShift);
    EXPECT_EQ(G().GetSelection(), (CellRange{1, 2, 1, 2}));
    EXPECT_EQ(G().GetAnchor(), (CellPos{1, 2}));
    G().OnKeyDown(GridKey::Down, kShift);
    // After Shift+Down the current cell is (2, 2); a plain Right moves to (2, 3) and drops the
    // extension.
    G().OnKeyDown(GridKey::Right, {});
    EXPECT_EQ(G().GetSelection(), (CellRange{2, 3, 2, 3}));
    EXPECT_EQ(G().GetAnchor(), (CellPos{2, 3}));
}

TEST_F(GridTest, ExtendingFromAHeaderWidensToWholeRowsOrColumns) {
    Make(6, 5);
    Click(2, 0);  // a row header: whole row, the header cell is the anchor
    EXPECT_EQ(G().GetSelection(), (CellRange{2, 0, 2, 4}));
    EXPECT_EQ(G().GetCurrentCell(), (CellPos{2, 1}));
    // The anchor sits in the header column, so Shift+Down keeps the full width from column 0 to 4.
    G().OnKeyDown(GridKey::Down, kShift);
    EXPECT_EQ(G().GetSelection(), (CellRange{2, 0, 3, 4}));

    Click(0, 2);  // a column header: whole column
    EXPECT_EQ(G().GetSelection(), (CellRange{0, 2, 5, 2}));
    EXPECT_EQ(G().GetCurrentCell(), (CellPos{1, 2}));
    G().OnKeyDown(GridKey::Right, kShift);
    EXPECT_EQ(G().GetSelection(), (CellRange{0, 2, 5, 3}));
}

TEST_F(GridTest, WholeRowModeNeedsEditingOffAndSpansTheDataColumns) {
    Make(6, 5);
    // The selection starts in the fixed row 0.
    G().SetSelection({0, 2, 3, 2}, false);
    // Whole-row mode is refused while editing is enabled.
    EXPECT_FALSE(G().SetWholeRowMode(true, true));
    EXPECT_FALSE(G().IsWholeRowMode());
    G().EnableEdit(false);
    ASSERT_TRUE(G().SetWholeRowMode(true, true));
    // The fixed row is dropped and the width becomes the data columns 1 to 4; the anchor is the
    // top-left cell and the current cell is the bottom row's first data column.
    EXPECT_EQ(G().GetSelection(), (CellRange{1, 1, 3, 4}));
    EXPECT_EQ(G().GetAnchor(), (CellPos{1, 1}));
    EXPECT_EQ(G().GetCurrentCell(), (CellPos{3, 1}));
    G().OnKeyDown(GridKey::Down, {});
    // A plain Down moves one row and selects that whole row.
    EXPECT_EQ(G().GetSelection(), (CellRange{4, 1, 4, 4}));
    G().OnKeyDown(GridKey::Up, kShift);
    EXPECT_EQ(G().GetSelection(), (CellRange{3, 1, 4, 4}));
}

TEST_F(GridTest, AMoveOutOfTheViewScrollsTowardTheNewCell) {
    Make(20, 4);  // rows 1..14 fit the 300 pixels
    G().SetCurrentCell(14, 1);
    host_.scrolls.clear();
    G().OnKeyDown(GridKey::Down, {});
    EXPECT_EQ(G().GetScrollPos(ScrollBarKind::Vertical), 1);
    ASSERT_EQ(host_.scrolls.size(), 1U);  // one line, moved as pixels
    EXPECT_EQ(host_.scrolls[0].dy, -20);
    // Row 2 is the first visible row at position 1, so Up to row 1 scrolls back to position 0.
    G().SetCurrentCell(2, 1);
    G().OnKeyDown(GridKey::Up, {});
    EXPECT_EQ(G().GetScrollPos(ScrollBarKind::Vertical), 0);
    // Far from the view (scrolled away by the bar) the cell is still brought back.
    G().OnVScroll(ScrollCommand::Bottom);
    // The current cell (1, 1) is far above the view after Bottom; Down moves it to (2, 1) and
    // scrolls that row back into view.
    G().OnKeyDown(GridKey::Down, {});
    EXPECT_EQ(G().GetCurrentCell(), (CellPos{2, 1}));
    EXPECT_TRUE(G().IsCellVisible(2, 1));
}

TEST_F(GridTest, PageKeysMakeTheFirstVisibleRowCurrentAndHomeEndJump) {
    Make(40, 9);  // both bars: 13 rows a page, vertical maximum 38
    G().SetCurrentCell(1, 2);
    G().OnKeyDown(GridKey::PageDown, {});
    // Position p puts row p + 1 first, so a page of 13 rows makes row 14 first and current.
    EXPECT_EQ(G().GetScrollPos(ScrollBarKind::Vertical), 13);
    EXPECT_EQ(G().GetCurrentCell(), (CellPos{14, 2}));
    // Shift+PageDown extends from the anchor at row 14 to row 27.
    G().OnKeyDown(GridKey::PageDown, kShift);
    EXPECT_EQ(G().GetCurrentCell(), (CellPos{27, 2}));
    EXPECT_EQ(G().GetSelection(), (CellRange{14, 2, 27, 2}));
    G().OnKeyDown(GridKey::PageDown, {});
    // The position is capped at the maximum 38, which makes the last row, 39, current.
    EXPECT_EQ(G().GetScrollPos(ScrollBarKind::Vertical), 38);
    EXPECT_EQ(G().GetCurrentCell(), (CellPos{39, 2}));
    G().OnKeyDown(GridKey::PageUp, {});
    // Back 13 rows to position 25, so row 26 is first and current.
    EXPECT_EQ(G().GetCurrentCell(), (CellPos{26, 2}));

    // The horizontal scroll shows that Home resets both bars as well as moving to (1, 1).
    G().OnHScroll(ScrollCommand::LineDown);
    G().OnKeyDown(GridKey::Home, {});
    EXPECT_EQ(G().GetScrollPos(ScrollBarKind::Vertical), 0);
    EXPECT_EQ(G().GetScrollPos(ScrollBarKind::Horizontal), 0);
    EXPECT_EQ(G().GetCurrentCell(), (CellPos{1, 1}));
    G().OnHScroll(ScrollCommand::LineDown);
    // End moves to the last row in the first data column and resets the horizontal bar.
    G().OnKeyDown(GridKey::End, {});
    EXPECT_EQ(G().GetScrollPos(ScrollBarKind::Vertical), 38);
    EXPECT_EQ(G().GetScrollPos(ScrollBarKind::Horizontal), 0);
    EXPECT_EQ(G().GetCurrentCell(), (CellPos{39, 1}));
}

TEST_F(GridTest, CtrlCCopiesTheSelection) {
    Make(4, 3);
    Fill();
    G().SetCurrentCell(2, 2);
    // C without Ctrl is not a copy and leaves the clipboard empty.
    EXPECT_FALSE(G().OnKeyDown(GridKey::C, {}));
    EXPECT_FALSE(ui_.clipboard.has_value());
    EXPECT_TRUE(G().OnKeyDown(GridKey::C, kCtrl));
    // A single selected cell copies as its bare text.
    EXPECT_EQ(ui_.clipboard, "r2c2");
}

}  // namespace
}  // namespace vk::test
