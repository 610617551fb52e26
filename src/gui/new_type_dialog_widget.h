#pragma once
// The "New" dialog window: the kinds of file that can be created, in a list, the first one
// selected; OK (or a double click) creates one of the selected kind.

#include <QDialog>
#include <memory>

#include "platform/ui.h"

class QListWidget;

namespace vk {

class NewTypeDialog;

class NewTypeDialogWidget : public QDialog {
    Q_OBJECT

public:
    explicit NewTypeDialogWidget(NewTypeDialog& model, QWidget* parent = nullptr);


    [[nodiscard]] QListWidget* List() const { return list_; }

    void accept() override;

private:
    NewTypeDialog& model_;
    QListWidget* list_ = nullptr;
};

}  // namespace vk
