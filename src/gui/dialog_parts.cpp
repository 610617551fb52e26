/*
 * Builds the small widgets the dialogs share; each is owned through the Qt parent passed in, and
 * the helpers give widgets object names so a dialog can later find a field by the name a model
 * reports.
 */
#include "gui/dialog_parts.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace vk {

RadioPair::RadioPair(const QString& title, const QString& first, const QString& second, QWidget* parent)
    : QGroupBox(title, parent), first_(new QRadioButton(first, this)), second_(new QRadioButton(second, this)) {
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(first_);
    layout->addWidget(second_);
    layout->addStretch();
    // Only the first button is connected: both sit in one box and are auto-exclusive, so every
    // switch of choice toggles the first one exactly once and Changed fires once per switch.
    connect(first_, &QRadioButton::toggled, this, [this] { emit Changed(); });
}

SearchOrderBox::SearchOrderBox(QWidget* parent)
    : QGroupBox(QStringLiteral("Search"), parent),
      byRows_(new QRadioButton(QStringLiteral("by Rows"), this)),
      byColumns_(new QRadioButton(QStringLiteral("by Columns"), this)),
      up_(new QRadioButton(QStringLiteral("Up"), this)),
      down_(new QRadioButton(QStringLiteral("Down"), this)) {
    // Two independent choices in one box.
    auto* order = new QButtonGroup(this);
    // Without these groups all four sibling radio buttons would exclude each other, so picking
    // "Up" would clear "by Rows".
    order->addButton(byRows_);
    order->addButton(byColumns_);
    auto* direction = new QButtonGroup(this);
    direction->addButton(up_);
    direction->addButton(down_);
    auto* layout = new QGridLayout(this);
    layout->addWidget(byRows_, 0, 0);
    layout->addWidget(byColumns_, 1, 0);
    layout->addWidget(up_, 0, 1);
    layout->addWidget(down_, 1, 1);
}

void SearchOrderBox::Set(bool byRows, bool down) {
    (byRows ? byRows_ : byColumns_)->setChecked(true);
    (down ? down_ : up_)->setChecked(true);
}

QLineEdit* FieldEdit(const char* name, QWidget* parent) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    return edit;
}

QPushButton* AddButton(QBoxLayout* layout, const QString& text, const char* name, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QString::fromLatin1(name));
    // With auto-default off, Enter presses only a button a dialog marks as default, not whichever
    // button last had focus.
    button->setAutoDefault(false);
    layout->addWidget(button);
    return button;
}

void FocusField(QWidget* dialog, const std::string& name) {
    if (name.empty()) return;
    // findChild searches all descendants, so a field nested in a group box, as "columns" is, is
    // found too.
    if (auto* edit = dialog->findChild<QLineEdit*>(QString::fromStdString(name))) {
        edit->setFocus();
        edit->selectAll();
    }
}

}  // namespace vk
