// The Map Check File Settings dialog over map check files seen through MapSettingsDocument.

#include "settings/map_file_settings_dialog.h"

#include <gtest/gtest.h>

#include "editing/command_ids.h"
#include "editing/raw_grid.h"
#include "editing/raw_view.h"
#include "grid/grid_fixture.h"
#include "mapcheck/map_doc.h"
#include "platform/app_state.h"
#include "platform/clock.h"
#include "platform/scripted_ui.h"

namespace vk {
namespace {

using G = MapSettingsValues;

// Keeps the settings it is given and counts an apply only when they differ from the stored ones,
// so applied shows whether the dialog actually wrote to this document.
class FakeMapDocument : public MapSettingsDocument {
public:
    FakeMapDocument(std::string title, int longest) : title_(std::move(title)), longest_(longest) {
        settings.job = "MAPJOB";
        settings.version = "VER 1.0";
        settings.descLen = 30;
        settings.options = 0b000010;  // grads, bearings, south, metres, international, arc
    }
    std::string Title() const override { return title_; }
    MapFileSettings Settings() const override { return settings; }
    int LongestDescription() const override { return longest_; }
    void ApplySettings(const MapFileSettings& s) override {
        if (s == settings) return;
        settings = s;
        ++applied;
    }

    MapFileSettings settings;
    int applied = 0;

private:
    std::string title_;
    int longest_;
};

class MapSettings : public ::testing::Test {
protected:
    // LOT1's longest description is 25 and LOT2 has none; the fixed clock makes today's date
    // predictable.
    MapSettings() : clock_("07/08/26"), a_("LOT1.vkm", 25), b_("LOT2.vkm", 0) {}
    MapFileSettingsDialog Dialog(const std::string& start) {
        // Entry 0 holds the map defaults, followed by a_ and b_ in that order; start picks the
        // entry that is selected first.
        return MapFileSettingsDialog(app_, ui_, clock_, {&a_, &b_}, start);
    }
    AppState app_;
    ScriptedUi ui_;
    FixedClock clock_;
    FakeMapDocument a_, b_;
};

// A title matching no document selects entry 0, which shows the app defaults rather than either
// file.
TEST_F(MapSettings, TheDefaultEntryShowsTheMapDefaults) {
    MapFileSettingsDialog d = Dialog("nothing open");
    ASSERT_EQ(d.EntryCount(), 3);
    EXPECT_EQ(d.Selected(), 0);
    EXPECT_EQ(d.Text(MapText::Job), "Job");
    EXPECT_EQ(d.Text(MapText::Operator), "Operator");
    EXPECT_EQ(d.Version(), "VER 1.0");
    // The length of 20 comes from the defaults, not from the files' 30.
    EXPECT_EQ(d.DescLength(), 20);
    for (int bit = 0; bit < kMapOptionCount; ++bit) EXPECT_EQ(d.Option(static_cast<MapOption>(bit)), 1);
    EXPECT_STREQ(d.OptionCaption(MapOption::CurveDef), "&Chord");
    EXPECT_STREQ(d.OptionCaption(MapOption::AngleUnit), "De&gree");
}

// The three toggles take LOT1's mask from 0b000010 to 0b100000.
TEST_F(MapSettings, OptionsToggleTheirBitsAndTheDependentOnesWaitForTheirCause) {
    MapFileSettingsDialog d = Dialog("LOT1.vkm");
    EXPECT_EQ(d.Selected(), 1);
    EXPECT_STREQ(d.OptionCaption(MapOption::Direction), "Be&aring");
    EXPECT_STREQ(d.OptionCaption(MapOption::CurveDef), "Ar&c");
    // An option whose cause is not in effect is disabled: the azimuth origin under bearings and
    // the foot definition under metres. Toggling Direction enables AzimDirection.
    EXPECT_FALSE(d.OptionEnabled(MapOption::AzimDirection));  // bearings
    EXPECT_FALSE(d.OptionEnabled(MapOption::FootDef));        // metres
    d.ToggleOption(MapOption::FootDef);
    EXPECT_EQ(d.Option(MapOption::FootDef), 0);
    d.ToggleOption(MapOption::Direction);
    d.ToggleOption(MapOption::CurveDef);
    EXPECT_TRUE(d.OptionEnabled(MapOption::AzimDirection));
    // Only LOT1's document records an apply; LOT2 stays at 0 because its settings are equal.
    ASSERT_TRUE(d.Apply());
    EXPECT_EQ(a_.settings.options, 0b100000);
    EXPECT_EQ(a_.applied, 1);
    EXPECT_EQ(b_.applied, 0);
}

// The default length of 12 is raised to LOT1's longest description, 25. On LOT2, which has no
// descriptions, the 12 is taken as it is.
TEST_F(MapSettings, FileInformationSetDefaultsTakesTheLengthButNeverBelowTheLongestDescription) {
    app_.defaults.mapDescLen = 12;
    app_.defaults.mapJob = "DEF";
    MapFileSettingsDialog d = Dialog("LOT1.vkm");
    d.SetDefaults(G::kFileInfo);
    EXPECT_EQ(d.Text(MapText::Job), "DEF");
    EXPECT_EQ(d.Text(MapText::Date), "07/08/26");
    EXPECT_EQ(d.DescLength(), 25);
    d.Select(2);
    d.SetDefaults(G::kFileInfo);
    EXPECT_EQ(d.DescLength(), 12);
    // 101 is refused on LOT2, and on LOT1 24 is refused because it is below that file's longest
    // description of 25.
    EXPECT_FALSE(d.SetDescLengthText("101"));
    d.Select(1);
    EXPECT_FALSE(d.SetDescLengthText("24"));
    EXPECT_TRUE(d.SetDescLengthText("25"));
}

// The Today switch set on entry 0 is saved together with LOT2's file information. The date typed
// on entry 0 does not reach the defaults, because the saved date comes from LOT2, where it is
// empty.
TEST_F(MapSettings, SaveAsDefaultOfTheFileInformationAlsoStoresToday) {
    MapFileSettingsDialog d = Dialog("LOT1.vkm");
    d.Select(0);
    d.SetToday(false);
    EXPECT_TRUE(d.DateEnabled());
    ASSERT_TRUE(d.SetText(MapText::Date, "01/01/26"));
    d.Select(2);
    d.SetText(MapText::Note, "BOUNDARY");
    d.SaveAsDefault(G::kFileInfo);
    EXPECT_FALSE(app_.defaults.dateToday);
    EXPECT_EQ(app_.defaults.mapNote, "BOUNDARY");
    EXPECT_EQ(app_.defaults.mapJob, "MAPJOB");
    EXPECT_EQ(app_.defaults.mapDate, "");  // the file's date
    EXPECT_EQ(app_.defaults.mapDescLen, 30);
}

// Apply on entry 0 writes only the map defaults: no document counts an apply.
TEST_F(MapSettings, OkStoresEntryZeroInTheMapDefaults) {
    MapFileSettingsDialog d = Dialog("LOT2.vkm");
    d.Select(0);
    d.SetSwitch(MapSwitch::CodeOff, true);
    d.SetSwitch(MapSwitch::Translate, true);
    d.ToggleOption(MapOption::DistUnit);
    ASSERT_TRUE(d.Apply());
    EXPECT_FALSE(app_.defaults.mapEditCode);
    EXPECT_TRUE(app_.defaults.mapDescFilter);
    // Toggling DistUnit on the all-set mask 63 clears the bit of value 8, giving 55.
    EXPECT_EQ(app_.defaults.mapOptions, 63 & ~8);
    EXPECT_EQ(a_.applied + b_.applied, 0);
}

// A view of a map check document as far as the settings command needs it: the map check
// view keeps the description length in the map header.
class MapViewStandIn : public CRawView {
public:
    // Keeps the CMapDoc so the description length can be read from and written to its map header.
    MapViewStandIn(CMapDoc& doc, Ui& ui) : CRawView(doc, ui), map_(doc) {}
    int GetFileKind() const override { return 1; }
    int GetDescLength() const override { return map_.MapHeader()->descLength; }
    // Marks the document modified and relays the columns, so the grid follows the new length at
    // once.
    void SetDescLength(int length) override {
        map_.MapHeader()->descLength = length;
        map_.SetModifiedFlag();
        RelayColumns();
    }
    // The dialog's result is discarded; the effects appear in the document.
    void EditFileSettings() override { (void)EditMapFileSettings(*this); }

private:
    CMapDoc& map_;
};

// The new document holds one line record with a 30-character description, which makes 30 the
// minimum length. The dialog has two entries: the defaults and this document.
TEST_F(MapSettings, TheMapViewsSettingsCommandEditsItsMapCheckDocument) {
    CMapDoc doc(ui_, app_, clock_);
    ASSERT_TRUE(doc.OnNewDocument());
    doc.SetTitle("LOT7.vkm");
    doc.AppendNewRecord(MapType::kLine);
    doc.MapRecord(1)->description = std::string(30, 'd');
    // The flag is cleared so that IsModified afterwards proves the dialog wrote to the file.
    doc.SetModifiedFlag(false);
    test::FakeGridHost host;
    MapViewStandIn view(doc, ui_);
    view.Grid().Create(host, &view, 1);

    // The script answers the dialog in the user's place when the command opens it, returning Ok
    // only when Apply succeeds.
    ui_.dialogScripts.push_back([](DialogModel& m) {
        auto& d = dynamic_cast<MapFileSettingsDialog&>(m);
        EXPECT_EQ(d.EntryCount(), 2);
        EXPECT_EQ(d.EntryTitle(d.Selected()), "LOT7.vkm");
        EXPECT_EQ(d.MinDescLength(), 30);
        EXPECT_FALSE(d.SetDescLengthText("29"));
        EXPECT_TRUE(d.SetDescLengthText("40"));
        d.ToggleOption(MapOption::DistUnit);
        d.SetText(MapText::Job, "LOT 7");
        d.SetSwitch(MapSwitch::DescriptionOff, true);
        return d.Apply() ? DialogResult::Ok : DialogResult::Cancel;
    });
    ASSERT_TRUE(view.OnCommand(cmd::kFileSettings));
    const MapCheckRecord& h = *doc.MapHeader();
    EXPECT_EQ(h.job, "LOT 7");
    EXPECT_EQ(h.descLength, 40);
    EXPECT_EQ(h.options.Mask(), 63 & ~8);
    EXPECT_FALSE(doc.editDesc);
    EXPECT_TRUE(doc.IsModified());
    // DescriptionOff hides column 10.
    EXPECT_EQ(view.Grid().GetColumnWidth(10), 0);
    // The length change is an undo step, so undo brings back the new document's 20.
    view.UndoCommand();
    EXPECT_EQ(h.descLength, 20);
}

}  // namespace
}  // namespace vk
