#pragma once
// What the change dialog windows share: the "Selection"/"Whole file" choice, "Define"
// by Value/Formula, the column boxes, the search order and the buttons "Show Next", "Change",
// "Change All" and "Close". A window adds its own value and formula fields.

#include <QDialog>
#include <QString>
#include <functional>
#include <vector>

class QCheckBox;
class QGroupBox;
class QHBoxLayout;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

namespace vk {

class ChangeDialog;
class RadioPair;
class SearchOrderBox;

class ChangeDialogWindow : public QDialog {
    Q_OBJECT

public:
    [[nodiscard]] QPushButton* ShowNextButton() const { return showNext_; }
    [[nodiscard]] QPushButton* ChangeButton() const { return change_; }
    [[nodiscard]] QPushButton* ChangeAllButton() const { return changeAll_; }

protected:
    // Builds the common part, with a column box for each of the model's captions, and the
    // "Values" group with its input and output fields beside an empty "Formula" group that the
    // window fills.
    ChangeDialogWindow(ChangeDialog& model, QWidget* parent);

    // Fields into the window and back; derived windows add theirs.
    virtual void Load();
    virtual void Save();
    // Enables the values or the formula, as "Define" says; windows add their own rules.
    virtual void UpdateEnabled();
    [[nodiscard]] bool Formula() const;

    ChangeDialog& model_;
    QHBoxLayout* top_;     // "Define" and "Selection"/"Whole file"
    QVBoxLayout* fields_;  // the window's own groups go here, between define and columns
    RadioPair* define_;
    QGroupBox* valueGroup_;
    QGroupBox* formulaGroup_;
    QLineEdit* input_;
    QLineEdit* output_;

private:
    // A button: fields to the model, the action, fields back, the focus to a refused field.
    void Act(const std::function<void()>& action);

    RadioPair* scope_;
    std::vector<QCheckBox*> boxes_;
    SearchOrderBox* order_;
    QPushButton* showNext_;
    QPushButton* change_;
    QPushButton* changeAll_;
};

}  // namespace vk
