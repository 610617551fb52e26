/*
 * Shows the model's longest description length beside an edit seeded with its current length, and
 * hands the edited text back to the model on OK. The model alone decides whether the length is
 * acceptable; a refusal keeps the window open with the field focused and selected for retyping.
 */
#include "gui/desc_len_dialog_widget.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "editing/desc_len.h"
#include "gui/dialog_parts.h"
#include "gui/latin1.h"

namespace vk {

DescLenDialogWidget::DescLenDialogWidget(DescLenDialog& model, QWidget* parent)
    : QDialog(parent),
      model_(model),
      longest_(new QLabel(QString::number(model.Longest()), this)),
      length_(FieldEdit("length", this)) {
    setWindowTitle(QString::fromLatin1(DescLenDialog::kCaption));
    longest_->setObjectName(QStringLiteral("longest"));
    length_->setText(ToQt(model_.length));
    // Selecting the seeded text lets the first keystroke replace it outright.
    length_->selectAll();
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Longest description length:"), longest_);
    form->addRow(QStringLiteral("Description length:"), length_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &DescLenDialogWidget::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &DescLenDialogWidget::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
}

void DescLenDialogWidget::accept() {
    // The text goes into the model before OnOk, so the check sees what was typed and not the old
    // value.
    model_.length = FromQt(length_->text());
    if (!model_.OnOk()) {
        FocusField(this, "length");
        return;
    }
    QDialog::accept();
}

}  // namespace vk
