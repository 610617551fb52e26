#pragma once
// DescLen: changes a file's description length. A length below the longest description
// shortens every description that no longer fits, each one confirmed in the INVALID Record
// dialog (captioned "VKEditor: LONG Record") unless "Ignore All" was chosen; the shortenings
// and the new length are one undo step.

#include <optional>
#include <string>
#include <string_view>

#include "platform/ui.h"

namespace vk {

class CRawView;

// The "VKEditor: DESCRIPTION LENGTH" dialog: the longest description of the file and the
// new length (an integer from 0 to 100).
class DescLenDialog : public DialogModel {
public:
    static constexpr const char* kName = "DescLen";
    static constexpr const char* kCaption = "VKEditor: DESCRIPTION LENGTH";
    static constexpr int kMaxLength = 100;

    DescLenDialog(Ui& ui, int longest, int current)
        : ui_(ui), longest_(longest), length(std::to_string(current)) {}

    [[nodiscard]] const char* DialogName() const override { return kName; }
    [[nodiscard]] int Longest() const { return longest_; }

    // OK: true when the field holds a length from 0 to 100 (then Value() is it); otherwise
    // the user is told and the dialog stays open.
    [[nodiscard]] bool OnOk();
    [[nodiscard]] int Value() const { return value_; }

private:
    Ui& ui_;
    int longest_;
    int value_ = -1;

public:
    // The "Description length:" field as typed.
    std::string length;
};

// A description shortened by excess characters. Blanks go first (trailing ones, then runs of
// blanks inside shrink to one); only then is the end cut off, so the words a surveyor puts
// first (what the point is) stay. The result never ends in a blank.
[[nodiscard]] std::string ShortenDescription(std::string_view text, int excess);

// The DescLen command of a view.
void RunDescLen(CRawView& view);

}  // namespace vk
