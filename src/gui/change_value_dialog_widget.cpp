/*
 * Adds the formula controls of the distance, height and angle windows to the shared change window:
 * the action choice, an operator button showing the model's operator character, and an operand
 * field. The action and the operator reach the model as soon as they change, not through Save.
 * Save copies only the three text fields.
 */
#include "gui/change_value_dialog_widget.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "editing/change_value_dialog.h"
#include "gui/dialog_parts.h"
#include "gui/latin1.h"

namespace vk {

ChangeValueDialogWidget::ChangeValueDialogWidget(ChangeDistanceDialog& model, QWidget* parent)
    : ChangeDialogWindow(model, parent), values_(model) {
    action_ = new RadioPair(QString(), QStringLiteral("Add / Substract"), ToQt(values_.SecondActionCaption()),
                            formulaGroup_);
    operator_ = new QPushButton(formulaGroup_);
    operator_->setObjectName(QStringLiteral("operator"));
    // Not auto-default, so focusing it does not take Enter away from Show Next.
    operator_->setAutoDefault(false);
    operator_->setFixedWidth(operator_->fontMetrics().horizontalAdvance(QStringLiteral("MM")) + 12);
    operand_ = FieldEdit("operand", formulaGroup_);
    auto* formulaRow = new QHBoxLayout;
    formulaRow->addWidget(new QLabel(QStringLiteral("[New] = [Old]"), formulaGroup_));
    formulaRow->addWidget(operator_);
    formulaRow->addWidget(operand_);
    auto* formulaLayout = new QVBoxLayout(formulaGroup_);
    formulaLayout->addWidget(action_);
    formulaLayout->addLayout(formulaRow);

    connect(action_, &RadioPair::Changed, this, [this] {
        // The model hears the new action at once. The button text is then read back from
        // values_.op rather than kept here.
        values_.SetAction(action_->On() ? ChangeDistanceDialog::Action::AddSubtract : ChangeDistanceDialog::Action::Second);
        operator_->setText(QString(QLatin1Char(values_.op)));
        UpdateEnabled();
    });
    connect(operator_, &QPushButton::clicked, this, [this] {
        values_.ToggleOperator();
        operator_->setText(QString(QLatin1Char(values_.op)));
    });
    Load();
}

void ChangeValueDialogWidget::Load() {
    ChangeDialogWindow::Load();
    input_->setText(ToQt(values_.input));
    output_->setText(ToQt(values_.output));
    operand_->setText(ToQt(values_.operand));
    // Blocks Changed while the radio is set, so loading does not run the handler above and call
    // SetAction again. Because of this, the operator text is set by hand below.
    const QSignalBlocker quiet(action_);
    action_->Set(values_.action == ChangeDistanceDialog::Action::AddSubtract);
    operator_->setText(QString(QLatin1Char(values_.op)));
    UpdateEnabled();
}

void ChangeValueDialogWidget::Save() {
    ChangeDialogWindow::Save();
    values_.input = FromQt(input_->text());
    values_.output = FromQt(output_->text());
    values_.operand = FromQt(operand_->text());
}

void ChangeValueDialogWidget::UpdateEnabled() {
    if (!action_) return;  // still being built
    ChangeDialogWindow::UpdateEnabled();
    // Operator and operand are usable for Add / Substract, or for the second action when the model
    // says it takes an operand.
    const bool operand = action_->On() || values_.SecondActionHasOperand();
    operator_->setEnabled(operand);
    operand_->setEnabled(operand);
}

}  // namespace vk
