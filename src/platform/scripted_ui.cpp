/*
 * Answers every Ui call from the front of queues the test fills beforehand, and records each call
 * in public members so the test can check them afterwards. An empty queue gives a fixed answer:
 * Yes or Ok for message boxes, Cancel for dialogs, and no choice for file and folder requests.
 */
#include "platform/scripted_ui.h"

namespace vk {

MsgResult ScriptedUi::ShowMessage(const Message& message) {
    // The message is recorded whether or not an answer is queued.
    messages.push_back(message);
    if (!answers.empty()) {
        MsgResult answer = answers.front();
        answers.pop_front();
        return answer;
    }
    switch (message.buttons) {
        case MsgButtons::YesNo:
        case MsgButtons::YesNoCancel: return MsgResult::Yes;
        default: return MsgResult::Ok;
    }
}

bool ScriptedUi::SetClipboardText(const std::string& text) {
    if (clipboardFails) return false;
    clipboard = text;
    return true;
}

DialogResult ScriptedUi::RunDialog(DialogModel& dialog) {
    dialogsRun.emplace_back(dialog.DialogName());
    if (dialogScripts.empty()) return DialogResult::Cancel;
    DialogScript script = std::move(dialogScripts.front());
    dialogScripts.pop_front();
    return script(dialog);
}

std::optional<std::string> ScriptedUi::AskOpenFileName(const FileDialogOptions& opts) {
    fileDialogs.push_back(opts);
    // The recorded copy drops the pointer so a later inspection never follows it.
    fileDialogs.back().chosenFilter = nullptr;  // the caller's variable does not outlive the call
    if (fileNames.empty()) return std::nullopt;
    std::string name = fileNames.front();
    fileNames.pop_front();
    // A queued filter is consumed only together with a file name, and even when the caller asked
    // for none, so filters stay paired with names.
    if (!fileFilters.empty()) {
        if (opts.chosenFilter) *opts.chosenFilter = fileFilters.front();
        fileFilters.pop_front();
    }
    return name;
}

std::optional<std::string> ScriptedUi::AskSaveFileName(const FileDialogOptions& opts) {
    // Save dialogs share the open queues and the record, so a test queues the names for both kinds
    // in the order they are asked.
    return AskOpenFileName(opts);
}

std::optional<std::string> ScriptedUi::AskFolder(const std::string& prompt) {
    folderPrompts.push_back(prompt);
    if (folders.empty()) return std::nullopt;
    std::string folder = folders.front();
    folders.pop_front();
    return folder;
}

std::vector<std::string> ScriptedUi::Texts() const {
    std::vector<std::string> texts;
    for (const Message& m : messages) texts.push_back(m.text);
    return texts;
}

}  // namespace vk
