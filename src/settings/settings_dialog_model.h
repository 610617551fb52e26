#pragma once
// What the three settings dialogs (raw data file settings, map check file settings, other edit
// options) share: a selector of entries, entry 0 being the user defaults ("DEFAULT") and one
// entry per open document of the dialog's kind; the settings shown in groups, each with "Set
// Defaults", "Save As Default" and "Restore Values"; and the enabled state of those buttons,
// kept per entry.
//
// Each entry holds a working copy of its settings and the copy it started with. Nothing
// reaches a document before OK; "Save As Default" writes the user defaults at once.

#include <optional>
#include <string>
#include <vector>

#include "platform/ui.h"

namespace vk {

// The enabled state of one group's three buttons.
struct GroupButtons {
    bool setDefaults = true;
    bool saveAsDefault = true;
    bool restoreValues = false;
    bool operator==(const GroupButtons&) const = default;
};

class SettingsDialogModel : public DialogModel {
public:
    static constexpr const char* kDefaultEntry = "DEFAULT";
    // The longest description length any file may have.
    static constexpr int kMaxDescLength = 100;

    // The window caption.
    [[nodiscard]] virtual const char* Caption() const = 0;

    [[nodiscard]] int EntryCount() const { return static_cast<int>(titles_.size()); }
    // "DEFAULT" for entry 0, the document's title (or path) for the others.
    [[nodiscard]] const std::string& EntryTitle(int entry) const;
    [[nodiscard]] int Selected() const { return selected_; }
    [[nodiscard]] bool DefaultSelected() const { return selected_ == 0; }
    void Select(int entry);
    // The label beside the selector: "New File" for entry 0, "Current File" otherwise.
    [[nodiscard]] const char* SelectorLabel() const;

    [[nodiscard]] int GroupCount() const { return groupCount_; }
    // The buttons of a group of the selected entry.
    [[nodiscard]] const GroupButtons& Buttons(int group) const;

    // The group's values of entry 0 into the selected entry (nothing changes on entry 0).
    void SetDefaults(int group);
    // The selected entry's group values into entry 0 and into the user defaults at once.
    void SaveAsDefault(int group);
    // The values the selected entry's group had when the dialog opened.
    void RestoreValues(int group);

    // OK: applies every entry to its document and entry 0 to the user defaults. False when the
    // user stopped it (the dialog then stays open and nothing was applied).
    [[nodiscard]] virtual bool Apply() = 0;

protected:
    SettingsDialogModel(Ui& ui, int groupCount);

    // Sets up entry 0 and one entry per document title; the selector starts on the entry
    // whose title is startTitle, else on entry 0.
    void InitEntries(const std::vector<std::string>& documentTitles, const std::string& startTitle);

    // A value of the selected entry's group changed: its "Set Defaults" and "Save As Default"
    // come on.
    void Changed(int group);

    // Copies a group's values from one entry to another.
    virtual void CopyGroup(int group, int from, int to) = 0;
    // Puts back the values a group of an entry had at the start.
    virtual void RestoreGroup(int group, int entry) = 0;
    // Writes entry 0's values of a group into the user defaults.
    virtual void StoreDefaultGroup(int group) = 0;

    // False (after the platform's message) when text is longer than limit.
    [[nodiscard]] bool FitsLimit(const std::string& text, size_t limit) const;
    // A description length typed into the field: the number when it is a whole number from
    // minimum to kMaxDescLength; otherwise nothing, after the message that says why.
    [[nodiscard]] std::optional<int> ReadDescLength(const std::string& text, int minimum) const;
    // "Desc Tbl": the file dialog for a description table, starting at the current one.
    [[nodiscard]] std::optional<std::string> AskDescTable(const std::string& current) const;

    Ui& ui_;

private:
    int groupCount_;
    std::vector<std::string> titles_;
    std::vector<std::vector<GroupButtons>> buttons_;  // [entry][group]
    int selected_ = 0;
};

// A settings dialog whose entries each hold a Values object (working copy and starting copy).
// Values provides CopyGroup(group, from): the members of that group taken from another object.
template <class Values>
class EntrySettingsDialog : public SettingsDialogModel {
public:
    // The working values of an entry and of the selected entry.
    [[nodiscard]] const Values& EntryValues(int entry) const { return values_.at(static_cast<size_t>(entry)); }
    [[nodiscard]] const Values& Current() const { return EntryValues(Selected()); }

protected:
    using SettingsDialogModel::SettingsDialogModel;

    // Adds an entry's values; entry 0 first.
    void AddValues(const Values& values) {
        values_.push_back(values);
        opening_.push_back(values);
    }
    [[nodiscard]] Values& Mutable() { return values_.at(static_cast<size_t>(Selected())); }
    [[nodiscard]] Values& MutableEntry(int entry) { return values_.at(static_cast<size_t>(entry)); }
    [[nodiscard]] const Values& Opening(int entry) const { return opening_.at(static_cast<size_t>(entry)); }

    void CopyGroup(int group, int from, int to) override {
        MutableEntry(to).CopyGroup(group, EntryValues(from));
    }
    void RestoreGroup(int group, int entry) override { MutableEntry(entry).CopyGroup(group, Opening(entry)); }

private:
    std::vector<Values> values_;
    std::vector<Values> opening_;
};

}  // namespace vk
