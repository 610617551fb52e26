// The seven methods of the Select Points dialog with Include and Exclude: which points Add
// picks, in which order the rows stand, and what Remove takes back.

#include <gtest/gtest.h>

#include "coords/select_points_fixture.h"

namespace vk {
namespace {

using test::SelectPointsTest;
using C = SpControl;
using M = SelectMethod;
using Ids = std::vector<std::string>;

struct FieldText {
    C field;
    const char* text;
};

// The field strings sets CompareNumbers to its opposite. The picked list is in ID order, which is
// the rows' order after Add.
struct MethodCase {
    const char* name;
    M method;
    std::vector<FieldText> fields;
    Ids picked;  // in row order (by ID)
    bool include = true;
    bool strings = false;  // Block: compare like strings
    bool matchCase = false;
    bool wholeWord = false;
};

// Worked cases on the sample. With numbers, "0010" to "3" is a reversed range from 3 to 10. A
// start or low bound alone picks only that value: 110 gives point 5, not point 9 at 120. The
// circle at (1000,1000) with radius 10 keeps point 2 at exactly 10. Excluding the circle of 1500
// around B7 (2000,2000) leaves only A1, which lies about 1555.6 away. The rectangle's edges count,
// so 3 (1020,1020) and 5 (1000,1050) are in. Whole word "LOT" drops "LOTS", and code "C" matches
// no "CP".
const MethodCase kMethodCases[] = {
    {"all", M::All, {}, {"1", "2", "3", "5", "9", "10", "20", "A1", "a5", "A9", "B7"}},
    {"block start alone", M::Block, {{C::BlockStart, "10"}}, {"10"}},
    {"block end alone", M::Block, {{C::BlockEnd, "5"}}, {"5"}},
    {"block range in start", M::Block, {{C::BlockStart, "10-20"}}, {"10", "20"}},
    {"block numbers skip letters",
     M::Block,
     {{C::BlockStart, "1"}, {C::BlockEnd, "10"}},
     {"1", "2", "3", "5", "9", "10"}},
    {"block numbers reversed",
     M::Block,
     {{C::BlockStart, "0010"}, {C::BlockEnd, "3"}},
     {"3", "5", "9", "10"}},
    {"block strings ignore case",
     M::Block,
     {{C::BlockStart, "a1"}, {C::BlockEnd, "A9"}},
     {"A1", "a5", "A9"},
     true,
     true},
    {"block strings reversed",
     M::Block,
     {{C::BlockStart, "A9"}, {C::BlockEnd, "A1"}},
     {"A1", "a5", "A9"},
     true,
     true},
    {"block exclude",
     M::Block,
     {{C::BlockStart, "1"}, {C::BlockEnd, "9"}},
     {"10", "20", "A1", "a5", "A9", "B7"},
     false},
    {"desc anywhere", M::Desc, {{C::Text, "lot"}}, {"2", "3", "5", "9"}},
    {"desc whole word", M::Desc, {{C::Text, "LOT"}}, {"2", "3", "9"}, true, false, false, true},
    {"desc match case", M::Desc, {{C::Text, "lot"}}, {"9"}, true, false, true},
    {"desc whole word and case", M::Desc, {{C::Text, "LOT"}}, {"2", "3"}, true, false, true, true},
    {"code exclude",
     M::Code,
     {{C::Text, "IP"}},
     {"3", "5", "9", "10", "20", "A1", "a5", "A9", "B7"},
     false},
    {"code whole word", M::Code, {{C::Text, "C"}}, {}, true, false, false, true},
    {"elev range", M::Elev, {{C::LowElev, "105"}, {C::HighElev, "95"}}, {"1", "2", "10"}},
    {"elev low alone", M::Elev, {{C::LowElev, "110"}}, {"5"}},
    {"elev by points", M::Elev, {{C::LowId, "10"}, {C::HighId, "1"}}, {"1", "10"}},
    {"circle",
     M::Circle,
     {{C::CentreNorth, "1000"}, {C::CentreEast, "1000"}, {C::Radius, "10"}},
     {"1", "2", "10"}},
    {"circle by point and two-point radius",
     M::Circle,
     {{C::CentreId, "1"}, {C::Radius, "1-2"}},
     {"1", "2", "10"}},
    {"circle exclude", M::Circle, {{C::CentreId, "B7"}, {C::Radius, "1500"}}, {"A1"}, false},
    {"rectangle",
     M::Rect,
     {{C::CornerNorth, "1020"},
      {C::CornerEast, "1050"},
      {C::OppositeNorth, "1000"},
      {C::OppositeEast, "1000"}},
     {"1", "2", "3", "5", "10"}},
    {"rectangle by points",
     M::Rect,
     {{C::CornerId, "A1"}, {C::OppositeId, "10"}},
     {"1", "10", "A1", "a5", "A9"}},
};

// Besides the rows, each case checks that available plus picked is still 11, so no point is lost
// or listed twice. It also checks that the total text shows the picked count.
TEST_F(SelectPointsTest, EachMethodAddsTheMatchingPointsSortedById) {
    for (const MethodCase& c : kMethodCases) {
        SCOPED_TRACE(c.name);
        Open();
        D().SetMethod(c.method);
        D().SetInclude(c.include);
        D().SetCompareNumbers(!c.strings);
        D().SetMatchCase(c.matchCase);
        D().SetWholeWord(c.wholeWord);
        for (const FieldText& f : c.fields) ASSERT_TRUE(Type(f.field, f.text)) << LastMessage();
        D().OnAdd();
        EXPECT_EQ(ui_.messages.size(), 0u) << LastMessage();
        EXPECT_EQ(Rows(), c.picked);
        EXPECT_EQ(D().AvailableCount() + D().RowCount(), 11u);
        EXPECT_EQ(D().TotalText(), std::to_string(c.picked.size()));
    }
}

// Sorted by elevation, point 20 (none) comes first, then 10 (95), 5 (110) and 9 (120). The BM
// points A1 (90) and a5 (91) merge in by elevation, not by ID. Add is disabled once All has taken
// the rest.
TEST_F(SelectPointsTest, AddingTwiceMergesIntoTheSortedListAndEmptiesTheAvailableList) {
    Open();
    D().SortBy(3);  // by elevation; points without one come first
    D().SetMethod(M::Block);
    Type(C::BlockStart, "5-20");
    D().OnAdd();
    EXPECT_EQ(Rows(), (Ids{"20", "10", "5", "9"}));
    D().SetMethod(M::Desc);
    Type(C::Text, "BM");
    D().OnAdd();
    EXPECT_EQ(Rows(), (Ids{"20", "A1", "a5", "10", "5", "9"}));
    EXPECT_TRUE(D().AddEnabled());
    D().SetMethod(M::All);
    D().OnAdd();
    EXPECT_EQ(D().RowCount(), 11u);
    EXPECT_FALSE(D().AddEnabled());
    EXPECT_TRUE(D().RemoveEnabled());
}

TEST_F(SelectPointsTest, RemoveTakesHighlightedRowsOrTheMatchingOnes) {
    Open();
    D().OnAdd();
    D().SetMethod(M::Block);
    // Empty inputs with highlighted rows: exactly those rows go back, without a message.
    D().OnRemove({0, 2, 99});
    EXPECT_TRUE(ui_.messages.empty());
    EXPECT_EQ(Rows(), (Ids{"2", "5", "9", "10", "20", "A1", "a5", "A9", "B7"}));
    EXPECT_EQ(D().AvailableCount(), 2u);
    // With Exclude the highlighted rows stay and every other row goes.
    D().SetInclude(false);
    // Rows 1 and 2 are now 5 and 9, so those two stay and everything else goes.
    D().OnRemove({1, 2});
    EXPECT_EQ(Rows(), (Ids{"5", "9"}));
    // Empty inputs and nothing highlighted: the check's message, nothing moves.
    D().SetInclude(true);
    D().OnRemove({});
    EXPECT_EQ(LastMessage(), "Not Enough Data!");
    EXPECT_EQ(D().Focus(), C::BlockStart);
    EXPECT_EQ(D().RowCount(), 2u);
    // Inputs and a highlighted row together: either counts.
    Type(C::BlockStart, "9");
    // The input "9" and the highlighted row 0 (point 5) are both removed.
    D().OnRemove({0});
    EXPECT_TRUE(Rows().empty());
    // Points that went back are available again, after the others.
    D().SetMethod(M::All);
    D().OnAdd();
    EXPECT_EQ(D().RowCount(), 11u);
}

// OnOk fails while nothing is picked. With everything picked, the result keeps file order despite
// the description sort, and the loaded points are released.
TEST_F(SelectPointsTest, OkReturnsFileOrderWhenAllArePickedAndIdOrderOtherwise) {
    Open();
    EXPECT_FALSE(D().OnOk());
    EXPECT_EQ(LastMessage(), "No points were selected.");

    D().OnAdd();
    D().SortBy(5);
    ASSERT_TRUE(D().OnOk());
    Ids ids;
    for (const Point& p : D().Result()) ids.push_back(Trimmed(p.id));
    EXPECT_EQ(ids, (Ids{"1", "2", "3", "5", "9", "10", "20", "A1", "a5", "A9", "B7"}));
    EXPECT_EQ(D().LoadedCount(), 0u);

    Open();
    D().SortBy(2);
    D().SetMethod(M::Block);
    Type(C::BlockStart, "A1");
    Type(C::BlockEnd, "B7");
    // The ID check happens at Add, so numeric comparison is switched off only before that Add.
    D().SetCompareNumbers(false);
    D().OnAdd();
    D().SetMethod(M::Block);
    Type(C::BlockStart, "3");
    D().OnAdd();
    ASSERT_TRUE(D().OnOk());
    ids.clear();
    for (const Point& p : D().Result()) ids.push_back(Trimmed(p.id));
    // The column 2 sort does not apply: the result comes back in ID order. Descriptions keep their
    // padding with spaces.
    EXPECT_EQ(ids, (Ids{"3", "A1", "a5", "A9", "B7"}));
    const Point& a1 = D().Result()[1];
    EXPECT_EQ(a1.description, "BM                  ");
    EXPECT_DOUBLE_EQ(a1.north, 900);
}

// With coordOrder 1, column 1 shows eastings and column 2 northings. Sorting by column 1 keeps 20
// and A1, both at 900, in their file order. Numbers print with ten decimals, and a missing
// elevation prints empty. Column 4 holds codes and column 5 descriptions.
TEST_F(SelectPointsTest, ColumnsShowTheCoordinateOrderAndSortByWhatTheyShow) {
    Open(true, 1);
    D().OnAdd();
    EXPECT_EQ(D().ColumnCaption(1), "Easting");
    EXPECT_EQ(D().ColumnCaption(2), "Northing");
    D().SortBy(1);  // eastings: 20 (900) and A1 (900) keep their order
    EXPECT_EQ(Rows(), (Ids{"20", "A1", "a5", "A9", "1", "2", "10", "3", "5", "9", "B7"}));
    EXPECT_EQ(D().CellText(0, 0), "20");
    EXPECT_EQ(D().CellText(0, 1), "900.0000000000");
    EXPECT_EQ(D().CellText(0, 2), "1200.0000000000");
    EXPECT_EQ(D().CellText(0, 3), "");
    EXPECT_EQ(D().CellText(0, 4), "TR");
    EXPECT_EQ(D().CellText(0, 5), "TREE");
    D().SortBy(4);
    EXPECT_EQ(Rows().front(), "A1");  // blank codes first, then CP, IP, IP, TR
    EXPECT_EQ(Rows().back(), "20");
    // The test pins the alignment values for ID (-1), elevation (1) and code (0).
    EXPECT_EQ(SelectPointsDialog::ColumnAlignment(0), -1);
    EXPECT_EQ(SelectPointsDialog::ColumnAlignment(3), 1);
    EXPECT_EQ(SelectPointsDialog::ColumnAlignment(4), 0);
}

}  // namespace
}  // namespace vk
