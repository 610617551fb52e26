/*
 * Binds the Find window to a FindDialog model by copying: Load writes the model's fields into the
 * widgets, Save reads them back, and each action runs Save, the model call, then Load, so the
 * window shows what the model kept. The protected constructor builds the shared layout but does
 * not load, since a virtual Load called from a constructor would reach only this class's version;
 * the public constructor loads once building is done. The radio pairs signal UpdateEnabled to grey
 * out options that do not apply.
 */
#include "gui/find_dialog_widget.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <string_view>

#include "editing/find_dialog.h"
#include "gui/dialog_parts.h"
#include "gui/latin1.h"

namespace vk {

void FillHistoryBox(QComboBox* box, const std::vector<std::string>& history, const std::string& shown) {
    box->clear();
    for (const std::string& text : history) box->addItem(ToQt(text));
    // The shown text is set after the items because adding the first item to an empty box makes it
    // current and would replace the edit text.
    box->setEditText(ToQt(shown));
}

FindDialogWidget::FindDialogWidget(FindDialog& model, QWidget* parent)
    : FindDialogWidget(model, parent, QStringLiteral("Find")) {
    Load();
}

FindDialogWidget::FindDialogWidget(FindDialog& model, QWidget* parent, const QString& title)
    : QDialog(parent), model_(model) {
    setWindowTitle(title);
    find_ = new QComboBox(this);
    find_->setObjectName(QStringLiteral("findText"));
    find_->setEditable(true);
    // NoInsert keeps Enter from adding the typed text as an item; the list is the model's history,
    // refilled on each Load.
    find_->setInsertPolicy(QComboBox::NoInsert);
    find_->setMinimumContentsLength(24);
    auto* findLabel = new QLabel(QStringLiteral("Find:"), this);
    findLabel->setBuddy(find_);
    fields_ = new QGridLayout;
    fields_->addWidget(findLabel, 0, 0);
    fields_->addWidget(find_, 0, 1);

    fieldKind_ = new RadioPair(QStringLiteral("Field is a"), QStringLiteral("String"), QStringLiteral("Number"), this);
    matchCase_ = new QCheckBox(QStringLiteral("Match Case"), this);
    wholeWord_ = new QCheckBox(QStringLiteral("Match Whole Word only"), this);
    columns_ = new RadioPair(QStringLiteral("In Columns"), QStringLiteral("All"), QStringLiteral("Columns:"), this);
    columnList_ = FieldEdit("columns", this);
    columns_->layout()->addWidget(columnList_);
    order_ = new SearchOrderBox(this);
    auto* kindRow = new QHBoxLayout;
    kindRow->addWidget(fieldKind_);
    auto* checks = new QVBoxLayout;
    checks->addWidget(matchCase_);
    checks->addWidget(wholeWord_);
    kindRow->addLayout(checks);
    options_ = new QVBoxLayout;
    options_->addLayout(kindRow);
    options_->addWidget(columns_);
    options_->addWidget(order_);

    buttons_ = new QVBoxLayout;
    findNext_ = AddButton(buttons_, QStringLiteral("Find Next"), "findNext", this);
    // Being the default, Find Next runs on Enter without closing; the buttons have auto-default
    // off, so this holds even when OK or Cancel has focus.
    findNext_->setDefault(true);
    auto* ok = AddButton(buttons_, QStringLiteral("OK"), "ok", this);
    auto* cancel = AddButton(buttons_, QStringLiteral("Cancel"), "cancel", this);
    buttons_->addStretch();

    auto* left = new QVBoxLayout;
    left->addLayout(fields_);
    left->addLayout(options_);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left);
    layout->addLayout(buttons_);

    connect(findNext_, &QPushButton::clicked, this, [this] { Act([this] { model_.OnFindNext(); }); });
    connect(ok, &QPushButton::clicked, this, &FindDialogWidget::accept);
    connect(cancel, &QPushButton::clicked, this, &FindDialogWidget::reject);
    connect(fieldKind_, &RadioPair::Changed, this, &FindDialogWidget::UpdateEnabled);
    connect(columns_, &RadioPair::Changed, this, &FindDialogWidget::UpdateEnabled);
}

void FindDialogWidget::Load() {
    FillHistoryBox(find_, model_.FindHistory(), model_.findText);
    // String is the first choice, so numberMode is stored inverted here and in Save.
    fieldKind_->Set(!model_.numberMode);
    matchCase_->setChecked(model_.matchCase);
    wholeWord_->setChecked(model_.wholeWord);
    columns_->Set(model_.allColumns);
    columnList_->setText(ToQt(model_.columnsText));
    order_->Set(model_.byRows, model_.searchDown);
    UpdateEnabled();
}

void FindDialogWidget::Save() {
    model_.findText = FromQt(find_->currentText());
    model_.numberMode = !fieldKind_->On();
    model_.matchCase = matchCase_->isChecked();
    model_.wholeWord = wholeWord_->isChecked();
    model_.allColumns = columns_->On();
    model_.columnsText = FromQt(columnList_->text());
    model_.byRows = order_->ByRows();
    model_.searchDown = order_->Down();
}

void FindDialogWidget::UpdateEnabled() {
    // Match Case and Whole Word apply only to string fields, so Number mode greys them out.
    const bool text = fieldKind_->On();
    matchCase_->setEnabled(text);
    wholeWord_->setEnabled(text);
    columnList_->setEnabled(!columns_->On());
}

void FindDialogWidget::Act(const std::function<void()>& action) {
    Save();
    action();
    Load();
    // After any action the model may have refused the column list; it then gets the focus and its
    // text selected, and the window stays open.
    if (model_.columnsRefused) FocusField(this, "columns");
}

void FindDialogWidget::accept() {
    Save();
    // On refusal, Load shows the fields as the model left them and the column list gets the focus;
    // the window stays open.
    if (!model_.OnOk()) {
        Load();
        FocusField(this, "columns");
        return;
    }
    QDialog::accept();
}

}  // namespace vk
