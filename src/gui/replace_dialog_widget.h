#pragma once
// The Replace dialog window: the Find dialog's fields, a "Replace\nwith:" box with the replace
// history, "Selection"/"Whole file", and the buttons "Find Next", "Replace" and "Replace All".

#include <QDialog>
#include <memory>

#include "gui/find_dialog_widget.h"

namespace vk {

class ReplaceDialog;

class ReplaceDialogWidget : public FindDialogWidget {
    Q_OBJECT

public:
    ReplaceDialogWidget(ReplaceDialog& model, QWidget* parent = nullptr);


    [[nodiscard]] QComboBox* ReplaceBox() const { return replace_; }

protected:
    void Load() override;
    void Save() override;

private:
    ReplaceDialog& replaceModel_;
    QComboBox* replace_;
    RadioPair* scope_;
};

}  // namespace vk
