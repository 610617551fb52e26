/*
 * Registers each dialog model of the Tools menu and DescLen with the Qt Ui, paired with the widget
 * class that shows it, one call per pair.
 */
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

// The model type is what each call registers, so one widget class may serve several models.
void RegisterToolDialogs(QtUi& ui) {
    ui.RegisterWindow<GoToDialog, GoToDialogWidget>();
    ui.RegisterWindow<FindDialog, FindDialogWidget>();
    ui.RegisterWindow<ReplaceDialog, ReplaceDialogWidget>();
    ui.RegisterWindow<ChangePointIdDialog, ChangePointIdDialogWidget>();
    // Height and angle share the distance dialog's window.
    ui.RegisterWindow<ChangeDistanceDialog, ChangeValueDialogWidget>();
    ui.RegisterWindow<ChangeHeightDialog, ChangeValueDialogWidget>();
    ui.RegisterWindow<ChangeAngleDialog, ChangeValueDialogWidget>();
    ui.RegisterWindow<DescLenDialog, DescLenDialogWidget>();
}

}  // namespace vk
