// The record check at save: the INVALID Record dialog, its three answers, the go-to
// request to the first view, and the validation switch.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/invalid_record_dialog.h"
#include "core/raw_doc.h"
#include "core/string_table.h"
#include "platform/app_state.h"
#include "platform/clock.h"
#include "platform/file_io.h"
#include "platform/scripted_ui.h"
#include "platform/view.h"
#include "support/temp_dir.h"

namespace vk {
namespace {

// A view that only remembers where the document asked it to go.
class FakeView : public View {
public:
    // One recorded request. The row matches the record number in the dialog's message, the column
    // is the field the check stopped at, and select says whether the cell is to be selected. The
    // defaulted == lets whole call lists be compared.
    struct GoTo {
        int row, column;
        bool select;
        bool operator==(const GoTo&) const = default;
    };
    // Records the request instead of moving anything, so a test can see which cell the save check
    // chose.
    void GoToRecordCell(int row, int column, bool select) override {
        calls.push_back({row, column, select});
    }
    std::vector<GoTo> calls;
};

// Answers of the INVALID Record dialog, recording each question asked.
struct Asked {
    // Captured when the script runs, before its button is pressed, so each entry shows the
    // question as the dialog held it.
    std::string message;
    std::string caption;
    std::string windowCaption;
};

// Each test builds records after the header, queues dialog answers, saves into a temporary
// directory, and then inspects the dialogs run, the view's requests and the file written.
class SaveCheckTest : public testing::Test {
protected:
    // Members are built in declaration order, so ui, app and clock exist before doc takes them.
    // The document starts new, holding only its header, with the fake view attached.
    SaveCheckTest() : clock("12/24/26"), doc(ui, app, clock) {
        doc.OnNewDocument();
        doc.AddView(&view);
    }
    // view is declared after doc and so is destroyed first. Detaching it here keeps doc from
    // holding a pointer to a dead view.
    ~SaveCheckTest() override { doc.RemoveView(&view); }

    // Appends through InsertOwned at RecordCount(), the index past the last record. The raw
    // pointer is taken before the unique_ptr is moved away, and it stays valid because the
    // document now owns the record.
    CRawRecord& Add(int type) {
        auto record = std::make_unique<CRawRecord>(type, 0);
        CRawRecord* r = record.get();
        std::vector<std::unique_ptr<Record>> one;
        one.push_back(std::move(record));
        doc.InsertOwned(doc.RecordCount(), std::move(one));
        return *r;
    }
    void AddComment(const std::string& text) { Add(RawType::kComment).Set(RawField::Text, text); }
    // An Instrument Point without anything: column 1 is missing.
    void AddEmptyInstrumentPoint() { Add(RawType::kInstrumentPoint); }
    void AddEmptyScale() { Add(RawType::kScale); }

    // Queues one scripted answer; scripts are used in the order queued, one per dialog shown.
    // dynamic_cast to a reference throws std::bad_cast if another kind of dialog is shown, failing
    // the test. The pointer-to-member picks the button.
    void Answer(DialogResult (InvalidRecordDialog::*button)()) {
        ui.dialogScripts.push_back([this, button](DialogModel& model) {
            auto& dialog = dynamic_cast<InvalidRecordDialog&>(model);
            asked.push_back({dialog.MessageText(), dialog.Caption(), dialog.WindowCaption()});
            return (dialog.*button)();
        });
    }

    ScriptedUi ui;
    AppState app;
    FixedClock clock;
    test::TempDir dir;
    CRawDoc doc;
    FakeView view;
    std::vector<Asked> asked;
};

// Records 2 to 4 are all invalid, yet only the first is asked about: IgnoreAll silences the other
// two.
TEST_F(SaveCheckTest, IgnoreAllOnTheFirstInvalidRecordSavesWithoutFurtherQuestions) {
    AddComment("first");
    AddEmptyInstrumentPoint();
    AddEmptyScale();
    AddEmptyInstrumentPoint();
    Answer(&InvalidRecordDialog::OnIgnoreAll);
    const std::string path = dir.File("out.vkr");
    ASSERT_TRUE(doc.OnSaveDocument(path));
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].message, "INVALID Record 2.\nIgnore and continue to save?");
    EXPECT_EQ(asked[0].caption, "");
    EXPECT_EQ(asked[0].windowCaption, "VKEditor: INVALID Record");
    EXPECT_EQ(ui.dialogsRun, std::vector<std::string>{"INVALID Record"});
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_TRUE(view.calls.empty());
    // Bytes 209 to 218 of the header hold the record count. The comment and all three invalid
    // records make 4, so ignored records are still written.
    EXPECT_EQ(test::TempDir::Read(path).substr(209, 10), "0000000004");
    EXPECT_FALSE(doc.IsModified());
}

