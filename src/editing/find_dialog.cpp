/*
 * Binds the Find and Replace dialog fields to the application's shared SearchOptions, held by
 * reference so every stored change outlives the dialog and reaches Find Next and Find Prev. Each
 * button first runs StoreOptions, which checks the column list and pushes the texts into their
 * histories, then hands the search to the SearchEngine built over the same options. FindAgain
 * repeats the last search without a dialog.
 */
#include "editing/find_dialog.h"

#include "editing/raw_grid.h"
#include "editing/raw_view.h"
#include "editing/search_rules.h"
#include "platform/app_state.h"
#include "platform/search_options.h"

namespace vk {

namespace {

int DataColumns(const CRawView& view) {
    return view.Grid().GetColumnCount() - view.Grid().GetFixedColumnCount();
}

}  // namespace

FindDialog::FindDialog(CRawView& view) : view_(view), options_(view.App().search), engine_(view, options_) {
    // The find box starts with the most recent text; an empty history leaves it empty.
    if (!options_.findHistory.empty()) findText = options_.findHistory.front();
    numberMode = options_.numberMode;
    matchCase = options_.matchCase;
    wholeWord = options_.wholeWord;
    // An empty column list in the options stands for all columns.
    allColumns = options_.searchColumns.empty();
    columnsText = JoinColumnList(options_.searchColumns);
    byRows = options_.byRows;
    searchDown = options_.searchDown;
}

const std::vector<std::string>& FindDialog::FindHistory() const { return options_.findHistory; }

bool FindDialog::StoreOptions() {
    columnsRefused = false;
    std::vector<int> columns;
    if (!allColumns) {
        const int last = DataColumns(view_);
        // Columns are numbered from 1 to the count of data columns, fixed columns not included.
        columns = ParseColumnList(columnsText, last);
        // An empty list would mean every column: a list that names none is a typing error, and
        // Replace All must not reach into the columns the user meant to leave alone.
        if (columns.empty()) {
            columnsRefused = true;
            view_.GetUi().Tell(
                "Please enter column numbers from 1 to " + std::to_string(last) + ", such as 1,3,5-8.",
                MsgIcon::Exclamation);
            return false;
        }
    }
    // In number mode the history receives the text as NumberModeFindText gives it; the box is
    // reloaded from the front of the history below, so it shows what was stored.
    PushHistory(options_.findHistory, numberMode ? NumberModeFindText(findText) : findText);
    options_.numberMode = numberMode;
    options_.matchCase = matchCase;
    options_.wholeWord = wholeWord;
    options_.searchColumns = columns;
    options_.byRows = byRows;
    options_.searchDown = searchDown;
    // Rewriting the column text from the parsed list shows the user how it was read.
    columnsText = JoinColumnList(columns);
    if (!options_.findHistory.empty()) findText = options_.findHistory.front();
    return true;
}

void FindDialog::OnFindNext() {
    // The empty-history check keeps a search from running with no find text stored.
    if (!StoreOptions() || options_.findHistory.empty()) return;
    (void)engine_.Search(kFindMode, options_.searchColumns);
}

bool FindDialog::OnOk() { return StoreOptions(); }

ReplaceDialog::ReplaceDialog(CRawView& view) : FindDialog(view) {
    if (!options_.replaceHistory.empty()) replaceText = options_.replaceHistory.front();
    const CellRange sel = view.Grid().GetSelection();
    // Selection starts checked only when more than one cell is selected.
    selectionOnly = sel.IsValid() && !sel.IsSingleCell();
}

const std::vector<std::string>& ReplaceDialog::ReplaceHistory() const { return options_.replaceHistory; }

bool ReplaceDialog::StoreOptions() {
    if (!FindDialog::StoreOptions()) return false;
    PushHistory(options_.replaceHistory, replaceText);
    return true;
}

void ReplaceDialog::AfterSearch(bool found) {
    // A match moves the cursor and drops the old selection, so the dialog falls back to Whole
    // file.
    if (selectionOnly && found) selectionOnly = false;
}

void ReplaceDialog::OnFindNext() {
    if (!StoreOptions() || options_.findHistory.empty()) return;
    AfterSearch(engine_.Search(kFindMode, options_.searchColumns));
}

void ReplaceDialog::OnReplace() {
    if (!StoreOptions() || options_.findHistory.empty()) return;
    // What the field holds is the replacement, also when it is empty (replacing with nothing).
    engine_.SetReplacement(replaceText);
    AfterSearch(engine_.ReplaceOne(kFindMode, options_.searchColumns));
}

void ReplaceDialog::OnReplaceAll() {
    if (!StoreOptions() || options_.findHistory.empty()) return;
    // The replacement is set before ReplaceAll, as in OnReplace, so an emptied field replaces with
    // nothing.
    engine_.SetReplacement(replaceText);
    (void)engine_.ReplaceAll(selectionOnly, kFindMode, options_.searchColumns);
}

void RunFind(CRawView& view) {
    view.CommitEdit();
    FindDialog dialog(view);
    (void)view.GetUi().RunDialog(dialog);
}

void RunReplace(CRawView& view) {
    view.CommitEdit();
    ReplaceDialog dialog(view);
    (void)view.GetUi().RunDialog(dialog);
}

void FindAgain(CRawView& view, bool reverse) {
    view.CommitEdit();
    SearchOptions& options = view.App().search;
    // Without a previous find text there is nothing to repeat.
    if (options.findHistory.empty()) return;
    SearchEngine engine(view, options);
    // The stored direction is flipped for this one search and flipped back after, so the saved
    // option is left as it was.
    if (reverse) options.searchDown = !options.searchDown;
    (void)engine.Search(kFindMode, options.searchColumns);
    if (reverse) options.searchDown = !options.searchDown;
}

}  // namespace vk
