// Editing sessions in the raw data view: adding and inserting every record type with its
// defaults, typing into cells, deleting and clearing, and finishing the last row.

#include <gtest/gtest.h>

#include "editing/raw_view_fixture.h"

namespace vk {
namespace {

using test::RawViewTest;
using F = RawField;

struct AddCase {
    int addId;
    int insertId;
    int type;  // in the horizontal/vertical distance form
    int firstColumn;
    const char* caption1;
};

constexpr AddCase kAddCases[] = {
    {cmd::kAddInstrumentPoint, cmd::kInsertInstrumentPoint, RawType::kInstrumentPoint, 1, "Inst.Point"},
    {cmd::kAddForesight, cmd::kInsertForesight, RawType::kForesight, 4, "Inst.Point"},
    {cmd::kAddForesightTie, cmd::kInsertForesightTie, RawType::kForesightTie, 1, "Tie Point"},
    {cmd::kAddReferenceBearing, cmd::kInsertReferenceBearing, RawType::kReferenceBearing, 1, "From Point"},
    {cmd::kAddCoordinateValue, cmd::kInsertCoordinateValue, RawType::kCoordinateValue, 1, "Point"},
    {cmd::kAddStandardError, cmd::kInsertStandardError, RawType::kStandardError, 1, "Northing"},
    {cmd::kAddElevation, cmd::kInsertElevation, RawType::kElevation, 1, "Point"},
    {cmd::kAddScale, cmd::kInsertScale, RawType::kScale, 1, "Scale"},
    {cmd::kAddLoopTraverse, cmd::kInsertLoopTraverse, RawType::kLoopTraverse, 1, "Comment"},
    {cmd::kAddClosedTraverse, cmd::kInsertClosedTraverse, RawType::kClosedTraverse, 1, "Comment"},
    {cmd::kAddOpenTraverse, cmd::kInsertOpenTraverse, RawType::kOpenTraverse, 1, "Comment"},
    {cmd::kAddEndOfTraverse, cmd::kInsertEndOfTraverse, RawType::kEndOfTraverse, 1, "Comment"},
    {cmd::kAddComment, cmd::kInsertComment, RawType::kComment, 1, "Comment"},
};

// The first loop adds at the end with the distance component at 0, so Rows() is always the new
// record, and each record type is checked with its cursor column and the caption in row 0, column
// 1.
TEST_F(RawViewTest, EveryTypeIsAddedAndInsertedWithItsRowCaptionsAndCursor) {
    NewFile();
    doc_.distComponent = 0;
    for (const AddCase& c : kAddCases) {
        Command(c.addId);
        const int row = Rows();
        EXPECT_EQ(Rec(row).type, c.type) << c.addId;
        EXPECT_EQ(Grid().GetCurrentCell(), (CellPos{row, c.firstColumn})) << c.addId;
        EXPECT_EQ(Grid().GetCellText(0, 1), c.caption1) << c.addId;
    }
    // Insert puts the record before the top selected row and makes it current.
    for (const AddCase& c : kAddCases) {
        // The first loop left 13 rows, so row 3 exists; every insert lands at row 3 and pushes the
        // one inserted before it down.
        Select(3, 2, 5, 4);
        const int before = Rows();
        Command(c.insertId);
        EXPECT_EQ(Rows(), before + 1);
        EXPECT_EQ(Rec(3).type, c.type) << c.insertId;
        EXPECT_EQ(Grid().GetCurrentCell().row, 3);
    }
    // The slope form is chosen by the document's distance component.
    doc_.distComponent = 1;
    // With the distance component at 1 the Foresight becomes row Rows()-1 and the Instrument Point
    // the last row.
    Command(cmd::kAddForesight);
    Command(cmd::kAddInstrumentPoint);
    EXPECT_EQ(Rec(Rows() - 1).type, RawType::kForesightSlope);
    EXPECT_EQ(Rec(Rows()).type, RawType::kInstrumentPointSlope);
}

// An empty file has no row to insert before, so Insert appends and leaves exactly one row.
TEST_F(RawViewTest, InsertOnAnEmptyFileAddsAndWithoutSelectionGoesBeforeRowOne) {
    NewFile();
    Command(cmd::kInsertComment);
    ASSERT_EQ(Rows(), 1);
    Command(cmd::kAddScale);
    // With the selection empty, Insert uses row 1: the Elevation becomes row 1, the Comment row 2
    // and the Scale row 3.
    Grid().SetSelection(CellRange{}, false);
    Command(cmd::kInsertElevation);
    EXPECT_EQ(Rec(1).type, RawType::kElevation);
    EXPECT_EQ(Rec(2).type, RawType::kComment);
}

// Enter returns the stored text of the cell; column 1 of an Instrument Point and column 8 of a
// Foresight are the identifiers reused as defaults below.
TEST_F(RawViewTest, NewRecordsTakeTheDefaultsTheSwitchesAllow) {
    NewFile();
    doc_.distComponent = 0;
    Command(cmd::kAddInstrumentPoint);
    EXPECT_EQ(Enter(1, 1, "101"), "101");
    Command(cmd::kAddForesight);
    EXPECT_EQ(Enter(2, 8, "A9"), "A9");
    Command(cmd::kAddForesight);
    // The next Foresight after A9 gets B0.
    EXPECT_EQ(Rec(3).Str(F::Foresight), "B0");
    Command(cmd::kAddInstrumentPoint);
    // The new Instrument Point takes the earlier one's 101 as its Backsight and a zero angle.
    EXPECT_EQ(Rec(4).Str(F::Backsight), "101");
    EXPECT_EQ(Rec(4).Str(F::Angle), "0.00000");

    // With all three default switches off, the same two adds leave those fields empty.
    doc_.defForesight = doc_.defBacksight = doc_.defHorzAngle = false;
    Command(cmd::kAddForesight);
    EXPECT_EQ(Rec(5).Str(F::Foresight), "");
    Command(cmd::kAddInstrumentPoint);
    EXPECT_EQ(Rec(6).Str(F::Backsight), "");
    EXPECT_EQ(Rec(6).Str(F::Angle), "");

    // With heights off a new Foresight starts in the angle column.
    doc_.editElev = false;
    Command(cmd::kAddForesight);
    // Without heights the first edit column is 5 instead of the 4 from the add table.
    EXPECT_EQ(Grid().GetCurrentCell().col, 5);
}

// keys is typed into column col of a freshly added record, stored is the text the cell must end up
// with, and beep says whether exactly one beep sounds.
struct TypingCase {
    int addId;
    int col;
    std::string keys;
    std::string stored;
    bool beep;
};

TEST_F(RawViewTest, TypedValuesAreFilteredThenCheckedIntoTheirNormalForm) {
    // A metre file, degrees, bearings, international foot.
    OpenBytes(std::string(190, ' ') + "020 109 VER 1.0    0000000000" + "11000000" + std::string(271, ' ') +
              "\r\n");
    doc_.distComponent = 0;
    const TypingCase cases[] = {
        {cmd::kAddForesight, 5, "45.301512", "45.30151", false},   // a sixth decimal is refused
        {cmd::kAddForesight, 5, "1234", "123.00000", false},        // so is a fourth digit before the point
        {cmd::kAddForesight, 5, "-12.3", "-12.30000", false},
        {cmd::kAddForesight, 5, "45.6", "*45.6*", true},            // minutes above 59
        {cmd::kAddForesight, 6, "0.000", "", false},
        {cmd::kAddForesight, 6, "100*", "30.48000", false},         // feet typed into a metre file
        {cmd::kAddForesight, 6, "-5", "5.00000", false},            // no sign in a distance
        {cmd::kAddForesight, 6, "123.456789", "123.45678", false},  // a tenth key is refused
        {cmd::kAddForesight, 8, "ab-1/c", "AB1C", false},
        {cmd::kAddForesight, 9, "CODES", "CODE", false},
        {cmd::kAddForesight, 10, std::string(30, 'd'), std::string(20, 'd'), false},
        {cmd::kAddElevation, 2, "-3.25", "-3.25000", false},
        {cmd::kAddCoordinateValue, 2, "5000.1", "5000.1", false},  // coordinates keep their decimals
        {cmd::kAddReferenceBearing, 3, "5", "", false},             // no quadrant 5
        {cmd::kAddReferenceBearing, 3, "291", "*291*", true},       // more than a right angle
        {cmd::kAddReferenceBearing, 3, "145.3015", "145.30150", false},
        {cmd::kAddStandardError, 1, "0", "0.00000", false},
        {cmd::kAddStandardError, 1, "*", "*", false},
        {cmd::kAddStandardError, 5, "2.5", "2.5", false},
        {cmd::kAddComment, 1, "  spaced  ", "  spaced  ", false},
        {cmd::kAddForesightTie, 1, "x", "", false},                 // nothing is typed here
    };
    // Each case adds its own record, so typing always goes into the new last row, and the beep
    // count is reset so it only counts that case.
    for (const TypingCase& c : cases) {
        Command(c.addId);
        const int row = Rows();
        ui_.beeps = 0;
        EXPECT_EQ(Enter(row, c.col, c.keys), c.stored) << c.keys;
        EXPECT_EQ(ui_.beeps, c.beep ? 1 : 0) << c.keys;
    }
}

TEST_F(RawViewTest, AnglesInGradsAndMarkedIdentifiersReachTheRecordCheck) {
    NewFile();
    doc_.Header()->settings[kAngleUnit] = 0;
    doc_.distComponent = 0;
    Command(cmd::kAddInstrumentPoint);
    // 399.5 is stored in normal form in column 5 once the angle unit is set to 0.
    EXPECT_EQ(Enter(1, 5, "399.5"), "399.50000");
    // A value that reaches the cell some other way than by typing gets the same check.
    View().RecordStep(std::make_unique<CellChangeStep>(View(), std::vector<CellItem>{{1, 1, "A B"}}), true);
    EXPECT_EQ(View().GetFieldText(1, 1), "*A B*");
    EXPECT_EQ(ui_.beeps, 1);
    // IsValid(true) on a copy of row 1 returns 1 while the identifier is held between asterisks.
    CRawRecord probe(Rec(1));
    EXPECT_EQ(probe.IsValid(true), 1);
}

TEST_F(RawViewTest, ATranslatedDescriptionFillsAnEmptyCodeInTheSameStep) {
    NewFile();
    // The description 12_7 is translated code by code and joined with a space, and the empty code
    // column 9 takes the first code, 12.
    doc_.descTable = {{"12", "IRON PIN"}, {"7", "CURB"}};
    Command(cmd::kAddForesight);
    EXPECT_EQ(Enter(1, 10, "12_7"), "IRON PIN CURB");
    EXPECT_EQ(View().GetFieldText(1, 9), "12");
    Command(cmd::kAddForesight);
    Enter(2, 9, "PT");
    // 0 has no entry in the table, and the code PT typed before is not overwritten.
    EXPECT_EQ(Enter(2, 10, "0"), "00");
    EXPECT_EQ(View().GetFieldText(2, 9), "PT");  // a code already there stays
    // The three undos take back the second description, the PT code and the second add, in that
    // order.
    Command(cmd::kUndo);
    Command(cmd::kUndo);
    Command(cmd::kUndo);
    EXPECT_EQ(View().GetFieldText(1, 10), "IRON PIN CURB");
    // One more undo empties both the description and the code of row 1, so the translation and its
    // code were a single step; redo brings both back together.
    Command(cmd::kUndo);
    EXPECT_EQ(View().GetFieldText(1, 10), "");
    EXPECT_EQ(View().GetFieldText(1, 9), "");
    Command(cmd::kRedo);
    EXPECT_EQ(View().GetFieldText(1, 9), "12");
}

TEST_F(RawViewTest, WholeRowsAreDeletedButAPartialSelectionIsCleared) {
    NewFile();
    // Four Foresights with the identifiers P0 to P3 in column 8 of rows 1 to 4.
    for (int i = 0; i < 4; ++i) {
        Command(cmd::kAddForesight);
        Enter(i + 1, 8, "P" + std::to_string(i));
    }
    // Columns 1 to 9 are not a whole row, so Delete only clears rows 2 and 3 and the row count
    // stays 4.
    Select(2, 1, 3, 9);
    Command(cmd::kDelete);
    EXPECT_EQ(Rows(), 4);
    EXPECT_EQ(Rec(2).Str(F::Foresight), "");
    EXPECT_EQ(Rec(4).Str(F::Foresight), "P3");

    // Columns 0 to 10 make whole rows: rows 2 and 3 go and P3 moves up to row 2.
    Select(2, 0, 3, 10);
    Command(cmd::kDelete);
    ASSERT_EQ(Rows(), 2);
    EXPECT_EQ(Rec(2).Str(F::Foresight), "P3");
    // Undo gives the rows back as they were after the clear, so row 2 is still empty.
    Command(cmd::kUndo);
    EXPECT_EQ(Rows(), 4);
    EXPECT_EQ(Rec(2).Str(F::Foresight), "");
    Command(cmd::kRedo);
    EXPECT_EQ(Rows(), 2);

    Grid().SetSelection(CellRange{}, false);
    // With no selection there is nothing to delete, so the command is disabled.
    EXPECT_FALSE(Enabled(cmd::kDelete));
}

TEST_F(RawViewTest, ClearAndDeleteLeaveTieAndBadRecordTextsAlone) {
    OpenBytes(std::string(190, ' ') + "020 109 VER 1.0    0000000000" + "11010000" + std::string(271, ' ') +
              "\r\n6FT TIE9\r\n4 garbled line\r\n6 a comment\r\n");
    // Each command is undone before the next one, so Delete sees the same three records that Clear
    // saw; the partial selection makes Delete clear rather than remove rows.
    for (int id : {cmd::kClear, cmd::kDelete}) {
        Select(1, 1, 3, 9);
        Command(id);
        EXPECT_EQ(Rec(1).Str(F::Text), "TIE9") << id;
        EXPECT_EQ(Rec(2).Str(F::Text), "garbled line") << id;
        Command(cmd::kUndo);
    }
    // The comment beside them is typed into, so it is cleared.
    Select(1, 1, 3, 9);
    Command(cmd::kClear);
    EXPECT_EQ(Rec(3).Str(F::Text), "");
}

TEST_F(RawViewTest, TabStoresAndMovesRightEscDropsTheText) {
    NewFile();
    Command(cmd::kAddForesight);
    // Go, Type and End split up what Enter does, so the key that finishes the edit can be chosen.
    Go(1, 8);
    Type("77");
    End('\t');
    EXPECT_EQ(View().GetFieldText(1, 8), "77");
    EXPECT_EQ(Grid().GetCurrentCell().col, 9);
    // The add is one step and the stored foresight a second.
    EXPECT_EQ(View().History().Size(), 2u);  // the add and the stored foresight
    Type("XY");
    End('\x1b');
    EXPECT_EQ(View().GetFieldText(1, 9), "");
    EXPECT_EQ(View().History().Size(), 2u);  // a dropped edit is no step
}

// Instrument Point 100 is the earlier station whose identifier the converted row takes as its
// Backsight.
TEST_F(RawViewTest, LeavingAnUnfinishedLastObservationCompletesIt) {
    NewFile();
    doc_.distComponent = 0;
    Command(cmd::kAddInstrumentPoint);
    Enter(1, 1, "100");
    Command(cmd::kAddForesight);
    ASSERT_EQ(Grid().GetCurrentCell(), (CellPos{2, 4}));
    // Enter on an empty Foresight turns it into an Instrument Point...
    Grid().OnKeyDown(GridKey::Enter, {});
    EXPECT_EQ(Rec(2).type, RawType::kInstrumentPoint);
    EXPECT_EQ(Rec(2).Str(F::Backsight), "100");
    EXPECT_EQ(Grid().GetCurrentCell(), (CellPos{2, 1}));
    // ... and Down on an empty Instrument Point removes it.
    Grid().OnKeyDown(GridKey::Down, {});
    EXPECT_EQ(Rows(), 1);
    // The removal and the conversion are two separate steps: the first undo gives back row 2 as an
    // Instrument Point and the second turns it back into a Foresight.
    Command(cmd::kUndo);
    EXPECT_EQ(Rows(), 2);
    Command(cmd::kUndo);
    EXPECT_EQ(Rec(2).type, RawType::kForesight);

    // A complete last row is left as it is.
    Go(1, 1);
    Grid().OnKeyDown(GridKey::Down, {});
    EXPECT_EQ(Rows(), 2);
}

TEST_F(RawViewTest, TheFocusAsksForTheRawToolbarsAsTheUserLeftThem) {
    NewFile();
    // With tbRawInsert off, the focus asks for the add toolbar but not the insert toolbar, and for
    // none of the other three.
    app_.defaults.tbRawInsert = false;
    ToolbarRequest request = View().OnSetFocus();
    EXPECT_TRUE(request.rawAdd);
    EXPECT_FALSE(request.rawInsert);
    EXPECT_FALSE(request.mapCheck || request.crossSection || request.templates);
    // The command switches the insert toolbar on, so its update reports it as checked.
    Command(cmd::kInsertToolbar);
    CommandState state;
    ASSERT_TRUE(View().OnUpdateCommand(cmd::kInsertToolbar, state));
    EXPECT_TRUE(state.checked);
    Command(cmd::kValidateRawRecords);
    // The validate command leaves the document's validateRecords off.
    EXPECT_FALSE(doc_.validateRecords);
}

}  // namespace
}  // namespace vk