// With plain Ignore each invalid record is asked about in turn, records 1 and 3, passing the
// comment at 2. Both queued scripts are used up.
TEST_F(SaveCheckTest, IgnoreAsksAboutEveryInvalidRecordInTurn) {
    AddEmptyInstrumentPoint();
    AddComment("fine");
    AddEmptyScale();
    Answer(&InvalidRecordDialog::OnIgnore);
    Answer(&InvalidRecordDialog::OnIgnore);
    ASSERT_TRUE(doc.OnSaveDocument(dir.File("out.vkr")));
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0].message, FormatMessage(kIdsInvalidRecord, 1));
    EXPECT_EQ(asked[1].message, FormatMessage(kIdsInvalidRecord, 3));
    EXPECT_TRUE(ui.dialogScripts.empty());
}

TEST_F(SaveCheckTest, GoToRecordWritesNothingAndSendsTheViewToTheCell) {
    AddEmptyScale();
    CRawRecord& ip = Add(RawType::kInstrumentPoint);
    ip.Set(RawField::InstrumentPoint, "  101  ");
    ip.Set(RawField::Backsight, " 100");
    AddComment("after");
    const std::string path = dir.Write("keep.vkr", "old");
    Answer(&InvalidRecordDialog::OnIgnore);
    Answer(&InvalidRecordDialog::OnGoToRecord);
    // The second question is about record 2. GoToRecord stops the save before anything is written,
    // so the old file keeps its bytes and the document stays modified.
    EXPECT_FALSE(doc.OnSaveDocument(path));
    EXPECT_EQ(test::TempDir::Read(path), "old");
    // Row 2, column 5, selected: the record whose Angle is still empty.
    EXPECT_EQ(view.calls, (std::vector<FakeView::GoTo>{{2, 5, true}}));
    EXPECT_EQ(asked.size(), 2u);
    EXPECT_TRUE(doc.IsModified());
    // The check trimmed the fields it examined, and changed nothing else.
    EXPECT_EQ(ip.Str(RawField::InstrumentPoint), "101");
    EXPECT_EQ(ip.Str(RawField::Backsight), "100");
    EXPECT_EQ(ip.Str(RawField::Angle), "");
}

TEST_F(SaveCheckTest, EscapeIsGoToRecord) {
    AddComment("fine");
    AddEmptyInstrumentPoint();
    const std::string path = dir.File("never.vkr");
    // No script: the scripted Ui closes the dialog as Escape does, with the cancel result.
    EXPECT_FALSE(doc.OnSaveDocument(path));
    EXPECT_EQ(ui.dialogsRun.size(), 1u);
    // An empty Instrument Point sends the view to column 1.
    EXPECT_EQ(view.calls, (std::vector<FakeView::GoTo>{{2, 1, true}}));
    EXPECT_FALSE(FileExists(path));
}

// With no view attached the go-to request goes nowhere, but the save is still refused and no file
// is made. The view is re-attached at the end so the destructor detaches it as in the other tests.
TEST_F(SaveCheckTest, GoToRecordWithoutAViewStillRefusesTheSave) {
    doc.RemoveView(&view);
    AddEmptyScale();
    EXPECT_FALSE(doc.OnSaveDocument(dir.File("never.vkr")));
    EXPECT_FALSE(FileExists(dir.File("never.vkr")));
    EXPECT_TRUE(view.calls.empty());
    doc.AddView(&view);
}

// With validateRecords off no dialog runs, and the header count 0000000005 shows all five empty
// records written.
TEST_F(SaveCheckTest, WithoutValidationEmptyInstrumentPointsAreWrittenWithoutAQuestion) {
    for (int i = 0; i < 5; ++i) AddEmptyInstrumentPoint();
    doc.validateRecords = false;
    const std::string path = dir.File("out.vkr");
    ASSERT_TRUE(doc.OnSaveDocument(path));
    EXPECT_TRUE(ui.dialogsRun.empty());
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(test::TempDir::Read(path).substr(209, 10), "0000000005");
}

