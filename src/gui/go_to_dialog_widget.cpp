/*
 * Asks for a record number in one field and passes the typed text to the model on OK. The model
 * judges it, and a refusal keeps the window open with the field focused and its text selected.
 */
#include "gui/go_to_dialog_widget.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "editing/go_to_dialog.h"
#include "gui/dialog_parts.h"
#include "gui/latin1.h"

namespace vk {

GoToDialogWidget::GoToDialogWidget(GoToDialog& model, QWidget* parent)
    : QDialog(parent), model_(model), number_(FieldEdit("number", this)) {
    setWindowTitle(QStringLiteral("Go To"));
    auto* label = new QLabel(QString::fromLatin1(GoToDialog::kLabel), this);
    label->setBuddy(number_);
    number_->setText(ToQt(model_.number));
    // Selecting the seeded number lets typing replace it at once.
    number_->selectAll();
    auto* row = new QHBoxLayout;
    row->addWidget(label);
    row->addWidget(number_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &GoToDialogWidget::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &GoToDialogWidget::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addWidget(buttons);
}

void GoToDialogWidget::accept() {
    // The text is stored before OnOk so the model checks the number just typed, not the one it
    // already held.
    model_.number = FromQt(number_->text());
    if (!model_.OnOk()) {
        FocusField(this, "number");
        return;
    }
    QDialog::accept();
}

}  // namespace vk
