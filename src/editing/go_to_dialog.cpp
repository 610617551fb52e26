/*
 * Reads a record number from the Go To dialog and moves the view to that record.
 */
#include "editing/go_to_dialog.h"

#include "editing/dialog_fields.h"
#include "editing/raw_grid.h"
#include "editing/raw_view.h"

namespace vk {

bool GoToDialog::OnOk() {
    const std::optional<int> value = ReadIntegerField(ui_, number, 1, count_);
    if (!value) return false;
    record_ = *value;
    return true;
}

void RunGoTo(CRawView& view) {
    view.CommitEdit();
    const int rows = view.Grid().GetRowCount() - view.Grid().GetFixedRowCount();
    // With no records the range 1 to count would be empty, so the dialog is not shown.
    if (rows < 1) return;
    GoToDialog dialog(view.GetUi(), rows);
    if (view.GetUi().RunDialog(dialog) != DialogResult::Ok || dialog.Record() < 1) return;
    const int row = dialog.Record();
    // The cell is the first editable column of that row's record type.
    view.GoToRecordCell(row, view.FirstEditColumn(view.GetRecordType(row)), true);
}

}  // namespace vk
