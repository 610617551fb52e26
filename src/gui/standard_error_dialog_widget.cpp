/*
 * Shows the StandardErrorDialog model's fields as a form of line edits in the model's screen
 * order, each keystroke written straight to the model. The event filter makes Enter step through
 * the fields in the model's NextField order and, in the last field, run accept. accept asks the
 * model's OnOk; on refusal it rewrites every edit from the model and selects the field the model
 * reports.
 */
#include "gui/standard_error_dialog_widget.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "gui/latin1.h"

namespace vk {

StandardErrorDialogWidget::StandardErrorDialogWidget(StandardErrorDialog& model, QWidget* parent)
    : QDialog(parent), model_(model) {
    setWindowTitle(QString::fromLatin1(StandardErrorDialog::kName));
    auto* layout = new QVBoxLayout(this);
    auto* prompt = new QLabel(QString::fromLatin1(StandardErrorDialog::kPrompt), this);
    prompt->setWordWrap(true);
    layout->addWidget(prompt);
    auto* form = new QFormLayout;
    for (StandardErrorDialog::Field field : model_.ScreenOrder()) {
        auto* edit = new QLineEdit(ToQt(model_.Value(field)), this);
        edit->setMaxLength(static_cast<int>(StandardErrorDialog::kFieldLimit));
        // The filter sees key presses before the line edit and the dialog, so Enter can be
        // redirected.
        edit->installEventFilter(this);
        connect(edit, &QLineEdit::textEdited, this,
                [this, field](const QString& text) { model_.SetValue(field, FromQt(text)); });
        edits_[field] = edit;
        form->addRow(QString::fromLatin1(StandardErrorDialog::Label(field)), edit);
    }
    layout->addLayout(form);
    auto* buttons = new QHBoxLayout;
    ok_ = new QPushButton(tr("&OK"), this);
    cancel_ = new QPushButton(tr("&Cancel"), this);
    // Enter belongs to the fields (the last one's presses OK); OK is also Alt+O.
    ok_->setAutoDefault(false);
    cancel_->setAutoDefault(false);
    buttons->addStretch();
    buttons->addWidget(ok_);
    buttons->addWidget(cancel_);
    layout->addLayout(buttons);
    connect(ok_, &QPushButton::clicked, this, &StandardErrorDialogWidget::accept);
    connect(cancel_, &QPushButton::clicked, this, &StandardErrorDialogWidget::reject);
    // Requires a non-empty ScreenOrder; the first field shown gets the focus.
    edits_[model_.ScreenOrder()[0]]->setFocus();
}

void StandardErrorDialogWidget::accept() {
    if (model_.OnOk()) {
        QDialog::accept();
        return;
    }
    // The values as the model keeps them (trimmed), and the refused one selected.
    for (StandardErrorDialog::Field field : model_.ScreenOrder())
        edits_[field]->setText(ToQt(model_.Value(field)));
    if (const auto selected = model_.SelectedField()) {
        edits_[*selected]->setFocus();
        edits_[*selected]->selectAll();
    }
}

bool StandardErrorDialogWidget::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            for (StandardErrorDialog::Field field : model_.ScreenOrder()) {
                // Only the edit that received the key is handled; an unmatched object falls
                // through to QDialog.
                if (edits_[field] != watched) continue;
                // The three values typed one after another: Enter in the last one is done.
                if (field == model_.ScreenOrder().back()) {
                    accept();
                    return true;
                }
                // The model, not the screen order, decides which field follows.
                QLineEdit* next = edits_[model_.NextField(field)];
                next->setFocus();
                next->selectAll();
                return true;
            }
        }
    }
    // Other keys and events keep their usual handling.
    return QDialog::eventFilter(watched, event);
}

}  // namespace vk
