/*
 * Builds the controls every change window shares and ties its three action buttons to the
 * ChangeDialog model. Between clicks the values live only in the model: Act copies the fields into
 * the model, runs the model's handler, then copies the model back into the fields. Derived windows
 * extend Load, Save and UpdateEnabled and call Load at the end of their own constructors. This
 * constructor does not call Load, so the fields stay empty until then.
 */
#include "gui/change_dialog_parts.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "editing/change_dialog.h"
#include "gui/dialog_parts.h"
#include "gui/latin1.h"

namespace vk {

ChangeDialogWindow::ChangeDialogWindow(ChangeDialog& model, QWidget* parent) : QDialog(parent), model_(model) {
    setWindowTitle(ToQt(model_.Caption()));
    scope_ = new RadioPair(QString(), QStringLiteral("Selection"), QStringLiteral("Whole file"), this);
    define_ = new RadioPair(QStringLiteral("Define"), QStringLiteral("by Value"), QStringLiteral("Formula"), this);
    auto* columns = new QGroupBox(QStringLiteral("Columns"), this);
    auto* columnLayout = new QVBoxLayout(columns);
    int index = 0;
    // Box i gets object name boxi and stands for model_.boxes[i] in Load and Save, so model_.boxes
    // needs an entry for each caption.
    for (const std::string& caption : model_.BoxCaptions()) {
        auto* box = new QCheckBox(ToQt(caption), columns);
        box->setObjectName(QStringLiteral("box%1").arg(index++));
        columnLayout->addWidget(box);
        boxes_.push_back(box);
    }
    order_ = new SearchOrderBox(this);
    fields_ = new QVBoxLayout;
    valueGroup_ = new QGroupBox(QStringLiteral("Values: ( Input --> Output ) "), this);
    input_ = FieldEdit("input", valueGroup_);
    output_ = FieldEdit("output", valueGroup_);
    auto* valueRow = new QHBoxLayout(valueGroup_);
    valueRow->addWidget(input_);
    valueRow->addWidget(new QLabel(QStringLiteral("-->"), valueGroup_));
    valueRow->addWidget(output_);
    formulaGroup_ = new QGroupBox(QStringLiteral("Formula"), this);
    auto* groups = new QHBoxLayout;
    groups->addWidget(valueGroup_);
    groups->addWidget(formulaGroup_);
    fields_->addLayout(groups);

    // Compact, so that the grid behind stays in sight while Show Next moves through it.
    top_ = new QHBoxLayout;
    top_->addWidget(define_);
    top_->addWidget(scope_);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(columns);
    bottom->addWidget(order_);
    auto* left = new QVBoxLayout;
    left->addLayout(top_);
    left->addLayout(fields_);
    left->addLayout(bottom);
    auto* buttons = new QVBoxLayout;
    showNext_ = AddButton(buttons, QStringLiteral("Show Next"), "showNext", this);
    change_ = AddButton(buttons, QStringLiteral("Change"), "change", this);
    changeAll_ = AddButton(buttons, QStringLiteral("Change All"), "changeAll", this);
    auto* close = AddButton(buttons, QStringLiteral("Close"), "close", this);
    buttons->addStretch();
    // Enter in the dialog presses Show Next.
    showNext_->setDefault(true);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left);
    layout->addLayout(buttons);

    connect(showNext_, &QPushButton::clicked, this, [this] { Act([this] { model_.OnShowNext(); }); });
    connect(change_, &QPushButton::clicked, this, [this] { Act([this] { model_.OnChange(); }); });
    connect(changeAll_, &QPushButton::clicked, this, [this] { Act([this] { (void)model_.OnChangeAll(); }); });
    // Close rejects the dialog without running Save, so field text typed since the last button
    // click does not reach the model.
    connect(close, &QPushButton::clicked, this, &ChangeDialogWindow::reject);
    connect(define_, &RadioPair::Changed, this, &ChangeDialogWindow::UpdateEnabled);
}

// define_ is on for by Value, as Load and Save map it, so off means Formula.
bool ChangeDialogWindow::Formula() const { return !define_->On(); }

void ChangeDialogWindow::Load() {
    scope_->Set(model_.selectionOnly);
    define_->Set(model_.define == ChangeDialog::Define::ByValue);
    for (size_t i = 0; i < boxes_.size(); ++i) boxes_[i]->setChecked(model_.boxes[i]);
    order_->Set(model_.byRows, model_.searchDown);
    UpdateEnabled();
}

void ChangeDialogWindow::Save() {
    model_.selectionOnly = scope_->On();
    model_.define = define_->On() ? ChangeDialog::Define::ByValue : ChangeDialog::Define::Formula;
    for (size_t i = 0; i < boxes_.size(); ++i) model_.boxes[i] = boxes_[i]->isChecked();
    model_.byRows = order_->ByRows();
    model_.searchDown = order_->Down();
}

// Exactly one of the two groups is enabled at a time.
void ChangeDialogWindow::UpdateEnabled() {
    valueGroup_->setEnabled(!Formula());
    formulaGroup_->setEnabled(Formula());
}

// Order matters: Save first so the action sees the text just typed, Load after so the fields show
// what the action changed. Then FocusField is given model_.focusField, which sends the focus to a
// field the model refused.
void ChangeDialogWindow::Act(const std::function<void()>& action) {
    Save();
    action();
    Load();
    FocusField(this, model_.focusField);
}

}  // namespace vk
