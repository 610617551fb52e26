// Coords From File in the raw data view: the Select Points dialog, the Standard Error dialog,
// and the records inserted as one undo step.

#include <gtest/gtest.h>

#include "coords/select_points_dialog.h"
#include "editing/coords_from_file.h"
#include "editing/raw_view_fixture.h"
#include "editing/standard_error_dialog.h"
#include "platform/settings_store.h"

namespace vk {
namespace {

using F = RawField;

// Four point lines of ID, northing, easting, elevation and text; a text with a semicolon is split
// into the text before it and the code after it ("IRON PIN" and "IP"), and the ID "a-4" is one the
// suite refuses.
constexpr const char* kPoints =
    "1,5000,2000,100.25,IRON PIN;IP\n"
    "2,5010.5,2003.125,0,CORNER\n"
    "3,5020,2010,101,\n"
    "a-4,5030,2020,102,\n";

// Each test writes the point file into the temporary folder and keeps the dialogs' settings in
// memory, so widths and the last file can be read back after a run.
class CoordsFromFileTest : public test::RawViewTest {
protected:
    void SetUp() override {
        app_.settings = &settings_;
        pointFile_ = dir_.Write("control.asc", kPoints);
    }

    // Answers the Select Points dialog: loads the file, picks a block of IDs, OK.
    void PickBlock(const std::string& start, const std::string& end,
                   std::string* shownFile = nullptr) {
        // Captures by copy, so the strings outlive the call; shownFile, if given, receives the
        // file name the dialog shows once initialised.
        ui_.dialogScripts.push_back([=, this](DialogModel& model) {
            auto& d = dynamic_cast<SelectPointsDialog&>(model);
            d.OnInitDialog();
            if (shownFile) *shownFile = d.FieldText(SpControl::FileName);
            // The file is loaded only when the dialog opened with no points, so a later run shows
            // whatever the dialog already holds, as the second test checks.
            if (d.LoadedCount() == 0) d.Load(pointFile_);
            d.SetMethod(SelectMethod::Block);
            // Text comparison: the block is taken by comparing the IDs as strings, not as numbers.
            d.SetCompareNumbers(false);
            d.SetFieldText(SpControl::BlockStart, start);
            d.SetFieldText(SpControl::BlockEnd, end);
            d.OnAdd();
            // 222 is an arbitrary width that the second test looks for under "Col5" in the
            // settings.
            d.SetColumnWidth(5, 222);
            return d.OnOk() ? DialogResult::Ok : DialogResult::Cancel;
        });
    }
    // Answers the Standard Error dialog with three values (or cancels it).
    void AnswerErrors(const std::string& n, const std::string& e, const std::string& z,
                      bool ok = true) {
        ui_.dialogScripts.push_back([=](DialogModel& model) {
            auto& d = dynamic_cast<StandardErrorDialog&>(model);
            d.SetValue(StandardErrorDialog::kNorthing, n);
            d.SetValue(StandardErrorDialog::kEasting, e);
            d.SetValue(StandardErrorDialog::kElevation, z);
            // With ok false the && stops before OnOk, so the values are never checked and the
            // dialog is cancelled.
            return ok && d.OnOk() ? DialogResult::Ok : DialogResult::Cancel;
        });
    }
    void ThreeComments() {
        NewFile();
        for (int i = 0; i < 3; ++i) Command(cmd::kAddComment);
    }

