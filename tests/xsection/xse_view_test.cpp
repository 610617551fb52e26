// The cross-section and template views driven as a user would: commands by id, typing through
// the cells' filters, Enter to commit, Delete, sorting and undo.

#include <gtest/gtest.h>

#include "editing/command_ids.h"
#include "editing/raw_view_fixture.h"
#include "editing/search_engine.h"
#include "xse_doc_fixture.h"
#include "xsection/xse_view.h"

namespace vk::test {
namespace {

class XseViewTest : public ViewFixture<CXseDoc, CXseView> {
protected:
    // A new document with rows ("S 10 - -", "P -3 100"; "-" an empty field) and its view.
    void NewWith(const std::vector<std::string>& rows) {
        doc_.OnNewDocument();
        AddRows(doc_, rows);
        doc_.SetModifiedFlag(false);
        MakeView();
    }
    std::string Rows() const { return RowListing(doc_); }
    std::string Field(int row, int col) { return View().GetFieldText(row, col); }
};

class TmpViewTest : public ViewFixture<CTmpDoc, CTmpView> {};

TEST_F(XseViewTest, AStationThenPointsAreAddedAPointFirstIsRefused) {
    NewWith({});
    Command(cmd::kAddPoint);
    Command(cmd::kInsertPoint);
    EXPECT_EQ(doc_.RecordCount(), 1);
    EXPECT_FALSE(View().History().CanUndo());
    Command(cmd::kAddStation);
    EXPECT_EQ(Grid().GetCurrentCell(), (CellPos{1, kXseStation}));
    EXPECT_EQ(Enter(1, kXseStation, "120"), "120.00000");
    Command(cmd::kAddPoint);
    EXPECT_EQ(Grid().GetCurrentCell(), (CellPos{2, kXseOffset}));
    EXPECT_EQ(Enter(2, kXseOffset, "-3.5"), "-3.50000");
    EXPECT_EQ(Enter(2, kXseElevation, "101.25"), "101.25000");
    EXPECT_EQ(Rows(), "S\t120.00000\t\t\nP\t-3.50000\t101.25000\n");
    // Inserting a point above the first station is refused; above the point it is not.
    Select(1, 1, 1, kXseColumnCount);
    Command(cmd::kInsertPoint);
    EXPECT_EQ(doc_.RecordCount(), 3);
    Select(2, 1, 2, kXseColumnCount);
    Command(cmd::kInsertPoint);
    EXPECT_EQ(doc_.RecordCount(), 4);
    EXPECT_EQ(View().GetRecordType(2), XseType::kPoint);
    // Template commands are not this view's.
    EXPECT_FALSE(View().OnCommand(cmd::kAddTemplate));
    EXPECT_FALSE(View().OnCommand(cmd::kAddInstrumentPoint));
}

TEST_F(XseViewTest, CellChecksAndKeyFilters) {
    NewWith({"S - - -", "P - -"});
    struct Case {
        int row, col;
        const char* typed;
        const char* stored;
    } cases[] = {
        {1, kXseLeftSlope, "0", ""},            // a zero slope is empty
        {1, kXseLeftSlope, "2.5", "2.50000"},
        {1, kXseStation, "0", "0.00000"},       // a zero station stays
        {2, kXseOffset, "0", "0.00000"},
        {2, kXseOffset, "-12.3", "-12.30000"},  // offsets may be negative
        {1, kXseStation, "-5", "5.00000"},      // the filter drops the sign
        {2, kXseElevation, "10*", "32.808333"}, // 10 m in US feet, 8 significant digits
        {2, kXseOffset, "1.2.3", "1.23000"},    // a second point is refused
        {2, kXseOffset, "12345678901", "1234567890"},
    };
    for (const Case& c : cases) EXPECT_EQ(Enter(c.row, c.col, c.typed), c.stored) << c.typed;
    // A negative station that arrives by other means is kept marked invalid, with a beep.
    const int beeps = ui_.beeps;
    View().SetCellValue(1, kXseStation, "-5", nullptr);
    EXPECT_EQ(Field(1, kXseStation), "*-5*");
    EXPECT_EQ(ui_.beeps, beeps + 1);
    // Point rows edit columns 4 and 5 only; station rows 1 to 3.
    EXPECT_FALSE(View().IsCellEditable(2, kXseStation));
    EXPECT_FALSE(View().IsCellEditable(1, kXseOffset));
    EXPECT_EQ(View().GetCellKind(1, kXseStation), CellKind::Numeric);
}

TEST_F(XseViewTest, UnitCommandsGovernConversionOfTypedValues) {
    NewWith({"S 1 - -", "P - -"});
    EXPECT_TRUE(Enabled(cmd::kMeters));
    Command(cmd::kMeters);
    Command(cmd::kIntlFoot);
    CommandState state;
    ASSERT_TRUE(View().OnUpdateCommand(cmd::kMeters, state));
    EXPECT_TRUE(state.checked);
    ASSERT_TRUE(View().OnUpdateCommand(cmd::kUsFoot, state = {}));
    EXPECT_FALSE(state.checked);
    EXPECT_EQ(Enter(2, kXseOffset, "10*"), "3.04800");
    Command(cmd::kUsFoot);
    EXPECT_EQ(Enter(2, kXseOffset, "10*"), "3.0480061");
    Command(cmd::kFeet);
    EXPECT_EQ(Field(2, kXseOffset), "3.0480061");  // nothing entered is converted
    EXPECT_FALSE(doc_.metres);
}

TEST_F(XseViewTest, StationValuesAreCarriedIntoItsPointRows) {
    NewWith({"S 10 - -", "P 1 1", "P 2 2", "S 20 - -", "P 3 3"});
    Enter(1, kXseLeftSlope, "1.5");
    EXPECT_EQ(doc_.Row(2)->leftSlope, "1.50000");
    EXPECT_EQ(doc_.Row(3)->leftSlope, "1.50000");
    EXPECT_EQ(doc_.Row(5)->leftSlope, "");
    EXPECT_EQ(Field(2, kXseLeftSlope), "");  // but a point row shows none of them
    Command(cmd::kUndo);
    EXPECT_EQ(doc_.Row(3)->leftSlope, "");
}

TEST_F(XseViewTest, DeletingAStationTakesItsPointsAndUndoBringsThemBack) {
    NewWith({"S 10 - -", "P 1 1", "P 2 2", "S 20 - -", "P 3 3"});
    const std::string before = Rows();
    Select(1, 0, 1, kXseColumnCount);
    Command(cmd::kDelete);
    EXPECT_EQ(Rows(), "S\t20\t\t\nP\t3\t3\n");
    Command(cmd::kUndo);
    EXPECT_EQ(Rows(), before);
    // Points alone go alone.
    Select(2, 0, 2, kXseColumnCount);
    Command(cmd::kDelete);
    EXPECT_EQ(doc_.RecordCount(), 5);
}

TEST_F(XseViewTest, MovingOnFromABlankPointRowStartsTheNextStation) {
    NewWith({"S 10 - -", "P 1 1"});
    Command(cmd::kAddPoint);
    ASSERT_EQ(Grid().GetCurrentCell(), (CellPos{3, kXseOffset}));
    ASSERT_TRUE(Grid().OnKeyDown(GridKey::Enter, {}));
    EXPECT_EQ(View().GetRecordType(3), XseType::kStation);
    EXPECT_EQ(Grid().GetCurrentCell(), (CellPos{3, kXseStation}));
    // And past a blank station row at the end, the row goes.
    ASSERT_TRUE(Grid().OnKeyDown(GridKey::Enter, {}));
    EXPECT_EQ(doc_.RecordCount(), 3);
    Command(cmd::kUndo);
    Command(cmd::kUndo);
    EXPECT_EQ(View().GetRecordType(3), XseType::kPoint);
}

TEST_F(XseViewTest, SortingByStationOrdersBlocksAndTheirPoints) {
    NewWith({"S 20 - -", "P 5 1", "P -2 2", "S 10 - -", "P 3 3", "P -1 4", "P 0 5"});
    View().SortByColumn(kXseOffset);
    EXPECT_EQ(Rows(), "S\t20\t\t\nP\t-2\t2\nP\t5\t1\nS\t10\t\t\nP\t-1\t4\nP\t0\t5\nP\t3\t3\n");
    Command(cmd::kUndo);
    View().SortByColumn(kXseStation);
    EXPECT_EQ(Rows(), "S\t10\t\t\nP\t-1\t4\nP\t0\t5\nP\t3\t3\nS\t20\t\t\nP\t-2\t2\nP\t5\t1\n");
    Command(cmd::kUndo);
    EXPECT_EQ(Rows(), "S\t20\t\t\nP\t5\t1\nP\t-2\t2\nS\t10\t\t\nP\t3\t3\nP\t-1\t4\nP\t0\t5\n");
    Command(cmd::kRedo);
    EXPECT_EQ(doc_.Row(1)->station, "10");
    // Other columns, and a sorted order, record nothing.
    const size_t steps = View().History().Size();
    View().SortByColumn(kXseElevation);
    View().SortByColumn(kXseStation);
    EXPECT_EQ(View().History().Size(), steps);
}

TEST_F(XseViewTest, TrailingBlankPointRowGoesAtSaveAndUndoRestoresIt) {
    NewWith({"S 10 - -", "P 1 1", "P - -"});
    EXPECT_TRUE(doc_.OnSaveDocument(dir_.File("ROAD.CEW")));
    EXPECT_TRUE(ui_.dialogsRun.empty());
    EXPECT_EQ(doc_.RecordCount(), 3);
    Command(cmd::kUndo);
    EXPECT_EQ(doc_.RecordCount(), 4);
}

TEST_F(XseViewTest, FindAndReplaceWorkOnTheRows) {
    NewWith({"S 10 - -", "P 1 100", "S 20 - -", "P 2 100"});
    app_.search.findHistory = {"100"};
    app_.search.replaceHistory = {"101.5"};
    Go(1, kXseStation);
    SearchEngine engine(View(), app_.search);
    ASSERT_TRUE(engine.Search(kFindMode, {}));
    EXPECT_EQ(Grid().GetCurrentCell(), (CellPos{2, kXseElevation}));
    engine.SetReplacement("101.5");
    EXPECT_EQ(engine.ReplaceAll(false, kFindMode, {}), 2);
    EXPECT_EQ(doc_.Row(4)->elevation, "101.50000");  // through the cell's check
    Command(cmd::kUndo);
    EXPECT_EQ(doc_.Row(4)->elevation, "100");
}

TEST_F(XseViewTest, CaptionsColoursToolbarAndKinds) {
    NewWith({"S 10 - -", "P 1 1"});
    EXPECT_EQ(View().HeaderCaption(kXseStation), "Station");
    EXPECT_EQ(View().HeaderCaption(kXseRightSlope), "Right Slope");
    EXPECT_EQ(View().GetTypeColour(XseType::kStation), app_.defaults.colours[kColourEwXS]);
    EXPECT_EQ(View().GetTypeColour(XseType::kPoint), app_.defaults.colours[kColourEwXSP]);
    EXPECT_EQ(View().GetViewKind(), 2);
    EXPECT_TRUE(View().OnSetFocus().crossSection);
    EXPECT_FALSE(View().OnSetFocus().rawAdd);
    Command(cmd::kXseToolbar);
    EXPECT_FALSE(app_.defaults.tbXsec);
    EXPECT_FALSE(View().OnSetFocus().crossSection);
}

TEST_F(TmpViewTest, TemplateNumbersTakeDigitsOnly) {
    doc_.OnNewDocument();
    MakeView();
    Command(cmd::kAddTemplate);
    EXPECT_EQ(Enter(1, kXseStation, "12.5"), "125");  // the point is refused at the key
    View().SetCellValue(1, kXseStation, "12.5", nullptr);
    EXPECT_EQ(View().GetFieldText(1, kXseStation), "*12.5*");
    EXPECT_EQ(View().HeaderCaption(kXseStation), "Template");
    EXPECT_EQ(View().GetTypeColour(XseType::kStation), app_.defaults.colours[kColourTmpTM]);
    EXPECT_EQ(View().GetViewKind(), 3);
    EXPECT_TRUE(View().OnSetFocus().templates);
    EXPECT_FALSE(View().OnCommand(cmd::kAddStation));
    Command(cmd::kAddPoint);
    EXPECT_EQ(doc_.RecordCount(), 3);
}

// The top of a printed page: these files have no job header, so it says what the document
// knows: its unit, its counts and ranges; values that are no numbers count as rows only.
TEST_F(XseViewTest, PrintedHeaderGivesUnitsCountsAndRanges) {
    NewWith({"S 20 - -", "P 3.5 100", "P *x* 99", "S 5 - -", "P -12.25 98", "S *1a* - -", "P 40 97"});
    EXPECT_EQ(View().PrintPageHeader(), "Vekor Cross Section File: " + doc_.GetTitle());
    auto block = [this] {
        std::string out;
        for (const PrintField& f : View().PrintHeaderBlock()) out += f.label + " " + f.value + "\n";
        return out;
    };
    EXPECT_EQ(block(),
              "Units: Feet (US survey foot)\nStations: 3\nPoints: 4\nStation range: 5 to 20\n"
              "Offset range: -12.25 to 40\n");
    Command(cmd::kIntlFoot);
    EXPECT_NE(block().find("Units: Feet (international foot)\n"), std::string::npos);
    Command(cmd::kMeters);
    EXPECT_NE(block().find("Units: Metres\n"), std::string::npos);
    NewWith({"S - - -"});
    EXPECT_NE(block().find("Station range: none\nOffset range: none\n"), std::string::npos);
}

TEST_F(TmpViewTest, PrintedHeaderCountsTemplates) {
    doc_.OnNewDocument();
    AddRows(doc_, {"S 1 - -", "P -6 0", "P 6 0", "S 2 - -"});
    MakeView();
    EXPECT_EQ(View().PrintPageHeader(), "Vekor Template File: " + doc_.GetTitle());
    std::string out;
    for (const PrintField& f : View().PrintHeaderBlock()) out += f.label + " " + f.value + "\n";
    EXPECT_EQ(out, "Units: Feet (US survey foot)\nTemplates: 2\nPoints: 2\nOffset range: -6 to 6\n");
}

}  // namespace
}  // namespace vk::test
