#include "gui/tool_dialogs.h"

#include "editing/find_dialog.h"
#include "editing/go_to_dialog.h"
#include "gui/find_dialog_widget.h"
#include "gui/go_to_dialog_widget.h"
#include "gui/qt_ui.h"
#include "gui/replace_dialog_widget.h"

namespace vk {

void RegisterToolDialogs(QtUi& ui) {
    ui.RegisterDialog(GoToDialog::kName, &GoToDialogWidget::Make);
    ui.RegisterDialog(FindDialog::kName, &FindDialogWidget::Make);
    ui.RegisterDialog(ReplaceDialog::kName, &ReplaceDialogWidget::Make);
}

}  // namespace vk
