#pragma once
// The "VKEditor: DESCRIPTION LENGTH" window: the longest description of the file and the new
// description length. OK closes only when the model accepts the length.

#include <QDialog>
#include <memory>

#include "platform/ui.h"

class QLabel;
class QLineEdit;

namespace vk {

class DescLenDialog;

class DescLenDialogWidget : public QDialog {
    Q_OBJECT

public:
    DescLenDialogWidget(DescLenDialog& model, QWidget* parent = nullptr);


    [[nodiscard]] QLineEdit* LengthEdit() const { return length_; }
    [[nodiscard]] QLabel* LongestLabel() const { return longest_; }

public slots:
    void accept() override;

private:
    DescLenDialog& model_;
    QLabel* longest_;
    QLineEdit* length_;
};

}  // namespace vk
