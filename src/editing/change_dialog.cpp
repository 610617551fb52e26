/*
 * Holds the steps every change dialog shares. The constructor takes the search direction from the
 * application-wide search options and sets the scope from the grid selection. Each button handler
 * clears focusField, writes the options back, gathers the columns of the ticked boxes and hands
 * them to the search engine. Change and Change All run the subclass's Validate first, so the
 * values the engine's ChangeRule callback uses are worked out before any cell changes.
 * RunChangeTool commits the pending edit, then builds and runs the dialog of the mode.
 */
#include "editing/change_dialog.h"

#include <algorithm>
#include <memory>

#include "core/string_table.h"
#include "editing/change_point_id_dialog.h"
#include "editing/change_value_dialog.h"
#include "editing/raw_grid.h"
#include "editing/raw_view.h"
#include "platform/app_state.h"
#include "platform/search_options.h"

namespace vk {

ChangeDialog::ChangeDialog(CRawView& view, int mode)
    : view_(view), options_(view.App().search), engine_(view, options_), mode_(mode) {
    // The engine asks this dialog for every new cell value through the ChangeRule interface.
    engine_.SetChangeRule(this);
    const CellRange sel = view.Grid().GetSelection();
    // Only a selection of more than one cell counts; a lone current cell means the whole file.
    selectionOnly = sel.IsValid() && !sel.IsSingleCell();
    byRows = options_.byRows;
    searchDown = options_.searchDown;
}

std::vector<int> ChangeDialog::Columns() const {
    std::vector<int> columns;
    const std::vector<std::string> captions = BoxCaptions();
    // Boxes past the subclass's captions are ignored, so a two-caption dialog never reads
    // boxes[2]. Columns the view maps to 0 or less are dropped, and a column two boxes share is
    // kept once.
    for (size_t box = 0; box < captions.size() && box < boxes.size(); ++box) {
        if (!boxes[box]) continue;
        const int col = view_.GetToolColumn(mode_, static_cast<int>(box));
        if (col > 0 && std::find(columns.begin(), columns.end(), col) == columns.end()) columns.push_back(col);
    }
    return columns;
}

void ChangeDialog::StoreOptions() {
    options_.byRows = byRows;
    options_.searchDown = searchDown;
}

bool ChangeDialog::Refuse(int stringId, const char* field) { return Refuse(LoadString(stringId), field); }

bool ChangeDialog::Refuse(const std::string& text, const char* field) {
    view_.GetUi().Tell(text, MsgIcon::Exclamation);
    focusField = field;
    return false;
}

bool ChangeDialog::RefuseSilently(const char* field) {
    focusField = field;
    return false;
}

void ChangeDialog::OnShowNext() {
    focusField.clear();
    StoreOptions();
    const std::vector<int> columns = Columns();
    // No Validate here: showing the next cell needs no valid inputs.
    if (!columns.empty()) (void)engine_.Search(mode_, columns);
}

void ChangeDialog::OnChange() {
    focusField.clear();
    StoreOptions();
    const std::vector<int> columns = Columns();
    if (columns.empty() || !Validate()) return;
    const bool found = engine_.ReplaceOne(mode_, columns);
    // The search moved the cursor: what was selected is no longer the selection.
    if (selectionOnly && found) selectionOnly = false;
}

int ChangeDialog::OnChangeAll() {
    focusField.clear();
    StoreOptions();
    const std::vector<int> columns = Columns();
    if (columns.empty() || !Validate()) return 0;
    return engine_.ReplaceAll(selectionOnly, mode_, columns);
}

void RunChangeTool(CRawView& view, int mode) {
    view.CommitEdit();
    std::unique_ptr<ChangeDialog> dialog;
    switch (mode) {
        case kPointIdMode: dialog = std::make_unique<ChangePointIdDialog>(view); break;
        case kDistanceMode: dialog = std::make_unique<ChangeDistanceDialog>(view); break;
        case kHeightMode: dialog = std::make_unique<ChangeHeightDialog>(view); break;
        case kAngleMode: dialog = std::make_unique<ChangeAngleDialog>(view); break;
        default: return;
    }
    (void)view.GetUi().RunDialog(*dialog);
}

}  // namespace vk
