#pragma once
// The "Vekor Editor - Raw Data File Settings" window over its model: file information,
// file measurement information and edit options, "Other Options", O&K and Ca&ncel.

#include <memory>

#include "gui/settings_dialog_widget.h"
#include "platform/ui.h"

class QCheckBox;
class QLineEdit;

namespace vk {

class RawFileSettingsDialog;

class RawFileSettingsDialogWidget : public SettingsDialogWidget {
    Q_OBJECT

public:
    explicit RawFileSettingsDialogWidget(RawFileSettingsDialog& model, QWidget* parent = nullptr);


protected:
    void ShowValues() override;

private:
    QGridLayout* FileInfoGroup();
    QGridLayout* MeasurementGroup();
    QGridLayout* EditOptionsGroup();

    RawFileSettingsDialog& model_;
    QCheckBox* today_ = nullptr;
    QLineEdit* date_ = nullptr;
    QLineEdit* version_ = nullptr;
};

}  // namespace vk
