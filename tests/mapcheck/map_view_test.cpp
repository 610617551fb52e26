// The map check view driven as a user would: captions, typing through the filters, the curve
// marker re-typing a row, the degree display, Add and Insert, the end of the grid, commands.

#include "mapcheck/map_view.h"

#include <gtest/gtest.h>

#include "editing/command_ids.h"
#include "map_view_fixture.h"
#include "mapcheck/map_doc.h"
#include "settings/map_file_settings_dialog.h"
#include "settings/record_color_dialog.h"

namespace vk::test {
namespace {

TEST_F(MapViewTest, TheGridHasEightCaptionedColumnsAndGreysCodeAndDescriptionWhenOff) {
    NewFile();
    ASSERT_EQ(Grid().GetColumnCount(), 9);
    const char* captions[] = {"Set", "Bearing", "Distance", "Radius", "Arc Length", "Chord", "Central Ang",
                              "Code", "Description"};
    for (int col = 0; col <= 8; ++col) EXPECT_EQ(Shown(0, col), captions[col]);
    EXPECT_FALSE(Grid().DrawCell(0, 7).textColour == 0x808080);

    View().ToggleCodeColumn();
    EXPECT_EQ(Grid().DrawCell(0, 7).textColour, 0x808080u);
    EXPECT_GT(Grid().GetColumnWidth(7), 0);
    EXPECT_FALSE(doc_.editCode);

    OpenMap({MapDataLine("45.0000", "10.0")}, 63 & ~2);
    EXPECT_EQ(Shown(0, 1), "Azimuth");
}

TEST_F(MapViewTest, RInTheDistanceMakesANonTangentCurveAndClearingItATangentOne) {
    NewFile();
    Command(cmd::kAddMapRecord);
    ASSERT_EQ(Rows(), 1);
    EXPECT_EQ(Rec(1).type, MapType::kTangentCurve);
    EXPECT_EQ(Grid().GetCurrentCell(), (CellPos{1, 1}));

    EXPECT_EQ(Enter(1, 2, "r"), "R");
    EXPECT_EQ(Rec(1).type, MapType::kNonTangentCurve);
    EXPECT_EQ(Grid().DrawCell(1, 4).textColour, app_.defaults.colours[kColourMapNTC]);
    EXPECT_EQ(Enter(1, 2, "c"), "C");

    Go(1, 2);
    Command(cmd::kClear);
    EXPECT_EQ(Rec(1).distance, "");
    EXPECT_EQ(Rec(1).type, MapType::kTangentCurve);
    EXPECT_EQ(Grid().DrawCell(1, 4).textColour, app_.defaults.colours[kColourMapTC]);

    EXPECT_EQ(Enter(1, 2, "12.5"), "12.50000");
    EXPECT_EQ(Rec(1).type, MapType::kLine);
    EXPECT_EQ(Grid().DrawCell(1, 4).textColour, app_.defaults.colours[kColourMapSL]);

    // Undo takes the row back to what it was, type and colour included.
    Command(cmd::kUndo);
    EXPECT_EQ(Rec(1).type, MapType::kTangentCurve);
}

TEST_F(MapViewTest, KeyFiltersFollowTheColumnAndTheFileOptions) {
    NewFile();
    Command(cmd::kAddMapRecord);
    struct Case {
        int col;
        const char* typed;
        const char* held;  // what the editor holds after the keys that were accepted
    } cases[] = {
        {2, "12r", "12"},              // a marker only replaces the whole text
        {2, "R5", "R5"},               // after a marker the number filter decides; the check keeps "R"
        {2, "-3", "3"},                // distances have no sign
        {3, "-30.5", "-30.5"},         // a radius may be negative: the curve turns left
        {4, "-30.5", "30.5"},
        {1, "545.3020", "45.3020"},    // bearings start with their quadrant digit
        {1, "145.302011", "145.30201"},
        {6, "-123.45678", "-123.4567"},  // fewer than ten characters
        {6, "1234", "123"},
        {7, "ABCDE", "ABCD"},
    };
    for (const Case& c : cases) {
        Go(1, c.col);
        EXPECT_EQ(Type(c.typed), c.held) << c.col << " " << c.typed;
        End('\x1b');
    }
}

TEST_F(MapViewTest, CommittedValuesAreCheckedAndInvalidOnesMarked) {
    NewFile();
    Command(cmd::kAddMapRecord);
    struct Case {
        int col;
        const char* typed;
        const char* stored;
    } cases[] = {
        {1, "145.3", "145.30000"}, {1, "191", "*191*"},      {1, "145.61", "*145.61*"},
        {2, "100", "100.00000"},   {2, "0.000", ""},         {2, "100*", "328.08333"},
        {3, "-50", "-50.00000"},   {6, "45.3015", "45.30150"}, {6, "361", "*361*"},
        {7, "pt", "pt"},
    };
    for (const Case& c : cases) EXPECT_EQ(Enter(1, c.col, c.typed), c.stored) << c.col << " " << c.typed;
    EXPECT_GT(ui_.beeps, 0);
}

TEST_F(MapViewTest, BearingsAndCentralAnglesShowInDegreesMinutesAndSeconds) {
    OpenMap({MapDataLine("245.3020", "100.0"), MapDataLine("", "", "50.0", "", "", "12.05"),
             MapDataLine("44.30152", "R", "20.0", "", "", "-3.0")});
    EXPECT_EQ(Shown(1, 1), "S 45\xB0" "30'20\"E");
    EXPECT_EQ(Shown(2, 6), "12\xB0" "05'00\"");
    EXPECT_EQ(Shown(3, 1), "N 4\xB0" "30'15.2\"W");
    EXPECT_EQ(Shown(3, 6), "-3\xB0" "00'00\"");
    EXPECT_EQ(Shown(1, 2), "100.0");

    // An edit begun without typing starts from the stored text; leaving it changes nothing.
    Go(1, 1);
    ASSERT_TRUE(Grid().BeginEdit());
    EXPECT_EQ(host_.editorText, "245.3020");
    End('\r');
    EXPECT_EQ(Rec(1).bearing, "245.3020");
    EXPECT_FALSE(doc_.IsModified());

    // Grads and azimuths are shown as stored.
    OpenMap({MapDataLine("245.3020", "100.0", "", "", "", "12.05")}, 63 & ~1);
    EXPECT_EQ(Shown(1, 1), "S 45.3020E");
    EXPECT_EQ(Shown(1, 6), "12.05");
    OpenMap({MapDataLine("245.3020", "100.0")}, 63 & ~2);
    EXPECT_EQ(Shown(1, 1), "245.3020");
}

TEST_F(MapViewTest, AddAndInsertMakeTangentCurvesWithThePreviousCodeAndDescription) {
    NewFile();
    Command(cmd::kInsertMapRecord);  // on an empty file Insert adds
    ASSERT_EQ(Rows(), 1);
    EXPECT_EQ(Rec(1).code, "");
    Enter(1, 7, "IP");
    Enter(1, 8, "IRON PIN");
    Command(cmd::kAddMapRecord);
    EXPECT_EQ(Rec(2).type, MapType::kTangentCurve);
    EXPECT_EQ(Rec(2).code, "IP");
    EXPECT_EQ(Rec(2).description, "IRON PIN");
    Select(2, 0, 2, 8);
    Command(cmd::kInsertMapRecord);
    ASSERT_EQ(Rows(), 3);
    EXPECT_EQ(Grid().GetCurrentCell(), (CellPos{2, 1}));
    Command(cmd::kUndo);
    EXPECT_EQ(Rows(), 2);
}

TEST_F(MapViewTest, EnterOnABlankLastRowRemovesItAsAnUndoableStep) {
    NewFile();
    Command(cmd::kAddMapRecord);
    Enter(1, 1, "145");
    Command(cmd::kAddMapRecord);
    ASSERT_EQ(Rows(), 2);
    ASSERT_EQ(Grid().GetCurrentCell(), (CellPos{2, 1}));
    Grid().OnKeyDown(GridKey::Enter, {});
    EXPECT_EQ(Rows(), 1);
    Command(cmd::kUndo);
    EXPECT_EQ(Rows(), 2);
    // A row with anything in it stays.
    Go(1, 1);
    Grid().OnKeyDown(GridKey::Down, {});
    EXPECT_EQ(Rows(), 2);
}

TEST_F(MapViewTest, WholeRowsDeleteAcrossTheEightColumns) {
    OpenMap({MapDataLine("1.0", "1.0"), MapDataLine("2.0", "2.0"), MapDataLine("3.0", "3.0")});
    Select(2, 1, 3, 8);
    Command(cmd::kDelete);
    ASSERT_EQ(Rows(), 1);
    EXPECT_EQ(Rec(1).bearing, "1.0");
    Select(1, 1, 1, 7);
    Command(cmd::kDelete);  // not whole rows: the cells are cleared
    EXPECT_EQ(Rows(), 1);
    EXPECT_EQ(Rec(1).bearing, "");
}

TEST_F(MapViewTest, CommandsOfTheMapViewAndTheFocusRule) {
    NewFile();
    const ToolbarRequest bars = View().OnSetFocus();
    EXPECT_TRUE(bars.mapCheck);
    EXPECT_FALSE(bars.rawAdd || bars.rawInsert || bars.crossSection || bars.templates);

    CommandState state;
    ASSERT_TRUE(View().OnUpdateCommand(cmd::kValidateMapRecords, state));
    EXPECT_TRUE(state.checked);
    Command(cmd::kValidateMapRecords);
    EXPECT_FALSE(doc_.validateRecords);
    Command(cmd::kMapToolbar);
    EXPECT_FALSE(app_.defaults.tbMap);
    EXPECT_FALSE(View().OnSetFocus().mapCheck);

    // The settings command opens the map check file settings; the colours are every view's.
    Command(cmd::kFileSettings);
    Command(cmd::kRecordColor);
    EXPECT_EQ(ui_.dialogsRun, (std::vector<std::string>{MapFileSettingsDialog::kName, RecordColorDialog::kName}));

    // The raw data view's record commands do nothing here.
    EXPECT_FALSE(View().OnCommand(cmd::kAddInstrumentPoint));
    EXPECT_FALSE(View().OnCommand(cmd::kValidateRawRecords));
    EXPECT_FALSE(View().OnCommand(cmd::kChangePointId));
    EXPECT_FALSE(View().OnCommand(cmd::kChangeHeight));
    EXPECT_EQ(Rows(), 0);
}

TEST_F(MapViewTest, SavingWithoutTheCheckWritesInvalidRowsAsTheyAre) {
    NewFile();
    Command(cmd::kAddMapRecord);  // a tangent curve without its values: invalid
    Command(cmd::kValidateMapRecords);
    doc_.MapHeader()->job = "J";
    const std::string path = dir_.File("lot.vkm");
    ASSERT_TRUE(doc_.OnSaveDocument(path));
    EXPECT_TRUE(ui_.dialogsRun.empty());
    EXPECT_EQ(TempDir::Read(path).size(), 500u + 86 + 84);
}

}  // namespace
}  // namespace vk::test
