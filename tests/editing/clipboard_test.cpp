// Copy, Paste and Cut of the raw data view: whole records ("r") and a column of cells ("c")
// through the clipboard, also from one open file into another.

#include "editing/clipboard_commands.h"

#include <gtest/gtest.h>

#include "editing/raw_view_fixture.h"

namespace vk {
namespace {

using test::RawViewTest;

const std::string kSample = VK_SOURCE_DIR "/examples/closed_traverse.vkr";

class ClipboardTest : public RawViewTest {
protected:
    void SetUp() override { OpenFile(kSample); }
};

TEST_F(ClipboardTest, CopyRefusesSelectionsOfNeitherKindAndKeepsTheClipboard) {
    ui_.clipboard = "keep";
    Select(2, 3, 5, 4);
    EXPECT_FALSE(View().Copy());
    ASSERT_EQ(ui_.messages.size(), 1u);
    EXPECT_EQ(ui_.messages[0].text,
              "You may only copy entire rows (by highlighting the row numbers)\n"
              "or a column of cells (by highlighting the cells in a single column).");
    EXPECT_EQ(ui_.messages[0].icon, MsgIcon::Exclamation);
    EXPECT_EQ(ui_.clipboard, "keep");
    // Cut of such a selection deletes nothing either.
    Command(cmd::kCut);
    EXPECT_EQ(View().GetFieldText(2, 3), "0.01000");
    // A clipboard that cannot be filled keeps its text, without a message.
    ui_.clipboardFails = true;
    Select(2, 0, 3, 10);
    EXPECT_FALSE(View().Copy());
    EXPECT_EQ(ui_.clipboard, "keep");
    EXPECT_EQ(ui_.messages.size(), 2u);
}

TEST_F(ClipboardTest, RowsCopyAsRecordLinesAndPasteBeforeTheSelectedRowAsOneStep) {
    Select(2, 0, 4, 10);
    Command(cmd::kCopy);
    ASSERT_TRUE(ui_.clipboard.has_value());
    const std::string& text = *ui_.clipboard;
    ASSERT_EQ(text.size(), 1 + 3 * (107 + 1u));  // "r", then three lines of 20 + 87
    EXPECT_EQ(text.substr(0, 20), "r6SE X:0.00500 Y:0.0");
    EXPECT_EQ(text.substr(1, 107), View().GetRecordLine(2));
    EXPECT_EQ(text.substr(109, 107), View().GetRecordLine(3));
    EXPECT_EQ(text.back(), '\n');
    EXPECT_TRUE(Enabled(cmd::kPaste));
    CommandState state;
    View().OnUpdateCommand(cmd::kPaste, state);
    EXPECT_EQ(state.text, "Insert\tCtrl+V");

    const std::string before = SaveBytes();
    Select(1, 2, 1, 2);
    Command(cmd::kPaste);
    EXPECT_EQ(Rows(), 23);
    EXPECT_EQ(View().GetRecordLine(1), View().GetRecordLine(5));
    EXPECT_EQ(View().GetRecordLine(3), View().GetRecordLine(7));
    EXPECT_EQ(Rec(4).type, RawType::kComment);  // the old row 1 follows them
    EXPECT_EQ(View().History().Size(), 1u);
    Command(cmd::kUndo);
    EXPECT_EQ(SaveBytes(), before);
}

TEST_F(ClipboardTest, PastedLinesOfNoKnownKindAreLeftOutAndOtherTextsAreNotPasted) {
    ui_.clipboard = std::string("r6C 7 1.0 2.0 'CP,PIN\r\n\n9unknown\n\x1a\x1a\n6E 8 3.5");
    Select(2, 1, 2, 1);
    Command(cmd::kPaste);
    EXPECT_EQ(Rows(), 22);
    EXPECT_EQ(Rec(2).type, RawType::kCoordinateValue);
    EXPECT_EQ(View().GetFieldText(2, 10), "PIN");
    EXPECT_EQ(Rec(3).type, RawType::kElevation);
    // Texts from other programs (the grid's own tab-separated form too) are not pasted.
    for (const char* other : {"", "x\tY\r\n", "CONTROL"}) {
        ui_.clipboard = other;
        Command(cmd::kPaste);
    }
    ui_.clipboard.reset();
    EXPECT_FALSE(Enabled(cmd::kPaste));
    Command(cmd::kPaste);
    EXPECT_EQ(Rows(), 22);
    EXPECT_EQ(View().History().Size(), 1u);
}

TEST_F(ClipboardTest, AColumnPastesIntoDescriptionsOnly) {
    // A column copies the cells as shown; cells a row does not use copy empty.
    Select(9, 8, 11, 8);
    Command(cmd::kCopy);
    EXPECT_EQ(ui_.clipboard, "c\n101\n1\n");
    // Outside the Description column the paste is refused.
    Select(13, 9, 14, 9);
    Command(cmd::kPaste);
    EXPECT_EQ(ui_.Texts().back(), "This data can be pasted only\nin the 'Description' column");
    EXPECT_EQ(ui_.messages.back().icon, MsgIcon::Exclamation);
    // Several lines go one a row from the top of the selection, as copied.
    Select(12, 10, 12, 10);
    Command(cmd::kPaste);
    EXPECT_EQ(View().GetFieldText(12, 10), "");  // an instrument point row: the empty line
    EXPECT_EQ(View().GetFieldText(13, 10), "101");
    EXPECT_EQ(View().GetFieldText(14, 10), "1");
    EXPECT_EQ(View().GetFieldText(16, 10), "IRON PIN");  // past the lines copied
    EXPECT_EQ(View().History().Size(), 1u);
    // One line fills every selected description.
    ui_.clipboard = "cCURB\n";
    Select(10, 10, 14, 10);
    Command(cmd::kPaste);
    for (int row = 10; row <= 14; ++row) EXPECT_EQ(View().GetFieldText(row, 10), "CURB") << row;
    Command(cmd::kUndo);
    EXPECT_EQ(View().GetFieldText(11, 10), "IRON PIN");
    EXPECT_EQ(View().GetFieldText(13, 10), "101");
}

TEST_F(ClipboardTest, CutCopiesThenDeletesTheRowsOrClearsTheCells) {
    Select(9, 0, 11, 10);
    const std::string line = View().GetRecordLine(9);
    Command(cmd::kCut);
    EXPECT_EQ(Rows(), 17);
    EXPECT_EQ(ui_.clipboard->substr(1, line.size()), line);
    Command(cmd::kUndo);
    EXPECT_EQ(Rows(), 20);
    Select(10, 6, 11, 6);
    Command(cmd::kCut);
    EXPECT_EQ(ui_.clipboard, "c142.41800\n96.30500\n");
    EXPECT_EQ(View().GetFieldText(10, 6), "");
    EXPECT_EQ(View().GetFieldText(11, 6), "");
}

TEST_F(ClipboardTest, RowsPasteIntoAnotherOpenFile) {
    Select(9, 0, 18, 10);
    Command(cmd::kCopy);
    // A second file, with another description length, open beside the first.
    CRawDoc other(ui_, app_, clock_);
    other.OnNewDocument();
    other.Header()->descWidth = 30;
    CRawView second(other, ui_);
    second.OnInitialUpdate();
    ASSERT_TRUE(second.OnCommand(cmd::kPaste));
    ASSERT_EQ(other.RecordCount(), 11);
    for (int row = 1; row <= 10; ++row) {
        std::string pasted = second.GetRecordLine(row);
        std::string copied = View().GetRecordLine(row + 8);
        EXPECT_EQ(pasted.size(), copied.size() + 10);
        pasted.resize(copied.size());
        EXPECT_EQ(pasted, copied) << row;
    }
}

}  // namespace
}  // namespace vk
