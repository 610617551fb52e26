/*
 * Exercises CRawDoc's reading, writing and editing of raw data files. A fixture wires the document
 * to a scripted Ui, an AppState and a fixed clock, and writes input bytes into a temporary
 * directory. HeaderLine builds the 498-character header the reader expects, so each test controls
 * the description width and the settings digits; data lines are then 87 plus that width. The tests
 * follow a file from opening (header parsing, dropped lines, value trimming), through record
 * defaults, lazy record creation and list edits, to saving fixed-width lines with the record
 * count, and back again by reopening.
 */
#include "core/raw_doc.h"

#include <gtest/gtest.h>

#include "core/invalid_record_dialog.h"
#include "core/raw_dump.h"
#include "platform/app_state.h"
#include "platform/clock.h"
#include "platform/scripted_ui.h"
#include "support/temp_dir.h"

namespace vk {
namespace {

// A 498-character header line with the given description length and settings.
std::string HeaderLine(int descLength, const std::string& settings, const std::string& job = "JOB") {
    // Two three-digit numbers fill columns 190 to 196: the description length, then 87 + length +
    // 2, the full data-line length with CR LF. For 20 that gives "020 109 ".
    char numbers[64];
    std::snprintf(numbers, sizeof numbers, "%03d %03d ", descLength, 87 + descLength + 2);
    // The job name fills columns 0 to 189, padded with spaces. The 11-character version field then
    // starts at 198, the ten-digit record count at 209, and the settings digits at 219.
    std::string line = job;
    line.resize(190, ' ');
    line += numbers;
    line += "VER 1.0    0000000000" + settings;
    // Cut or padded to exactly 498 characters; a header one character short is rejected below.
    line.resize(498, ' ');
    return line;
}

class RawDocTest : public testing::Test {
protected:
    // Unlike the check fixture, the document is not started here; each test opens a file or calls
    // OnNewDocument.
    RawDocTest() : clock("12/24/26"), doc(ui, app, clock) {}

    // Opens a file holding the given bytes.
    bool Open(const std::string& bytes) { return doc.OnOpenDocument(dir.Write("in.vkr", bytes)); }

    // AppendNewRecord fills the new record with defaults drawn from earlier records; GetRecord on
    // the last index hands it back.
    CRawRecord& Add(int type) {
        doc.AppendNewRecord(type);
        return *doc.GetRecord(doc.RecordCount() - 1);
    }

