// Undo and redo through the raw data view, down to the file as opened and up again.

#include <gtest/gtest.h>

#include <random>

#include "editing/raw_view_fixture.h"

namespace vk {
namespace {

using test::RawViewTest;

const std::string kSample = VK_SOURCE_DIR "/examples/closed_traverse.vkr";

TEST_F(RawViewTest, UndoCommitsAnOpenEditFirstThenTakesItBack) {
    OpenFile(kSample);
    const std::string before = View().GetFieldText(10, 6);
    Go(10, 6);
    Type("12.5");
    ASSERT_TRUE(Grid().IsEditActive());
    Command(cmd::kUndo);
    EXPECT_FALSE(Grid().IsEditActive());
    EXPECT_EQ(View().GetFieldText(10, 6), before);
    EXPECT_EQ(View().History().Size(), 1u);
    Command(cmd::kRedo);
    EXPECT_EQ(View().GetFieldText(10, 6), "12.50000");  // the normal form comes back
    Command(cmd::kUndo);
    Command(cmd::kRedo);
    EXPECT_EQ(View().GetFieldText(10, 6), "12.50000");
}

TEST_F(RawViewTest, ANewChangeDropsTheUndoneSteps) {
    NewFile();
    Command(cmd::kAddComment);
    Command(cmd::kAddScale);
    Command(cmd::kAddElevation);
    Command(cmd::kUndo);
    Command(cmd::kUndo);
    EXPECT_TRUE(Enabled(cmd::kRedo));
    Command(cmd::kAddComment);
    EXPECT_FALSE(Enabled(cmd::kRedo));
    EXPECT_EQ(View().History().Size(), 2u);
    Command(cmd::kUndo);
    Command(cmd::kUndo);
    EXPECT_FALSE(Enabled(cmd::kUndo));
    Command(cmd::kAddOpenTraverse);
    EXPECT_EQ(View().History().Size(), 1u);
    EXPECT_EQ(Rows(), 1);
}

// Deleted rows that were never read are held as their lines: undoing the delete gives them
// back unread, and the file written afterwards is the rewrite of the original, also when the
// document was saved while they were deleted.
TEST_F(RawViewTest, UndoingADeleteOfUnreadRowsGivesBackTheirLines) {
    const std::string dir = VK_SOURCE_DIR "/tests/data/raw/every_type/";
    const std::string rewrite = test::TempDir::Read(dir + "rewrite.vkr");
    for (bool saveBetween : {false, true}) {
        SCOPED_TRACE(saveBetween ? "saved while deleted" : "not saved");
        OpenFile(dir + "input.vkr");
        const int rows = Rows();
        const int inUse = doc_.RecordsInUse();
        Select(2, 0, rows - 1, 10);
        Command(cmd::kDelete);
        ASSERT_EQ(Rows(), 2);
        if (saveBetween) {
            const std::string cut = SaveBytes("cut.vkr");
            EXPECT_LT(cut.size(), rewrite.size());
        }
        Command(cmd::kUndo);
        ASSERT_EQ(Rows(), rows);
        // Only the row the cursor comes back to is read.
        EXPECT_LE(doc_.RecordsInUse(), inUse + 1);
        EXPECT_EQ(SaveBytes(), rewrite);
        Command(cmd::kRedo);
        Command(cmd::kUndo);
        EXPECT_EQ(SaveBytes(), rewrite);
    }
}

// Rows taken out before the document read a file again come back as records made from the
// lines they had, not from the bytes read since.
TEST_F(RawViewTest, RowsTakenBeforeAReloadKeepTheirLines) {
    const std::string dir = VK_SOURCE_DIR "/tests/data/raw/every_type/";
    const std::string input = test::TempDir::Read(dir + "input.vkr");
    OpenFile(dir + "input.vkr");
    const int rows = Rows();
    TakenRows taken = doc_.TakeRows(1, rows);
    ASSERT_EQ(taken.Count(), rows);
    // The same header over other lines, at least as long as the file.
    std::string other = input.substr(0, input.find('\n') + 1);
    while (other.size() < 2 * input.size()) other += "6CT other lines\r\n";
    ASSERT_TRUE(doc_.OnOpenDocument(dir_.Write("other.vkr", other)));
    doc_.RemoveRecords(1, Rows());
    doc_.PutRows(1, std::move(taken));
    EXPECT_EQ(doc_.RecordsInUse(), rows + 1);
    EXPECT_EQ(SaveBytes(), test::TempDir::Read(dir + "rewrite.vkr"));
}

// A long random session on a real file: undoing everything gives back the file as it was
// opened, byte for byte, and redoing everything gives back the file as it was before undoing.
TEST_F(RawViewTest, RandomSessionsUndoToTheOpenedFileAndRedoToTheirEnd) {
    const std::string original = test::TempDir::Read(kSample);
    for (unsigned seed : {1u, 2u, 3u}) {
        OpenFile(kSample);
        std::mt19937 rng(seed);
        auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
        const int addIds[] = {cmd::kAddForesight,       cmd::kAddInstrumentPoint, cmd::kAddComment,
                              cmd::kAddCoordinateValue, cmd::kAddStandardError,   cmd::kAddReferenceBearing,
                              cmd::kInsertForesight,    cmd::kInsertElevation,    cmd::kInsertScale,
                              cmd::kInsertLoopTraverse};
        const std::string texts[] = {"101", "12.5", "-3", "0", "A B", "45.3015", "*", "100*", "IRON", ""};
        for (int step = 0; step < 300; ++step) {
            const int rows = Rows();
            switch (pick(6)) {
                case 0: Command(addIds[pick(10)]); break;
                case 1:
                case 2:
                    if (rows > 0) Enter(1 + pick(rows), 1 + pick(10), texts[pick(10)]);
                    break;
                case 3:
                    if (rows > 0) {
                        const int top = 1 + pick(rows);
                        Select(top, 1 + pick(10), std::min(rows, top + pick(3)), 1 + pick(10));
                        Command(cmd::kClear);
                    }
                    break;
                case 4:
                    if (rows > 2) {
                        const int top = 1 + pick(rows);
                        Select(top, 0, std::min(rows, top + pick(3)), 10);
                        Command(cmd::kDelete);
                    }
                    break;
                default:
                    if (rows > 0) {
                        Go(rows, View().FirstEditColumn(View().GetRecordType(rows)));
                        Grid().OnKeyDown(GridKey::Enter, {});
                    }
                    break;
            }
        }
        const std::string edited = SaveBytes();
        ASSERT_NE(edited, original);
        EXPECT_GT(View().History().Size(), 100u);
        while (View().History().CanUndo()) Command(cmd::kUndo);
        EXPECT_EQ(SaveBytes(), original) << "seed " << seed;
        while (View().History().CanRedo()) Command(cmd::kRedo);
        EXPECT_EQ(SaveBytes(), edited) << "seed " << seed;
    }
}

}  // namespace
}  // namespace vk
