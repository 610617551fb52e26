#pragma once
// The Find and Replace dialogs. Their fields start from the application-wide search options;
// every button stores the fields back into them (the find and replace texts into their
// histories), then acts: Find Next searches and leaves the dialog open, Replace changes the
// current cell and searches on, Replace All changes every match at once as one undo step.

#include <string>
#include <vector>

#include "editing/search_engine.h"
#include "platform/ui.h"

namespace vk {

class CRawView;
struct SearchOptions;

class FindDialog : public DialogModel {
public:
    static constexpr const char* kName = "Find";

    explicit FindDialog(CRawView& view);

    [[nodiscard]] const char* DialogName() const override { return kName; }

    // The texts the "Find:" box lists, most recent first.
    [[nodiscard]] const std::vector<std::string>& FindHistory() const;
    // "Match Case" and "Match Whole Word only" apply to text comparison only.
    [[nodiscard]] bool CaseOptionsEnabled() const { return !numberMode; }

    // "Find Next": store the fields, then find the next match; the dialog stays open.
    virtual void OnFindNext();
    // "OK": store the fields; false (the dialog stays open) when they were refused.
    [[nodiscard]] bool OnOk();

    // The fields.
    std::string findText;
    bool numberMode = false;  // "Number" (else "String")
    bool matchCase = false;
    bool wholeWord = false;
    bool allColumns = true;   // "All" (else "Columns:")
    std::string columnsText;  // the column list as typed
    bool byRows = true;       // "by Rows" (else "by Columns")
    bool searchDown = true;   // "Down" (else "Up")

    // Set when a button was refused because of the column list: the field to focus.
    bool columnsRefused = false;

protected:
    // Stores the fields into the options; false when "Columns:" names no data column (the
    // user is told, the dialog stays open).
    virtual bool StoreOptions();

    CRawView& view_;
    SearchOptions& options_;
    SearchEngine engine_;
};

class ReplaceDialog : public FindDialog {
public:
    static constexpr const char* kName = "Replace";

    explicit ReplaceDialog(CRawView& view);

    [[nodiscard]] const char* DialogName() const override { return kName; }
    [[nodiscard]] const std::vector<std::string>& ReplaceHistory() const;

    // "Find Next": find the next match.
    void OnFindNext() override;
    // "Replace": replace in the current cell when it matches, then find the next match.
    void OnReplace();
    // "Replace All": replace every match in the selection or the whole file, as one step.
    void OnReplaceAll();

    // The fields.
    std::string replaceText;
    bool selectionOnly = false;  // "Selection" (else "Whole file")

protected:
    // The find options, and the replacement into its history.
    bool StoreOptions() override;

private:
    // After a search moved the cursor, "Selection" no longer means what it did.
    void AfterSearch(bool found);
};

// The commands: the dialogs, and Find Next / Find Prev with the stored options (Find Prev
// walks the other way for this one search).
void RunFind(CRawView& view);
void RunReplace(CRawView& view);
void FindAgain(CRawView& view, bool reverse);

}  // namespace vk
