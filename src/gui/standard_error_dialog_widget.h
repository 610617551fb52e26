#pragma once
// The Standard Error dialog window: the prompt and three fields of at most 16 characters in the
// file's coordinate order. Enter moves to the next field (from the last to the first); OK
// closes only when the model takes every value, else the offending field is selected.

#include <QDialog>
#include <array>
#include <memory>

#include "editing/standard_error_dialog.h"

class QLineEdit;
class QPushButton;

namespace vk {

class StandardErrorDialogWidget : public QDialog {
    Q_OBJECT

public:
    StandardErrorDialogWidget(StandardErrorDialog& model, QWidget* parent = nullptr);


    [[nodiscard]] QLineEdit* Edit(StandardErrorDialog::Field field) const { return edits_[field]; }
    [[nodiscard]] QPushButton* OkButton() const { return ok_; }
    [[nodiscard]] QPushButton* CancelButton() const { return cancel_; }

public slots:
    void accept() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    StandardErrorDialog& model_;
    std::array<QLineEdit*, 3> edits_{};
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
};

}  // namespace vk
