/*
 * Adds the Change Point ID controls to the shared change window: the String/Number choice in the
 * top row and two formula rows in the Formula group. Only the formula row that matches the field
 * kind is visible. Load and Save extend the base ones with the point-id model's flag and texts.
 */
#include "gui/change_point_id_dialog_widget.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "editing/change_point_id_dialog.h"
#include "gui/dialog_parts.h"
#include "gui/latin1.h"

namespace vk {

ChangePointIdDialogWidget::ChangePointIdDialogWidget(ChangePointIdDialog& model, QWidget* parent)
    : ChangeDialogWindow(model, parent), ids_(model) {
    fieldKind_ = new RadioPair(QStringLiteral("Field is a"), QStringLiteral("String"), QStringLiteral("Number"), this);
    numberFormula_ = new QWidget(formulaGroup_);
    delta_ = FieldEdit("operand", numberFormula_);
    auto* numberRow = new QHBoxLayout(numberFormula_);
    // Zero margins keep this inner row flush with the group's edge.
    numberRow->setContentsMargins(0, 0, 0, 0);
    numberRow->addWidget(new QLabel(QStringLiteral("[New] = [Old] +"), numberFormula_));
    numberRow->addWidget(delta_);
    textFormula_ = new QWidget(formulaGroup_);
    prefix_ = FieldEdit("prefix", textFormula_);
    suffix_ = FieldEdit("suffix", textFormula_);
    auto* textRow = new QHBoxLayout(textFormula_);
    textRow->setContentsMargins(0, 0, 0, 0);
    textRow->addWidget(new QLabel(QStringLiteral("[New] = "), textFormula_));
    textRow->addWidget(prefix_);
    textRow->addWidget(new QLabel(QStringLiteral("[Old]"), textFormula_));
    textRow->addWidget(suffix_);
    auto* formulaLayout = new QVBoxLayout(formulaGroup_);
    formulaLayout->addWidget(numberFormula_);
    formulaLayout->addWidget(textFormula_);

    // Index 0 puts Field is a to the left of Define and the scope choice.
    top_->insertWidget(0, fieldKind_);
    connect(fieldKind_, &RadioPair::Changed, this, &ChangePointIdDialogWidget::UpdateEnabled);
    Load();
}

void ChangePointIdDialogWidget::Load() {
    ChangeDialogWindow::Load();
    // On means String, so numberMode is stored inverted here and in Save.
    fieldKind_->Set(!ids_.numberMode);
    input_->setText(ToQt(ids_.input));
    output_->setText(ToQt(ids_.output));
    delta_->setText(ToQt(ids_.delta));
    prefix_->setText(ToQt(ids_.prefix));
    suffix_->setText(ToQt(ids_.suffix));
    // This runs again because the base Load's call came before fieldKind_ was set.
    UpdateEnabled();
}

void ChangePointIdDialogWidget::Save() {
    ChangeDialogWindow::Save();
    ids_.numberMode = !fieldKind_->On();
    ids_.input = FromQt(input_->text());
    ids_.output = FromQt(output_->text());
    ids_.delta = FromQt(delta_->text());
    ids_.prefix = FromQt(prefix_->text());
    ids_.suffix = FromQt(suffix_->text());
}

void ChangePointIdDialogWidget::UpdateEnabled() {
    // Both the base Load and the fieldKind_ signal can reach here. The guard returns while the
    // widgets used below are still null.
    if (!textFormula_) return;  // still being built
    ChangeDialogWindow::UpdateEnabled();
    const bool number = !fieldKind_->On();
    numberFormula_->setVisible(number);
    textFormula_->setVisible(!number);
}

}  // namespace vk