    MemorySettingsStore settings_;
    std::string pointFile_;
};

// Rows become comment, Standard Error, the three points, a second Standard Error of stars, then
// the two other comments: 3 + 5 = 8.
TEST_F(CoordsFromFileTest, ThreePointsBecomeFiveRowsBeforeTheSelectedRowAndOneUndoRemovesThem) {
    ThreeComments();
    Select(2, 1, 2, 10);
    PickBlock("1", "3");
    AnswerErrors("0.02", ".5", "*");
    Command(cmd::kCoordsFromFile);
    EXPECT_EQ(ui_.dialogsRun, (std::vector<std::string>{"Select Points", "Standard Error"}));
    ASSERT_EQ(Rows(), 8);
    EXPECT_EQ(Rec(1).type, RawType::kComment);
    EXPECT_EQ(Rec(2).type, RawType::kStandardError);
    // The northing goes to SeY and the easting to SeX, each written with five decimals; "*" and
    // the empty fourth value stay as they are.
    EXPECT_EQ(Rec(2)[F::SeY], "0.02000");
    EXPECT_EQ(Rec(2)[F::SeX], "0.50000");
    EXPECT_EQ(Rec(2)[F::SeZ], "*");
    EXPECT_EQ(Rec(2)[F::SeD], "");
    const CRawRecord& first = Rec(3);
    EXPECT_EQ(first.type, RawType::kCoordinateValue);
    EXPECT_EQ(first[F::Point], "1");
    EXPECT_EQ(first[F::North], "5000.000000");
    EXPECT_EQ(first[F::East], "2000.000000");
    EXPECT_EQ(first[F::Elevation], "100.250000");
    EXPECT_EQ(first[F::Code], "IP");
    EXPECT_EQ(first[F::Text], "IRON PIN");
    EXPECT_EQ(Rec(4)[F::North], "5010.500000");
    EXPECT_EQ(Rec(4)[F::Elevation], "");  // 0 in the file: no elevation
    EXPECT_EQ(Rec(5)[F::Point], "3");
    // The group closes with a Standard Error record of stars in every field.
    for (int i = 0; i < kSeCount; ++i) EXPECT_EQ(Rec(6)[SeField(i)], "*");
    EXPECT_EQ(Rec(7).type, RawType::kComment);
    EXPECT_TRUE(doc_.IsModified());

    Command(cmd::kUndo);
    EXPECT_EQ(Rows(), 3);
    Command(cmd::kRedo);
    EXPECT_EQ(Rows(), 8);
    // Saved and read back, the group keeps its values.
    const std::string saved = SaveBytes();
    EXPECT_NE(saved.find("6SE X:0.50000 Y:0.02000 Z:*"), std::string::npos);
    EXPECT_NE(saved.find("6C 1 5000.000000 2000.000000 100.250000 'IP,IRON PIN"),
              std::string::npos);
    EXPECT_NE(saved.find("6C 2 5010.500000 2003.125000 'CORNER"), std::string::npos);
}

TEST_F(CoordsFromFileTest, CancelsAddNothingAndTheFileAndWidthsAreRemembered) {
    NewFile();
    // Standard Error cancelled: the plain message, nothing inserted.
    PickBlock("1", "2");
    AnswerErrors("", "", "", false);
    Command(cmd::kCoordsFromFile);
    EXPECT_EQ(ui_.Texts(), (std::vector<std::string>{"Coordinate records were not added."}));
    EXPECT_EQ(Rows(), 0);
    EXPECT_FALSE(View().History().CanUndo());
    // Only the changed column keeps its own width; the others are stored with their defaults.
    EXPECT_EQ(settings_.GetInt(kPointsListSection, "Col5", 0), 222);
    EXPECT_EQ(settings_.GetInt(kPointsListSection, "Col0", 0),
              SelectPointsSetup{}.defaultWidths[0]);
    EXPECT_EQ(View().coordFilePath, pointFile_);

    // The next run opens on the same file; the Select Points dialog cancelled adds nothing.
    ui_.messages.clear();
    std::string shown;
    // The block 9 to 9 selects nothing, so the script's OnOk fails and the script cancels.
    PickBlock("9", "9", &shown);  // nothing matches: OK is refused, the dialog is cancelled
    Command(cmd::kCoordsFromFile);
    EXPECT_EQ(shown, pointFile_);
    EXPECT_EQ(ui_.Texts(), (std::vector<std::string>{"No points were selected."}));
    EXPECT_EQ(Rows(), 0);

    // On an empty file the group goes in as the first rows; an ID the suite refuses is marked.
    PickBlock("3", "B");
    // Picks "3" and "a-4", so four rows: a Standard Error record, two points and the closing one.
    AnswerErrors("1", "2", "3");
    Command(cmd::kCoordsFromFile);
    ASSERT_EQ(Rows(), 4);
    EXPECT_EQ(Rec(3)[F::Point], "*a-4*");
    EXPECT_EQ(doc_.CheckRecord(3), 1);
}

TEST_F(CoordsFromFileTest, TheStandardErrorDialogFollowsTheCoordinateOrder) {
    NewFile();
    doc_.Header()->settings[kCoordOrder] = 1;
    PickBlock("1", "1");
    ui_.dialogScripts.push_back([](DialogModel& model) {
        auto& d = dynamic_cast<StandardErrorDialog&>(model);
        // With coordinate order 1 the screen shows the easting first.
        EXPECT_EQ(d.ScreenOrder()[0], StandardErrorDialog::kEasting);
        // Typed in screen order: easting first.
        d.SetValue(d.ScreenOrder()[0], "0.01");
        // The second screen field is the northing, so 0.03 lands in SeY.
        d.SetValue(d.ScreenOrder()[1], "0.03");
        return d.OnOk() ? DialogResult::Ok : DialogResult::Cancel;
    });
    Command(cmd::kCoordsFromFile);
    ASSERT_EQ(Rows(), 3);
    EXPECT_EQ(Rec(1)[F::SeX], "0.01000");
    EXPECT_EQ(Rec(1)[F::SeY], "0.03000");
}

struct ErrorCase {
    const char* text;
    bool valid;
};

// Valid entries are empty, one star, or an unsigned decimal, blanks around it allowed; a sign,
// exponent, comma, second point, second star or letter fails.
constexpr ErrorCase kErrorCases[] = {
    {"", true},     {"*", true},    {"0.02", true},   {".5", true},   {"12", true},
    {" 3 ", true},  {"-1", false},  {"1.2.3", false}, {"1e3", false}, {"**", false},
    {"abc", false}, {"0,5", false}, {"+1", false},
};

TEST(StandardErrorDialogTest, ValuesAreEmptyAStarOrPlainNumbers) {
    for (const ErrorCase& c : kErrorCases) {
        ScriptedUi ui;
        StandardErrorDialog d(ui, 0);
        // Every case uses a fresh UI and dialog, so each one's message count starts at zero; the
        // easting holds a valid "1" so only the elevation can fail.
        d.SetValue(StandardErrorDialog::kElevation, c.text);
        d.SetValue(StandardErrorDialog::kEasting, "1");
        EXPECT_EQ(d.OnOk(), c.valid) << c.text;
        EXPECT_EQ(ui.Texts().size(), c.valid ? 0u : 1u) << c.text;
        if (!c.valid) {
            EXPECT_EQ(ui.Texts()[0], "Not a valid number.");
            EXPECT_EQ(d.SelectedField(), StandardErrorDialog::kElevation);
        }
    }
}

TEST(StandardErrorDialogTest, TheFirstBadFieldOnTheScreenIsSelectedAndEnterGoesRound) {
    ScriptedUi ui;
    StandardErrorDialog d(ui, 1);
    d.SetValue(StandardErrorDialog::kNorthing, "x");
    d.SetValue(StandardErrorDialog::kEasting, "y");
    EXPECT_FALSE(d.OnOk());
    // Both northing and easting are bad, yet with order 1 the easting comes first on screen and is
    // selected.
    EXPECT_EQ(d.SelectedField(), StandardErrorDialog::kEasting);
    EXPECT_EQ(d.NextField(StandardErrorDialog::kEasting), StandardErrorDialog::kNorthing);
    // Enter follows screen order and goes round: after the last field, the elevation, it returns
    // to the easting.
    EXPECT_EQ(d.NextField(StandardErrorDialog::kElevation), StandardErrorDialog::kEasting);
    d.SetValue(StandardErrorDialog::kNorthing, std::string(40, '1'));
    // A value longer than 16 characters is cut to 16.
    EXPECT_EQ(d.Value(StandardErrorDialog::kNorthing).size(), 16u);
    EXPECT_STREQ(StandardErrorDialog::Label(StandardErrorDialog::kElevation), "Elevation");
}

}  // namespace
}  // namespace vk
