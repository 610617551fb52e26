/*
 * Shows the palette as a grid of checkable colour buttons plus O&K and Ca&ncel, and leaves the
 * choosing to the ColorPickerDialog model. A click tells the model, then ShowPicked re-checks the
 * buttons from the model's picked colour. A double click goes through the event filter to the
 * model, which may end the dialog with Ok. Showing the dialog puts the focus on the button the
 * model names.
 */
#include "gui/color_picker_dialog_widget.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "gui/colour.h"
#include "gui/latin1.h"
#include "settings/record_color_dialog.h"

namespace vk {

namespace {

// Buttons per grid row: index i sits at row i / 4, column i % 4, so index 5 is row 1, column 1.
constexpr int kColumns = 4;

// A colour button: filled with its colour, framed thickly while it has the focus and marked
// while its colour is the one picked.
QString ButtonStyle(uint32_t colour) {
    return QStringLiteral("QPushButton { background-color: %1; border: 1px solid gray; min-width: 32px;"
                          " min-height: 24px; }"
                          "QPushButton:checked { border: 2px solid gray; }"
                          "QPushButton:focus { border: 3px solid black; }")
        .arg(ToQColour(colour).name());
}

}  // namespace

ColorPickerDialogWidget::ColorPickerDialogWidget(ColorPickerDialog& model, QWidget* parent)
    : QDialog(parent), model_(model) {
    setWindowTitle(ToQt(model_.Caption()));
    auto* grid = new QGridLayout;
    for (int i = 0; i < kPaletteSize; ++i) {
        auto* button = new QPushButton(this);
        button->setObjectName(ToQt(ColorPickerDialog::ButtonName(i)));
        button->setCheckable(true);
        // No palette button becomes the default when focused, so Enter keeps pressing O&K.
        button->setAutoDefault(false);
        button->setStyleSheet(ButtonStyle(kPalette[static_cast<size_t>(i)]));
        // The filter lets eventFilter see this button's double clicks.
        button->installEventFilter(this);
        connect(button, &QPushButton::clicked, this, [this, i] {
            model_.Click(i);
            ShowPicked();
        });
        grid->addWidget(button, i / kColumns, i % kColumns);
        buttons_[static_cast<size_t>(i)] = button;
    }
    ok_ = new QPushButton(QStringLiteral("O&K"), this);
    ok_->setObjectName(QStringLiteral("ok"));
    ok_->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("Ca&ncel"), this);
    cancel->setObjectName(QStringLiteral("cancel"));
    cancel->setAutoDefault(false);
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(ok_);
    bottom->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(bottom);
    ShowPicked();
}

void ColorPickerDialogWidget::ShowPicked() {
    const int picked = PaletteIndexOf(model_.Picked());
    // At most one button stays checked. If picked is not an index from 0 to kPaletteSize-1, none
    // is checked.
    for (int i = 0; i < kPaletteSize; ++i) buttons_[static_cast<size_t>(i)]->setChecked(i == picked);
}

void ColorPickerDialogWidget::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The current colour's button has the focus; a colour the palette lacks leaves it on O&K.
    const int focused = model_.FocusedButton();
    (focused >= 0 ? Button(focused) : ok_)->setFocus(Qt::OtherFocusReason);
}

bool ColorPickerDialogWidget::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonDblClick) {
        for (int i = 0; i < kPaletteSize; ++i) {
            if (watched != buttons_[static_cast<size_t>(i)]) continue;
            // The double click is consumed whether or not the model returns Ok, so a result other
            // than Ok leaves the dialog open.
            if (model_.DoubleClick(i) == DialogResult::Ok) accept();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace vk
