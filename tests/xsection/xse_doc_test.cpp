// The cross-section document: the save's rules for rows, its checks and messages, opening
// failures, the unit switches and what it publishes to the suite.

#include <gtest/gtest.h>

#include <filesystem>

#include "core/invalid_record_dialog.h"
#include "platform/file_io.h"
#include "platform/suite_block.h"
#include "xse_doc_fixture.h"

namespace vk::test {
namespace {

// Answers the INVALID Record dialog with one of its buttons.
ScriptedUi::DialogScript Answer(InvalidRecordDialog::Choice choice, std::string* message = nullptr) {
    // The script saves the dialog's message text before pressing a button, so a test can check the
    // wording of each question. Any choice other than GoToRecord or Ignore ends in IgnoreAll.
    return [choice, message](DialogModel& model) {
        auto& dialog = static_cast<InvalidRecordDialog&>(model);
        if (message) *message = dialog.MessageText();
        switch (choice) {
            case InvalidRecordDialog::Choice::GoToRecord: return dialog.OnGoToRecord();
            case InvalidRecordDialog::Choice::Ignore: return dialog.OnIgnore();
            default: return dialog.OnIgnoreAll();
        }
    };
}

TEST_F(XseDocTest, SaveRulesForRows) {
    CXseDoc& doc = New();
    // Offsets 3 and 3.000001 round to the same key, so only one point is stored, with the later
    // elevation 101. The point at -1 was added after 3 but is listed first because a station's
    // points come back in offset order. Station 40 has no points, so nothing of it is stored.
    AddRows(doc, {"S 20 1.5 -", "P 3 100", "P -1 99", "P 3.000001 101",  // same key: the later elevation
                  "S 30 0 2",                                              // an explicit 0 slope
                  "P 0 5", "S 40 - -"});                                   // a station without points
    ASSERT_TRUE(Save("ROAD.CEW"));
    ASSERT_NE(Open(dir_.File("ROAD.CEW")), nullptr);
    // Five rows come back, not seven: the duplicate point is merged and the empty station is
    // dropped. Numbers are printed with five decimals, and slopes that were not given are empty
    // cells.
    EXPECT_EQ(RowListing(*doc_),
              "S\t20.00000\t1.50000\t\n"
              "P\t-1.00000\t99.00000\n"
              "P\t3.00000\t101.00000\n"
              "S\t30.00000\t\t2.00000\n"
              "P\t0.00000\t5.00000\n");
    // After reopening, row 4 is station 30. Its left slope cell is empty in the listing, yet the
    // flag still records that a value was typed.
    EXPECT_EQ(doc_->Row(4)->leftFlag, kXseSlopeFilled);  // the 0 was typed: flag 3, shown empty
    // Row 1 is station 20, whose right slope was given as "-".
    EXPECT_EQ(doc_->Row(1)->rightFlag, kXseSlopeEmpty);
    // The context holds the last point in key order, which is station 30, offset 0.
    EXPECT_EQ(doc_->context.lastStation, 30);
    EXPECT_EQ(doc_->context.lastOffset, 0);

    // Saving over the file replaces every record: station 20 is gone.
    doc_->RemoveRecords(1, 3);
    ASSERT_TRUE(Save("ROAD.CEW"));
    // The lower-case name finds the pair that was saved in upper case.
    ASSERT_NE(Open(dir_.File("road.cew")), nullptr);
    EXPECT_EQ(RowListing(*doc_), "S\t30.00000\t\t2.00000\nP\t0.00000\t5.00000\n");
    // A document that has just been opened starts unmodified.
    EXPECT_FALSE(doc_->IsModified());
}

TEST_F(XseDocTest, InvalidRowsAreAskedAboutAndLeftOut) {
    CXseDoc& doc = New();
    AddRows(doc, {"P 1 1",                 // before any station: nowhere to be stored
                  "S - 1 1", "P 2 2",      // no station: the section is left out, its points unasked
                  "S 10 - -", "P 3 -",     // no elevation
                  "P *4* 4", "P 5 5"});    // marked invalid
    std::string first;
    // The scripts answer the dialogs in the order they appear. The first answers the point at row
    // 1, the second the station with no value at row 2, and the third (IgnoreAll) the point with
    // no elevation at row 5.
    ui_.dialogScripts.push_back(Answer(InvalidRecordDialog::Choice::Ignore, &first));
    std::string second;
    ui_.dialogScripts.push_back(Answer(InvalidRecordDialog::Choice::Ignore, &second));
    ui_.dialogScripts.push_back(Answer(InvalidRecordDialog::Choice::IgnoreAll));
    ASSERT_TRUE(doc.OnSaveDocument(dir_.File("ROAD.CEW")));
    // Row 3 goes with its station without a question. After IgnoreAll, row 6 is also left out
    // without a question, so only three dialogs run.
    EXPECT_EQ(ui_.dialogsRun.size(), 3u);
    EXPECT_EQ(first, "INVALID Point Record at row 1.\nTHIS POINT WILL NOT BE SAVED\nIgnore this point and continue to save?");
    EXPECT_EQ(second,
              "INVALID Station Record at row 2.\nTHIS SECTION WILL NOT BE SAVED.\nIgnore this section and continue to save?");
    EXPECT_EQ(doc.CheckRecord(3), kXseStation);  // left out with its station
    EXPECT_EQ(doc.CheckRecord(5), kXseElevation);
    EXPECT_EQ(doc.CheckRecord(6), kXseOffset);
    // CheckRecord gives the code of the failing field, and 0 for a row that is kept.
    EXPECT_EQ(doc.CheckRecord(7), 0);
    ASSERT_NE(Open(dir_.File("ROAD.CEW")), nullptr);
    // Only station 10, with empty slopes, and its point at offset 5 are written.
    EXPECT_EQ(RowListing(*doc_), "S\t10.00000\t\t\nP\t5.00000\t5.00000\n");
}

TEST_F(XseDocTest, ASaveKeepsThePermissionsOfThePairAndRefusesAReadOnlyOne) {
    namespace fs = std::filesystem;
    CXseDoc& doc = New();
    AddRows(doc, {"S 10 - -", "P 1 2"});
    ASSERT_TRUE(Save("ROAD.CEW"));
    // Each file of the pair is given different permissions, so the test can show that each one is
    // kept separately when the pair is rewritten.
    fs::permissions(dir_.File("ROAD.CEW"), fs::perms(0640));
    fs::permissions(dir_.File("ROAD.CEX"), fs::perms(0604));
    ASSERT_TRUE(Save("ROAD.CEW"));
    EXPECT_EQ(fs::status(dir_.File("ROAD.CEW")).permissions(), fs::perms(0640));
    EXPECT_EQ(fs::status(dir_.File("ROAD.CEX")).permissions(), fs::perms(0604));

    // With the index read-only, the next save must fail. The edit to row 2 gives it something new
    // to write.
    fs::permissions(dir_.File("ROAD.CEX"), fs::perms(0444));
    doc.Row(2)->elevation = "3";
    EXPECT_FALSE(Save("ROAD.CEW"));
    EXPECT_NE(ui_.Texts().back().find("read-only"), std::string::npos) << ui_.Texts().back();
    ASSERT_NE(Open(dir_.File("ROAD.CEW")), nullptr);
    // The pair on disk is unchanged: the point still has its old elevation 2.
    EXPECT_EQ(doc_->Row(2)->elevation, "2.00000");
}

TEST_F(XseDocTest, GoToRecordAbandonsTheSaveAndTheFileStays) {
    CXseDoc& doc = New();
    AddRows(doc, {"S 10 - -", "P 1 -"});
    ui_.dialogScripts.push_back(Answer(InvalidRecordDialog::Choice::GoToRecord));
    // GoToRecord stops the save at the first invalid row, the point with no elevation. No file is
    // created and the edits stay unsaved.
    EXPECT_FALSE(doc.OnSaveDocument(dir_.File("ROAD.CEW")));
    EXPECT_FALSE(FileExists(dir_.File("ROAD.CEW")));
    EXPECT_TRUE(doc.IsModified());
}

TEST_F(XseDocTest, TrailingBlankPointRowGoesWithoutAQuestion) {
    CXseDoc& doc = New();
    AddRows(doc, {"S 10 - -", "P 1 2", "P - -"});
    ASSERT_TRUE(doc.OnSaveDocument(dir_.File("ROAD.CEW")));
    EXPECT_TRUE(ui_.dialogsRun.empty());
    // The blank trailing row is left out of the file, but the document still holds three records.
    EXPECT_EQ(doc.RecordCount(), 3);
}

TEST_F(XseDocTest, NothingToSave) {
    CXseDoc& doc = New();
    EXPECT_FALSE(doc.OnSaveDocument(dir_.File("ROAD.CEW")));
    EXPECT_EQ(ui_.Texts(), std::vector<std::string>{"No records to save."});
    AddRows(doc, {"P - -"});  // removed by the check, leaving nothing
    // A lone blank point row leaves nothing to write, so the save fails again and creates no file.
    EXPECT_FALSE(doc.OnSaveDocument(dir_.File("ROAD.CEW")));
    EXPECT_FALSE(FileExists(dir_.File("ROAD.CEW")));
}

TEST_F(XseDocTest, OpeningFailures) {
    EXPECT_EQ(Open(dir_.File("NONE.CEW")), nullptr);
    CopyCase("empty");
    EXPECT_EQ(Open(dir_.File("ROAD.CEW")), nullptr);
    dir_.Write("BAD.CEW", std::string(200, 'x'));
    dir_.Write("BAD.CEX", std::string(2048, 'x'));
    EXPECT_EQ(Open(dir_.File("BAD.CEW")), nullptr);
    // Each failure adds one message, in order: the missing file, the empty case, and the pair of
    // filler bytes, whose message carries a store error number.
    ASSERT_EQ(ui_.Texts().size(), 3u);
    EXPECT_NE(ui_.Texts()[0].find("it does not exist"), std::string::npos);
    EXPECT_EQ(ui_.Texts()[1], "ERROR Reading from File");
    EXPECT_EQ(ui_.Texts()[2], "Store ERROR 13 opening file.");
    // Nothing was created and no file is left open.
    EXPECT_FALSE(FileExists(dir_.File("NONE.CEW")));
    // No failed open leaves a pair open in the shared context.
    EXPECT_EQ(SharedXseContext(app_).open, 0);
}

TEST_F(XseDocTest, NewTemplateSavesAsATemplatePairAndOpensByExtension) {
    // New(true) starts a template document.
    CXseDoc& doc = New(true);
    EXPECT_EQ(doc.templateFlag, 1);
    AddRows(doc, {"S 12 - -", "P -3.5 10"});
    ASSERT_TRUE(Save("road1.ctp"));
    // A lower-case name is saved as an upper-case pair with the template extensions.
    EXPECT_TRUE(FileExists(dir_.File("ROAD1.CTP")));
    EXPECT_TRUE(FileExists(dir_.File("ROAD1.CTX")));
    // The mixed-case name still opens the pair, the extension makes it a template, and the path
    // name is the upper-case one.
    CXseDoc* opened = Open(dir_.File("Road1.Ctp"));
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->templateFlag, 1);
    // In a template the station is listed with no decimals, while the point's offset and elevation
    // keep five.
    EXPECT_EQ(RowListing(*opened), "S\t12\t\t\nP\t-3.50000\t10.00000\n");
    EXPECT_EQ(opened->GetPathName(), dir_.File("ROAD1.CTP"));
}

TEST_F(XseDocTest, FilesWhoseNamesDifferInCaseAreUsed) {
    CopyCase("order");
    std::filesystem::rename(dir_.File("ROAD.CEW"), dir_.File("road.cew"));
    std::filesystem::rename(dir_.File("ROAD.CEX"), dir_.File("Road.Cex"));
    ASSERT_NE(Open(dir_.File("ROAD.CEW")), nullptr);
    EXPECT_EQ(doc_->Row(1)->station, "-5.00000");
    // Saving under yet another case writes back into the existing files rather than making a new
    // pair.
    ASSERT_TRUE(Save("road.CEW"));
    // The files keep their names; no second pair appears.
    EXPECT_TRUE(FileExists(dir_.File("road.cew")));
    EXPECT_TRUE(FileExists(dir_.File("Road.Cex")));
    EXPECT_FALSE(FileExists(dir_.File("ROAD.CEW")));
    EXPECT_FALSE(FileExists(dir_.File("ROAD.CEX")));
}

TEST_F(XseDocTest, UnitSwitchesComeFromTheSuiteBlock) {
    // With no suite block attached, the document starts with metres 0 and usFoot 1.
    EXPECT_EQ(New().metres, 0);
    EXPECT_EQ(doc_->usFoot, 1);
    app_.suiteBlockAttached = true;
    (void)PutSuiteInt(app_.suiteBlock, suite::kDistUnit, 0);
    (void)PutSuiteInt(app_.suiteBlock, suite::kFootDef, 0);
    // Once the block is attached with both switches set to 0, metres becomes 1 and usFoot 0.
    EXPECT_EQ(New().metres, 1);
    EXPECT_EQ(doc_->usFoot, 0);
}

TEST_F(XseDocTest, PublishesItsFileToTheSuite) {
    const SuiteBlockBytes& block = app_.suiteBlock;
    CXseDoc& doc = New();
    AddRows(doc, {"S 7 - -", "P 2 1", "P 4 1"});
    ASSERT_TRUE(Save("road.cew"));
    // The name is published without extension and in upper case, and the folder ends in a slash.
    // The last station and offset are those of the last point in key order, 7 and 4.
    EXPECT_EQ(GetSuiteText(block, suite::kXseName), "ROAD");
    EXPECT_EQ(GetSuiteText(block, suite::kXseFolder), dir_.Path() + "/");
    EXPECT_EQ(GetSuiteDouble(block, suite::kXseLastStation), 7);
    EXPECT_EQ(GetSuiteDouble(block, suite::kXseLastOffset), 4);
    EXPECT_EQ(GetSuiteInt(block, suite::kXseTemplate), 0);
    EXPECT_EQ(GetSuiteInt(block, suite::kXseOpen), 0);
    EXPECT_EQ(GetSuiteInt(block, suite::kXseState), 1);
    EXPECT_EQ(GetSuiteInt(block, suite::kXseDataFile), 7);
    EXPECT_EQ(GetSuiteInt(block, suite::kXseIndexFile), 8);

    // Closing withdraws it, but a cross-section file stays published when the editor exits.
    app_.closingAllAtExit = true;
    // While the editor closes everything at exit, closing a cross-section document leaves its
    // entry published.
    doc.OnCloseDocument();
    EXPECT_EQ(GetSuiteText(block, suite::kXseName), "ROAD");
    app_.closingAllAtExit = false;
    ASSERT_NE(Open(dir_.File("ROAD.CEW")), nullptr);
    doc_->OnCloseDocument();
    // An ordinary close clears the name and sets the state back to 0.
    EXPECT_EQ(GetSuiteText(block, suite::kXseName), "");
    EXPECT_EQ(GetSuiteInt(block, suite::kXseState), 0);

    // A template is withdrawn at exit too; closing a document whose file is not the one
    // published leaves the other's entry alone.
    CXseDoc& tmpl = New(true);
    AddRows(tmpl, {"S 1 - -", "P 0 0"});
    ASSERT_TRUE(Save("T.CTP"));
    // other now holds the template document for T.CTP. Opening ROAD publishes ROAD, so closing
    // other must leave that entry alone.
    std::unique_ptr<CXseDoc> other = std::move(doc_);
    ASSERT_NE(Open(dir_.File("ROAD.CEW")), nullptr);
    other->OnCloseDocument();
    EXPECT_EQ(GetSuiteText(block, suite::kXseName), "ROAD");
    app_.closingAllAtExit = true;
    // Opening the template publishes it. Closing it at exit then withdraws the entry, unlike a
    // cross-section file.
    ASSERT_NE(Open(dir_.File("T.CTP")), nullptr);
    doc_->OnCloseDocument();
    EXPECT_EQ(GetSuiteText(block, suite::kXseName), "");
}

}  // namespace
}  // namespace vk::test
