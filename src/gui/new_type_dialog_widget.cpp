/*
 * Shows the model's file kinds in a list with OK and Cancel and preselects the model's selected
 * index. The current row is written back into the model only on accept, so Cancel or closing the
 * window leaves the model as it was.
 */
#include "gui/new_type_dialog_widget.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

#include "app/new_type_dialog.h"
#include "gui/latin1.h"

namespace vk {

NewTypeDialogWidget::NewTypeDialogWidget(NewTypeDialog& model, QWidget* parent) : QDialog(parent), model_(model) {
    setWindowTitle(QStringLiteral("New"));
    auto* layout = new QVBoxLayout(this);
    // The label's mnemonic (Alt+F) moves to the list of kinds.
    auto* label = new QLabel(QStringLiteral("&File New"), this);
    layout->addWidget(label);
    list_ = new QListWidget(this);
    label->setBuddy(list_);
    for (const std::string& name : model.Names()) list_->addItem(ToQt(name));
    list_->setCurrentRow(model.selected);
    layout->addWidget(list_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(list_, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
}

void NewTypeDialogWidget::accept() {
    // When no row is current, currentRow() is -1 (for example with an empty list), and the model
    // gets 0 instead, so selected is never negative.
    model_.selected = list_->currentRow() < 0 ? 0 : list_->currentRow();
    QDialog::accept();
}

}  // namespace vk
