#pragma once
// The Ui of the command-line tool: every message the editor would show becomes one line on
// standard error; questions take their first answer and dialogs are cancelled.

#include <cstdio>
#include <string>

#include "platform/ui.h"

namespace vk {

class StderrUi : public Ui {
public:
    MsgResult ShowMessage(const Message& message) override {
        std::string line = message.text;
        for (char& c : line)
            if (c == '\n' || c == '\r') c = ' ';
        std::fprintf(stderr, "%s\n", line.c_str());
        ++shown;
        return message.buttons == MsgButtons::YesNo || message.buttons == MsgButtons::YesNoCancel
                   ? MsgResult::Yes
                   : MsgResult::Ok;
    }
    void Beep() override {}
    bool SetClipboardText(const std::string&) override { return false; }
    std::optional<std::string> ClipboardText() override { return std::nullopt; }
    DialogResult RunDialog(DialogModel&) override { return DialogResult::Cancel; }
    std::optional<std::string> AskOpenFileName(const FileDialogOptions&) override { return std::nullopt; }
    std::optional<std::string> AskSaveFileName(const FileDialogOptions&) override { return std::nullopt; }

    int shown = 0;
};

}  // namespace vk
