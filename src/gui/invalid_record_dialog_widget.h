#pragma once
// The INVALID Record dialog window: the model's message over three buttons, "Go to Record"
// (the cancel result, also given by Escape and by closing the window), "Ignore" (the OK
// result, also the default button) and "Ignore All" (the OK result with the model's
// ignore-all flag set).

#include <QDialog>
#include <memory>

#include "platform/ui.h"

class QLabel;
class QPushButton;
class QWidget;

namespace vk {

class InvalidRecordDialog;

class InvalidRecordDialogWidget : public QDialog {
    Q_OBJECT

public:
    // The dialog uses a 10-point font, as its resource did.
    static constexpr int kFontPointSize = 10;

    explicit InvalidRecordDialogWidget(InvalidRecordDialog& model, QWidget* parent = nullptr);


    [[nodiscard]] QLabel* MessageLabel() const { return message_; }
    [[nodiscard]] QPushButton* GoToRecordButton() const { return goToRecord_; }
    [[nodiscard]] QPushButton* IgnoreButton() const { return ignore_; }
    [[nodiscard]] QPushButton* IgnoreAllButton() const { return ignoreAll_; }

public slots:
    // Escape and the window's close button: "Go to Record".
    void reject() override;

private:
    // Closes with the result the model gave for the button.
    void Finish(DialogResult result);

    InvalidRecordDialog& model_;
    QLabel* message_ = nullptr;
    QPushButton* goToRecord_ = nullptr;
    QPushButton* ignore_ = nullptr;
    QPushButton* ignoreAll_ = nullptr;
};

}  // namespace vk
