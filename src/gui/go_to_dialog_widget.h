#pragma once
// The Go To dialog window: "Go to record\nnumber:" over a number field, OK and Cancel. OK
// closes only when the model accepts the number.

#include <QDialog>
#include <memory>

#include "platform/ui.h"

class QLineEdit;

namespace vk {

class GoToDialog;

class GoToDialogWidget : public QDialog {
    Q_OBJECT

public:
    GoToDialogWidget(GoToDialog& model, QWidget* parent = nullptr);


    [[nodiscard]] QLineEdit* NumberEdit() const { return number_; }

public slots:
    void accept() override;

private:
    GoToDialog& model_;
    QLineEdit* number_;
};

}  // namespace vk
