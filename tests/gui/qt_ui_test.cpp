/*
 * Tests QtUi's Qt-facing pieces: message boxes, the clipboard, file dialogs and the running of
 * registered dialog widgets. Pure mapping helpers such as MakeMessageBox, ResultOf and
 * FileDialogFilter are called directly. Calls that block on a modal window are driven through
 * ModalScript, whose callback receives the window once it opens, presses a button or key, and
 * records through Ran() that it was reached. Where a main window is set with SetMainWindow, each
 * test also checks that the modal window was parented to it.
 */
#include "gui/qt_ui.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QWidget>
#include <memory>
#include <string>

#include "modal_script.h"
#include "support/temp_dir.h"

namespace vk {
namespace {

using test::ModalScript;

TEST(QtUiMessageBox, ShowsTheMessageAsGiven) {
    struct Case {
        MsgButtons buttons;
        MsgIcon icon;
        QMessageBox::StandardButtons qtButtons;
        QMessageBox::Icon qtIcon;
        QMessageBox::StandardButton defaultButton;
    };
    // Each row pairs one MsgButtons and MsgIcon with the Qt buttons, icon and default button
    // expected. The default is always the first button of the set.
    const Case cases[] = {
        {MsgButtons::Ok, MsgIcon::None, QMessageBox::Ok, QMessageBox::NoIcon, QMessageBox::Ok},
        {MsgButtons::OkCancel, MsgIcon::Information, QMessageBox::Ok | QMessageBox::Cancel,
         QMessageBox::Information, QMessageBox::Ok},
        {MsgButtons::YesNo, MsgIcon::Exclamation, QMessageBox::Yes | QMessageBox::No,
         QMessageBox::Warning, QMessageBox::Yes},
        {MsgButtons::YesNoCancel, MsgIcon::Stop,
         QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Critical,
         QMessageBox::Yes},
        {MsgButtons::Ok, MsgIcon::Question, QMessageBox::Ok, QMessageBox::Question,
         QMessageBox::Ok},
    };
    QWidget parent;
    for (const Case& c : cases) {
        // Combines the buttons and icon into one number so that a failing row can be told apart.
        // The tag stays unique only while every MsgIcon value is below 10.
        SCOPED_TRACE(static_cast<int>(c.buttons) * 10 + static_cast<int>(c.icon));
        // The text holds markup, an ampersand and a byte above 127. Comparing it against
        // fromLatin1 and requiring Qt::PlainText shows that bytes are taken as Latin-1 and that
        // "<b>" is displayed literally rather than rendered.
        const Message message{"Point <b>\xB0 & more", "VKEditor: Check", c.buttons, c.icon};
        std::unique_ptr<QMessageBox> box = MakeMessageBox(message, &parent);
        EXPECT_EQ(box->windowTitle(), QString::fromLatin1("VKEditor: Check"));
        EXPECT_EQ(box->text(), QString::fromLatin1("Point <b>\xB0 & more"));
        EXPECT_EQ(box->textFormat(), Qt::PlainText);
        EXPECT_EQ(box->standardButtons(), c.qtButtons);
        EXPECT_EQ(box->icon(), c.qtIcon);
        EXPECT_EQ(box->standardButton(box->defaultButton()), c.defaultButton);
        EXPECT_EQ(box->parentWidget(), &parent);
    }
}

// Which button the user presses: a standard button, or Escape.
struct Answer {
    MsgButtons buttons;
    // Escape stands for closing the box without choosing a button. The table expects Ok for an
    // Ok-only box, No for YesNo, and Cancel wherever a Cancel button exists.
    QMessageBox::StandardButton press;  // NoButton: press Escape
    MsgResult expected;
};

TEST(QtUiMessageBox, AnswersWithThePressedButton) {
    const Answer answers[] = {
        {MsgButtons::Ok, QMessageBox::Ok, MsgResult::Ok},
        {MsgButtons::Ok, QMessageBox::NoButton, MsgResult::Ok},
        {MsgButtons::OkCancel, QMessageBox::Ok, MsgResult::Ok},
        {MsgButtons::OkCancel, QMessageBox::Cancel, MsgResult::Cancel},
        {MsgButtons::OkCancel, QMessageBox::NoButton, MsgResult::Cancel},
        {MsgButtons::YesNo, QMessageBox::Yes, MsgResult::Yes},
        {MsgButtons::YesNo, QMessageBox::No, MsgResult::No},
        {MsgButtons::YesNo, QMessageBox::NoButton, MsgResult::No},
        {MsgButtons::YesNoCancel, QMessageBox::No, MsgResult::No},
        {MsgButtons::YesNoCancel, QMessageBox::NoButton, MsgResult::Cancel},
    };
    QWidget mainWindow;
    QtUi ui;
    ui.SetMainWindow(&mainWindow);
    for (const Answer& a : answers) {
        SCOPED_TRACE(static_cast<int>(a.buttons) * 100 + static_cast<int>(a.press));
        QWidget* seenParent = nullptr;
        // The callback sees the QMessageBox that ShowMessage opens, records its parent, and then
        // answers by a real mouse click or key press, so ShowMessage's result comes from Qt's own
        // handling of the input.
        ModalScript script([&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            ASSERT_NE(box, nullptr);
            seenParent = box->parentWidget();
            if (a.press == QMessageBox::NoButton)
                QTest::keyClick(box, Qt::Key_Escape);
            else
                QTest::mouseClick(box->button(a.press), Qt::LeftButton);
        });
        EXPECT_EQ(ui.ShowMessage(Message{"Save changes?", kAppCaption, a.buttons}), a.expected);
        EXPECT_TRUE(script.Ran());
        EXPECT_EQ(seenParent, &mainWindow);
    }
}

// ResultOf is checked on its own with NoButton, the value a box closed without any button press
// reports. This matches the Escape rows above.
TEST(QtUiMessageBox, ABoxClosedWithoutAButtonGivesTheSafeAnswer) {
    EXPECT_EQ(ResultOf(QMessageBox::NoButton, MsgButtons::Ok), MsgResult::Ok);
    EXPECT_EQ(ResultOf(QMessageBox::NoButton, MsgButtons::OkCancel), MsgResult::Cancel);
    EXPECT_EQ(ResultOf(QMessageBox::NoButton, MsgButtons::YesNo), MsgResult::No);
    EXPECT_EQ(ResultOf(QMessageBox::NoButton, MsgButtons::YesNoCancel), MsgResult::Cancel);
}

TEST(QtUiClipboard, KeepsEverySingleByteAndTellsWhenItHoldsNoText) {
    QtUi ui;
    std::string bytes;
    for (int c = 0; c < 256; ++c) bytes += static_cast<char>(c);
    // All 256 byte values must come back unchanged, so the clipboard conversion is one byte to one
    // character in both directions.
    ASSERT_TRUE(ui.SetClipboardText(bytes));
    EXPECT_EQ(ui.ClipboardText(), bytes);

    ASSERT_TRUE(ui.SetClipboardText("P1\t100.00\r\nP2\t\xB0"));
    EXPECT_EQ(ui.ClipboardText(), "P1\t100.00\r\nP2\t\xB0");

    // After the clipboard is cleared it holds no text at all, which ClipboardText reports as
    // nullopt rather than an empty string.
    QGuiApplication::clipboard()->clear();
    EXPECT_EQ(ui.ClipboardText(), std::nullopt);

    // Another program's text beyond Latin-1 arrives with "?" for what cannot be kept.
    QGuiApplication::clipboard()->setText(QString::fromUtf8("A\xE2\x82\xAC\xC3\xA9"));
    EXPECT_EQ(ui.ClipboardText(), "A?\xE9");
}

TEST(QtUiFileDialog, FiltersTakeQtsForm) {
    struct Case {
        std::vector<std::pair<std::string, std::string>> filters;
        const char* expected;
    };
    // The rows show the rules. A label that already ends in a pattern list is used as it stands.
    // Otherwise the pattern is appended in parentheses, "*.*" becomes "*", and semicolon-separated
    // patterns become space-separated, replacing the label's own list. An empty label leaves the
    // pattern alone, and a filter with no pattern is dropped. Filters are joined with ";;", and no
    // filters give an empty string.
    const Case cases[] = {
        {{{"Vekor Raw Data (*.vkr)", "*.vkr"}}, "Vekor Raw Data (*.vkr)"},
        {{{"Coordinate Files", "*.crd"}, {"All Files (*.*)", "*.*"}},
         "Coordinate Files (*.crd);;All Files (*)"},
        {{{"Point Files (*.asc;*.neo)", "*.asc;*.neo; *.pts"}}, "Point Files (*.asc *.neo *.pts)"},
        {{{"", "*.TBL"}, {"No patterns", ""}}, "*.TBL"},
        {{}, ""},
    };
    for (const Case& c : cases) {
        FileDialogOptions opts;
        opts.filters = c.filters;
        EXPECT_EQ(FileDialogFilter(opts), QString::fromLatin1(c.expected));
    }
}

TEST(QtUiFileDialog, ReturnsTheChosenPathOrNothing) {
    test::TempDir dir;
    const std::string existing = dir.Write("job.vkr", "");
    QtUi ui;
    // The options are the caption, one filter for .vkr files and the temporary directory as the
    // starting folder, which is where the saved name below is expected to land.
    FileDialogOptions opts{"Open", {{"Vekor Raw Data (*.vkr)", "*.vkr"}}, dir.Path()};

    {
        ModalScript script([&](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            ASSERT_NE(dialog, nullptr);
            EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Open"));
            dialog->selectFile(QString::fromStdString(existing));
            static_cast<QDialog*>(dialog)->accept();  // QFileDialog's own accept checks
        });
        EXPECT_EQ(ui.AskOpenFileName(opts), existing);
    }
    {
        // Escape closes the file dialog without a choice, which AskOpenFileName reports as
        // nullopt.
        ModalScript script([](QWidget* modal) { QTest::keyClick(modal, Qt::Key_Escape); });
        EXPECT_EQ(ui.AskOpenFileName(opts), std::nullopt);
    }
    {
        // A name typed without an extension gets that of the first filter.
        opts.caption = "Save As";
        ModalScript script([&](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            ASSERT_NE(dialog, nullptr);
            dialog->selectFile(QStringLiteral("new"));
            static_cast<QDialog*>(dialog)->accept();  // QFileDialog's own accept checks
        });
        // "new" was typed with no extension, so the result is the starting directory plus
        // "new.vkr", the extension taken from the first filter's pattern.
        EXPECT_EQ(ui.AskSaveFileName(opts), dir.File("new.vkr"));
    }
}

// A DialogModel with no data of its own, used to pick a registered factory purely by the name it
// returns. The name is kept as a pointer, so the string it is given must outlive the model.
class FakeModel : public DialogModel {
public:
    explicit FakeModel(const char* name) : name_(name) {}
    const char* DialogName() const override { return name_; }

private:
    const char* name_;
};

TEST(QtUiRunDialog, RunsTheRegisteredWidgetModally) {
    QWidget mainWindow;
    QtUi ui;
    ui.SetMainWindow(&mainWindow);
    DialogModel* seenModel = nullptr;
    // The factory is called on each RunDialog, receives the model being run and the main window as
    // parent, and hands back the dialog that RunDialog then shows modally.
    ui.RegisterDialog("Go To", [&](DialogModel& model, QWidget* parent) {
        seenModel = &model;
        return std::make_unique<QDialog>(parent);
    });
    FakeModel goTo("Go To");
    // Ending the dialog with Accepted must give DialogResult::Ok, and Rejected must give
    // DialogResult::Cancel.
    for (int code : {QDialog::Accepted, QDialog::Rejected}) {
        QWidget* seenParent = nullptr;
        ModalScript script([&](QWidget* modal) {
            seenParent = modal->parentWidget();
            qobject_cast<QDialog*>(modal)->done(code);
        });
        EXPECT_EQ(ui.RunDialog(goTo),
                  code == QDialog::Accepted ? DialogResult::Ok : DialogResult::Cancel);
        EXPECT_EQ(seenModel, &goTo);
        EXPECT_EQ(seenParent, &mainWindow);
    }
}

TEST(QtUiRunDialog, AModelWithoutAWidgetIsCancelledAndReported) {
    QtUi ui;
    // "INVALID Record" has a factory without any RegisterDialog call, while an unregistered name
    // has none.
    EXPECT_TRUE(ui.HasDialog("INVALID Record"));
    EXPECT_FALSE(ui.HasDialog("Nothing"));

    FakeModel unknown("Nothing");
    // Capturing stderr shows that RunDialog reports the missing widget by writing the model's name
    // in quotes, besides returning Cancel.
    testing::internal::CaptureStderr();
    EXPECT_EQ(ui.RunDialog(unknown), DialogResult::Cancel);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("\"Nothing\""), std::string::npos);

