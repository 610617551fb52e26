// The four change tools: the new value of every dialog and mode, the checks of their inputs
// with their messages and silent refusals, and Show Next, Change and Change All through the
// search engine, each change one undo step.

#include <gtest/gtest.h>

#include <functional>

#include "editing/change_point_id_dialog.h"
#include "editing/change_value_dialog.h"
#include "editing/raw_view_fixture.h"

namespace vk {
namespace {

using test::RawViewTest;
using Define = ChangeDialog::Define;
using Action = ChangeDistanceDialog::Action;

const std::string kSample = VK_SOURCE_DIR "/examples/closed_traverse.vkr";

class ChangeToolsTest : public RawViewTest {
protected:
    void SetUp() override { OpenFile(kSample); }
    // Runs the change command id with a script that acts on its dialog model T.
    template <class T>
    void Run(int id, std::function<void(T&)> script) {
        ui_.dialogScripts.push_back([script](DialogModel& model) {
            auto* dialog = dynamic_cast<T*>(&model);
            EXPECT_NE(dialog, nullptr);
            if (dialog) script(*dialog);
            return DialogResult::Cancel;
        });
        Command(id);
    }
    std::string Cell(int row, int col) { return View().GetFieldText(row, col); }
    CellPos At() { return Grid().GetCurrentCell(); }
};

TEST_F(ChangeToolsTest, DistanceByValueAddsTheDifferenceToEveryDistanceOfTheChosenForm) {
    Run<ChangeDistanceDialog>(cmd::kChangeDistance, [&](ChangeDistanceDialog& d) {
        EXPECT_EQ(d.DialogName(), std::string("Change Distance"));
        d.input = "100";
        d.output = "100.5";
        d.boxes = {true, false, true};  // "Slope" only: this file has no slope rows
        EXPECT_EQ(d.OnChangeAll(), 0);
        d.boxes = {false, true, true};  // "Horizontal"
        EXPECT_EQ(d.OnChangeAll(), 6);
    });
    EXPECT_EQ(Cell(10, 6), "142.91800");
    EXPECT_EQ(Cell(14, 6), "19.40400");
    EXPECT_EQ(View().History().Size(), 1u);
    // The operand may be typed in the other unit, as in a distance cell: 1 ft in this file of
    // metres is 0.3048 m.
    Run<ChangeDistanceDialog>(cmd::kChangeDistance, [&](ChangeDistanceDialog& d) {
        d.define = Define::Formula;
        d.SetAction(Action::Second);
        d.operand = "1*";
        EXPECT_EQ(d.OnChangeAll(), 6);
    });
    EXPECT_EQ(Cell(10, 6), "43.561406");  // 142.918 x 0.3048, nine characters
}

TEST_F(ChangeToolsTest, DivisionByZeroAndInvalidInputsStopWithTheirMessages) {
    Run<ChangeDistanceDialog>(cmd::kChangeDistance, [&](ChangeDistanceDialog& d) {
        d.define = Define::Formula;
        d.SetAction(Action::Second);
        EXPECT_EQ(d.op, '*');
        d.ToggleOperator();
        d.operand = "0";
        EXPECT_EQ(d.OnChangeAll(), 0);
        EXPECT_EQ(d.focusField, "operand");
        d.operand = "-2";  // distances have no sign
        EXPECT_EQ(d.OnChangeAll(), 0);
        d.define = Define::ByValue;
        d.input = "12.3.4";
        EXPECT_EQ(d.OnChangeAll(), 0);
        EXPECT_EQ(d.focusField, "input");
    });
    Run<ChangeHeightDialog>(cmd::kChangeHeight, [&](ChangeHeightDialog& d) {
        d.output = "x";
        EXPECT_EQ(d.OnChangeAll(), 0);
        EXPECT_EQ(d.focusField, "output");
    });
    Run<ChangeAngleDialog>(cmd::kChangeAngle, [&](ChangeAngleDialog& d) {
        d.input = "45.7000";  // seventy minutes
        EXPECT_EQ(d.OnChangeAll(), 0);
    });
    Run<ChangePointIdDialog>(cmd::kChangePointId, [&](ChangePointIdDialog& d) {
        d.input = "A B";
        d.output = "XA BY";
        EXPECT_EQ(d.OnChangeAll(), 0);
    });
    ASSERT_EQ(ui_.messages.size(), 6u);
    EXPECT_EQ(ui_.messages[0].text, "Cannot divide by zero.");
    EXPECT_EQ(ui_.messages[0].caption, "VKEditor");
    EXPECT_EQ(ui_.Texts(), (std::vector<std::string>{"Cannot divide by zero.", "INVALID Distance.",
                                                     "INVALID Distance.", "INVALID Height.", "INVALID Angle.",
                                                     "INVALID Point ID."}));
    EXPECT_EQ(View().History().Size(), 0u);
}

TEST_F(ChangeToolsTest, SilentRefusalsChangeNothingAndSayNothing) {
    Run<ChangeHeightDialog>(cmd::kChangeHeight, [&](ChangeHeightDialog& d) {
        d.define = Define::Formula;
        for (const char* zero : {"abc", "0.0", ""}) {
            d.operand = zero;
            EXPECT_EQ(d.OnChangeAll(), 0) << zero;
        }
        d.boxes = {false, false, false};  // no column: every action does nothing
        d.operand = "1";
        EXPECT_EQ(d.OnChangeAll(), 0);
    });
    Run<ChangePointIdDialog>(cmd::kChangePointId, [&](ChangePointIdDialog& d) {
        d.input = "7";
        d.output = "A1B";  // does not contain the input
        EXPECT_EQ(d.OnChangeAll(), 0);
        d.define = Define::Formula;
        EXPECT_EQ(d.OnChangeAll(), 0);  // neither prefix nor suffix
        d.numberMode = true;
        d.delta = "0";
        EXPECT_EQ(d.OnChangeAll(), 0);
    });
    EXPECT_TRUE(ui_.messages.empty());
    EXPECT_EQ(View().History().Size(), 0u);
}

TEST_F(ChangeToolsTest, PointIdsByTextsAndByNumbers) {
    Run<ChangePointIdDialog>(cmd::kChangePointId, [&](ChangePointIdDialog& d) {
        d.input = "1";
        d.output = "a1b";
        d.boxes = {false, false, true};  // Foresight
        EXPECT_EQ(d.OnChangeAll(), 6);
    });
    EXPECT_EQ(Cell(11, 8), "A1B");
    EXPECT_EQ(Cell(14, 8), "ATR1B");
    EXPECT_EQ(Cell(12, 1), "1");  // Instr. Point not ticked
    Command(cmd::kUndo);
    Run<ChangePointIdDialog>(cmd::kChangePointId, [&](ChangePointIdDialog& d) {
        d.numberMode = true;
        d.define = Define::Formula;
        d.delta = "1000";
        d.boxes = {true, true, true};
        d.OnChangeAll();
    });
    EXPECT_EQ(Cell(12, 1), "1001");
    EXPECT_EQ(Cell(12, 3), "1100");
    EXPECT_EQ(Cell(14, 8), "1000");  // TR1 is not a number: it counts as 0
    EXPECT_TRUE(app_.search.numberMode);  // the choice is the application's
    // A result that fails the identifier check is kept between asterisks.
    Run<ChangePointIdDialog>(cmd::kChangePointId, [&](ChangePointIdDialog& d) {
        d.numberMode = false;
        d.define = Define::Formula;
        d.prefix = "LONGPREFIX";
        d.boxes = {false, false, true};
        d.OnChangeAll();
    });
    EXPECT_EQ(Cell(11, 8), "*LONGPREFIX1001*");
}

TEST_F(ChangeToolsTest, HeightsAndAnglesMadeOpposite) {
    View().SetCellValue(10, 4, "-1.5", nullptr);
    Run<ChangeHeightDialog>(cmd::kChangeHeight, [&](ChangeHeightDialog& d) {
        d.define = Define::Formula;
        d.SetAction(Action::Second);
        d.OnChangeAll();
    });
    EXPECT_EQ(Cell(9, 2), "-1.512000");
    EXPECT_EQ(Cell(10, 4), "1.500000");
    EXPECT_EQ(Cell(11, 4), "-1.600000");
    Run<ChangeAngleDialog>(cmd::kChangeAngle, [&](ChangeAngleDialog& d) {
        d.define = Define::Formula;
        d.SetAction(Action::Second);
        d.OnChangeAll();
    });
    EXPECT_EQ(Cell(11, 5), "-87.15240");
    EXPECT_EQ(Cell(11, 7), "0.214");  // a vertical distance in this form: no angle
    Run<ChangeAngleDialog>(cmd::kChangeAngle, [&](ChangeAngleDialog& d) {
        d.define = Define::Formula;
        d.SetAction(Action::Second);
        d.OnChangeAll();
    });
    EXPECT_EQ(Cell(11, 5), "87.15240");
}

TEST_F(ChangeToolsTest, AnglesAreAddedAsAnglesWithinOneTurn) {
    // By value: 9.5000 to 10.0000 is ten minutes, not 0.5 of a degree.
    Run<ChangeAngleDialog>(cmd::kChangeAngle, [&](ChangeAngleDialog& d) {
        d.input = "9.5000";
        d.output = "10.0000";
        d.boxes = {false, true, true};
        d.OnChangeAll();
    });
    EXPECT_EQ(Cell(11, 5), "87.25240");
    EXPECT_EQ(Cell(13, 5), "91.54070");
    EXPECT_EQ(Cell(9, 5), "0.10000");
    Command(cmd::kUndo);
    // A formula past a full turn comes back within one; below zero keeps its sign.
    Run<ChangeAngleDialog>(cmd::kChangeAngle, [&](ChangeAngleDialog& d) {
        d.define = Define::Formula;
        d.operand = "300";
        d.boxes = {false, true, true};
        d.OnChangeAll();
        d.ToggleOperator();
        d.operand = "400.3";
        d.OnChangeAll();
    });
    EXPECT_EQ(Cell(11, 5), "-13.14360");  // 87d15'24" + 300d - 400d30', less one turn
}

TEST_F(ChangeToolsTest, ShowNextAndChangeStepThroughTheCellsAChangeWouldTouch) {
    Go(1, 1);
    Run<ChangeHeightDialog>(cmd::kChangeHeight, [&](ChangeHeightDialog& d) {
        d.boxes = {true, false, true};  // "Instrum." only
        d.input = "0";
        d.output = "0.1";
        d.OnShowNext();
        EXPECT_EQ(At(), (CellPos{9, 2}));
        d.OnChange();  // changes 9,2 and shows the next instrument height
        EXPECT_EQ(Cell(9, 2), "1.612000");
        EXPECT_EQ(At(), (CellPos{12, 2}));
        d.OnShowNext();
        EXPECT_EQ(At(), (CellPos{15, 2}));
    });
    EXPECT_EQ(View().History().Size(), 1u);
    EXPECT_TRUE(ui_.messages.empty());
}

TEST_F(ChangeToolsTest, ChangeAllOnASelectionIsOneStepAndUndoRestoresTheFileByteForByte) {
    const std::string original = SaveBytes();
    Select(10, 1, 14, 10);
    Run<ChangeDistanceDialog>(cmd::kChangeDistance, [&](ChangeDistanceDialog& d) {
        EXPECT_TRUE(d.selectionOnly);
        d.define = Define::Formula;
        d.operand = "1";
        EXPECT_EQ(d.OnChangeAll(), 4);
    });
    EXPECT_EQ(Cell(10, 6), "143.41800");
    EXPECT_EQ(Cell(16, 6), "96.28100");  // outside the selection
    EXPECT_EQ(View().History().Size(), 1u);
    const std::string changed = SaveBytes();
    Command(cmd::kUndo);
    EXPECT_EQ(SaveBytes(), original);
    Command(cmd::kRedo);
    EXPECT_EQ(SaveBytes(), changed);
}

}  // namespace
}  // namespace vk
