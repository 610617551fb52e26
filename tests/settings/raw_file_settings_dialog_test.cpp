// The Raw Data File Settings dialog: its entries and group buttons, the field checks, and what
// OK does to the files, their views and the user defaults.

#include "settings/raw_file_settings_dialog.h"

#include <gtest/gtest.h>

#include "settings/other_edit_options_dialog.h"
#include "settings/settings_fixture.h"
#include "support/temp_dir.h"

namespace vk {
namespace {

using test::SettingsTest;
using G = RawFileSettingsValues;

// Every dialog here lists DEFAULT, A.vkr and B.vkr, in that order.
class RawSettings : public SettingsTest {
protected:
    RawSettings() {
        a_ = &NewFile("A.vkr");
        b_ = &NewFile("B.vkr");
    }
    RawFileSettingsDialog Dialog(const std::string& startTitle) {
        return RawFileSettingsDialog(app_, ui_, clock_, {a_, b_}, startTitle);
    }
    CRawView* a_;
    CRawView* b_;
};

// A start title matching no file selects entry 0.
TEST_F(RawSettings, EntriesAreTheDefaultsThenTheFilesAndStartOnTheCallersFile) {
    RawFileSettingsDialog d = Dialog("B.vkr");
    ASSERT_EQ(d.EntryCount(), 3);
    EXPECT_EQ(d.EntryTitle(0), "DEFAULT");
    EXPECT_EQ(d.EntryTitle(1), "A.vkr");
    EXPECT_EQ(d.Selected(), 2);
    EXPECT_STREQ(d.SelectorLabel(), "Current File");
    // The Today switch appears only on entry 0, where the selector reads "New File".
    EXPECT_FALSE(d.TodayShown());
    d.Select(0);
    EXPECT_STREQ(d.SelectorLabel(), "New File");
    EXPECT_TRUE(d.TodayShown());
    EXPECT_EQ(Dialog("C.vkr").Selected(), 0);
}

// The three button states are kept per group and per entry: using Set Defaults and then toggling a
// setting changes only this group on this entry.
TEST_F(RawSettings, GroupButtonsFollowTheirUseAndAreKeptPerEntry) {
    RawFileSettingsDialog d = Dialog("A.vkr");
    const GroupButtons fresh{true, true, false};
    const GroupButtons used{false, false, true};
    EXPECT_EQ(d.Buttons(G::kMeasurement), fresh);
    d.ToggleSetting(kAngleUnit);
    d.SetDefaults(G::kMeasurement);
    EXPECT_EQ(d.Buttons(G::kMeasurement), used);
    // Set Defaults undid the earlier toggle, so the angle unit is back to 1.
    EXPECT_EQ(d.Setting(kAngleUnit), 1);  // the default came back
    d.ToggleSetting(kAngleUnit);
    EXPECT_EQ(d.Buttons(G::kMeasurement), (GroupButtons{true, true, true}));
    EXPECT_EQ(d.Buttons(G::kFileInfo), fresh);  // the other groups are untouched

    // Entry 2 still shows fresh buttons, and going back to entry 1 finds its state kept.
    d.Select(2);
    EXPECT_EQ(d.Buttons(G::kMeasurement), fresh);
    d.Select(1);
    EXPECT_EQ(d.Buttons(G::kMeasurement), (GroupButtons{true, true, true}));
    // RestoreValues returns the file's values and resets the buttons.
    d.RestoreValues(G::kMeasurement);
    EXPECT_EQ(d.Buttons(G::kMeasurement), fresh);
    EXPECT_EQ(d.Setting(kAngleUnit), 1);
}

TEST_F(RawSettings, SetDefaultsCopiesEntryZeroWithTodaysDateAndNeverCutsDescriptions) {
    // A comment of 90 + 25 = 115 characters needs 115 - 86 = 29 characters of description length.
    AddRecord(*a_, cmd::kAddComment, {{RawField::Text, std::string(90 + 25, 'x').c_str()}});
    app_.defaults.job = "DEFJOB";
    app_.defaults.date = "12/31/99";
    app_.defaults.descLen = 10;
    RawFileSettingsDialog d = Dialog("A.vkr");
    ASSERT_EQ(d.MinDescLength(), 29);  // a comment reaches 86 characters beyond its line start
    d.SetDefaults(G::kFileInfo);
    EXPECT_EQ(d.Text(RawText::Job), "DEFJOB");
    EXPECT_EQ(d.Text(RawText::Date), "03/04/26");  // Today is on: today's date, not the default's
    d.SetDefaults(G::kEditOptions);
    // The default length of 10 is raised to the file's minimum of 29 rather than cutting
    // descriptions.
    EXPECT_EQ(d.DescLength(), 29);

    // With Today switched off on entry 0, Set Defaults on a file takes the stored default date.
    d.Select(0);
    d.SetToday(false);
    EXPECT_TRUE(d.DateEnabled());
    d.Select(1);
    d.SetDefaults(G::kFileInfo);
    EXPECT_EQ(d.Text(RawText::Date), "12/31/99");

    // On entry 0 it changes nothing.
    d.Select(0);
    d.SetText(RawText::Job, "TYPED");
    // On entry 0 Set Defaults would copy the entry onto itself, so typed text stays.
    d.SetDefaults(G::kFileInfo);
    EXPECT_EQ(d.Text(RawText::Job), "TYPED");
}

// SaveAsDefault writes only the measurement group, to entry 0 and the user defaults, at once.
TEST_F(RawSettings, SaveAsDefaultWritesTheUserDefaultsAtOnceAndCancelKeepsThem) {
    {
        RawFileSettingsDialog d = Dialog("A.vkr");
        d.ToggleSetting(kDistUnit);
        d.SetText(RawText::Job, "JOB9");
        d.SaveAsDefault(G::kMeasurement);
        EXPECT_EQ(d.EntryValues(0).measurement[kDistUnit], 0);
        EXPECT_EQ(app_.defaults.fileSettings[kDistUnit], 0);
        EXPECT_EQ(app_.defaults.job, "");  // only the group saved
    }  // closed without OK
    // Closing without Apply keeps the saved defaults but leaves A's header and job as they were.
    EXPECT_EQ(app_.defaults.fileSettings[kDistUnit], 0);
    EXPECT_EQ(Doc(0).Header()->settings[kDistUnit], 1);
    EXPECT_EQ(Doc(0).Header()->Str(RawField::Job), "");
}

// message holds only the text shown before the range sentence; it is empty where only the range is
// shown.
struct DescLengthCase {
    int entry;
    const char* typed;
    bool accepted;
    const char* message;
};

// The lower bound is 0 on entry 0 and the file's minimum, 29, on entry 1.
constexpr const char* kRange = "Please enter an integer between %d and 100.";
// Surrounding spaces are accepted. Trailing letters, empty text, negative numbers, values above
// 100 and numbers too large for an int are refused. Only a value below the file's longest
// description adds the explanation about the Ctrl + J tool.
constexpr DescLengthCase kDescLengthCases[] = {
    {1, "40", true, ""},
    {1, " 29 ", true, ""},
    {1, "100", true, ""},
    {1, "28",
     false,
     "This file contains descriptions with lengths exceeding 28 characters.\nUse \"Change -> DescLen\" from "
     "\"Tools\" menu (Ctrl + J) to modify the file.\n"},
    {1, "101", false, ""},
    {1, "abc", false, ""},
    {1, "", false, ""},
    {1, "2x", false, ""},
    {1, "99999999999", false, ""},
    {0, "0", true, ""},
    {0, "5", true, ""},
    {0, "-1", false, ""},
};

TEST_F(RawSettings, TheDescriptionLengthFieldTakesWholeNumbersFromTheFilesLongestTo100) {
    // A 29-character foresight description makes A's minimum 29.
    AddRecord(*a_, cmd::kAddForesight, {{RawField::Text, std::string(29, 'd').c_str()}});
    for (const DescLengthCase& c : kDescLengthCases) {
        RawFileSettingsDialog d = Dialog("A.vkr");
        d.Select(c.entry);
        const int before = d.DescLength();
        ui_.messages.clear();
        EXPECT_EQ(d.SetDescLengthText(c.typed), c.accepted) << c.typed;
        if (c.accepted) {
            EXPECT_TRUE(ui_.messages.empty()) << c.typed;
            // std::stoi skips the spaces of " 29 ", so the stored length is compared as 29.
            EXPECT_EQ(d.DescLength(), std::stoi(c.typed)) << c.typed;
            continue;
        }
        // A refused entry keeps the earlier length and shows exactly one message. For example,
        // "101" on entry 1 shows "Please enter an integer between 29 and 100.".
        EXPECT_EQ(d.DescLength(), before) << c.typed;
        char range[64];
        std::snprintf(range, sizeof range, kRange, c.entry == 0 ? 0 : 29);
        ASSERT_EQ(ui_.messages.size(), 1u) << c.typed;
        EXPECT_EQ(ui_.messages[0].text, std::string(c.message) + range) << c.typed;
    }
}

TEST_F(RawSettings, TextsLongerThanTheirFieldAreRefused) {
    const std::pair<RawText, size_t> kLimits[] = {
        {RawText::Job, 15},  {RawText::Operator, 20}, {RawText::Client, 25}, {RawText::Temperature, 6},
        {RawText::Pressure, 7}, {RawText::Book, 10},  {RawText::Page, 10},   {RawText::Note, 80},
        {RawText::Date, 8},  {RawText::DescTable, 259}};
    RawFileSettingsDialog d = Dialog("A.vkr");
    for (const auto& [field, limit] : kLimits) {
        EXPECT_TRUE(d.SetText(field, std::string(limit, 'k')));
        ui_.messages.clear();
        // One character over the limit is refused, the previous text is kept, and one message
        // names the limit.
        EXPECT_FALSE(d.SetText(field, std::string(limit + 1, 'l')));
        EXPECT_EQ(d.Text(field), std::string(limit, 'k'));
        ASSERT_EQ(ui_.messages.size(), 1u);
        EXPECT_EQ(ui_.messages[0].text, "Please enter no more than " + std::to_string(limit) + " characters.");
    }
}

// The traverse-angle caption repeats every three toggles: two toggles show Deflection Angles, and
// a third returns to Horiz. Angles.
TEST_F(RawSettings, TogglesShowTheirValuesAndTheDependentOnesWaitForTheirCause) {
    RawFileSettingsDialog d = Dialog("A.vkr");
    EXPECT_STREQ(d.SettingCaption(kTravAngles), "Horiz. Angles");
    d.ToggleSetting(kTravAngles);
    d.ToggleSetting(kTravAngles);
    EXPECT_STREQ(d.SettingCaption(kTravAngles), "Deflection Angles");
    d.ToggleSetting(kTravAngles);
    EXPECT_STREQ(d.SettingCaption(kTravAngles), "Horiz. Angles");
    EXPECT_STREQ(d.SettingCaption(kCoordOrder), "North-&East");
    EXPECT_STREQ(d.DistComponentText(), "Slope Dist.\nVert. Angle");

    // Bearings and feet: the azimuth origin cannot be pressed, the foot can.
    EXPECT_FALSE(d.SettingEnabled(kAzimDirection));
    // Pressing a disabled setting leaves its value at 1.
    d.ToggleSetting(kAzimDirection);
    EXPECT_EQ(d.Setting(kAzimDirection), 1);
    EXPECT_TRUE(d.SettingEnabled(kFootDef));
    // Switching the direction enables the azimuth origin, and switching the distance unit disables
    // the foot.
    d.ToggleSetting(kDirection);
    d.ToggleSetting(kDistUnit);
    EXPECT_TRUE(d.SettingEnabled(kAzimDirection));
    EXPECT_FALSE(d.SettingEnabled(kFootDef));
    // Entry 0 may set every value.
    d.Select(0);
    EXPECT_TRUE(d.SettingEnabled(kAzimDirection));
}

TEST_F(RawSettings, OkWritesTheHeaderAndSwitchesAndTheViewShowsThemAtOnce) {
    // A coordinate record is added and the cursor put on it, so the caption of column 2 shows the
    // coordinate order.
    AddRecord(*a_, cmd::kAddCoordinateValue);
    AddRecord(*a_, cmd::kAddReferenceBearing);
    a_->GoToRecordCell(1, 1, true);
    EXPECT_EQ(a_->HeaderCaption(2), "North");
    RawFileSettingsDialog d = Dialog("A.vkr");
    d.SetText(RawText::Client, "HARBOUR");
    d.ToggleSetting(kCoordOrder);
    d.SetSwitch(RawSwitch::CodeOff, true);
    ASSERT_TRUE(d.SetDescLengthText("32"));
    // A holds a coordinate, so changing the order asks a question; Yes keeps the values where they
    // are.
    ui_.answers = {MsgResult::Yes};
    ASSERT_TRUE(d.Apply());

    CRawDoc& doc = Doc(0);
    EXPECT_EQ(doc.Header()->Str(RawField::Client), "HARBOUR");
    EXPECT_EQ(doc.Header()->settings[kCoordOrder], 1);
    EXPECT_EQ(doc.Header()->descWidth, 32);
    EXPECT_FALSE(doc.editCode);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(a_->HeaderCaption(2), "East");
    EXPECT_EQ(a_->Grid().GetColumnWidth(9), 0);
    // CodeOff hides column 9, and column 10 widens for the new length of 32.
    EXPECT_GE(a_->Grid().GetColumnWidth(10), 33 * 8);
    EXPECT_FALSE(Doc(1).IsModified());  // nothing of B changed

    // The new length is an undo step of the view.
    a_->UndoCommand();
    // Undo brings back the new file's length of 20.
    EXPECT_EQ(doc.Header()->descWidth, 20);
}

// Apply on entry 0 writes only the user defaults: A stays unmodified.
TEST_F(RawSettings, OkOnTheDefaultsSetsUpNewFiles) {
    RawFileSettingsDialog d = Dialog("A.vkr");
    d.Select(0);
    d.ToggleSetting(kAngleUnit);
    d.SetText(RawText::Operator, "MO");
    ASSERT_TRUE(d.SetDescLengthText("44"));
    ASSERT_TRUE(d.Apply());
    EXPECT_EQ(app_.defaults.fileSettings[kAngleUnit], 0);
    EXPECT_EQ(app_.defaults.operatorName, "MO");
    EXPECT_EQ(app_.defaults.descLen, 44);
    CRawDoc& doc = Doc(0);
    EXPECT_FALSE(doc.IsModified());
    // A file created afterwards is set up from the new defaults.
    CRawView& c = NewFile("C.vkr");
    EXPECT_EQ(c.GetRawDoc().Header()->settings[kAngleUnit], 0);
    EXPECT_EQ(c.GetRawDoc().Header()->descWidth, 44);
    EXPECT_EQ(c.GetRawDoc().Header()->Str(RawField::OperatorName), "MO");
}

class CoordinateOrder : public RawSettings {
protected:
    void AddCoordinates() {
        AddRecord(*a_, cmd::kAddCoordinateValue, {{RawField::North, "5000.1"}, {RawField::East, "2000.2"}});
        AddRecord(*a_, cmd::kAddStandardError, {{SeField(kSeY), "0.010"}, {SeField(kSeX), "0.020"}});
    }
    // Toggles A's coordinate order and applies. answers supplies the replies to any question, in
    // order.
    bool ChangeOrder(std::deque<MsgResult> answers) {
        ui_.answers = std::move(answers);
        RawFileSettingsDialog d = Dialog("A.vkr");
        d.ToggleSetting(kCoordOrder);
        return d.Apply();
    }
    // Returns North and East for a coordinate value, and the two standard-error fields for any
    // other record.
    std::pair<std::string, std::string> Coordinates(int index) {
        const CRawRecord& r = *Doc(0).GetRecord(index);
        if (r.type == RawType::kCoordinateValue) return {r.Str(RawField::North), r.Str(RawField::East)};
        return {r.Str(SeField(kSeY)), r.Str(SeField(kSeX))};
    }
};

// No swaps the two values in both the coordinate and the standard-error record, and the order is
// still changed.
TEST_F(CoordinateOrder, NoSwapsNorthingAndEastingOfCoordinatesAndStandardErrors) {
    AddCoordinates();
    ASSERT_TRUE(ChangeOrder({MsgResult::No}));
    ASSERT_EQ(ui_.messages.size(), 1u);
    const Message& m = ui_.messages[0];
    EXPECT_EQ(m.caption, "VK Editor - Saving settings");
    EXPECT_EQ(m.buttons, MsgButtons::YesNoCancel);
    EXPECT_EQ(m.icon, MsgIcon::Exclamation);
    EXPECT_EQ(m.text,
              "You have changed the coordinate order for the file \n\nA.vkr\n\nWere the values for the Northings "
              "and Eastings for coordinates and Standard Errors in the proper columns ?\n\n(Choose 'No' if the "
              "previously entered Northings and Eastings need to be swapped)");
    EXPECT_EQ(Coordinates(1), (std::pair<std::string, std::string>{"2000.2", "5000.1"}));
    EXPECT_EQ(Coordinates(2), (std::pair<std::string, std::string>{"0.020", "0.010"}));
    EXPECT_EQ(Doc(0).Header()->settings[kCoordOrder], 1);
}

// Yes keeps the values. Cancel makes Apply return false and leaves the order, the values and the
// modified flag untouched.
TEST_F(CoordinateOrder, YesKeepsTheValuesAndCancelChangesNothing) {
    AddCoordinates();
    ASSERT_TRUE(ChangeOrder({MsgResult::Yes}));
    EXPECT_EQ(Coordinates(1), (std::pair<std::string, std::string>{"5000.1", "2000.2"}));
    EXPECT_EQ(Doc(0).Header()->settings[kCoordOrder], 1);

    Doc(0).SetModifiedFlag(false);
    EXPECT_FALSE(ChangeOrder({MsgResult::Cancel}));
    EXPECT_EQ(Doc(0).Header()->settings[kCoordOrder], 1);
    EXPECT_EQ(Coordinates(1), (std::pair<std::string, std::string>{"5000.1", "2000.2"}));
    EXPECT_FALSE(Doc(0).IsModified());
}

// A file with neither coordinates nor standard errors changes its order without any question.
TEST_F(CoordinateOrder, AFileWithoutCoordinatesIsNotAsked) {
    AddRecord(*a_, cmd::kAddElevation);
    ASSERT_TRUE(ChangeOrder({}));
    EXPECT_TRUE(ui_.messages.empty());
    EXPECT_EQ(Doc(0).Header()->settings[kCoordOrder], 1);
}

// The File Settings command on B opens the dialog once, starting on B, and Apply writes B's job.
TEST_F(RawSettings, TheSettingsCommandRunsTheDialogOnItsOwnFile) {
    ui_.dialogScripts.push_back([](DialogModel& m) {
        auto& d = dynamic_cast<RawFileSettingsDialog&>(m);
        EXPECT_EQ(d.EntryTitle(d.Selected()), "B.vkr");
        d.SetText(RawText::Job, "VIA MENU");
        return d.Apply() ? DialogResult::Ok : DialogResult::Cancel;
    });
    ASSERT_TRUE(b_->OnCommand(cmd::kFileSettings));
    EXPECT_EQ(ui_.dialogsRun, std::vector<std::string>{RawFileSettingsDialog::kName});
    EXPECT_EQ(Doc(1).Header()->Str(RawField::Job), "VIA MENU");
}

// The table maps code 12 to "IRON PIN". Applying with Translate loads it into A only, and the new
// row's column 10 shows the translation.
TEST_F(RawSettings, ChangingTheTableOrTheFilterLoadsTheTableAndTheViewTranslates) {
    test::TempDir dir;
    AddRecord(*a_, cmd::kAddElevation, {{RawField::Text, "12"}});
    const int row = Doc(0).RecordCount() - 1;
    RawFileSettingsDialog d = Dialog("A.vkr");
    ASSERT_TRUE(d.SetText(RawText::DescTable, dir.Write("codes.tba", "12 IRON PIN\n")));
    d.SetSwitch(RawSwitch::Translate, true);
    ASSERT_TRUE(d.Apply());
    EXPECT_EQ(Doc(0).descTable.size(), 1u);
    EXPECT_EQ(a_->Grid().GetCellText(row, 10), "IRON PIN");
    EXPECT_TRUE(Doc(1).descTable.empty());
}

// ChooseDescTable takes the next queued file name; with the queue empty it reports a cancel and
// keeps the text.
TEST_F(RawSettings, DescTblPicksTheTableFileAndOtherOptionsOpensOnTheSelectedFile) {
    RawFileSettingsDialog d = Dialog("B.vkr");
    ui_.fileNames.push_back("/survey/ROADS.tbl");
    EXPECT_TRUE(d.ChooseDescTable());
    EXPECT_EQ(d.Text(RawText::DescTable), "/survey/ROADS.tbl");
    EXPECT_FALSE(d.ChooseDescTable());  // cancelled
    EXPECT_EQ(d.Text(RawText::DescTable), "/survey/ROADS.tbl");

    ui_.dialogScripts.push_back([](DialogModel& m) {
        auto& o = dynamic_cast<OtherEditOptionsDialog&>(m);
        EXPECT_EQ(o.EntryTitle(o.Selected()), "B.vkr");
        o.SetValue(NewRecordDefault::Foresight, false);
        return o.Apply() ? DialogResult::Ok : DialogResult::Cancel;
    });
    // Other Options opens on the selected file, B, so its Apply clears only B's foresight default.
    d.OtherOptions();
    EXPECT_FALSE(Doc(1).defForesight);
    EXPECT_TRUE(Doc(0).defForesight);
    EXPECT_TRUE(app_.defaults.defForesight);
}

}  // namespace
}  // namespace vk
