// The input fields of the Select Points dialog: IDs checked and looked up, numbers evaluated,
// the radius from two points, the checks before Add with their messages and focus, and where
// Enter moves the focus.

#include <gtest/gtest.h>

#include "coords/select_points_fixture.h"

namespace vk {
namespace {

using test::SelectPointsTest;
using C = SpControl;
using M = SelectMethod;

// A message of "" means the field is taken, and the loop then expects the focus to be None.
// Otherwise the focus must stay on the field. The pair filled and fill names a second field that
// an ID lookup writes, and it is checked only when filled is not None.
struct LeaveCase {
    M method;
    C field;
    const char* typed;
    const char* message;  // "" when taken
    const char* after;    // the field's text afterwards
    C filled = C::None;   // a field the lookup fills, and with what
    const char* fill = "";
};

// Lookups copy coordinates with ten decimals, and point 20 has no elevation, so LowElev is filled
// with "". The Radius field reads "a-b" as the distance between points a and b, then applies the
// rest as arithmetic. For example, "1-3*2" takes points 1 (1000,1000) and 3 (1020,1020), about
// 28.284 apart, times 2, giving 56.5685424949. In "2-1/4+1", the points are 10 apart, 10/4+1 gives
// 3.5. A centre ID may not hold "-", while a Block field keeps "10-20" as a range.
const LeaveCase kLeaveCases[] = {
    {M::Block, C::BlockStart, " 10 ", "", "10"},
    {M::Block, C::BlockStart, "10-20", "", "10-20"},
    {M::Block, C::BlockEnd, "10-2/0", "Entered Data is Not Valid!", "10-2/0"},
    {M::Block, C::BlockEnd, "12345678901", "Entered Data is Not Valid!", "12345678901"},
    {M::Circle, C::CentreId, "A-1", "Entered Data is Not Valid!", "A-1"},
    {M::Circle, C::CentreId, "3", "", "3", C::CentreEast, "1020.0000000000"},
    {M::Circle, C::CentreId, "a1", "Point: \" a1 \" Not Found!", "a1"},  // case matters
    {M::Circle, C::CentreId, "99", "Point: \" 99 \" Not Found!", "99"},
    {M::Elev, C::LowId, "20", "", "20", C::LowElev, ""},
    {M::Elev, C::HighId, "9", "", "9", C::HighElev, "120.0000000000"},
    {M::Rect, C::OppositeId, "a5", "", "a5", C::OppositeNorth, "950.0000000000"},
    {M::Circle, C::CentreNorth, "1000+5*2", "", "1010"},
    {M::Circle, C::CentreEast, "12,5", "Entered Data is Not Valid!", "12,5"},
    {M::Elev, C::LowElev, " (100-1)/2 ", "", "49.5"},
    {M::Circle, C::Radius, "25", "", "25"},
    {M::Circle, C::Radius, "-5", "", "-5"},
    {M::Circle, C::Radius, "1-2", "", "10"},
    {M::Circle, C::Radius, "1-3*2", "", "56.5685424949"},
    {M::Circle, C::Radius, "2-1/4+1", "", "3.5"},
    {M::Circle, C::Radius, "1-99", "Point: \" 99 \" Not Found!", "1-99"},
    {M::Circle, C::Radius, "5 m", "Entered Data is Not Valid!", "5 m"},
    {M::Circle, C::Radius, "1--2", "Entered Data is Not Valid!", "1--2"},
};

// Each case opens a fresh dialog, so fields, method and focus from the case before cannot carry
// over. Messages are cleared by LastMessage.
TEST_F(SelectPointsTest, LeavingAFieldChecksEvaluatesOrLooksItUp) {
    for (const LeaveCase& c : kLeaveCases) {
        SCOPED_TRACE(c.typed);
        Open();
        D().SetMethod(c.method);
        const bool taken = Type(c.field, c.typed);
        EXPECT_EQ(taken, *c.message == '\0');
        EXPECT_EQ(LastMessage(), c.message);
        EXPECT_EQ(D().Focus(), taken ? C::None : c.field);
        EXPECT_EQ(D().FieldText(c.field), c.after);
        if (c.filled != C::None) {
            EXPECT_EQ(D().FieldText(c.filled), c.fill);
        }
    }
}

// With no file loaded, an ID lookup is refused with its own message, and the focus goes to the
// File button instead of staying on the field.
TEST_F(SelectPointsTest, LookupsNeedALoadedFileAndHandTypedCoordinatesDropThePoint) {
    Open(false);
    D().SetMethod(M::Circle);
    EXPECT_FALSE(Type(C::CentreId, "1"));
    EXPECT_EQ(LastMessage(), "There is no open file");
    EXPECT_EQ(D().Focus(), C::FileButton);

    Open();
    D().SetMethod(M::Circle);
    ASSERT_TRUE(Type(C::CentreId, "2"));
    EXPECT_EQ(D().FieldText(C::CentreNorth), "1010.0000000000");
    // Refilled by the dialog: the ID stays. Typed by hand: the ID goes.
    ASSERT_TRUE(Type(C::CentreId, "1"));
    EXPECT_EQ(D().FieldText(C::CentreId), "1");
    D().SetFieldText(C::CentreNorth, "1000.5");
    EXPECT_EQ(D().FieldText(C::CentreId), "");
    // A field left unchanged is not checked again (no second message).
    D().SetFieldText(C::Radius, "x");
    EXPECT_FALSE(D().OnLeaveField(C::Radius));
    EXPECT_EQ(LastMessage(), "Entered Data is Not Valid!");
    D().SetFieldText(C::Radius, "7");
    // "7" is valid, so this leave gives no message. The empty message list after the next leave
    // covers both leaves.
    EXPECT_TRUE(D().OnLeaveField(C::Radius));
    EXPECT_TRUE(D().OnLeaveField(C::Radius));
    EXPECT_TRUE(ui_.messages.empty());
    // Fields take at most their length.
    D().SetFieldText(C::CentreId, std::string(40, '7'));
    // The 40 typed characters are cut to 21 in CentreId.
    EXPECT_EQ(D().FieldText(C::CentreId).size(), 21u);
}

// The typed fields are entered before Add, and the message and focus are what Add must give when
// the inputs fail the check.
struct CheckCase {
    M method;
    std::vector<std::pair<C, const char*>> fields;
    const char* message;
    C focus;
    bool numbers = true;
};

// For Desc and Code, empty text gives no message, yet the focus still goes to Text. For Circle,
// the centre may come from an ID or from both coordinates, and the focus goes to the first piece
// still missing. With only the opposite east typed, Rect points at OppositeNorth. Under numeric
// comparison, "1A" passes when the field is left but is refused at Add.
const CheckCase kCheckCases[] = {
    {M::Block, {}, "Not Enough Data!", C::BlockStart},
    {M::Block, {{C::BlockStart, "1A"}, {C::BlockEnd, "9"}}, "Enter Numbers only", C::BlockStart},
    {M::Block, {{C::BlockEnd, "1-A"}}, "Enter Numbers only", C::BlockEnd},
    {M::Desc, {}, "", C::Text},
    {M::Code, {}, "", C::Text},
    {M::Elev, {}, "Not Enough Data!", C::LowId},
    {M::Circle, {{C::Radius, "5"}}, "Not Enough Data!", C::CentreId},
    {M::Circle, {{C::CentreNorth, "5"}, {C::Radius, "5"}}, "Not Enough Data!", C::CentreEast},
    {M::Circle, {{C::CentreEast, "5"}}, "Not Enough Data!", C::CentreNorth},
    {M::Circle, {{C::CentreNorth, "5"}, {C::CentreEast, "5"}}, "Not Enough Data!", C::Radius},
    {M::Rect, {}, "Not Enough Data!", C::CornerId},
    {M::Rect, {{C::CornerId, "1"}}, "Not Enough Data!", C::OppositeId},
    {M::Rect, {{C::CornerId, "1"}, {C::OppositeEast, "1"}}, "Not Enough Data!", C::OppositeNorth},
};

TEST_F(SelectPointsTest, AddChecksTheInputsFirstAndMovesNothingWhenTheyFail) {
    for (const CheckCase& c : kCheckCases) {
        SCOPED_TRACE(c.message);
        Open();
        D().SetMethod(c.method);
        // ASSERT stops a case whose setup field is refused, because Add would otherwise be checked
        // against different inputs.
        for (const auto& [field, text] : c.fields) ASSERT_TRUE(Type(field, text)) << LastMessage();
        D().OnAdd();
        EXPECT_EQ(LastMessage(), c.message);
        EXPECT_EQ(D().Focus(), c.focus);
        EXPECT_EQ(D().RowCount(), 0u);
    }
    // Compared like strings, any IDs do.
    Open();
    D().SetMethod(M::Block);
    D().SetCompareNumbers(false);
    // Numeric comparison is off before Add, and Add is where "Enter Numbers only" is raised. So
    // "1A" passes here.
    Type(C::BlockStart, "1A");
    D().OnAdd();
    EXPECT_TRUE(ui_.messages.empty());
}

// "5-9" typed in the end field is split into start 5 and end 9, and a start of "20" alone is
// copied to the end. The rows of both Adds then stand merged in ID order.
TEST_F(SelectPointsTest, OneBlockFieldFillsTheOther) {
    Open();
    D().SetMethod(M::Block);
    Type(C::BlockEnd, "5-9");
    D().OnAdd();
    EXPECT_EQ(D().FieldText(C::BlockStart), "5");
    EXPECT_EQ(D().FieldText(C::BlockEnd), "9");
    D().SetMethod(M::Block);
    Type(C::BlockStart, "20");
    D().OnAdd();
    EXPECT_EQ(D().FieldText(C::BlockEnd), "20");
    EXPECT_EQ(Rows(), (std::vector<std::string>{"5", "9", "20"}));
}

// When eastFirst is set, the dialog opens with coordOrder 1. East then comes before North, and
// Enter from CentreEast moves to CentreNorth.
struct EnterCase {
    M method;
    C field;
    const char* typed;
    C next;
    bool eastFirst = false;
};

// Enter moves to the method's next field, or to Add after its last one. A range in BlockStart goes
// straight to Add, since no end is needed. BlockEnd moves on to the Numbers box, and Text moves to
// MatchCase.
const EnterCase kEnterCases[] = {
    {M::Circle, C::CentreId, "1", C::Radius},
    {M::Circle, C::CentreNorth, "1", C::CentreEast},
    {M::Circle, C::CentreEast, "1", C::CentreNorth, true},
    {M::Circle, C::CentreNorth, "1", C::Radius, true},
    {M::Circle, C::Radius, "1", C::AddButton},
    {M::Rect, C::CornerId, "1", C::OppositeId},
    {M::Rect, C::OppositeId, "1", C::AddButton},
    {M::Elev, C::LowId, "1", C::HighId},
    {M::Elev, C::HighId, "1", C::AddButton},
    {M::Block, C::BlockStart, "1", C::BlockEnd},
    {M::Block, C::BlockStart, "1-5", C::AddButton},
    {M::Block, C::BlockEnd, "5", C::Numbers},
    {M::Desc, C::Text, "LOT", C::MatchCase},
    {M::Circle, C::CentreId, "77", C::CentreId},  // refused: the focus stays
};

TEST_F(SelectPointsTest, EnterChecksTheFieldAndMovesOn) {
    for (const EnterCase& c : kEnterCases) {
        SCOPED_TRACE(c.typed);
        Open(true, c.eastFirst ? 1 : 0);
        D().SetMethod(c.method);
        D().SetFieldText(c.field, c.typed);
        D().OnEnterInField(c.field);
        EXPECT_EQ(D().Focus(), c.next);
        // Every iteration shares ui_, so the refused "77" case's message is cleared here.
        ui_.messages.clear();
    }
    // With every point picked the Add button is off: Remove, and with no point at all, File.
    Open();
    // Adding every point leaves Add disabled, so Enter from the last field skips to Remove.
    // Without a loaded file, it skips to File.
    D().OnAdd();
    D().SetMethod(M::Elev);
    D().SetFieldText(C::HighId, "1");
    D().OnEnterInField(C::HighId);
    EXPECT_EQ(D().Focus(), C::RemoveButton);
    Open(false);
    D().SetMethod(M::Block);
    D().SetFieldText(C::BlockStart, "1-2");
    D().OnEnterInField(C::BlockStart);
    EXPECT_EQ(D().Focus(), C::FileButton);
}

// Before any method is chosen, the caption is empty and the Block fields are hidden. Each switch
// of method clears the typed inputs (CornerNorth's "5"), resets MatchCase to false and
// CompareNumbers to true, and coordOrder 1 puts East first.
TEST_F(SelectPointsTest, MethodsShowTheirFieldsAndClearTheInputs) {
    Open(true, 1);
    EXPECT_EQ(D().GroupCaption(), "");
    EXPECT_FALSE(D().IsShown(C::BlockStart));
    D().SetMethod(M::Rect);
    EXPECT_EQ(D().GroupCaption(), "Define  Rectangle");
    EXPECT_EQ(D().Focus(), C::CornerId);  // typing goes on in the method's first field
    EXPECT_TRUE(D().IsShown(C::OppositeEast));
    EXPECT_FALSE(D().IsShown(C::Radius));
    EXPECT_EQ(D().Label(C::CornerNorth), "N");
    EXPECT_TRUE(D().EastFirst());
    Type(C::CornerNorth, "5");
    D().SetMethod(M::Desc);
    D().SetMatchCase(true);
    EXPECT_EQ(D().GroupCaption(), "Specify  Description");
    D().SetMethod(M::Circle);
    EXPECT_EQ(D().GroupCaption(), "Define  Circle");
    EXPECT_EQ(D().Focus(), C::CentreId);
    EXPECT_EQ(D().Label(C::CentreEast), "East");
    EXPECT_EQ(D().FieldText(C::CornerNorth), "");
    EXPECT_FALSE(D().MatchCase());
    EXPECT_TRUE(D().CompareNumbers());
}

}  // namespace
}  // namespace vk
