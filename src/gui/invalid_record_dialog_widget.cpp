/*
 * Builds the INVALID Record dialog from its model. The caption and message text come from the
 * model. Each button asks the model for its result, and the dialog closes as Accepted when the
 * model answers Ok, Rejected otherwise.
 */
#include "gui/invalid_record_dialog_widget.h"

#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/invalid_record_dialog.h"
#include "gui/latin1.h"

namespace vk {

InvalidRecordDialogWidget::InvalidRecordDialogWidget(InvalidRecordDialog& model, QWidget* parent)
    : QDialog(parent), model_(model) {
    QFont dialogFont = font();
    dialogFont.setPointSize(kFontPointSize);
    setFont(dialogFont);
    setWindowTitle(ToQt(model_.WindowCaption()));

    message_ = new QLabel(ToQt(model_.MessageText()), this);
    // Plain text, so record contents in the message are never read as markup.
    message_->setTextFormat(Qt::PlainText);
    message_->setObjectName(QStringLiteral("message"));

    goToRecord_ = new QPushButton(tr("Go to Record"), this);
    goToRecord_->setObjectName(QStringLiteral("goToRecord"));
    ignore_ = new QPushButton(tr("Ignore"), this);
    ignore_->setObjectName(QStringLiteral("ignore"));
    ignore_->setDefault(true);
    ignoreAll_ = new QPushButton(tr("Ignore All"), this);
    ignoreAll_->setObjectName(QStringLiteral("ignoreAll"));

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(goToRecord_);
    buttons->addWidget(ignore_);
    buttons->addWidget(ignoreAll_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(message_);
    layout->addLayout(buttons);

    // The button goes through reject(), so the button, Escape and the close box all reach
    // OnGoToRecord the same way.
    connect(goToRecord_, &QPushButton::clicked, this, &InvalidRecordDialogWidget::reject);
    connect(ignore_, &QPushButton::clicked, this, [this] { Finish(model_.OnIgnore()); });
    connect(ignoreAll_, &QPushButton::clicked, this, [this] { Finish(model_.OnIgnoreAll()); });
}

void InvalidRecordDialogWidget::reject() {
    Finish(model_.OnGoToRecord());
}

void InvalidRecordDialogWidget::Finish(DialogResult result) {
    // Any result other than Ok closes as Rejected.
    done(result == DialogResult::Ok ? Accepted : Rejected);
}

}  // namespace vk
