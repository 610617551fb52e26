// Raw descriptions read through the document's description table: loaded when a file is made
// or opened, shown translated in the grid, compared translated by Find, and stored as the
// words once they are edited.

#include <gtest/gtest.h>

#include "core/desc_table.h"
#include "core/desc_table_doc.h"
#include "core/desc_table_files.h"
#include "editing/raw_view_fixture.h"
#include "editing/search_engine.h"
#include "store/app_store.h"
#include "store/indexed_store.h"

namespace vk {
namespace {

using test::RawViewTest;

class Translation : public RawViewTest {
protected:
    // A new file whose defaults name a text table and translate with it.
    void NewFileWithTable(const std::string& table) {
        app_.defaults.descFilter = true;
        app_.defaults.descTableFile = table;
        doc_.descFilter = true;
        doc_.descTablePath = table;
        NewFile();
    }
    int AddForesight(const char* description) {
        Command(cmd::kAddForesight);
        Rec(Rows()).Set(RawField::Text, description);
        return Rows();
    }
};

TEST_F(Translation, DescriptionsAreShownAndFoundAsTheirWordsAndStoredAsTyped) {
    NewFileWithTable(dir_.Write("codes.tba", "12 IRON PIN\n7 FENCE\n"));
    ASSERT_EQ(doc_.descTable.size(), 2u);
    const int row = AddForesight("12");
    const int other = AddForesight("7_12 CORNER");
    EXPECT_EQ(View().GetCellDisplayText(row, 10), "IRON PIN");
    EXPECT_EQ(Grid().GetCellText(other, 10), "FENCE IRON PIN CORNER");
    EXPECT_EQ(View().GetFieldText(row, 10), "12");  // the file keeps what was recorded
    EXPECT_EQ(View().GetCellDisplayText(row, 8), View().GetFieldText(row, 8));

    app_.search.findHistory = {"IRON PIN"};
    Go(1, 1);
    ASSERT_TRUE(SearchEngine(View(), app_.search).Search(kFindMode, {}));
    EXPECT_EQ(Grid().GetCurrentCell(), (CellPos{row, 10}));

    // Typed, a number becomes its words and brings its code.
    EXPECT_EQ(Enter(row, 10, "7"), "FENCE");
    EXPECT_EQ(View().GetFieldText(row, 9), "7");
}

TEST_F(Translation, WithoutTheFilterOrWithABadTableNothingIsTranslated) {
    doc_.descTablePath = dir_.Write("codes.tba", "12 IRON PIN\n");
    NewFile();  // the filter is off by default
    EXPECT_TRUE(doc_.descTable.empty());
    EXPECT_EQ(View().GetCellDisplayText(AddForesight("12"), 10), "12");

    doc_.descFilter = true;
    doc_.descTablePath = dir_.Write("bad.tba", "12 IRON PIN\nA1 X\n");
    EXPECT_FALSE(LoadDescriptionTable(doc_));
    EXPECT_TRUE(doc_.descTable.empty());
    EXPECT_TRUE(ui_.messages.empty());
}

TEST_F(Translation, AnOpenedFileLoadsTheIndexedTableItsDefaultsName) {
    ASSERT_EQ(StartStore(app_), kStoreOk);
    {
        DescTables tables(*RunningStore(app_), RealTableFiles(), ui_, app_);
        ASSERT_EQ(tables.CreateDescriptionTable(dir_.File("ROADS"), ""), kTableOpen);
        ASSERT_EQ(tables.PutTableRecord(TableRecord::Numbered(31, "SIGN POST")), 0);
        tables.CloseDescriptionTable();
    }
    app_.defaults.descFilter = true;
    app_.defaults.descTableFile = dir_.File("roads.tbl");  // found whatever the case
    CRawDoc doc(ui_, app_, clock_);
    ASSERT_TRUE(doc.OnOpenDocument(VK_SOURCE_DIR "/examples/closed_traverse.vkr"));
    EXPECT_EQ(doc.descTable, (DescriptionMap{{"31", "SIGN POST"}}));
    EXPECT_TRUE(ui_.messages.empty());
    EXPECT_FALSE(app_.descTableOpen);  // read and closed again
    (void)ShutDownStore(app_);
}

TEST_F(Translation, AMissingIndexedTableAsksAndCancelLeavesTheFileUntranslated) {
    ui_.answers = {MsgResult::Cancel};
    NewFileWithTable(dir_.File("GONE.TBL"));
    EXPECT_TRUE(doc_.descTable.empty());
    ASSERT_EQ(ui_.messages.size(), 1u);
    EXPECT_EQ(ui_.messages[0].caption, "VKSurvey");
    EXPECT_EQ(doc_.descTablePath, dir_.File("GONE.TBL"));
    (void)ShutDownStore(app_);
}

}  // namespace
}  // namespace vk
