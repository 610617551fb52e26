// The map check document: new files, reading, the rules of saving, and the file published in
// the suite block.

#include "mapcheck/map_doc.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/invalid_record_dialog.h"
#include "map_doc_fixture.h"
#include "platform/suite_block.h"
#include "platform/view.h"

namespace vk::test {
namespace {

// The header's fields come from app_.defaults, and its date comes from the fixture's fixed clock
// "01/02/26" while today's date is asked for. The option mask is stored as given, so 5 reads back
// as 5.
TEST_F(MapDocTest, ANewDocumentHoldsTheDefaultHeader) {
    app_.defaults.mapJob = "LOT";
    app_.defaults.mapDescLen = 30;
    app_.defaults.mapOptions = 5;
    ASSERT_TRUE(doc_.OnNewDocument());
    ASSERT_EQ(doc_.RecordCount(), 1);
    const MapCheckRecord& h = Rec(0);
    EXPECT_EQ(h.type, MapType::kHeader);
    EXPECT_EQ(h.job, "LOT");
    EXPECT_EQ(h.client, "Client");
    EXPECT_EQ(h.operatorName, "Operator");
    EXPECT_EQ(h.date, "01/02/26");
    EXPECT_EQ(h.version, "VER 1.0");
    EXPECT_EQ(h.descLength, 30);
    EXPECT_EQ(h.options.Mask(), 5);

    // Once dateToday is off, a second OnNewDocument takes the stored mapDate instead of the clock.
    app_.defaults.dateToday = false;
    app_.defaults.mapDate = "12/31/99";
    ASSERT_TRUE(doc_.OnNewDocument());
    EXPECT_EQ(Rec(0).date, "12/31/99");
}

// Data lines are 84 characters. The 83-character cut and the 85-character line with a trailing
// space are dropped without a message. So is the run of 84 0x1a bytes, which has the right length.
// Header plus two courses leaves three records.
TEST_F(MapDocTest, LinesOfTheWrongLengthAreDroppedAndTheRestIsRead) {
    const std::string good = MapDataLine("145.0000", "100.0");
    OpenLines({MapHeaderLine("J"), good, good.substr(0, 83), good + " ", std::string(84, '\x1a'),
               MapDataLine("", "", "50.0", "25.0")});
    ASSERT_EQ(doc_.RecordCount(), 3);
    // A bearing and distance classify as a line. A radius and arc with no bearing classify as a
    // tangent curve.
    EXPECT_EQ(Rec(1).type, MapType::kLine);
    EXPECT_EQ(Rec(2).type, MapType::kTangentCurve);
    EXPECT_TRUE(ui_.messages.empty());
    EXPECT_FALSE(doc_.HadBadHeader());
}

TEST_F(MapDocTest, AFileWithoutAHeaderOpensAsANewDocument) {
    // A header cut short is not recognised. One message is shown and the document falls back to a
    // fresh default header.
    OpenLines({MapHeaderLine("J").substr(0, 497), MapDataLine("145.0000", "100.0")});
    EXPECT_TRUE(doc_.HadBadHeader());
    ASSERT_EQ(ui_.messages.size(), 1u);
    EXPECT_EQ(ui_.messages[0].text,
              "ERROR: Bad Header Record.\nThe first line of \"in.vkm\" is not a map check header. The file is "
              "left as it is and opens as a new untitled document.");
    ASSERT_EQ(doc_.RecordCount(), 1);
    EXPECT_EQ(Rec(0).job, "Job");
    // The document is not that file: it is untitled and not published.
    EXPECT_EQ(doc_.GetPathName(), "");
    EXPECT_EQ(GetSuiteInt(app_.suiteBlock, suite::kMapPublished), 0);
}

// The header carries no code or description, so the first appended course has empty ones and the
// default length 20. Later appends copy them from the last record.
TEST_F(MapDocTest, NewCoursesTakeCodeAndDescriptionOfTheLastOne) {
    ASSERT_TRUE(doc_.OnNewDocument());
    doc_.AppendNewRecord(MapType::kTangentCurve);
    EXPECT_EQ(Rec(1).code, "");
    EXPECT_EQ(Rec(1).description, "");
    EXPECT_EQ(Rec(1).descLength, 20);
    Rec(1).code = "IP";
    Rec(1).description = "IRON PIN";
    doc_.AppendNewRecord(MapType::kTangentCurve);
    EXPECT_EQ(Rec(2).code, "IP");
    EXPECT_EQ(Rec(2).description, "IRON PIN");
    EXPECT_TRUE(doc_.IsModified());
}

TEST_F(MapDocTest, APastedLineOfAnyLengthBecomesACourse) {
    ASSERT_TRUE(doc_.OnNewDocument());
    // The line is formatted with description length 40, yet the record takes the document's length
    // 20. Bearing "290.0000" with distance "R" makes a non-tangent curve.
    auto made = doc_.NewRecordFromLine(MapDataLine("290.0000", "R", "30.0", "", "", "45.0000", 40));
    const auto& r = static_cast<const MapCheckRecord&>(*made);
    EXPECT_EQ(r.type, MapType::kNonTangentCurve);
    EXPECT_EQ(r.radius, "30.0");
    EXPECT_EQ(r.descLength, 20);
    // InsertLines splits on newlines and returns how many records it inserted. The second, with no
    // bearing or distance, lands at row 2.
    EXPECT_EQ(doc_.InsertLines(1, MapDataLine("1.0", "2.0") + "\n" + MapDataLine("", "")), 2);
    EXPECT_EQ(Rec(2).type, MapType::kTangentCurve);
}

TEST_F(MapDocTest, SavingWritesEveryRecordTrimmedWithTheCount) {
    OpenLines({MapHeaderLine("  J  "), MapDataLine("145.0000", "100.0")});
    Rec(1).description = "  PIN  ";
    doc_.AppendNewRecord(MapType::kTangentCurve);
    // Turning validation off lets the empty appended curve be written without the invalid-record
    // dialog.
    doc_.validateRecords = false;
    const std::string path = dir_.File("out.vkm");
    ASSERT_TRUE(doc_.OnSaveDocument(path));
    EXPECT_EQ(Rec(0).recordCount, 2);
    EXPECT_EQ(Rec(1).description, "PIN");

    CMapDoc back(ui_, app_, clock_);
    ASSERT_TRUE(back.OnOpenDocument(path));
    ASSERT_EQ(back.RecordCount(), 3);
    EXPECT_EQ(back.MapRecord(0)->recordCount, 2);
    EXPECT_EQ(back.MapRecord(1)->description, "PIN");
    const std::string bytes = TempDir::Read(path);
    // The file is a 500-byte header, then two data lines of 84 characters plus CR LF, then a
    // trailer of 84 0x1a bytes.
    EXPECT_EQ(bytes.size(), 500u + 2 * 86 + 84);
    EXPECT_EQ(bytes.substr(bytes.size() - 84), std::string(84, '\x1a'));
}

// A blank header with no courses counts as nothing to save: success, no file, no message.
TEST_F(MapDocTest, AnEmptyDocumentWithABlankHeaderWritesNothingAndSucceeds) {
    ASSERT_TRUE(doc_.OnNewDocument());
    MapCheckRecord& h = Rec(0);
    h.job = h.operatorName = h.date = h.note = h.version = "";
    const std::string path = dir_.File("empty.vkm");
    EXPECT_TRUE(doc_.OnSaveDocument(path));
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_TRUE(ui_.messages.empty());

    h.operatorName = "OP";  // not blank any more: the header alone is written, its job from the name
    EXPECT_TRUE(doc_.OnSaveDocument(path));
    // The job, blank here, is taken from the file name "empty" and padded to its field.
    EXPECT_EQ(TempDir::Read(path).substr(0, 6), "empty ");
}

TEST_F(MapDocTest, AHeaderWithoutAJobTakesTheFileNameUpToItsFirstDot) {
    struct Case {
        const char* name;
        // The job is the name up to its first dot, cut to 15 characters: "AVERYLONGFILENAMEOFALOT"
        // gives "AVERYLONGFILENA".
        const char* job;
    } cases[] = {{"LOT12.A.vkm", "LOT12"}, {"boundary.vkm", "boundary"},
                 {"AVERYLONGFILENAMEOFALOT.vkm", "AVERYLONGFILENA"}};
    for (const Case& c : cases) {
        ASSERT_TRUE(doc_.OnNewDocument());
        doc_.AppendNewRecord(MapType::kTangentCurve);
        Rec(0).job = "";
        doc_.validateRecords = false;
        ASSERT_TRUE(doc_.OnSaveDocument(dir_.File(c.name)));
        EXPECT_EQ(Rec(0).job, c.job);
    }
}

// Records where the document asks its views to move, so the test can see which cell an invalid
// record sends the grid to.
class GoToRecorder : public View {
public:
    void GoToRecordCell(int row, int column, bool) override {
        this->row = row;
        this->column = column;
    }
    int row = 0, column = 0;
};

TEST_F(MapDocTest, TheCheckAtSaveAsksAboutEachInvalidRecord) {
    // Row 2 gives a chord beside a bearing and distance, and row 3 gives only a radius. Both fail
    // the check at save.
    OpenLines({MapHeaderLine("J"), MapDataLine("145.0000", "100.0"), MapDataLine("145.0000", "100.0", "", "", "5.0"),
               MapDataLine("", "", "50.0")});
    GoToRecorder view;
    doc_.AddView(&view);
    const std::string path = dir_.File("out.vkm");
    // Choosing Go To Record aborts the save before writing and sends the view to row 2, column 5,
    // the chord.
    ui_.dialogScripts.push_back([](DialogModel& d) { return static_cast<InvalidRecordDialog&>(d).OnGoToRecord(); });
    EXPECT_FALSE(doc_.OnSaveDocument(path));
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_EQ(view.row, 2);
    EXPECT_EQ(view.column, 5);

    ui_.dialogScripts.push_back([](DialogModel& d) {
        EXPECT_EQ(static_cast<InvalidRecordDialog&>(d).MessageText(),
                  "INVALID Record 2.\nIgnore and continue to save?");
        return static_cast<InvalidRecordDialog&>(d).OnIgnore();
    });
    ui_.dialogScripts.push_back([](DialogModel& d) {
        EXPECT_EQ(static_cast<InvalidRecordDialog&>(d).MessageText(),
                  "INVALID Record 3.\nIgnore and continue to save?");
        return static_cast<InvalidRecordDialog&>(d).OnIgnore();
    });
    // Ignoring each invalid record in turn lets the save finish. That makes three dialogs in all,
    // counting the first.
    EXPECT_TRUE(doc_.OnSaveDocument(path));
    EXPECT_EQ(ui_.dialogsRun.size(), 3u);

    doc_.validateRecords = false;
    EXPECT_TRUE(doc_.OnSaveDocument(path));
    EXPECT_EQ(ui_.dialogsRun.size(), 3u);
    // The view is a local, so it is removed before it goes out of scope while doc_ still refers to
    // it.
    doc_.RemoveView(&view);
}

TEST_F(MapDocTest, OpeningAndSavingPublishTheFileAndClosingWithdrawsIt) {
    const auto& block = app_.suiteBlock;
    OpenLines({MapHeaderLine("J"), MapDataLine("145.0000", "100.0")}, "lot7.vkm");
    // The suite block gets the name without its extension and the folder with a trailing slash.
    // The flag is left at 0.
    EXPECT_EQ(GetSuiteText(block, suite::kMapName), "lot7");
    EXPECT_EQ(GetSuiteText(block, suite::kMapFolder), dir_.Path() + "/");
    EXPECT_EQ(GetSuiteInt(block, suite::kMapPublished), 1);
    EXPECT_EQ(GetSuiteInt(block, suite::kMapFlag), 0);

    ASSERT_TRUE(doc_.OnSaveDocument(dir_.File("lot8.vkm")));
    EXPECT_EQ(GetSuiteText(block, suite::kMapName), "lot8");

    doc_.OnCloseDocument();
    EXPECT_EQ(GetSuiteText(block, suite::kMapName), "");
    EXPECT_EQ(GetSuiteText(block, suite::kMapFolder), "");
    EXPECT_EQ(GetSuiteInt(block, suite::kMapPublished), 0);

    // Closing every document at exit leaves the file for the suite.
    CMapDoc other(ui_, app_, clock_);
    ASSERT_TRUE(other.OnOpenDocument(dir_.File("lot8.vkm")));
    // With closingAllAtExit set, closing leaves the published name and flag for the suite instead
    // of clearing them.
    app_.closingAllAtExit = true;
    other.OnCloseDocument();
    EXPECT_EQ(GetSuiteText(block, suite::kMapName), "lot8");
    EXPECT_EQ(GetSuiteInt(block, suite::kMapPublished), 1);
}

}  // namespace
}  // namespace vk::test
