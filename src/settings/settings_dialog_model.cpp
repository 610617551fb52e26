/*
 * Implements what the settings dialogs share: the entry selector, the button states kept per entry
 * and group, and the checks on typed input. Set Defaults, Save As Default and Restore Values move
 * values through the subclass's CopyGroup, StoreDefaultGroup and RestoreGroup and then reset that
 * group's buttons for the selected entry; Changed turns the first two on again after an edit.
 * InitEntries must run before any button query, since it sizes the button table to one row per
 * entry.
 */
#include "settings/settings_dialog_model.h"

#include <charconv>

#include "core/string_table.h"
#include "core/text_util.h"

namespace vk {

namespace {

constexpr const char* kRangeMessage = "Please enter an integer between %1 and %2.";
constexpr const char* kLongDescriptionsMessage =
    "This file contains descriptions with lengths exceeding %1 characters.\n"
    "Use \"Change -> DescLen\" from \"Tools\" menu (Ctrl + J) to modify the file.";
constexpr const char* kTooLongMessage = "Please enter no more than %1 characters.";

}  // namespace

SettingsDialogModel::SettingsDialogModel(Ui& ui, int groupCount) : ui_(ui), groupCount_(groupCount) {}

void SettingsDialogModel::InitEntries(const std::vector<std::string>& documentTitles,
                                      const std::string& startTitle) {
    // Entry 0 is always the defaults entry, followed by the documents in the given order; every
    // button starts at the GroupButtons defaults.
    titles_.assign(1, kDefaultEntry);
    titles_.insert(titles_.end(), documentTitles.begin(), documentTitles.end());
    buttons_.assign(titles_.size(), std::vector<GroupButtons>(static_cast<size_t>(groupCount_)));
    selected_ = 0;
    // Matching starts at entry 1, so the selector stays on entry 0 when no document has the start
    // title; with duplicate titles the first one wins.
    for (size_t i = 1; i < titles_.size(); ++i) {
        if (titles_[i] == startTitle) {
            selected_ = static_cast<int>(i);
            break;
        }
    }
}

const std::string& SettingsDialogModel::EntryTitle(int entry) const { return titles_.at(static_cast<size_t>(entry)); }

void SettingsDialogModel::Select(int entry) {
    // An entry outside the list leaves the selection unchanged.
    if (entry >= 0 && entry < EntryCount()) selected_ = entry;
}

const char* SettingsDialogModel::SelectorLabel() const { return selected_ == 0 ? "New File" : "Current File"; }

const GroupButtons& SettingsDialogModel::Buttons(int group) const {
    return buttons_.at(static_cast<size_t>(selected_)).at(static_cast<size_t>(group));
}

void SettingsDialogModel::Changed(int group) {
    GroupButtons& b = buttons_.at(static_cast<size_t>(selected_)).at(static_cast<size_t>(group));
    // Restore Values keeps its state; only the other two buttons come on.
    b.setDefaults = b.saveAsDefault = true;
}

void SettingsDialogModel::SetDefaults(int group) {
    if (group < 0 || group >= groupCount_) return;
    // On entry 0 the copy would be onto itself and is skipped; the buttons are reset either way:
    // Set Defaults and Save As Default off, Restore Values on.
    if (selected_ != 0) CopyGroup(group, 0, selected_);
    buttons_[static_cast<size_t>(selected_)][static_cast<size_t>(group)] = {false, false, true};
}

void SettingsDialogModel::SaveAsDefault(int group) {
    if (group < 0 || group >= groupCount_) return;
    // Entry 0 is filled first because StoreDefaultGroup writes entry 0's values; when entry 0 is
    // selected they are already there.
    if (selected_ != 0) CopyGroup(group, selected_, 0);
    StoreDefaultGroup(group);
    buttons_[static_cast<size_t>(selected_)][static_cast<size_t>(group)] = {false, false, true};
}

void SettingsDialogModel::RestoreValues(int group) {
    if (group < 0 || group >= groupCount_) return;
    RestoreGroup(group, selected_);
    // Back to the opening state: the first two buttons on, Restore Values off.
    buttons_[static_cast<size_t>(selected_)][static_cast<size_t>(group)] = GroupButtons{};
}

bool SettingsDialogModel::FitsLimit(const std::string& text, size_t limit) const {
    // The limit counts the string's bytes.
    if (text.size() <= limit) return true;
    ui_.Tell(FormatMessageText(kTooLongMessage, static_cast<int>(limit)), MsgIcon::Exclamation);
    return false;
}

std::optional<int> SettingsDialogModel::ReadDescLength(const std::string& text, int minimum) const {
    const std::string_view digits = TrimmedView(text);
    int value = 0;
    const char* end = digits.data() + digits.size();
    const auto [ptr, ec] = std::from_chars(digits.data(), end, value);
    // The whole trimmed text must form one int: empty text, "12a" or a number too large for an int
    // fail; a leading minus sign parses.
    const bool whole = !digits.empty() && ec == std::errc() && ptr == end;
    if (whole && value >= minimum && value <= kMaxDescLength) return value;
    std::string message = FormatMessageText(kRangeMessage, minimum, kMaxDescLength);
    // A number below the minimum but not negative means the file holds longer descriptions, so
    // that explanation comes before the range; e.g. minimum 30 and text "20" gives the message
    // about lengths exceeding 20, then the range 30 to 100. Negative or unreadable text gets only
    // the range message.
    if (whole && value < minimum && value >= 0)
        message = FormatMessageText(kLongDescriptionsMessage, value) + "\n" + message;
    ui_.Tell(message, MsgIcon::Exclamation);
    return std::nullopt;
}

std::optional<std::string> SettingsDialogModel::AskDescTable(const std::string& current) const {
    FileDialogOptions options;
    options.caption = "Choose Description Table";
    options.filters = {{"Vekor Description Tables (*.tbl)", "*.tbl"},
                       {"Vekor Description Tables (*.tba)", "*.tba"},
                       {"All files (*.*)", "*.*"}};
    // The current table path is the file dialog's starting point.
    options.initialPath = current;
    return ui_.AskOpenFileName(options);
}

}  // namespace vk
