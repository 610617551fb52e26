#pragma once
// The "Color" picker window: sixteen colour buttons "CLR" to "CLR16", O&K and Ca&ncel. The
// button of the current colour has the focus when it opens; a click picks a colour, a
// double-click picks it and closes as O&K.

#include <QDialog>
#include <array>
#include <memory>

#include "platform/ui.h"
#include "settings/record_colours.h"

class QPushButton;

namespace vk {

class ColorPickerDialog;

class ColorPickerDialogWidget : public QDialog {
    Q_OBJECT

public:
    explicit ColorPickerDialogWidget(ColorPickerDialog& model, QWidget* parent = nullptr);


    [[nodiscard]] QPushButton* Button(int index) const { return buttons_.at(static_cast<size_t>(index)); }
    [[nodiscard]] QPushButton* OkButton() const { return ok_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void ShowPicked();

    ColorPickerDialog& model_;
    std::array<QPushButton*, kPaletteSize> buttons_{};
    QPushButton* ok_ = nullptr;
};

}  // namespace vk