    // A factory handed a model it does not know makes nothing.
    FakeModel impostor("INVALID Record");
    testing::internal::CaptureStderr();
    EXPECT_EQ(ui.RunDialog(impostor), DialogResult::Cancel);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("INVALID Record"), std::string::npos);

    FakeModel nameless(nullptr);
    testing::internal::CaptureStderr();
    EXPECT_EQ(ui.RunDialog(nameless), DialogResult::Cancel);
    // The captured text is fetched only to end the capture, so a model with a null name is checked
    // just for returning Cancel without crashing.
    testing::internal::GetCapturedStderr();
}

TEST(QtUiRunDialog, ADialogDestroyedWithItsParentWhileOpenIsCancelled) {
    auto mainWindow = std::make_unique<QWidget>();
    QtUi ui;
    ui.SetMainWindow(mainWindow.get());
    ui.RegisterDialog(
        "Go To", [](DialogModel&, QWidget* parent) { return std::make_unique<QDialog>(parent); });
    FakeModel goTo("Go To");
    // Deleting the main window while the dialog is open also deletes the dialog, its child.
    // RunDialog must still return Cancel, and QtUi must stop reporting the deleted window.
    ModalScript script([&](QWidget*) { mainWindow.reset(); });
    EXPECT_EQ(ui.RunDialog(goTo), DialogResult::Cancel);
    EXPECT_EQ(ui.MainWindow(), nullptr);
}

}  // namespace
}  // namespace vk
