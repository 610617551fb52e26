/*
 * Tests the invalid-record dialog widget as QtUi::RunDialog shows it. Each test builds an
 * InvalidRecordDialog model and runs it with RunAndClose. A ModalScript callback receives the
 * modal window, hands it to an optional inspect function, then closes it the way a user would. The
 * test then checks the DialogResult that RunDialog returned, and the model's ChoiceFor and
 * ignoreAll after the dialog.
 */
#include "gui/invalid_record_dialog_widget.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <string>

#include "core/invalid_record_dialog.h"
#include "gui/qt_ui.h"
#include "modal_script.h"

namespace vk {
namespace {

using test::ModalScript;
using Choice = InvalidRecordDialog::Choice;

// How the user closes the dialog.
enum class Close { GoToRecord, Ignore, IgnoreAll, Escape, Enter, WindowClose };

// Each Close value is one user action: a left click on one of the three buttons, Escape or Return
// sent to the dialog itself, or close() in place of the window's close box.
void CloseDialog(InvalidRecordDialogWidget& dialog, Close how) {
    switch (how) {
        case Close::GoToRecord:
            QTest::mouseClick(dialog.GoToRecordButton(), Qt::LeftButton);
            break;
        case Close::Ignore:
            QTest::mouseClick(dialog.IgnoreButton(), Qt::LeftButton);
            break;
        case Close::IgnoreAll:
            QTest::mouseClick(dialog.IgnoreAllButton(), Qt::LeftButton);
            break;
        case Close::Escape:
            QTest::keyClick(&dialog, Qt::Key_Escape);
            break;
        case Close::Enter:
            QTest::keyClick(&dialog, Qt::Key_Return);
            break;
        case Close::WindowClose:
            dialog.close();
            break;
    }
}

// Runs the dialog through QtUi and closes it as the user would; `inspect` sees the window first.
DialogResult RunAndClose(QtUi& ui, InvalidRecordDialog& model, Close how,
                         const std::function<void(InvalidRecordDialogWidget&)>& inspect = {}) {
    // ASSERT_NE inside this lambda returns only from the lambda, so a modal window of another type
    // skips both inspect and CloseDialog.
    ModalScript script([&](QWidget* modal) {
        auto* dialog = qobject_cast<InvalidRecordDialogWidget*>(modal);
        ASSERT_NE(dialog, nullptr);
        if (inspect) inspect(*dialog);
        CloseDialog(*dialog, how);
    });
    const DialogResult result = ui.RunDialog(model);
    // Fails the test when the script reports it did not run, since the inspect checks would
    // otherwise be skipped without notice.
    EXPECT_TRUE(script.Ran());
    return result;
}

TEST(InvalidRecordDialogWidget, EachWayOfClosingGivesItsChoice) {
    struct Case {
        Close how;
        bool ignoreAllBefore;
        DialogResult result;
        Choice choice;
    };
    // Escape and closing the window give the same Cancel and GoToRecord as the button does, and
    // Enter gives Ignore. The ignoreAll flag starts true in every case except IgnoreAll, so the
    // check after the run proves the dialog clears it unless Ignore All was chosen.
    const Case cases[] = {
        {Close::GoToRecord, true, DialogResult::Cancel, Choice::GoToRecord},
        {Close::Escape, true, DialogResult::Cancel, Choice::GoToRecord},
        {Close::WindowClose, true, DialogResult::Cancel, Choice::GoToRecord},
        {Close::Ignore, true, DialogResult::Ok, Choice::Ignore},
        {Close::Enter, true, DialogResult::Ok, Choice::Ignore},
        {Close::IgnoreAll, false, DialogResult::Ok, Choice::IgnoreAll},
    };
    QtUi ui;
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.how));
        // A fresh model for each case, so the ignoreAll that one case leaves behind cannot reach
        // the next.
        InvalidRecordDialog model("INVALID Record 3.\nIgnore and continue to save?");
        model.ignoreAll = c.ignoreAllBefore;
        const DialogResult result = RunAndClose(ui, model, c.how);
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(model.ChoiceFor(result), c.choice);
        EXPECT_EQ(model.ignoreAll, c.choice == Choice::IgnoreAll);
    }
}

TEST(InvalidRecordDialogWidget, ShowsTheMessageWithTheResourceLook) {
    QtUi ui;
    InvalidRecordDialog model("INVALID Record 12.\nIgnore and continue to save?");
    RunAndClose(ui, model, Close::Ignore, [](InvalidRecordDialogWidget& dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("VKEditor: INVALID Record"));
        // The dialog and its message label are both checked for point size 10, because a label can
        // carry a font of its own.
        EXPECT_EQ(dialog.font().pointSize(), 10);
        EXPECT_EQ(dialog.MessageLabel()->font().pointSize(), 10);
        EXPECT_EQ(dialog.MessageLabel()->text(),
                  QStringLiteral("INVALID Record 12.\nIgnore and continue to save?"));
        EXPECT_EQ(dialog.GoToRecordButton()->text(), QStringLiteral("Go to Record"));
        EXPECT_EQ(dialog.IgnoreButton()->text(), QStringLiteral("Ignore"));
        EXPECT_EQ(dialog.IgnoreAllButton()->text(), QStringLiteral("Ignore All"));
        EXPECT_TRUE(dialog.isModal());
    });
}

TEST(InvalidRecordDialogWidget, ASuppliedCaptionReplacesTheResourceOne) {
    QtUi ui;
    // Record texts are shown as they are, never read as markup, byte for byte.
    InvalidRecordDialog model("LONG Record <b>4</b> \xB0", "VKEditor: LONG Record");
    // The message goes through fromLatin1, so the non-ASCII byte must reach the label as its
    // Latin-1 character, and the tags must appear as literal text.
    RunAndClose(ui, model, Close::GoToRecord, [](InvalidRecordDialogWidget& dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("VKEditor: LONG Record"));
        EXPECT_EQ(dialog.MessageLabel()->textFormat(), Qt::PlainText);
        EXPECT_EQ(dialog.MessageLabel()->text(), QString::fromLatin1("LONG Record <b>4</b> \xB0"));
    });
}

}  // namespace
}  // namespace vk
