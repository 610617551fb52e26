#include "gui/tool_dialogs.h"

#include "editing/change_point_id_dialog.h"
#include "editing/change_value_dialog.h"
#include "editing/desc_len.h"
#include "editing/find_dialog.h"
#include "editing/go_to_dialog.h"
#include "gui/change_point_id_dialog_widget.h"
#include "gui/change_value_dialog_widget.h"
#include "gui/desc_len_dialog_widget.h"
#include "gui/find_dialog_widget.h"
#include "gui/go_to_dialog_widget.h"
#include "gui/qt_ui.h"
#include "gui/replace_dialog_widget.h"

namespace vk {

void RegisterToolDialogs(QtUi& ui) {
    ui.RegisterDialog(GoToDialog::kName, &GoToDialogWidget::Make);
    ui.RegisterDialog(FindDialog::kName, &FindDialogWidget::Make);
    ui.RegisterDialog(ReplaceDialog::kName, &ReplaceDialogWidget::Make);
    ui.RegisterDialog(ChangePointIdDialog::kName, &ChangePointIdDialogWidget::Make);
    // Height and angle share the distance dialog's window.
    ui.RegisterDialog(ChangeDistanceDialog::kName, &ChangeValueDialogWidget::Make);
    ui.RegisterDialog(ChangeHeightDialog::kName, &ChangeValueDialogWidget::Make);
    ui.RegisterDialog(ChangeAngleDialog::kName, &ChangeValueDialogWidget::Make);
    ui.RegisterDialog(DescLenDialog::kName, &DescLenDialogWidget::Make);
}

}  // namespace vk
