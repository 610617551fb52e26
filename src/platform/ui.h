#pragma once
// What the program needs of the desktop: message boxes, the warning beep, the plain-text
// clipboard, file dialogs and modal dialogs. The Qt shell implements it with real windows;
// tests use ScriptedUi, which records every request and answers from a queue.

#include <optional>
#include <string>
#include <vector>

namespace vk {

enum class MsgButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class MsgIcon { None, Information, Exclamation, Stop, Question };
enum class MsgResult { Ok, Cancel, Yes, No };

// The caption every message of the program carries unless a dialog names its own.
inline constexpr const char* kAppCaption = "VKEditor";

struct Message {
    std::string text;
    std::string caption = kAppCaption;
    MsgButtons buttons = MsgButtons::Ok;
    MsgIcon icon = MsgIcon::None;
};

// A dialog with behaviour: its fields, checks and actions live in a model class beside the
// code that uses it; the Ui shows it (or a test answers it) and returns how it was closed.
class DialogModel {
public:
    virtual ~DialogModel() = default;
    // A stable name that tells the Ui which dialog to show for this model.
    [[nodiscard]] virtual const char* DialogName() const = 0;
};

enum class DialogResult { Ok, Cancel };

struct FileDialogOptions {
    std::string caption;
    // Filter pairs such as {"Vekor Raw Data (*.vkr)", "*.vkr"}.
    std::vector<std::pair<std::string, std::string>> filters;
    std::string initialPath;
    // The filter shown first (an index into filters), and where the index of the filter in use
    // when the dialog closed with a file is written, when given.
    int initialFilter = 0;
    int* chosenFilter = nullptr;
};

class Ui {
public:
    virtual ~Ui() = default;

    virtual MsgResult ShowMessage(const Message& message) = 0;
    virtual void Beep() = 0;

    // The clipboard holds plain single-byte text; false when it cannot be set.
    [[nodiscard]] virtual bool SetClipboardText(const std::string& text) = 0;
    // The clipboard's text, or nothing when it holds no text.
    [[nodiscard]] virtual std::optional<std::string> ClipboardText() = 0;
    // The first character of the clipboard's text, or nothing when it holds no text (or an
    // empty one). Menus ask it often: an implementation may answer without copying the text.
    [[nodiscard]] virtual std::optional<char> ClipboardLead() {
        const std::optional<std::string> text = ClipboardText();
        if (!text || text->empty()) return std::nullopt;
        return text->front();
    }

    virtual DialogResult RunDialog(DialogModel& dialog) = 0;

    [[nodiscard]] virtual std::optional<std::string> AskOpenFileName(const FileDialogOptions& opts) = 0;
    [[nodiscard]] virtual std::optional<std::string> AskSaveFileName(const FileDialogOptions& opts) = 0;
    // A folder chosen in the folder browser under the prompt; nothing when cancelled (and where
    // there is no folder browser).
    [[nodiscard]] virtual std::optional<std::string> AskFolder(const std::string& /*prompt*/) { return std::nullopt; }

    // A plain message with an OK button and the program's caption.
    MsgResult Tell(const std::string& text, MsgIcon icon = MsgIcon::None) {
        return ShowMessage(Message{text, kAppCaption, MsgButtons::Ok, icon});
    }
};

}  // namespace vk
