// In-cell editing: how typing starts an edit, the editor's keys and the grid's default
// handling of the key that ended the edit.

#include <gtest/gtest.h>

#include "grid_fixture.h"

namespace vk::test {
namespace {

// Each test starts on a 20 by 6 grid, 600 by 300 pixels, filled with "r<row>c<col>" text and with
// cell (2, 2) current, so typing edits that cell.
class GridEdit : public GridTest {
protected:
    void SetUp() override {
        Make(20, 6, 600, 300);  // rows 1..14 fit, no horizontal bar
        Fill();
        G().SetCurrentCell(2, 2);
    }
    // Dereferences the grid's editor pointer, so the tests call it only once an edit has been
    // started.
    COXCellEdit& Edit() { return *G().GetCellEdit(); }
};

TEST_F(GridEdit, TypingOpensTheEditorWithTheCharacter) {
    EXPECT_TRUE(G().OnChar('x'));
    EXPECT_TRUE(G().IsEditActive());
    EXPECT_TRUE(host_.editorShown);
    EXPECT_EQ(host_.editorText, "x");
    EXPECT_FALSE(host_.editorSelectAll);  // caret after the typed character
    EXPECT_EQ(host_.focus, "editor");
    GridRect cell;
    ASSERT_TRUE(G().GetCellRect(2, 2, cell));
    // The editor rectangle is the cell rectangle shifted one pixel right and one down, with the
    // same size.
    EXPECT_EQ(host_.editorRect,
              (GridRect{cell.left + 1, cell.top + 1, cell.right + 1, cell.bottom + 1}));
    // The cell's text from before the edit is kept as the saved text while the editor holds "x".
    EXPECT_EQ(G().GetSavedText(), "r2c2");
    EXPECT_FALSE(G().OnChar('y'));  // the editor has it now
}

TEST_F(GridEdit, TypingStartsNothingWhereAnEditCannotBegin) {
    // Backspace, Tab, Enter, line feed, Escape, Ctrl+C and Delete are all refused as the first
    // character of an edit.
    for (char c : {'\b', '\t', '\r', '\n', '\x1b', '\x03', '\x7f'}) {
        EXPECT_FALSE(G().OnChar(c)) << static_cast<int>(c);
    }
    G().OnKeyDown(GridKey::Right, {true, false});  // two cells selected
    EXPECT_FALSE(G().OnChar('x'));
    G().SetCurrentCell(2, 2);
    // With editing disabled, a printable character is refused as well.
    G().EnableEdit(false);
    EXPECT_FALSE(G().OnChar('x'));
    EXPECT_FALSE(host_.editorShown);
    EXPECT_TRUE(G().GetEditText().empty());
}

// Typing at a current cell out of view (after Enter on the last row on the screen, or the
// scroll bar) brings it back and edits it: what is typed is never dropped unseen.
TEST_F(GridEdit, TypingAtACellOutOfViewBringsItBackAndEditsIt) {
    G().SetCurrentCell(2, 2);
    // Scrolling five rows down pushes row 2 out of view while it stays the current cell.
    G().OnVScroll(ScrollCommand::ThumbPosition, 5);
    ASSERT_FALSE(G().IsCellVisible(2, 2));
    EXPECT_TRUE(G().OnChar('x'));
    EXPECT_TRUE(G().IsCellVisible(2, 2));
    EXPECT_TRUE(host_.editorShown);
    EXPECT_EQ(G().GetEditText(), "x");
}

// One way of ending an edit: the ending character or key and its modifiers, whether the typed text
// is written to the cell, and the cell expected to be current afterwards.
struct EndKeyCase {
    const char* name;
    char typed;  // an ending character, or 0 for a key press
    GridKey key;
    KeyMods mods;
    bool stored;
    CellPos next;
};

class GridEndKey : public GridEdit, public ::testing::WithParamInterface<EndKeyCase> {};

TEST_P(GridEndKey, StoresOrDropsThenMoves) {
    const EndKeyCase& c = GetParam();
    // Opens the editor on (2, 2) with "n", then sets the fake editor's text to "new", which is
    // what the grid reads when the edit ends.
    StartTyping("new");
    // Three ways to end: an ending character, which the editor reports as not handled; no
    // character and no key, meaning the editor lost the focus; or a key press, which the editor
    // reports as handled.
    if (c.typed)
        EXPECT_FALSE(Edit().OnChar(c.typed, c.mods));
    else if (c.key == GridKey::None)
        Edit().OnKillFocus();
    else
        EXPECT_TRUE(Edit().OnKeyDown(c.key, c.mods));
    EXPECT_FALSE(G().IsEditActive());
    EXPECT_FALSE(host_.editorShown);
    // Stored cases leave "new" in the cell; dropped cases leave the filled text untouched.
    EXPECT_EQ(G().GetCellText(2, 2), c.stored ? "new" : "r2c2");
    EXPECT_EQ(G().LastEdit().cell, (CellPos{2, 2}));
    EXPECT_EQ(G().LastEdit().cancelled, !c.stored);
    EXPECT_EQ(listener_.editsEnded.size(), 1U);
    // Every way of ending collapses the selection to the new current cell, which also becomes the
    // anchor.
    EXPECT_EQ(G().GetCurrentCell(), c.next);
    EXPECT_EQ(G().GetAnchor(), c.next);
    EXPECT_EQ(G().GetSelection(), CellRange::Between(c.next, c.next));
    EXPECT_TRUE(G().GetEditText().empty());
}

// Tab and Shift+Tab drop the text and move sideways, Escape drops it and stays, Up stores and
// moves up, and Enter, line feed, Down and focus loss store and move down.
INSTANTIATE_TEST_SUITE_P(
    Keys, GridEndKey,
    ::testing::Values(EndKeyCase{"Tab", '\t', GridKey::None, {}, false, {2, 3}},
                      EndKeyCase{"ShiftTab", '\t', GridKey::None, {true, false}, false, {2, 1}},
                      EndKeyCase{"Escape", '\x1b', GridKey::None, {}, false, {2, 2}},
                      EndKeyCase{"Enter", '\r', GridKey::None, {}, true, {3, 2}},
                      EndKeyCase{"LineFeed", '\n', GridKey::None, {}, true, {3, 2}},
                      EndKeyCase{"Down", 0, GridKey::Down, {}, true, {3, 2}},
                      EndKeyCase{"Up", 0, GridKey::Up, {}, true, {1, 2}},
                      EndKeyCase{"FocusLoss", 0, GridKey::None, {}, true, {3, 2}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GridEdit, EditKeysRecordTheKeyAndModifiers) {
    StartTyping("a");
    COXCellEdit& edit = Edit();
    EXPECT_FALSE(edit.IsEnded());
    EXPECT_TRUE(edit.OnKeyDown(GridKey::Left, {}));  // an ordinary editing key
    EXPECT_TRUE(G().IsEditActive());
    // Tab with Shift and Ctrl held ends the edit and records the key and both modifiers.
    edit.OnChar('\t', {true, true});
    EXPECT_TRUE(edit.IsEnded());
    EXPECT_EQ(edit.EndKey(), GridKey::Tab);
    EXPECT_TRUE(edit.IsShiftDown());
    EXPECT_TRUE(edit.IsCtrlDown());
    // The hidden editor losing the focus afterwards changes nothing.
    edit.OnKillFocus();
    // Shift+Tab moved one column left from (2, 2), and the listener was told only once.
    EXPECT_EQ(G().GetCurrentCell(), (CellPos{2, 1}));
    EXPECT_EQ(listener_.editsEnded.size(), 1U);
}

TEST_F(GridEdit, UpInTheFirstRowAndDownInTheLastStoreAndStay) {
    G().SetCurrentCell(1, 2);
    StartTyping("top");
    // Up in row 1 stores the text but cannot move into the fixed row 0.
    Edit().OnKeyDown(GridKey::Up, {});
    EXPECT_EQ(G().GetCellText(1, 2), "top");
    EXPECT_EQ(G().GetCurrentCell(), (CellPos{1, 2}));
    G().SetCurrentCell(19, 2);
    StartTyping("end");
    // Enter in row 19, the last row, stores the text and stays put.
    Edit().OnChar('\r', {});
    EXPECT_EQ(G().GetCellText(19, 2), "end");
    EXPECT_EQ(G().GetCurrentCell(), (CellPos{19, 2}));
    // Shift+Tab never reaches the fixed column.
    G().SetCurrentCell(3, 1);
    StartTyping("x");
    Edit().OnChar('\t', {true, false});
    EXPECT_EQ(G().GetCurrentCell(), (CellPos{3, 1}));
}

TEST_F(GridEdit, TabPassesOverBlankCells) {
    // Blank cells at (2, 3) and (2, 4) make Tab from (2, 2) skip to (2, 5).
    G().SetCell(2, 3, std::make_unique<COXCell>(kCellKindBlank), false);
    G().SetCell(2, 4, std::make_unique<COXCell>(kCellKindBlank), false);
    StartTyping("x");
    Edit().OnChar('\t', {});
    EXPECT_EQ(G().GetCurrentCell(), (CellPos{2, 5}));
    // With only blank cells beyond, Tab stays.
    G().SetCell(2, 5, std::make_unique<COXCell>(kCellKindBlank), false);
    G().SetCurrentCell(2, 2);
    StartTyping("x");
    Edit().OnChar('\t', {});
    EXPECT_EQ(G().GetCurrentCell(), (CellPos{2, 2}));
}

TEST_F(GridEdit, EnterDoesNotScrollButDownDoes) {
    G().SetCurrentCell(14, 2);  // the last row that fits
    StartTyping("a");
    Edit().OnChar('\r', {});
    // Enter moves to row 15, below the view, and the scroll position stays 0.
    EXPECT_EQ(G().GetCurrentCell(), (CellPos{15, 2}));
    EXPECT_EQ(G().GetScrollPos(ScrollBarKind::Vertical), 0);
    G().SetCurrentCell(14, 2);
    StartTyping("b");
    Edit().OnKeyDown(GridKey::Down, {});
    EXPECT_EQ(G().GetCurrentCell(), (CellPos{15, 2}));
    // Down moves to the same row but scrolls one row so that it shows.
    EXPECT_EQ(G().GetScrollPos(ScrollBarKind::Vertical), 1);
    // Down stored the typed text before it moved on.
    EXPECT_EQ(G().GetCellText(14, 2), "b");
}

TEST_F(GridEdit, DisablingEditingAndMovingProgrammaticallyStoreTheEdit) {
    StartTyping("kept");
    // Disabling editing while an edit is open writes the text to the cell.
    G().EnableEdit(false);
    EXPECT_EQ(G().GetCellText(2, 2), "kept");
    G().EnableEdit(true);
    StartTyping("moved");
    // Moving the current cell in code also stores the edit; the listener was told once for each of
    // the two edits.
    G().SetCurrentCell(5, 5);
    EXPECT_EQ(G().GetCellText(2, 2), "moved");
    EXPECT_EQ(listener_.editsEnded.size(), 2U);
}

TEST_F(GridEdit, RemovingTheEditedRowDropsTheEdit) {
    StartTyping("lost");
    // Deleting row 1 shifts the edited row up to index 1; the edit is dropped rather than written
    // to any row.
    G().DeleteRowAt(1);
    EXPECT_FALSE(G().IsEditActive());
    EXPECT_TRUE(G().LastEdit().cancelled);
    EXPECT_EQ(G().GetCellText(2, 2), "r3c2");  // the row below moved up, untouched
}

// An editor that takes digits only, as a numeric cell's would.
class DigitEdit : public COXCellEdit {
public:
    using COXCellEdit::COXCellEdit;
    // Records the editor text and selection it is handed, then accepts only the ASCII digits 0 to
    // 9.
    bool AcceptChar(char c, const std::string& text, int selStart, int selEnd) override {
        seen = text;
        seenStart = selStart;
        seenEnd = selEnd;
        return c >= '0' && c <= '9';
    }
    std::string seen;
    int seenStart = -1;
    int seenEnd = -1;
};

// Overrides the editor factory, so every edit this grid opens uses a DigitEdit.
class DigitGrid : public COXCellGrid {
public:
    using COXCellGrid::COXCellGrid;
    std::unique_ptr<COXCellEdit> CreateCellEdit() override {
        return std::make_unique<DigitEdit>(*this);
    }
};

TEST_F(GridTest, TheEditorsFilterSeesEveryTypedCharacter) {
    Make<DigitGrid>(5, 4);
    G().SetCurrentCell(1, 1);
    EXPECT_FALSE(G().OnChar('a'));  // the first character is filtered too
    EXPECT_FALSE(host_.editorShown);
    ASSERT_TRUE(G().OnChar('1'));
    auto& edit = static_cast<DigitEdit&>(*G().GetCellEdit());
    // Simulates an editor holding "123" with positions 1 to 3 selected; the filter must receive
    // exactly these values.
    host_.editorText = "123";
    host_.selStart = 1;
    host_.selEnd = 3;
    EXPECT_FALSE(edit.OnChar('z', {}));
    EXPECT_TRUE(edit.OnChar('4', {}));
    EXPECT_EQ(edit.seen, "123");
    EXPECT_EQ(edit.seenStart, 1);
    EXPECT_EQ(edit.seenEnd, 3);
    EXPECT_TRUE(edit.OnChar('\b', {}));  // Backspace is never filtered
}

// A grid that replaces the default handling of the ending key.
class CommitOnTabGrid : public COXCellGrid {
public:
    using COXCellGrid::COXCellGrid;
    // Replaces the grid's default handling of the ending key: it counts the call and stores the
    // edit, and no move follows.
    void OnEndEditKey() override {
        ++calls;
        EndEdit(true, false);
    }
    int calls = 0;
};

TEST_F(GridTest, DerivedGridsReplaceTheEndKeyHandling) {
    auto& grid = Make<CommitOnTabGrid>(5, 4);
    grid.SetCurrentCell(2, 2);
    StartTyping("abc");
    grid.GetCellEdit()->OnChar('\t', {});
    EXPECT_EQ(grid.calls, 1);
    EXPECT_EQ(grid.GetCellText(2, 2), "abc");
    // Tab would normally drop the text and move right; here "abc" is stored and (2, 2) stays
    // current.
    EXPECT_EQ(grid.GetCurrentCell(), (CellPos{2, 2}));
}

}  // namespace
}  // namespace vk::test
