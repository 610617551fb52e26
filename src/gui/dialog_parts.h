#pragma once
// Pieces the tool dialogs share: a group of two radio buttons bound to a flag, the search
// order group, a line edit that carries every byte of a field, and a column of buttons.

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QString>
#include <string>

class QBoxLayout;
class QWidget;

namespace vk {

// Two radio buttons in a titled group; On() is whether the first one is chosen.
class RadioPair : public QGroupBox {
    Q_OBJECT

public:
    RadioPair(const QString& title, const QString& first, const QString& second, QWidget* parent);

    [[nodiscard]] bool On() const { return first_->isChecked(); }
    void Set(bool first) { (first ? first_ : second_)->setChecked(true); }
    [[nodiscard]] QRadioButton* First() const { return first_; }
    [[nodiscard]] QRadioButton* Second() const { return second_; }

signals:
    void Changed();

private:
    QRadioButton* first_;
    QRadioButton* second_;
};

// The "Search" group: "by Rows"/"by Columns" and "Up"/"Down".
class SearchOrderBox : public QGroupBox {
    Q_OBJECT

public:
    explicit SearchOrderBox(QWidget* parent);

    void Set(bool byRows, bool down);
    [[nodiscard]] bool ByRows() const { return byRows_->isChecked(); }
    [[nodiscard]] bool Down() const { return down_->isChecked(); }

private:
    QRadioButton* byRows_;
    QRadioButton* byColumns_;
    QRadioButton* up_;
    QRadioButton* down_;
};

// A line edit named for its field (the name a model gives a refused field).
[[nodiscard]] QLineEdit* FieldEdit(const char* name, QWidget* parent);
// A push button with an object name, added to a layout.
QPushButton* AddButton(QBoxLayout* layout, const QString& text, const char* name, QWidget* parent);
// Puts the focus on the named field of a dialog and selects its text; nothing for an empty
// or unknown name.
void FocusField(QWidget* dialog, const std::string& name);

}  // namespace vk