    ScriptedUi ui;
    AppState app;
    FixedClock clock;
    test::TempDir dir;
    CRawDoc doc;
};

TEST_F(RawDocTest, OpeningSetsTheCurrentSettingsFromTheHeader) {
    // "10210000" gives one setting per digit. A header and one comment make two records, and a
    // clean read leaves the document unmodified.
    ASSERT_TRUE(Open(HeaderLine(20, "10210000") + "\r\n6 comment\r\n"));
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(app.fileSettings, (FileSettings{1, 0, 2, 1, 0, 0, 0, 0}));
    EXPECT_EQ(doc.RecordCount(), 2);
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(doc.directionMode, 0);
    EXPECT_EQ(doc.travAngleMode, 2);
}

// Digit by digit against the current {0,0,1,0,0,1,1,2}: '3' is out of range and takes 0, 'x' takes
// 1, and '9' takes 2, while valid digits are kept. The result is {1,0,1,1,0,0,0,2}, and the
// document is marked modified.
TEST_F(RawDocTest, SettingsOutsideTheirRangeTakeTheCurrentValueAndMarkTheDocument) {
    app.fileSettings = {0, 0, 1, 0, 0, 1, 1, 2};
    ASSERT_TRUE(Open(HeaderLine(20, "13x10009") + "\n6 c\n"));
    EXPECT_EQ(doc.Header()->settings, (FileSettings{1, 0, 1, 1, 0, 0, 0, 2}));
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(app.fileSettings, doc.Header()->settings);
}

TEST_F(RawDocTest, ABadOrMissingHeaderGivesTheMessageAndADefaultHeader) {
    // Three unusable openings: an empty file, a file whose first line is a comment, and a header
    // one character short of 498.
    for (const std::string& bytes : {std::string(), std::string("6 comment\n6 more\n"),
                                    HeaderLine(20, "11010000").substr(0, 497) + "\n6 x\n"}) {
        ui.messages.clear();
        ASSERT_TRUE(Open(bytes));
        ASSERT_EQ(ui.Texts(), std::vector<std::string>{
                                  "ERROR: Bad Header Record.\nThe first line of \"in.vkr\" is not a raw data header. "
                                  "The file is left as it is and opens as a new untitled document."});
        EXPECT_EQ(doc.RecordCount(), 1);
        EXPECT_TRUE(doc.HadBadHeader());
        EXPECT_EQ(doc.Header()->type, RawType::kHeader);
        // The document is not that file any more: a later Save must ask for a name.
        EXPECT_EQ(doc.GetPathName(), "");
        EXPECT_EQ(app.rawFileBase, "");
    }
    // Read without a file, the message is the bare one.
    ui.messages.clear();
    // Serializing from an archive with no file behind it gives the message without the
    // file-specific sentences.
    TextArchive archive = TextArchive::ForLoading("6 not a header\n");
    CRawDoc loose(ui, app, clock);
    loose.Serialize(archive);
    EXPECT_EQ(ui.Texts(), std::vector<std::string>{"ERROR: Bad Header Record."});
}

TEST_F(RawDocTest, JunkBlankAndEndOfFileLinesAreDropped) {
    // Everything after the header except "6E 1 2" is dropped: the blank and whitespace-only lines,
    // "junk", "0" and the trailing run of 107 0x1A bytes.
    std::string bytes = HeaderLine(20, "11010000") + "\r\n" + "\r\n" + "junk\n" + "   \n" +
                        "6E 1 2\n" + "0\n" + std::string(107, '\x1a');
    ASSERT_TRUE(Open(bytes));
    ASSERT_EQ(doc.RecordCount(), 2);
    EXPECT_EQ(doc.GetRecord(1)->type, RawType::kElevation);
}

TEST_F(RawDocTest, CoordinatesLoseTrailingZerosBeyondFiveDecimalsWhenRead) {
    // Zeros are cut only down to five decimals: 5000.1234500 becomes 5000.12345 and 5000.000000
    // becomes 5000.00000. 5000.10, with two decimals, is kept.
    ASSERT_TRUE(Open(HeaderLine(20, "11010000") + "\n6C 1 5000.1234500 5000.10 5000.000000\n"));
    const CRawRecord& r = *doc.GetRecord(1);
    EXPECT_EQ(r.Str(RawField::North), "5000.12345");
    EXPECT_EQ(r.Str(RawField::East), "5000.10");
    EXPECT_EQ(r.Str(RawField::Elevation), "5000.00000");
}

TEST_F(RawDocTest, ObservationsReadSetTheDistanceComponent) {
    // The observation alone gives distComponent 0; followed by a "1" line it gives 1.
    ASSERT_TRUE(Open(HeaderLine(20, "11010000") + "\n2       100\n"));
    EXPECT_EQ(doc.distComponent, 0);
    ASSERT_TRUE(Open(HeaderLine(20, "11010000") + "\n2       100\n1\n"));
    EXPECT_EQ(doc.distComponent, 1);
}

TEST_F(RawDocTest, SavingWritesFixedWidthLinesAndTheEndOfFileRun) {
    // On save the job's spaces are trimmed and the count 2 goes to 209. Each data line is padded
    // to 107 characters (87 + 20) and ended with CR LF, and 107 0x1A bytes follow.
    ASSERT_TRUE(Open(HeaderLine(20, "11010000", "  JOB  ") + "\n6 first   \n6S 1.0\n"));
    std::string out = dir.File("out.vkr");
    ASSERT_TRUE(doc.OnSaveDocument(out));
    std::string written = test::TempDir::Read(out);
    std::string header = HeaderLine(20, "11010000");
    header.replace(209, 10, "0000000002");
    std::string expected = header + "\r\n" + "6first" + std::string(101, ' ') + "\r\n" + "6S 1.0" +
                           std::string(101, ' ') + "\r\n" + std::string(107, '\x1a');
    EXPECT_EQ(written, expected);
    // Columns 194 to 196 keep 109, the data-line width 107 plus CR LF.
    EXPECT_EQ(written.substr(194, 3), "109");
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(doc.GetRecord(1)->Str(RawField::Text), "first");  // trimmed in memory too
}

TEST_F(RawDocTest, SavingWithoutDataRecordsIsRefusedAndTouchesNothing) {
    // A new document holds only its header, so the refusal comes before anything is written, with
    // validation on or off.
    doc.OnNewDocument();
    std::string path = dir.Write("keep.vkr", "old");
    for (bool validate : {true, false}) {
        doc.validateRecords = validate;
        ui.messages.clear();
        EXPECT_FALSE(doc.OnSaveDocument(path));
        EXPECT_EQ(ui.Texts(), std::vector<std::string>{"No records to save."});
        EXPECT_EQ(test::TempDir::Read(path), "old");
    }
}

TEST_F(RawDocTest, ReopeningASavedFileGivesTheSameRecords) {
    // Description length 100 gives 187-character lines. The 200-character text cannot fit, so one
    // invalid-record question is asked and answered with Ignore.
    std::string bytes = HeaderLine(100, "01101121") + "\n" +
                        "6C 200 5000.12 6000.5 12.3 'PT,IRON PIN\n" + "6DR 100-101 N45.3000E\n" +
                        "6SE X:0.02 PPM:3\n" + "6LT " + std::string(200, 'L') + "\n";
    ASSERT_TRUE(Open(bytes));
    std::string path = dir.File("round.vkr");
    // The traverse text is longer than its line: the check says so and the surveyor saves anyway.
    ui.dialogScripts.push_back([](DialogModel& d) { return static_cast<InvalidRecordDialog&>(d).OnIgnore(); });
    ASSERT_TRUE(doc.OnSaveDocument(path));
    EXPECT_EQ(ui.dialogsRun, std::vector<std::string>{"INVALID Record"});
    // Cut in memory to the 183 characters the file kept, so the dump taken now can match the dump
    // after reopening.
    doc.GetRecord(4)->Set(RawField::Text, std::string(183, 'L'));  // what the line has room for
    std::string first = DumpRawDocument(doc);
    ASSERT_TRUE(doc.OnOpenDocument(path));
    EXPECT_EQ(DumpRawDocument(doc), first);
    EXPECT_EQ(doc.GetRecord(3)->Str(RawField::SeX), "0.02000");
    EXPECT_EQ(doc.GetRecord(4)->Str(RawField::Text).size(), 183u);  // 87 + 100 less the "6LT " prefix
}

TEST_F(RawDocTest, TheFileLocationIsRecordedAndClearedOnClose) {
    // The folder keeps its trailing slash and the base name drops the extension; closing clears
    // both the flag and the base.
    ASSERT_TRUE(Open(HeaderLine(20, "11010000") + "\n6 c\n"));
    EXPECT_TRUE(app.rawFileCurrent);
    EXPECT_EQ(app.rawFileFolder, dir.Path() + "/");
    EXPECT_EQ(app.rawFileBase, "in");
    doc.OnCloseDocument();
    EXPECT_FALSE(app.rawFileCurrent);
    EXPECT_EQ(app.rawFileBase, "");
}

TEST_F(RawDocTest, ANewHeaderTakesTheUserDefaultsAndCurrentSettings) {
    app.defaults.job = "J1";
    app.defaults.client = "C1";
    app.defaults.note = "N1";
    app.defaults.date = "01/01/99";
    app.fileSettings = {0, 0, 2, 0, 0, 1, 1, 2};
    app.descLength = 35;
    // The new header copies job, client and note from the user defaults, the settings and
    // description width from the current values, and the date from the clock.
    doc.OnNewDocument();
    const CRawRecord& h = *doc.Header();
    EXPECT_EQ(h.Str(RawField::Job), "J1");
    EXPECT_EQ(h.Str(RawField::Client), "C1");
    EXPECT_EQ(h.Str(RawField::Note), "N1");
    EXPECT_EQ(h.Str(RawField::Version), "VER 1.0");
    EXPECT_EQ(h.Str(RawField::Date), "12/24/26");
    EXPECT_EQ(h.settings, app.fileSettings);
    EXPECT_EQ(h.descWidth, 35);

    // With dateToday off the header takes the default date instead of the clock's.
    app.defaults.dateToday = false;
    doc.OnNewDocument();
    EXPECT_EQ(doc.Header()->Str(RawField::Date), "01/01/99");
}

TEST_F(RawDocTest, NewRecordsTakeTheirDefaultsFromEarlierRecords) {
    doc.OnNewDocument();
    doc.distComponent = 0;
    // No earlier Instrument Point means no backsight, while the angle defaults to 0.00000.
    CRawRecord& first = Add(RawType::kInstrumentPoint);
    EXPECT_EQ(first.Str(RawField::Backsight), "");  // no earlier instrument point
    EXPECT_EQ(first.Str(RawField::Angle), "0.00000");
    first.Set(RawField::InstrumentPoint, "IP5");
    first.Set(RawField::RodHeight, "1.5");
    CRawRecord& fs = Add(RawType::kForesight);
    EXPECT_EQ(fs.Str(RawField::Vertical), "");  // horizontal/vertical distance form: no default vertical angle
    // The foresight takes its rod height from the Instrument Point above it, and with
    // distComponent 0 it gets no vertical angle.
    EXPECT_EQ(fs.Str(RawField::RodHeight), "1.5");
    fs.Set(RawField::Foresight, "1009");
    fs.Set(RawField::Code, "PT");
    fs.Set(RawField::Text, "IRON");
    // Foresight numbers continue from the last one, 1009 to 1010, as NextPointId gives.
    EXPECT_EQ(Add(RawType::kForesight).Str(RawField::Foresight), "1010");
    CRawRecord& ip = Add(RawType::kInstrumentPoint);
    // A new Instrument Point back-sights the previous one, and the next foresight carries the
    // earlier code.
    EXPECT_EQ(ip.Str(RawField::Backsight), "IP5");
    EXPECT_EQ(Add(RawType::kForesight).Str(RawField::Code), "PT");

    doc.GetRecord(doc.RecordCount() - 1)->Set(RawField::Foresight, "ZZ");
    // "ZZ" carries over to "1AA".
    EXPECT_EQ(Add(RawType::kForesight).Str(RawField::Foresight), "1AA");

    // Scale records take neither the carried code nor the default angle.
    CRawRecord& scale = Add(RawType::kScale);
    EXPECT_EQ(scale.Str(RawField::Code), "");
    EXPECT_EQ(scale.Str(RawField::Angle), "");

    doc.defForesight = false;
    EXPECT_EQ(Add(RawType::kForesight).Str(RawField::Foresight), "");
}

TEST_F(RawDocTest, TheDefaultVerticalAngleFollowsTheVerticalReference) {
    doc.OnNewDocument();
    doc.distComponent = 1;
    const char* expected[] = {"90.00000", "-90.00000", "0.00000"};
    for (int ref = 0; ref < 3; ++ref) {
        app.fileSettings[kVertRef] = ref;
        // With distComponent 1, the slope foresight's vertical angle follows the vertical
        // reference: 0, 1 and 2 give 90, -90 and 0 in five decimals.
        EXPECT_EQ(Add(RawType::kForesightSlope).Str(RawField::Vertical), expected[ref]);
    }
    doc.defVertAngle = false;
    EXPECT_EQ(Add(RawType::kForesightSlope).Str(RawField::Vertical), "");
}

TEST_F(RawDocTest, NewReferenceBearingsCarryTheDocumentModes) {
    doc.OnNewDocument();
    doc.directionMode = 0;
    doc.travAngleMode = 2;
    // The new bearing copies the document's direction and traverse-angle modes into its settings,
    // and the document becomes modified.
    CRawRecord& r = Add(RawType::kReferenceBearing);
    EXPECT_EQ(r.settings[kDirection], 0);
    EXPECT_EQ(r.settings[kTravAngles], 2);
    EXPECT_TRUE(doc.IsModified());
}

TEST_F(RawDocTest, InsertLinesMakesOneRecordPerLine) {
    doc.OnNewDocument();
    // Each insert at index 1 lands before those inserted earlier, hence the order C, A, B. A
    // trailing line end adds no empty record, and the text kept is what follows the leading 6.
    EXPECT_EQ(doc.InsertLines(1, "6A\n6B"), 2);
    EXPECT_EQ(doc.InsertLines(1, "6C\r\n"), 1);
    EXPECT_EQ(doc.InsertLines(1, ""), 0);
    ASSERT_EQ(doc.RecordCount(), 4);
    EXPECT_EQ(doc.GetRecord(1)->Str(RawField::Text), "C");
    EXPECT_EQ(doc.GetRecord(2)->Str(RawField::Text), "A");
    EXPECT_EQ(doc.GetRecord(3)->Str(RawField::Text), "B");
    EXPECT_TRUE(doc.IsModified());
    // Lines ended by CR alone are lines too.
    EXPECT_EQ(doc.InsertLines(4, "6D\r6E\r"), 2);
    EXPECT_EQ(doc.GetRecord(5)->Str(RawField::Text), "E");
}

TEST_F(RawDocTest, ALineOfNoKnownKindIsWrittenBackAsItCame) {
    doc.OnNewDocument();
    // "9 ..." matches no record type and becomes kInvalid. It is saved as written at offset 500
    // (the 498-character header plus CR LF), padded to 107 and ended with CR LF.
    ASSERT_EQ(doc.InsertLines(1, "9 pasted from elsewhere\n6 comment"), 2);
    EXPECT_EQ(doc.GetRecord(1)->type, RawType::kInvalid);
    doc.validateRecords = false;
    const std::string path = dir.File("out.vkr");
    ASSERT_TRUE(doc.OnSaveDocument(path));
    const std::string saved = test::TempDir::Read(path);
    EXPECT_EQ(saved.substr(500, 109), std::string("9 pasted from elsewhere") + std::string(84, ' ') + "\r\n");
}

TEST_F(RawDocTest, ValuesTheLineCannotHoldAreReportedAndStayWholeInMemory) {
    ASSERT_TRUE(Open(HeaderLine(20, "11010000") + "\n6 comment\n"));
    CRawRecord& se = Add(RawType::kStandardError);
    const std::string sixteen = "1234567890.12345";
    for (int i = 0; i < kSeCount; ++i) se.Set(SeField(i), sixteen);
    CRawRecord& bearing = Add(RawType::kReferenceBearing);
    bearing.Set(RawField::Point, "100");
    bearing.Set(RawField::ToPoint, "101");
    bearing.Set(RawField::Bearing, std::string(120, '1'));
    // CheckRecord gives the number of the first bad value, or 0 when there is none: 6 for the
    // standard-error value past the line end, 3 for the too-long bearing.
    EXPECT_EQ(doc.CheckRecord(2), 6);  // RE is the first value past the line's end
    EXPECT_EQ(doc.CheckRecord(3), 3);

    // Saving asks about both; the surveyor saves anyway.
    for (int i = 0; i < 2; ++i)
        ui.dialogScripts.push_back([](DialogModel& d) { return static_cast<InvalidRecordDialog&>(d).OnIgnore(); });
    const std::string path = dir.File("out.vkr");
    ASSERT_TRUE(doc.OnSaveDocument(path));
    EXPECT_EQ(ui.dialogsRun.size(), 2u);
    // The file holds what fits, standard error values only whole; the records keep everything.
    const std::string saved = test::TempDir::Read(path);
    // The five values that fit take 4 + 18 + 19 + 19 + 19 + 20 = 99 characters. The next value
    // would pass 107, so it is left out whole.
    const std::string seLine = "6SE X:" + sixteen + " Y:" + sixteen + " Z:" + sixteen + " D:" + sixteen + " PE:" + sixteen;
    EXPECT_EQ(saved.substr(609, 107), seLine + std::string(107 - seLine.size(), ' '));
    // The bearing line is instead cut at 107 characters. The offsets 609 and 718 each follow a
    // 109-byte line.
    EXPECT_EQ(saved.substr(718, 107), ("6DR 100-101 " + std::string(120, '1')).substr(0, 107));
    for (int i = 0; i < kSeCount; ++i) EXPECT_EQ(doc.GetRecord(2)->Str(SeField(i)), sixteen) << i;
    EXPECT_EQ(doc.GetRecord(2)->type, RawType::kStandardError);
    EXPECT_EQ(doc.GetRecord(3)->Str(RawField::Bearing), std::string(120, '1'));
    EXPECT_EQ(doc.GetRecord(3)->Str(RawField::Point), "100");
}

// Checking, listing and saving a file read every line, but keep no record made for it: a
// large file costs its bytes and a few bytes a line, however it is used.
TEST_F(RawDocTest, CheckingListingAndSavingKeepNoRecordOfTheLinesTheyRead) {
    // Fixed-column lines for an instrument point and a foresight to point 102.
    const std::string ip = "2       101    1.500         100          0.00000";
    const std::string fs = "2" + std::string(31, ' ') + "   1.500   10.00000   25.000           " + "       102";
    ASSERT_TRUE(Open(HeaderLine(20, "11010000") + "\n" + ip + "\n" + fs + "\n6C 1 5000 2\n6SE X:1\n6DR 1-2 3\n6 note\n"));
    ASSERT_EQ(doc.RecordCount(), 7);
    for (int i = 1; i < doc.RecordCount(); ++i) EXPECT_EQ(doc.CheckRecord(i), 0) << i;
    EXPECT_NE(DumpRawDocument(doc).find("6 14 Comment text=\"note\""), std::string::npos);
    doc.validateRecords = true;
    ASSERT_TRUE(doc.OnSaveDocument(dir.File("out.vkr")));
    // After checking, dumping and saving, only the header is held as a record.
    EXPECT_EQ(doc.RecordsInUse(), 1);  // the header
    // Records are made when something needs them, and kept.
    EXPECT_EQ(doc.GetRecord(2)->Str(RawField::Foresight), "102");
    // GetRecord builds record 2 from its line and keeps it, so the count rises to 2.
    EXPECT_EQ(doc.RecordsInUse(), 2);
}

TEST_F(RawDocTest, RecordsReadFromTheFileAreMadeWhenFirstUsed) {
    ASSERT_TRUE(Open(HeaderLine(20, "11010000") + "\n6C 1 5000.1000000 2\n6 second\n6 third\n"));
    // A destroyed entry stays empty; a replaced one gives the new record.
    doc.DestroyRecord(2);
    EXPECT_EQ(doc.RecordAt(2), nullptr);
    auto replaced = doc.ReplaceAt(3, std::make_unique<CRawRecord>("6 new", 0));
    EXPECT_EQ(static_cast<CRawRecord*>(replaced.get())->Str(RawField::Text), "third");
    EXPECT_EQ(doc.GetRecord(3)->Str(RawField::Text), "new");
    // Coordinates lose their extra zeros whenever they are first used.
    EXPECT_EQ(doc.GetRecord(1)->Str(RawField::North), "5000.10000");
    EXPECT_EQ(doc.GetRecord(1)->Str(RawField::SourceLine), "6C 1 5000.1000000 2");
}

TEST_F(RawDocTest, RecordListOperations) {
    doc.OnNewDocument();
    // The records are header, A, B, C and a 96-character text.
    doc.InsertLines(1, "6A\n6B\n6C\n6" + std::string(96, 'x'));
    EXPECT_EQ(doc.MaxDescriptionLength(), 10);
    // Removing two from index 2 takes B and C, leaving header, A and the long text.
    doc.RemoveRecords(2, 2);
    ASSERT_EQ(doc.RecordCount(), 3);
    EXPECT_EQ(doc.GetRecord(2)->Str(RawField::Text).size(), 96u);
    // Copies of records 2 and 1 go in at 1, giving header, long text, A, A, long text. The copy at
    // 1 is a different object from the original now at 4.
    doc.InsertCopies(1, {doc.RecordAt(2), doc.RecordAt(1)});
    EXPECT_EQ(doc.GetRecord(1)->Str(RawField::Text).size(), 96u);
    EXPECT_EQ(doc.GetRecord(2)->Str(RawField::Text), "A");
    EXPECT_NE(doc.RecordAt(1), doc.RecordAt(4));
    // A count running past the end removes only indices 3 and 4, and GetRecord past the end gives
    // null.
    doc.RemoveRecords(3, 100);
    EXPECT_EQ(doc.RecordCount(), 3);
    EXPECT_EQ(doc.GetRecord(3), nullptr);
}

}  // namespace
}  // namespace vk
