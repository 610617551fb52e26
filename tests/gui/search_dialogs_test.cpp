// Go To, Find, Find Next, Find Prev and Replace in the running editor, with real keys.

#include <QComboBox>
#include <QLabel>
#include <QRadioButton>

#include "editor_window_fixture.h"
#include "gui/find_dialog_widget.h"
#include "gui/go_to_dialog_widget.h"
#include "gui/replace_dialog_widget.h"

namespace vk {
namespace {

using test::Child;
using test::Click;
using test::ModalScript;

// Each test starts the editor on a fresh copy of "a.vkr". At() reads the active grid's current
// cell after each key press.
class SearchDialogsTest : public test::EditorWindowTest {
protected:
    void SetUp() override { Start({Copy("a.vkr")}); }
    CellPos At() { return ActiveView().Grid().GetCurrentCell(); }
};

TEST_F(SearchDialogsTest, CtrlTGoesToTheRecordTyped) {
    ModalScript goTo([&](QWidget* modal) {
        auto* dialog = qobject_cast<GoToDialogWidget*>(modal);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Go To"));
        // Go To opens showing "20" with the text selected, so typing "11" replaces it instead of
        // appending.
        EXPECT_EQ(dialog->NumberEdit()->text(), QStringLiteral("20"));
        EXPECT_TRUE(dialog->NumberEdit()->hasSelectedText());
        Keys(dialog->NumberEdit(), QStringLiteral("11"));
        Key(dialog->NumberEdit(), Qt::Key_Return);
    });
    Key(ActiveGrid(), Qt::Key_T, Qt::ControlModifier);
    EXPECT_TRUE(goTo.Ran());
    // The jump lands on record 11, in column 4 rather than the column the cursor was in before.
    EXPECT_EQ(At(), (CellPos{11, 4}));
}

TEST_F(SearchDialogsTest, CtrlFFindsWithEnterThenF3AndShiftF3GoOn) {
    // The search starts from record 1, so the first match found lies ahead of the cursor. It is
    // located at (11, 10), where the record's text reads "IRON PIN" in capitals, so the lower-case
    // search text matches regardless of case.
    ActiveView().GoToRecordCell(1, 1, true);
    ModalScript find([&](QWidget* modal) {
        auto* dialog = qobject_cast<FindDialogWidget*>(modal);
        ASSERT_NE(dialog, nullptr);
        QLineEdit* text = dialog->FindBox()->lineEdit();
        Keys(text, QStringLiteral("iron pin"));
        Key(text, Qt::Key_Return);  // "Find Next" is the default button; the dialog stays
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(At(), (CellPos{11, 10}));
        Key(dialog, Qt::Key_Escape);
    });
    Key(ActiveGrid(), Qt::Key_F, Qt::ControlModifier);
    EXPECT_TRUE(find.Ran());
    // F3 repeats the last search forward to the next match at record 13, and Shift+F3 searches
    // backward to the match at record 11.
    Key(ActiveGrid(), Qt::Key_F3);
    EXPECT_EQ(At(), (CellPos{13, 10}));
    Key(ActiveGrid(), Qt::Key_F3, Qt::ShiftModifier);
    EXPECT_EQ(At(), (CellPos{11, 10}));
}

TEST_F(SearchDialogsTest, CtrlRReplacesAllInTheSelectionAsOneStep) {
    CRawView& view = ActiveView();
    // The selection spans rows 10 to 14 of column 10, so Replace All changes rows 10 and 11 but
    // leaves the "IRON PIN" at row 16 alone.
    view.Grid().SetSelection(CellRange{10, 10, 14, 10}, true);
    ModalScript replace([&](QWidget* modal) {
        auto* dialog = qobject_cast<ReplaceDialogWidget*>(modal);
        ASSERT_NE(dialog, nullptr);
        Keys(dialog->FindBox()->lineEdit(), QStringLiteral("PIN"));
        Keys(dialog->ReplaceBox()->lineEdit(), QStringLiteral("ROD"));
        Click(dialog, "replaceAll");
        Click(dialog, "cancel");
    });
    Key(ActiveGrid(), Qt::Key_R, Qt::ControlModifier);
    EXPECT_TRUE(replace.Ran());
    EXPECT_EQ(view.GetFieldText(10, 10), "CONTROL ROD NORTH");
    EXPECT_EQ(view.GetFieldText(11, 10), "IRON ROD");
    EXPECT_EQ(view.GetFieldText(16, 10), "IRON PIN");
    // A single Ctrl+Z restores both replaced fields, showing that Replace All was recorded as one
    // undo step.
    Key(ActiveGrid(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(view.GetFieldText(10, 10), "CONTROL PIN NORTH");
    EXPECT_EQ(view.GetFieldText(11, 10), "IRON PIN");
}

}  // namespace
}  // namespace vk
