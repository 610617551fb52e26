#pragma once
// The Change Distance window, also shown captioned "Change Height" and "Change Angle": the
// example values "Input --> Output", the formula "[New] = [Old]" with its operator button and
// operand, and the action ("Add / Substract" or the dialog's second one).

#include <memory>

#include "gui/change_dialog_parts.h"
#include "platform/ui.h"

class QGroupBox;
class QLineEdit;

namespace vk {

class ChangeDistanceDialog;

class ChangeValueDialogWidget : public ChangeDialogWindow {
    Q_OBJECT

public:
    ChangeValueDialogWidget(ChangeDistanceDialog& model, QWidget* parent = nullptr);


    [[nodiscard]] QPushButton* OperatorButton() const { return operator_; }

protected:
    void Load() override;
    void Save() override;
    void UpdateEnabled() override;

private:
    ChangeDistanceDialog& values_;
    RadioPair* action_ = nullptr;
    QPushButton* operator_ = nullptr;
    QLineEdit* operand_ = nullptr;
};

}  // namespace vk
