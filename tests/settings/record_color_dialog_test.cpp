// Record colours: the kinds and defaults of the four file kinds, the colour picker, the Record
// Color dialog and the re-colouring of every open view.

#include "settings/record_color_dialog.h"

#include <gtest/gtest.h>

#include "settings/settings_fixture.h"

namespace vk {
namespace {

using test::SettingsTest;

// One row of the Record Color dialog: the file kind it belongs to, the label shown for it and the
// colour it starts with in kDefaultRecordColours.
struct KindRow {
    int kind;
    const char* label;
    uint32_t colour;
};

// The rows of each kind are kept together, in the dialog's order, and the kinds run from 0 to 3.
// The test below finds where one kind ends only by seeing the kind change, so a kind split into
// two runs would be counted twice.
constexpr KindRow kRows[] = {
    {0, "Instr.Point", 0x0000FF}, {0, "Foresight", 0x000000},   {0, "Ref.Bearing", 0xFF0000},
    {0, "Scale", 0x008080},       {0, "Coord.Value", 0xFF00FF}, {0, "Elevation", 0x808000},
    {0, "Loop Trav", 0x800080},   {0, "Closed Trav.", 0x800080}, {0, "Open Trav.", 0x800080},
    {0, "End of Trav.", 0x800000}, {0, "Std. Error", 0x000080}, {0, "Comment", 0x008000},
    {0, "Bad Record", 0x00FF00},  {0, "Foresight Tie", 0x000000}, {1, "Line", 0x808000},
    {1, "Tang Curve", 0x000000},  {1, "NTng Curve", 0xFF0000},  {2, "Station", 0x0000FF},
    {2, "Point", 0x000000},       {3, "Template", 0x0000FF},    {3, "Point", 0x000000},
};

// When a row of a new kind arrives, `row` still holds the number of rows seen for the kind before
// it. For example, "Line" is the first kind-1 row, so RowCountOf(0) must then be 14.
TEST(RecordColours, EveryKindListsItsRowsInOrderWithTheirDefaults) {
    RecordColours defaults = kDefaultRecordColours;
    ScriptedUi ui;
    // RowColourOf answers for any kind, so a dialog opened on kind 0 can still report the colours
    // of kinds 1 to 3.
    RecordColorDialog d(ui, defaults, 0);
    int row = 0;
    int kind = 0;
    for (const KindRow& r : kRows) {
        if (r.kind != kind) {
            EXPECT_EQ(RecordColorDialog::RowCountOf(kind), row) << kind;
            kind = r.kind;
            row = 0;
        }
        EXPECT_STREQ(RecordColorDialog::RowLabelOf(kind, row), r.label);
        EXPECT_EQ(d.RowColourOf(kind, row), r.colour) << r.label;
        ++row;
    }
    // The loop ends without a kind change, so the last kind (3, with two rows) is counted here.
    EXPECT_EQ(RecordColorDialog::RowCountOf(3), row);
}

// The picker gives focus to the button whose palette colour equals the current one: 0x808000 is
// button 5. A click only changes Picked, and Cancel returns the starting colour.
TEST(RecordColours, ThePickerFocusesTheCurrentColourAndKeepsItOnCancel) {
    EXPECT_EQ(ColorPickerDialog::ButtonName(0), "CLR");
    EXPECT_EQ(ColorPickerDialog::ButtonName(15), "CLR16");
    ColorPickerDialog inPalette("Elevation", 0x808000);
    EXPECT_EQ(inPalette.Caption(), "Color Elevation");
    EXPECT_EQ(inPalette.FocusedButton(), 5);
    inPalette.Click(12);
    EXPECT_EQ(inPalette.Picked(), 0x000000u);
    EXPECT_EQ(inPalette.Result(DialogResult::Cancel), 0x808000u);
    // A double click picks button 15 and also closes the picker with Ok.
    EXPECT_EQ(inPalette.DoubleClick(15), DialogResult::Ok);
    EXPECT_EQ(inPalette.Result(DialogResult::Ok), 0xFFFFFFu);

    // A colour set in the settings that the palette lacks is kept and no button has the focus.
    ColorPickerDialog outside("Scale", 0x123456);
    EXPECT_EQ(outside.FocusedButton(), -1);
    EXPECT_EQ(outside.Result(DialogResult::Ok), 0x123456u);
}

// Kind 1 has three rows. With true, the first row leaves to Set Default. With false, the selection
// moves 0 to 1 to 2, and from the last row it leaves to Ok.
TEST(RecordColours, TabWalksTheRowsAndLeavesToOkOrSetDefault) {
    ScriptedUi ui;
    RecordColorDialog d(ui, kDefaultRecordColours, 1);
    EXPECT_EQ(d.Kind(), 1);
    EXPECT_EQ(d.SelectedRow(), 0);
    EXPECT_EQ(d.Tab(true), RecordColorDialog::TabMove::ToSetDefault);
    EXPECT_EQ(d.Tab(false), RecordColorDialog::TabMove::Row);
    EXPECT_EQ(d.Tab(false), RecordColorDialog::TabMove::Row);
    EXPECT_EQ(d.SelectedRow(), 2);
    EXPECT_EQ(d.Tab(false), RecordColorDialog::TabMove::ToOk);
    d.SelectKind(0);
    EXPECT_EQ(d.SelectedRow(), 0);  // each kind keeps its own selection
}

// Only E and DR belong to kind 0, the visible kind, so they return to the defaults listed in
// kRows. MapSL is a kind-1 row and keeps its changed value.
TEST(RecordColours, SetDefaultRestoresTheVisibleKindOnly) {
    RecordColours colours = kDefaultRecordColours;
    colours[kColourE] = 0x0000FF;
    colours[kColourDR] = 0x00FFFF;
    colours[kColourMapSL] = 0x0000FF;
    ScriptedUi ui;
    RecordColorDialog d(ui, colours, 0);
    d.SetDefault();
    EXPECT_EQ(d.Colours()[kColourE], 0x808000u);
    EXPECT_EQ(d.Colours()[kColourDR], 0xFF0000u);
    EXPECT_EQ(d.Colours()[kColourMapSL], 0x0000FFu);
}

// A view of another file kind, as the map check view is.
class OtherKindView : public CRawView {
public:
    using CRawView::CRawView;
    // Kind 1 makes the Record Color command started from this view open on kind 1, which the
    // second script below checks.
    int GetFileKind() const override { return 1; }
    // The call is counted, and the base class still re-colours the view.
    void ApplyRecordColours() override {
        ++recoloured;
        CRawView::ApplyRecordColours();
    }
    int recoloured = 0;
};

TEST_F(SettingsTest, OkRecoloursEveryOpenViewAtOnce) {
    CRawView& a = NewFile("A.vkr");
    CRawView& b = NewFile("B.vkr");
    OtherKindView& map = NewFile<OtherKindView>("LOT.vkm");
    // The records appear on grid rows 1 and 2 of `a` and on row 1 of `b`, as the DrawCell checks
    // below read them.
    AddRecord(a, cmd::kAddElevation);
    AddRecord(a, cmd::kAddReferenceBearing);
    AddRecord(b, cmd::kAddElevation);

    // Pick red for "Elevation" (the sixth raw row) with the picker's first button.
    ui_.dialogScripts.push_back([this](DialogModel& m) {
        auto& d = dynamic_cast<RecordColorDialog&>(m);
        EXPECT_EQ(d.Kind(), 0);
        // The script goes to the front so that the picker opened inside PickColour takes it before
        // any script waiting behind it.
        ui_.dialogScripts.push_front([](DialogModel& p) {
            auto& picker = dynamic_cast<ColorPickerDialog&>(p);
            EXPECT_EQ(picker.Caption(), "Color Elevation");
            picker.Click(0);
            return DialogResult::Ok;
        });
        // PickColour(5) opens the picker for "Elevation", the sixth kind-0 row, and returns true
        // because the picker ended with Ok.
        EXPECT_TRUE(d.PickColour(5));
        return DialogResult::Ok;
    });
    // The count is taken just before the command, so only the re-colouring caused by this Ok is
    // compared.
    const int before = map.recoloured;
    ASSERT_TRUE(a.OnCommand(cmd::kRecordColor));
    // The picker ran inside the Record Color dialog, so its title is recorded second.
    EXPECT_EQ(ui_.dialogsRun, (std::vector<std::string>{"Record Color", "Color"}));
    EXPECT_EQ(app_.defaults.colours[kColourE], 0x0000FFu);
    EXPECT_EQ(map.recoloured, before + 1);
    // View `b` is re-coloured as well, although the command came from `a`.
    EXPECT_EQ(a.Grid().DrawCell(1, 1).textColour, 0x0000FFu);
    EXPECT_EQ(b.Grid().DrawCell(1, 1).textColour, 0x0000FFu);
    EXPECT_EQ(a.Grid().DrawCell(2, 1).textColour, 0xFF0000u);  // the bearing keeps its colour

    // Cancel changes nothing; the map view's command starts on its own kind.
    ui_.dialogScripts.push_back([](DialogModel& m) {
        auto& d = dynamic_cast<RecordColorDialog&>(m);
        EXPECT_EQ(d.Kind(), 1);
        d.SetDefault();
        d.SelectKind(0);
        d.SetDefault();
        return DialogResult::Cancel;
    });
    ASSERT_TRUE(map.OnCommand(cmd::kRecordColor));
    EXPECT_EQ(app_.defaults.colours[kColourE], 0x0000FFu);
}

}  // namespace
}  // namespace vk
