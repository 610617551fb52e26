#pragma once
// The Change Point ID window: "Field is a" String/Number, the example values "Input -->
// Output", and the formula: "[New] = [Old] +" an amount for numbers, or "[New] =" a prefix,
// "[Old]" and a suffix for texts.

#include <memory>

#include "gui/change_dialog_parts.h"
#include "platform/ui.h"

class QGroupBox;
class QLineEdit;
class QWidget;

namespace vk {

class ChangePointIdDialog;

class ChangePointIdDialogWidget : public ChangeDialogWindow {
    Q_OBJECT

public:
    ChangePointIdDialogWidget(ChangePointIdDialog& model, QWidget* parent = nullptr);


protected:
    void Load() override;
    void Save() override;
    void UpdateEnabled() override;

private:
    ChangePointIdDialog& ids_;
    RadioPair* fieldKind_ = nullptr;
    QWidget* numberFormula_ = nullptr;
    QWidget* textFormula_ = nullptr;
    QLineEdit* delta_ = nullptr;
    QLineEdit* prefix_ = nullptr;
    QLineEdit* suffix_ = nullptr;
};

}  // namespace vk
