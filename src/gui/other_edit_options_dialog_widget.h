#pragma once
// The "Other Edit Options" window over its model: one check box per new-record default with
// its explanation, under "Default values for a new record:".

#include <memory>

#include "gui/settings_dialog_widget.h"
#include "platform/ui.h"

namespace vk {

class OtherEditOptionsDialog;

class OtherEditOptionsDialogWidget : public SettingsDialogWidget {
    Q_OBJECT

public:
    explicit OtherEditOptionsDialogWidget(OtherEditOptionsDialog& model, QWidget* parent = nullptr);


protected:
    void ShowValues() override {}
};

}  // namespace vk
