#pragma once
// The INVALID Record dialog: one message and three buttons, "Go to Record" (the
// cancel result, so Escape goes to the record), "Ignore" (OK) and "Ignore All" (OK with the
// ignore-all flag). Saving asks it about each incomplete record; shortening descriptions asks
// it about each long record with the caption "VKEditor: LONG Record".

#include <string>
#include <utility>

#include "platform/ui.h"

namespace vk {

class InvalidRecordDialog : public DialogModel {
public:
    static constexpr const char* kName = "INVALID Record";
    // The caption of the dialog resource, kept when no caption is given.
    static constexpr const char* kResourceCaption = "VKEditor: INVALID Record";

    // What the user chose, from the way the dialog was closed.
    enum class Choice { GoToRecord, Ignore, IgnoreAll };

    // caption: empty keeps the resource caption.
    explicit InvalidRecordDialog(std::string message, std::string caption = {})
        : message_(std::move(message)), caption_(std::move(caption)) {}

    [[nodiscard]] const char* DialogName() const override { return kName; }

    [[nodiscard]] const std::string& MessageText() const { return message_; }
    // The caption given to the dialog; empty when the resource caption stays.
    [[nodiscard]] const std::string& Caption() const { return caption_; }
    // The caption the window shows.
    [[nodiscard]] std::string WindowCaption() const {
        return caption_.empty() ? std::string(kResourceCaption) : caption_;
    }

    // The three buttons, for the dialog widget and for test scripts; each returns the result
    // that closes the dialog.
    DialogResult OnGoToRecord() {
        ignoreAll = false;
        return DialogResult::Cancel;
    }
    DialogResult OnIgnore() {
        ignoreAll = false;
        return DialogResult::Ok;
    }
    DialogResult OnIgnoreAll() {
        ignoreAll = true;
        return DialogResult::Ok;
    }

    // The choice a dialog closed with result stands for.
    [[nodiscard]] Choice ChoiceFor(DialogResult result) const {
        if (result != DialogResult::Ok) return Choice::GoToRecord;
        return ignoreAll ? Choice::IgnoreAll : Choice::Ignore;
    }

    // Set by "Ignore All".
    bool ignoreAll = false;

private:
    std::string message_;
    std::string caption_;
};

}  // namespace vk
