// Coords From File in the running editor, driven with real keys and clicks on Qt's offscreen
// platform: the Select Points dialog (load, pick by block, sort, OK), the Standard Error
// dialog, the records inserted and taken back with one undo; and a long load cancelled.

#include <gtest/gtest.h>
#include <QApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>

#include <memory>

#include "app/editor_app.h"
#include "core/raw_doc.h"
#include "editing/command_ids.h"
#include "editing/coords_from_file.h"
#include "editing/raw_view.h"
#include "gui/grid_widget.h"
#include "gui/main_window.h"
#include "gui/qt_ui.h"
#include "gui/select_points_dialog_widget.h"
#include "gui/standard_error_dialog_widget.h"
#include "editor_window_fixture.h"
#include "modal_script.h"
#include "platform/clock.h"
#include "platform/env.h"
#include "platform/scripted_ui.h"
#include "platform/settings_store.h"
#include "platform/shared_block.h"
#include "support/temp_dir.h"

namespace vk {
namespace {

using C = SpControl;

// These are four control points: an ID, two coordinates, an elevation and a description. Point 2
// has an elevation of 0, point 3 has no description, and point 17 lies outside the block of IDs 1
// to 3.
constexpr const char* kControl =
    "1,5000,2000,100.25,IRON PIN;IP\n"
    "2,5010.5,2003.125,0,CORNER\n"
    "3,5020,2010,101,\n"
    "17,4000,1000,90,FAR AWAY\n";

void Click(QWidget* widget) {
    QTest::mouseClick(widget, Qt::LeftButton);
}

// A dialog that has just opened (or the window it returns to) becomes the active window, as it
// would on a desktop, so that the focus moves inside it.
void ActivateModal(QWidget* modal) {
    // Makes the dialog the active window and lets pending events run. Without this, setFocus and
    // key mnemonics would not take effect in the offscreen window.
    QApplication::setActiveWindow(modal);
    QCoreApplication::processEvents();
}

void TypeInto(QLineEdit* edit, const QString& text) {
    edit->setFocus();
    // Selecting all first makes the typed text replace what the field held instead of adding to
    // it.
    edit->selectAll();
    QTest::keyClicks(edit, text);
}

class CoordsDialogsTest : public test::EditorWindowTest {
protected:
    // The editor with a copy of the sample traverse open.
    void Start() { EditorWindowTest::Start({Copy("job.vkr")}); }
};

TEST_F(CoordsDialogsTest, PicksABlockEntersStandardErrorsInsertsTheGroupAndOneUndoRemovesIt) {
    Start();
    // Writes the control file into the test's temporary directory and returns its path, which is
    // typed into the dialog.
    const std::string control = dir_.Write("control.asc", kControl);
    CRawView& view = *app_.ActiveView();
    CRawDoc& doc = view.GetRawDoc();
    // Keeps the record count from before the insert, so the insert (+5) and the undo can both be
    // measured against it.
    const int rows = doc.RecordCount();
    GridWidget* grid = window_->GridOf(view);
    // A click gives the grid the focus, so that the Ctrl+Alt+F and Ctrl+Z presses further down
    // reach it.
    QTest::mouseClick(grid, Qt::LeftButton);

    // This is declared outside the Select Points script. The Standard Error script it will hold is
    // created during the first dialog and must stay alive until the second dialog opens after OK.
    std::unique_ptr<test::ModalScript> errors;
    bool sawErrors = false;
    test::ModalScript select([&](QWidget* modal) {
        auto* dialog = qobject_cast<SelectPointsDialogWidget*>(modal);
        ASSERT_NE(dialog, nullptr);
        ActivateModal(dialog);
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Vekor Select Points"));
        TypeInto(dialog->Edit(C::FileName), QString::fromStdString(control));
        // Return in the file name field loads the file. All four points load, and the title then
        // names the source file.
        QTest::keyClick(dialog->Edit(C::FileName), Qt::Key_Return);
        ASSERT_EQ(dialog->Model().LoadedCount(), 4u);
        EXPECT_TRUE(dialog->windowTitle().startsWith(QStringLiteral("Vekor Select Points from: ")));

        // Alt+B chooses Block and puts the cursor in its first field.
        ActivateModal(dialog);
        QTest::keySequence(dialog, QKeySequence(Qt::ALT | Qt::Key_B));
        // A mnemonic presses its radio button a moment later, as a click that shows.
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return dialog->Model().Method() == SelectMethod::Block; }));
        EXPECT_EQ(dialog->MethodGroup()->title(), QStringLiteral("Define  Block"));
        ASSERT_EQ(QApplication::focusWidget(), dialog->Edit(C::BlockStart));
        QTest::keyClicks(dialog->Edit(C::BlockStart), QStringLiteral("1"));
        // Return in a block field moves the focus to the next field rather than accepting the
        // dialog.
        QTest::keyClick(dialog->Edit(C::BlockStart), Qt::Key_Return);  // on to End Point ID
        EXPECT_EQ(QApplication::focusWidget(), dialog->Edit(C::BlockEnd));
        QTest::keyClicks(dialog->Edit(C::BlockEnd), QStringLiteral("3"));
        Click(dialog->Control(C::AddButton));
        QTableView* table = dialog->Table();
        // The block covers IDs 1 to 3, so Add brings in three rows and leaves out point 17.
        ASSERT_EQ(table->model()->rowCount(), 3);
        EXPECT_EQ(dialog->TotalLabel()->text(), QStringLiteral("3"));
        EXPECT_EQ(table->model()->index(1, 1).data().toString(), QStringLiteral("5010.5000000000"));
        // Point 2's elevation of 0 shows as an empty cell in column 3.
        EXPECT_EQ(table->model()->index(1, 3).data().toString(), QString());
        // Sorting by a column header: elevations ascending, the point without one first.
        const QHeaderView* header = table->horizontalHeader();
        // The click lands 5 pixels inside section 3 of the header. This sorts by elevation, and
        // point 2, which has an empty elevation, comes first.
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(3) + 5, header->height() / 2));
        EXPECT_EQ(table->model()->index(0, 0).data().toString(), QStringLiteral("2"));
        // The column width is set here so that a later check can confirm OK saves it to settings
        // as Col5.
        table->setColumnWidth(5, 240);

        errors = std::make_unique<test::ModalScript>([&](QWidget* next) {
            auto* se = qobject_cast<StandardErrorDialogWidget*>(next);
            ASSERT_NE(se, nullptr);
            ActivateModal(se);
            sawErrors = true;
            QLineEdit* north = se->Edit(StandardErrorDialog::kNorthing);
            TypeInto(north, QStringLiteral("0.02"));
            QTest::keyClick(north, Qt::Key_Return);  // on to Easting
            ASSERT_EQ(QApplication::focusWidget(), se->Edit(StandardErrorDialog::kEasting));
            QTest::keyClicks(se->Edit(StandardErrorDialog::kEasting), QStringLiteral("0.03"));
            QTest::keyClick(se->Edit(StandardErrorDialog::kEasting), Qt::Key_Return);
            // Enter in the last field is OK.
            QTest::keyClick(se->Edit(StandardErrorDialog::kElevation), Qt::Key_Return);
            EXPECT_FALSE(se->isVisible());
        });
        // OK closes Select Points and opens the Standard Error dialog, which is handled by the
        // script stored in errors.
        Click(dialog->Control(C::Ok));
    });
    QTest::keyClick(grid, Qt::Key_F, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_TRUE(select.Ran());
    EXPECT_TRUE(sawErrors);

    // Five records go in for the three points picked. They are placed from record 1 onward because
    // no rows were selected.
    ASSERT_EQ(doc.RecordCount(), rows + 5);
    // Without a selection the group goes in before the first data row.
    EXPECT_EQ(doc.GetRecord(1)->type, RawType::kStandardError);
    // The Northing error becomes SeY and the Easting error becomes SeX, each written with five
    // decimals.
    EXPECT_EQ(doc.GetRecord(1)->Str(RawField::SeY), "0.02000");
    EXPECT_EQ(doc.GetRecord(1)->Str(RawField::SeX), "0.03000");
    EXPECT_EQ(doc.GetRecord(2)->Str(RawField::Point), "1");  // in ID order, as picked
    EXPECT_EQ(doc.GetRecord(3)->Str(RawField::Point), "2");
    EXPECT_EQ(doc.GetRecord(4)->Str(RawField::North), "5020.000000");
    EXPECT_EQ(doc.GetRecord(5)->Str(RawField::SePPM), "*");
    EXPECT_EQ(settings_.GetInt(kPointsListSection, "Col5", 0), 240);
    // The view remembers which control file the coordinates came from.
    EXPECT_EQ(view.coordFilePath, control);

    // The main window is made active again so that Ctrl+Z goes to its grid. One undo removes all
    // five records.
    ActivateModal(window_.get());
    QTest::keyClick(grid, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(doc.RecordCount(), rows);
}

TEST_F(CoordsDialogsTest, BadStandardErrorsKeepTheDialogOpenWithTheFieldSelected) {
    // The model's messages are collected as text, so the test can check which message an invalid
    // entry raised.
    ScriptedUi messages;  // the model's messages are answered without a window
    StandardErrorDialog model(messages, 1);
    test::ModalScript script([&](QWidget* modal) {
        auto* se = qobject_cast<StandardErrorDialogWidget*>(modal);
        ASSERT_NE(se, nullptr);
        ActivateModal(se);
        TypeInto(se->Edit(StandardErrorDialog::kNorthing), QStringLiteral("1.2.3"));
        // OK with "1.2.3" fails to parse. The dialog stays open, with one message and the bad
        // field focused and selected so it can be retyped.
        Click(se->OkButton());
        EXPECT_TRUE(se->isVisible());
        EXPECT_EQ(messages.Texts(), (std::vector<std::string>{"Not a valid number."}));
        EXPECT_EQ(QApplication::focusWidget(), se->Edit(StandardErrorDialog::kNorthing));
        EXPECT_EQ(se->Edit(StandardErrorDialog::kNorthing)->selectedText(),
                  QStringLiteral("1.2.3"));
        Click(se->CancelButton());
    });
    // The dialog is run directly on the model, without the editor. Cancel is the result because
    // the script ends with the Cancel button.
    EXPECT_EQ(ui_.RunDialog(model), DialogResult::Cancel);
    EXPECT_TRUE(script.Ran());
}

TEST_F(CoordsDialogsTest, ALongLoadShowsProgressAndCancelLeavesTheDialogAsItWas) {
    std::string bytes;
    // 600000 lines make the load long enough for the progress dialog to appear.
    for (int i = 1; i <= 600000; ++i) bytes += std::to_string(i) + ",5000.125,2000.5,100,DESC\n";
    const std::string big = dir_.Write("big.asc", bytes);
    const std::string small = dir_.Write("small.asc", kControl);
    AppState app;
    ScriptedUi messages;
    SelectPointsSetup setup;
    setup.fileName = small;
    // The dialog opens with the small file already loaded, which gives the state that the
    // cancelled load must leave unchanged.
    SelectPointsDialog model(app, messages, setup);

    bool sawProgress = false;
    std::unique_ptr<test::ModalScript> cancelProgress;
    test::ModalScript script([&](QWidget* modal) {
        auto* dialog = qobject_cast<SelectPointsDialogWidget*>(modal);
        ASSERT_NE(dialog, nullptr);
        ActivateModal(dialog);
        ASSERT_EQ(dialog->Model().LoadedCount(), 4u);
        // Add fills the table, so the check after the cancel shows whether the table's rows
        // survive.
        Click(dialog->Control(C::AddButton));
        // This script is armed before the Return that starts the big load. The progress dialog
        // runs modally inside that key press.
        cancelProgress = std::make_unique<test::ModalScript>([&](QWidget* progress) {
            auto* bar = qobject_cast<QProgressDialog*>(progress);
            ASSERT_NE(bar, nullptr);
            sawProgress = true;
            bar->cancel();
        });
        TypeInto(dialog->Edit(C::FileName), QString::fromStdString(big));
        QTest::keyClick(dialog->Edit(C::FileName), Qt::Key_Return);
        EXPECT_TRUE(sawProgress);
        // After the cancel, the loaded points, the table rows and the title's file name are all
        // still those of the small file.
        EXPECT_EQ(dialog->Model().LoadedCount(), 4u);
        EXPECT_EQ(dialog->Table()->model()->rowCount(), 4);
        EXPECT_TRUE(dialog->windowTitle().endsWith(QString::fromStdString(small).right(20)));
        Click(dialog->Control(C::Cancel));
    });
    EXPECT_EQ(ui_.RunDialog(model), DialogResult::Cancel);
    EXPECT_TRUE(script.Ran());
    // A cancelled load shows no message.
    EXPECT_TRUE(messages.Texts().empty());
}

}  // namespace
}  // namespace vk