TEST_F(SaveCheckTest, ValidRecordsSaveWithoutAQuestion) {
    CRawRecord& e = Add(RawType::kElevation);
    e.Set(RawField::Point, " 7 ");
    e.Set(RawField::Elevation, "99.5 ");
    AddComment("c");
    ASSERT_TRUE(doc.OnSaveDocument(dir.File("out.vkr")));
    EXPECT_TRUE(ui.dialogsRun.empty());
    // The check trims valid records too: " 7 " becomes "7".
    EXPECT_EQ(e.Str(RawField::Point), "7");
}

// The fixture's document holds only its header, so the save is refused with the no-records
// message, whichever the flag, and no dialog runs. The existing file keeps its bytes.
TEST_F(SaveCheckTest, AHeaderOnlyFileHasNoRecordsToSaveWhateverTheFlag) {
    const std::string path = dir.Write("keep.vkr", "old");
    for (bool validate : {true, false}) {
        doc.validateRecords = validate;
        ui.messages.clear();
        EXPECT_FALSE(doc.OnSaveDocument(path));
        EXPECT_EQ(ui.Texts(), std::vector<std::string>{LoadString(kIdsNoRecordsToSave)});
        EXPECT_TRUE(ui.dialogsRun.empty());
        EXPECT_EQ(test::TempDir::Read(path), "old");
    }
}

// The same record, with East missing, is checked under order settings 0 and 1. Each save is
// refused with one go-to request, and its column depends on the order.
TEST_F(SaveCheckTest, TheGoToColumnFollowsTheFilesCoordinateOrder) {
    CRawRecord& c = Add(RawType::kCoordinateValue);
    c.Set(RawField::Point, "200");
    c.Set(RawField::North, "5000");  // east is missing
    for (int order : {0, 1}) {
        doc.Header()->settings[kCoordOrder] = order;
        view.calls.clear();
        EXPECT_FALSE(doc.OnSaveDocument(dir.File("never.vkr")));
        ASSERT_EQ(view.calls.size(), 1u);
        // East is shown in column 3 in North-East order and in column 2 in East-North order.
        EXPECT_EQ(view.calls[0].column, order == 0 ? 3 : 2);
    }
}

// validateRecords is copied from app.defaults.checkRawRecords on each OnNewDocument, following the
// default as it stands at that call.
TEST_F(SaveCheckTest, DocumentsTakeTheApplicationDefaultOfTheCheck) {
    app.defaults.checkRawRecords = false;
    CRawDoc other(ui, app, clock);
    EXPECT_TRUE(other.OnNewDocument());
    EXPECT_FALSE(other.validateRecords);
    app.defaults.checkRawRecords = true;
    EXPECT_TRUE(other.OnNewDocument());
    EXPECT_TRUE(other.validateRecords);
}

// Each button handler returns a result that ChoiceFor maps back to that button's Choice;
// OnIgnoreAll also sets ignoreAll.
TEST(InvalidRecordDialog, ButtonsAndCaptions) {
    InvalidRecordDialog invalid("INVALID Record 3.\nIgnore and continue to save?");
    EXPECT_STREQ(invalid.DialogName(), "INVALID Record");
    EXPECT_EQ(invalid.WindowCaption(), "VKEditor: INVALID Record");
    EXPECT_EQ(invalid.ChoiceFor(invalid.OnGoToRecord()), InvalidRecordDialog::Choice::GoToRecord);
    EXPECT_EQ(invalid.ChoiceFor(invalid.OnIgnore()), InvalidRecordDialog::Choice::Ignore);
    EXPECT_EQ(invalid.ChoiceFor(invalid.OnIgnoreAll()), InvalidRecordDialog::Choice::IgnoreAll);
    EXPECT_TRUE(invalid.ignoreAll);
    // Escape closes with the cancel result whatever the flag says.
    EXPECT_EQ(invalid.ChoiceFor(DialogResult::Cancel), InvalidRecordDialog::Choice::GoToRecord);

    // A second constructor argument replaces the window caption. DialogName stays "INVALID
    // Record", the name ui.dialogsRun records.
    InvalidRecordDialog longRecord(FormatMessage(kIdsRecordShortened, 4), "VKEditor: LONG Record");
    EXPECT_EQ(longRecord.MessageText(), "Record 4 will be SHORTENED.");
    EXPECT_EQ(longRecord.WindowCaption(), "VKEditor: LONG Record");
    EXPECT_STREQ(longRecord.DialogName(), "INVALID Record");
}

}  // namespace
}  // namespace vk
