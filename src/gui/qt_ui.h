#pragma once
// The Ui with real windows: message boxes, the warning beep, the system clipboard, file
// dialogs and the dialog widgets bound to dialog models. Every window it opens is modal and
// parented to the main window, when one is set.

#include <QMessageBox>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/ui.h"

class QDialog;

namespace vk {

// Makes the dialog widget for a model; the widget reads the model's fields when it is made
// and writes them back when it closes with OK. Null when the model is not of the kind the
// factory expects.
using DialogFactory = std::function<std::unique_ptr<QDialog>(DialogModel&, QWidget* parent)>;

// The factory of a dialog window built over its model as Window(Model&, QWidget* parent); no
// window for a model of another class.
template <class Model, class Window>
std::unique_ptr<QDialog> MakeDialogWindow(DialogModel& model, QWidget* parent) {
    auto* typed = dynamic_cast<Model*>(&model);
    return typed ? std::make_unique<Window>(*typed, parent) : nullptr;
}

// How a message box shows a Message's buttons and icon, and what a pressed button means.
[[nodiscard]] QMessageBox::StandardButtons QtButtons(MsgButtons buttons);
[[nodiscard]] QMessageBox::Icon QtIcon(MsgIcon icon);
// The answer of a box with `buttons` closed with `pressed`; a box closed without a button
// (Escape where it has no escape button, or the window closed) answers Cancel where it has
// one, No for Yes/No and OK for a lone OK.
[[nodiscard]] MsgResult ResultOf(QMessageBox::StandardButton pressed, MsgButtons buttons);
// The box for a message: its caption, plain text (never read as markup), buttons and icon.
[[nodiscard]] std::unique_ptr<QMessageBox> MakeMessageBox(const Message& message, QWidget* parent);

// The filter list of a file dialog: "Name (patterns)" entries separated by ";;". A pattern
// list separated by ";" is separated by blanks, and "*.*" (every file) becomes "*".
[[nodiscard]] QString FileDialogFilter(const FileDialogOptions& opts);

class QtUi : public Ui {
public:
    // Knows the program's standard dialogs from the start.
    QtUi();

    // The window message boxes and dialogs are centred on and modal to; none by default.
    void SetMainWindow(QWidget* window) { mainWindow_ = window; }
    [[nodiscard]] QWidget* MainWindow() const { return mainWindow_; }

    // Shows `factory`'s widget for models named `name`; replaces an earlier registration.
    void RegisterDialog(std::string name, DialogFactory factory);
    // Registers Window for the dialogs named Model::kName.
    template <class Model, class Window>
    void RegisterWindow() {
        RegisterDialog(Model::kName, &MakeDialogWindow<Model, Window>);
    }
    [[nodiscard]] bool HasDialog(std::string_view name) const;

    MsgResult ShowMessage(const Message& message) override;
    void Beep() override;
    bool SetClipboardText(const std::string& text) override;
    std::optional<std::string> ClipboardText() override;
    // Reads only the first character: the menus ask several times a second.
    std::optional<char> ClipboardLead() override;
    // Runs the registered widget modally: Ok when it was accepted, otherwise Cancel. A model
    // with no registered widget is a fault of the program: it is reported on stderr and
    // answered with Cancel.
    DialogResult RunDialog(DialogModel& dialog) override;
    std::optional<std::string> AskOpenFileName(const FileDialogOptions& opts) override;
    std::optional<std::string> AskSaveFileName(const FileDialogOptions& opts) override;
    std::optional<std::string> AskFolder(const std::string& prompt) override;

private:
    QPointer<QWidget> mainWindow_;
    std::map<std::string, DialogFactory, std::less<>> dialogs_;
};

}  // namespace vk
