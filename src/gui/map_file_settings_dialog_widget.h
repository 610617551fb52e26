#pragma once
// The "Vekor Editor - Map Check File Settings" window over its model: file information with
// the description length, the six map check options, the edit switches, O&K and Ca&ncel.

#include <memory>

#include "gui/settings_dialog_widget.h"
#include "platform/ui.h"

class QCheckBox;
class QLineEdit;

namespace vk {

class MapFileSettingsDialog;

class MapFileSettingsDialogWidget : public SettingsDialogWidget {
    Q_OBJECT

public:
    explicit MapFileSettingsDialogWidget(MapFileSettingsDialog& model, QWidget* parent = nullptr);


protected:
    void ShowValues() override;

private:
    QGridLayout* FileInfoGroup();
    QGridLayout* MeasurementGroup();
    QGridLayout* EditOptionsGroup();

    MapFileSettingsDialog& model_;
    QCheckBox* today_ = nullptr;
    QLineEdit* date_ = nullptr;
    QLineEdit* version_ = nullptr;
};

}  // namespace vk
