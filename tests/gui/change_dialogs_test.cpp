// The change tools and DescLen in the running editor, opened with their keys and driven with
// real keys and clicks.

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>

#include "editor_window_fixture.h"
#include "gui/change_point_id_dialog_widget.h"
#include "gui/change_value_dialog_widget.h"
#include "gui/desc_len_dialog_widget.h"

namespace vk {
namespace {

using test::Child;
using test::Click;
using test::ModalScript;

// Each test starts the editor on a fresh copy of a.vkr. It opens one change tool with its shortcut
// on the grid. A ModalScript drives the dialog while it is open, and the test then checks the
// file's cells.
class ChangeDialogsTest : public test::EditorWindowTest {
protected:
    void SetUp() override { Start({Copy("a.vkr")}); }
    // Reads a field of the active view by grid row and column, so each check sees the text the
    // grid shows.
    std::string Cell(int row, int col) { return ActiveView().GetFieldText(row, col); }
    // Clicks a column box on its mark, as a user does.
    static void Toggle(QWidget* dialog, const char* name) {
        // Clicks 6 pixels in from the left at half the height, where the box's mark sits. A box
        // that is not found is skipped, so a wrong name shows up as a failed check further on.
        if (auto* box = Child<QCheckBox>(dialog, name))
            QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
    }
    // Chooses a radio button of a dialog by its text.
    static void Choose(QWidget* dialog, const QString& text) {
        // Clicks every radio button whose text matches exactly. If no text matches, nothing is
        // clicked and the dialog keeps its current choice.
        for (auto* radio : dialog->findChildren<QRadioButton*>())
            if (radio->text() == text) QTest::mouseClick(radio, Qt::LeftButton);
    }
};

TEST_F(ChangeDialogsTest, CtrlDAddsToEveryDistanceByValue) {
    // The script is built before the key that opens the dialog. The dialog runs modally inside the
    // Key call, and Ran() confirms afterwards that it really opened.
    ModalScript change([&](QWidget* modal) {
        auto* dialog = qobject_cast<ChangeValueDialogWidget*>(modal);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Change Distance"));
        EXPECT_EQ(Child<QCheckBox>(dialog, "box0")->text(), QStringLiteral("Slope"));
        EXPECT_EQ(Child<QCheckBox>(dialog, "box1")->text(), QStringLiteral("Horizontal"));
        // The operand field serves the Formula method, so it stays disabled while "by Value" is
        // the chosen method.
        EXPECT_FALSE(Child<QLineEdit>(dialog, "operand")->isEnabled());  // "by Value" is chosen
        Keys(Child<QLineEdit>(dialog, "input"), QStringLiteral("100"));
        // Mapping 100 to 100.5 adds 0.5 to each distance. Row 10 goes from 142.41800 to 142.91800,
        // as the checks after the undo show.
        Keys(Child<QLineEdit>(dialog, "output"), QStringLiteral("100.5"));
        Click(dialog, "changeAll");
        Click(dialog, "close");
    });
    Key(ActiveGrid(), Qt::Key_D, Qt::ControlModifier);
    EXPECT_TRUE(change.Ran());
    EXPECT_EQ(Cell(10, 6), "142.91800");
    EXPECT_EQ(Cell(18, 6), "121.11900");
    // A single Ctrl+Z takes back the change to every row, so Change All counts as one undo step.
    Key(ActiveGrid(), Qt::Key_Z, Qt::ControlModifier);  // one step
    EXPECT_EQ(Cell(10, 6), "142.41800");
    EXPECT_EQ(Cell(18, 6), "120.61900");
}

TEST_F(ChangeDialogsTest, CtrlHMakesRodHeightsOppositeWithTheFormula) {
    ModalScript change([&](QWidget* modal) {
        auto* dialog = qobject_cast<ChangeValueDialogWidget*>(modal);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Change Height"));
        // Unticking box0 leaves instrument heights alone. Cell (9, 2) keeps 1.512, while the rod
        // heights in column 4 become -1.600000.
        Toggle(dialog, "box0");  // not "Instrum."
        Choose(dialog, QStringLiteral("Formula"));
        Choose(dialog, QStringLiteral("Make Opposit"));
        // Make Opposit needs no operand, so the operand field stays disabled under Formula too.
        EXPECT_FALSE(Child<QLineEdit>(dialog, "operand")->isEnabled());
        Click(dialog, "changeAll");
        Click(dialog, "close");
    });
    Key(ActiveGrid(), Qt::Key_H, Qt::ControlModifier);
    EXPECT_TRUE(change.Ran());
    EXPECT_EQ(Cell(9, 2), "1.512");
    EXPECT_EQ(Cell(9, 4), "-1.600000");
    EXPECT_EQ(Cell(18, 4), "-1.600000");
}

TEST_F(ChangeDialogsTest, CtrlGAddsAnAngleWithTheOperatorButton) {
    ModalScript change([&](QWidget* modal) {
        auto* dialog = qobject_cast<ChangeValueDialogWidget*>(modal);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Change Angle"));
        Choose(dialog, QStringLiteral("Formula"));
        // One click switches the operator button to "-", so the formula subtracts 0.15. Row 9's
        // angle ends at -0.15000.
        QTest::mouseClick(dialog->OperatorButton(), Qt::LeftButton);
        EXPECT_EQ(dialog->OperatorButton()->text(), QStringLiteral("-"));
        Keys(Child<QLineEdit>(dialog, "operand"), QStringLiteral("0.1500"));
        Click(dialog, "changeAll");
        Click(dialog, "close");
    });
    Key(ActiveGrid(), Qt::Key_G, Qt::ControlModifier);
    EXPECT_TRUE(change.Ran());
    EXPECT_EQ(Cell(11, 5), "87.00240");
    EXPECT_EQ(Cell(9, 5), "-0.15000");
}

TEST_F(ChangeDialogsTest, CtrlIRenumbersForesightsShowNextThenChange) {
    // Puts the cursor at record row 1 before the dialog opens. Show Next then searches from there.
    ActiveView().GoToRecordCell(1, 1, true);
    ModalScript change([&](QWidget* modal) {
        auto* dialog = qobject_cast<ChangePointIdDialogWidget*>(modal);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Change Point ID"));
        Choose(dialog, QStringLiteral("Number"));
        Choose(dialog, QStringLiteral("Formula"));
        Toggle(dialog, "box0");
        Toggle(dialog, "box1");
        Keys(Child<QLineEdit>(dialog, "operand"), QStringLiteral("1000"));
        Click(dialog, "showNext");
        // Show Next only moves the cursor to the next matching point ID, at row 10.
        EXPECT_EQ(ActiveView().Grid().GetCurrentCell(), (CellPos{10, 8}));
        Click(dialog, "change");
        // Change renumbers that point and moves on to the next match. Row 11 keeps its ID "1"
        // because the dialog is closed before a second Change.
        EXPECT_EQ(ActiveView().Grid().GetCurrentCell(), (CellPos{11, 8}));
        Click(dialog, "close");
    });
    Key(ActiveGrid(), Qt::Key_I, Qt::ControlModifier);
    EXPECT_TRUE(change.Ran());
    EXPECT_EQ(Cell(10, 8), "1101");
    EXPECT_EQ(Cell(11, 8), "1");
}

TEST_F(ChangeDialogsTest, CtrlJChangesTheDescriptionLength) {
    ModalScript descLen([&](QWidget* modal) {
        auto* dialog = qobject_cast<DescLenDialogWidget*>(modal);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("VKEditor: DESCRIPTION LENGTH"));
        // The dialog reports 17 as the longest description in the file and 20 as the current
        // length.
        EXPECT_EQ(dialog->LongestLabel()->text(), QStringLiteral("17"));
        EXPECT_EQ(dialog->LengthEdit()->text(), QStringLiteral("20"));
        Keys(dialog->LengthEdit(), QStringLiteral("40"));
        // Return accepts the dialog with the typed length of 40.
        Key(dialog->LengthEdit(), Qt::Key_Return);
    });
    Key(ActiveGrid(), Qt::Key_J, Qt::ControlModifier);
    EXPECT_TRUE(descLen.Ran());
    EXPECT_EQ(ActiveView().GetDescLength(), 40);
}

}  // namespace
}  // namespace vk
