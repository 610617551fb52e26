#pragma once
// A Ui for tests: records every message, beep and dialog, answers message boxes and dialogs
// from queues, and keeps the clipboard in memory.

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui.h"

namespace vk {

class ScriptedUi : public Ui {
public:
    using DialogScript = std::function<DialogResult(DialogModel&)>;

    MsgResult ShowMessage(const Message& message) override;
    void Beep() override { ++beeps; }
    bool SetClipboardText(const std::string& text) override;
    std::optional<std::string> ClipboardText() override { return clipboard; }
    DialogResult RunDialog(DialogModel& dialog) override;
    std::optional<std::string> AskOpenFileName(const FileDialogOptions& opts) override;
    std::optional<std::string> AskSaveFileName(const FileDialogOptions& opts) override;
    std::optional<std::string> AskFolder(const std::string& prompt) override;

    // Answers for the next message boxes, in order. Without a queued answer a box is answered
    // with its first button (OK or Yes).
    std::deque<MsgResult> answers;
    // Scripts for the next dialogs, in order. Without one a dialog is cancelled.
    std::deque<DialogScript> dialogScripts;
    // Answers for file dialogs; nothing queued means the user cancelled.
    std::deque<std::string> fileNames;
    // Answers for folder dialogs; nothing queued means the user cancelled. Prompts are kept.
    std::deque<std::string> folders;
    std::vector<std::string> folderPrompts;
    // The filter each answered file dialog closes with (when the caller asks for it); nothing
    // queued leaves the caller's value.
    std::deque<int> fileFilters;
    // Every file dialog asked for, in order.
    std::vector<FileDialogOptions> fileDialogs;

    std::vector<Message> messages;
    std::vector<std::string> dialogsRun;
    int beeps = 0;
    std::optional<std::string> clipboard;
    bool clipboardFails = false;

    // The texts of every message shown so far.
    [[nodiscard]] std::vector<std::string> Texts() const;
};

}  // namespace vk
