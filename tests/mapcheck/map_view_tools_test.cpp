// The shared tools on a map check view: Find and Replace over the courses, the change tools on
// line distances and azimuths, Copy and Paste of courses and descriptions, DescLen.

#include <gtest/gtest.h>

#include <functional>

#include "core/invalid_record_dialog.h"
#include "editing/change_value_dialog.h"
#include "editing/desc_len.h"
#include "editing/find_dialog.h"
#include "map_view_fixture.h"

namespace vk::test {
namespace {

using Define = ChangeDialog::Define;
using Action = ChangeDistanceDialog::Action;

class MapToolsTest : public MapViewTest {
protected:
    // Three lines, a tangent curve and a non-tangent one, with codes and descriptions.
    void OpenLot(int options = 63) {
        std::vector<std::string> lines = {MapDataLine("100.00000", "100.00000"), MapDataLine("190.00000", "50.00000"),
                                          MapDataLine("", "", "50.00000", "", "", "90.00000"),
                                          MapDataLine("145.00000", "C", "30.00000", "", "", "45.00000"),
                                          MapDataLine("200.00000", "100.00000")};
        for (size_t i = 0; i < lines.size(); ++i) {
            MapCheckRecord r = MapCheckRecord::FromDataLine(lines[i], 20);
            r.code = "IP";
            r.description = "IRON PIN " + std::to_string(i + 1);
            lines[i] = r.FormatLine(20);
        }
        OpenMap(lines, options);
    }
    // Queues a script for the next dialog, run as the model class T, and runs the command.
    template <class T>
    void Run(int id, std::function<DialogResult(T&)> script) {
        ui_.dialogScripts.push_back([script](DialogModel& model) {
            auto* dialog = dynamic_cast<T*>(&model);
            EXPECT_NE(dialog, nullptr);
            return dialog ? script(*dialog) : DialogResult::Cancel;
        });
        Command(id);
    }
    std::string Cell(int row, int col) { return View().GetFieldText(row, col); }
};

TEST_F(MapToolsTest, FindAndReplaceWalkTheCoursesAndReplaceAllIsOneStep) {
    OpenLot();
    Run<ReplaceDialog>(cmd::kReplace, [&](ReplaceDialog& d) {
        d.findText = "IP";
        d.replaceText = "PIN";
        d.wholeWord = true;
        d.OnReplaceAll();
        return DialogResult::Cancel;
    });
    for (int row = 1; row <= 5; ++row) EXPECT_EQ(Cell(row, 7), "PIN") << row;
    EXPECT_EQ(Cell(1, 8), "IRON PIN 1");  // "PIN" is a whole word there: nothing to replace
    Command(cmd::kUndo);
    EXPECT_EQ(Cell(3, 7), "IP");

    // Number mode finds 50 in the radius of the tangent curve after the line's 50.00000.
    Go(1, 1);
    Run<FindDialog>(cmd::kFind, [&](FindDialog& d) {
        d.findText = "50";
        d.numberMode = true;
        d.OnFindNext();
        EXPECT_EQ(Grid().GetCurrentCell(), (CellPos{2, 2}));
        d.OnFindNext();
        EXPECT_EQ(Grid().GetCurrentCell(), (CellPos{3, 3}));
        return DialogResult::Cancel;
    });
}

TEST_F(MapToolsTest, ChangeDistanceScalesTheLinesAndLeavesTheCurvesWhole) {
    OpenLot();
    Run<ChangeDistanceDialog>(cmd::kChangeDistance, [&](ChangeDistanceDialog& d) {
        d.define = Define::Formula;
        d.SetAction(Action::Second);
        d.operand = "2";
        d.boxes = {true, false, true};  // "Slope" stands for nothing on a map
        EXPECT_EQ(d.OnChangeAll(), 0);
        d.boxes = {false, true, true};  // "Horizontal": the distances of lines
        EXPECT_EQ(d.OnChangeAll(), 3);
        return DialogResult::Cancel;
    });
    EXPECT_EQ(Cell(1, 2), "200.00000");
    EXPECT_EQ(Cell(5, 2), "200.00000");
    EXPECT_EQ(Cell(4, 2), "C");
    EXPECT_EQ(Cell(3, 3), "50.00000");
    EXPECT_EQ(Rec(1).type, MapType::kLine);
}

TEST_F(MapToolsTest, ChangeAngleTurnsAzimuthsButNotBearings) {
    OpenLot();  // bearings: the quadrant digit takes no arithmetic
    Run<ChangeAngleDialog>(cmd::kChangeAngle, [&](ChangeAngleDialog& d) {
        d.input = "0";
        d.output = "10";
        d.boxes = {true, true, true};
        EXPECT_EQ(d.OnChangeAll(), 0);
        return DialogResult::Cancel;
    });
    OpenMap({MapDataLine("355.30000", "100.0"), MapDataLine("", "", "50.0", "", "", "90.0")}, 63 & ~2);
    Run<ChangeAngleDialog>(cmd::kChangeAngle, [&](ChangeAngleDialog& d) {
        d.input = "0";
        d.output = "10";
        d.boxes = {true, true, true};
        EXPECT_EQ(d.OnChangeAll(), 1);  // the azimuth; the central angle stays
        return DialogResult::Cancel;
    });
    EXPECT_EQ(Cell(1, 1), "5.30000");  // round past north
    EXPECT_EQ(Cell(2, 6), "90.0");
}

TEST_F(MapToolsTest, CoursesCopyAndPasteWithTheirKindAndDescriptionsAsAColumn) {
    OpenLot();
    Select(3, 0, 4, 8);
    Command(cmd::kCopy);
    ASSERT_TRUE(ui_.clipboard.has_value());
    EXPECT_EQ(ui_.clipboard->size(), 1 + 2 * (84 + 1u));  // "r" and two lines of 64 + 20
    Select(1, 0, 1, 8);
    Command(cmd::kPaste);
    ASSERT_EQ(Rows(), 7);
    EXPECT_EQ(Rec(1).type, MapType::kTangentCurve);
    EXPECT_EQ(Rec(2).type, MapType::kNonTangentCurve);
    EXPECT_EQ(Rec(2).distance, "C");
    EXPECT_EQ(Rec(2).description, "IRON PIN 4");
    Command(cmd::kUndo);
    EXPECT_EQ(Rows(), 5);

    ui_.clipboard = "cFENCE\nWALL\n";
    Select(2, 8, 3, 8);
    Command(cmd::kPaste);
    EXPECT_EQ(Cell(2, 8), "FENCE");
    EXPECT_EQ(Cell(3, 8), "WALL");
    Select(2, 7, 3, 7);  // only the Description column takes a column
    Command(cmd::kPaste);
    EXPECT_EQ(Cell(2, 7), "IP");
}

TEST_F(MapToolsTest, DescLenShortensDescriptionsAndChangesTheLengthAsOneStep) {
    OpenLot();
    ui_.dialogScripts.push_back([](DialogModel& model) {
        auto& d = dynamic_cast<DescLenDialog&>(model);
        d.length = "8";
        return d.OnOk() ? DialogResult::Ok : DialogResult::Cancel;
    });
    // Every description ("IRON PIN 1", ten characters) is too long: Ignore All at the first.
    ui_.dialogScripts.push_back(
        [](DialogModel& model) { return dynamic_cast<InvalidRecordDialog&>(model).OnIgnoreAll(); });
    Command(cmd::kDescLen);
    EXPECT_EQ(View().GetDescLength(), 8);
    EXPECT_EQ(doc_.MapHeader()->descLength, 8);
    for (int row = 1; row <= 5; ++row) EXPECT_EQ(Cell(row, 8), "IRON PIN") << row;
    Command(cmd::kUndo);
    EXPECT_EQ(View().GetDescLength(), 20);
    EXPECT_EQ(Cell(4, 8), "IRON PIN 4");
}

}  // namespace
}  // namespace vk::test
