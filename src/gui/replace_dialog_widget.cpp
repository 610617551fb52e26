/*
 * Extends the Find dialog window into the Replace window over a ReplaceDialog model. It adds a
 * replace-text box with its history, a Selection/Whole file choice, and the Replace and Replace
 * All buttons. Load and Save first call the Find versions, then move the replace text and scope
 * between the widgets and the model. Each Replace button runs its model action through Act.
 */
#include "gui/replace_dialog_widget.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "editing/find_dialog.h"
#include "gui/dialog_parts.h"
#include "gui/latin1.h"

namespace vk {

ReplaceDialogWidget::ReplaceDialogWidget(ReplaceDialog& model, QWidget* parent)
    : FindDialogWidget(model, parent, QStringLiteral("Replace")), replaceModel_(model) {
    replace_ = new QComboBox(this);
    replace_->setObjectName(QStringLiteral("replaceText"));
    replace_->setEditable(true);
    // Typed text is not added to the list, so the choices come only from the model's history.
    replace_->setInsertPolicy(QComboBox::NoInsert);
    auto* label = new QLabel(QStringLiteral("Replace\nwith:"), this);
    label->setBuddy(replace_);
    fields_->addWidget(label, 1, 0);
    fields_->addWidget(replace_, 1, 1);
    // The replace box comes straight after the find box in the tab order.
    setTabOrder(find_, replace_);
    scope_ = new RadioPair(QString(), QStringLiteral("Selection"), QStringLiteral("Whole file"), this);
    options_->addWidget(scope_);
    // "Replace" and "Replace All" go below "Find Next", before "OK" and "Cancel".
    auto* replace = new QPushButton(QStringLiteral("Replace"), this);
    replace->setObjectName(QStringLiteral("replace"));
    replace->setAutoDefault(false);
    auto* replaceAll = new QPushButton(QStringLiteral("Replace All"), this);
    replaceAll->setObjectName(QStringLiteral("replaceAll"));
    replaceAll->setAutoDefault(false);
    // Indexes 1 and 2 place the new buttons after the first button in buttons_.
    buttons_->insertWidget(1, replace);
    buttons_->insertWidget(2, replaceAll);
    connect(replace, &QPushButton::clicked, this, [this] { Act([this] { replaceModel_.OnReplace(); }); });
    connect(replaceAll, &QPushButton::clicked, this, [this] { Act([this] { replaceModel_.OnReplaceAll(); }); });
    // Load is called here, once replace_ and scope_ exist. A virtual call from the base
    // constructor would not reach this override.
    Load();
}

void ReplaceDialogWidget::Load() {
    FindDialogWidget::Load();
    FillHistoryBox(replace_, replaceModel_.ReplaceHistory(), replaceModel_.replaceText);
    scope_->Set(replaceModel_.selectionOnly);
}

void ReplaceDialogWidget::Save() {
    FindDialogWidget::Save();
    replaceModel_.replaceText = FromQt(replace_->currentText());
    replaceModel_.selectionOnly = scope_->On();
}

}  // namespace vk
