#pragma once
// The Find dialog window: the "Find:" box with the find history, "Field is a" String/Number,
// "Match Case", "Match Whole Word only", "In Columns" All/Columns:, the search order, and the
// buttons "Find Next" (the default; the dialog stays open), "OK" and "Cancel". The Replace
// dialog window builds on it.

#include <QDialog>
#include <functional>
#include <memory>

#include "platform/ui.h"

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

namespace vk {

class FindDialog;
class RadioPair;
class SearchOrderBox;

class FindDialogWidget : public QDialog {
    Q_OBJECT

public:
    FindDialogWidget(FindDialog& model, QWidget* parent = nullptr);


    [[nodiscard]] QComboBox* FindBox() const { return find_; }
    [[nodiscard]] QPushButton* FindNextButton() const { return findNext_; }

public slots:
    // "OK": store the fields and close, unless they were refused.
    void accept() override;

protected:
    // Builds the common part; the title and the extra rows are the caller's.
    FindDialogWidget(FindDialog& model, QWidget* parent, const QString& title);

    // Fields into the window and back.
    virtual void Load();
    virtual void Save();
    // A button's action: the fields go to the model, the model acts, its fields come back.
    void Act(const std::function<void()>& action);
    void UpdateEnabled();

    FindDialog& model_;
    QGridLayout* fields_;    // label and box rows ("Find:", "Replace\nwith:")
    QVBoxLayout* options_;   // the option groups
    QVBoxLayout* buttons_;   // the buttons, top to bottom
    QComboBox* find_;
    RadioPair* fieldKind_;
    QCheckBox* matchCase_;
    QCheckBox* wholeWord_;
    RadioPair* columns_;
    QLineEdit* columnList_;
    SearchOrderBox* order_;
    QPushButton* findNext_;
};

// Fills an editable history box: the texts most recent first, the first one shown.
void FillHistoryBox(QComboBox* box, const std::vector<std::string>& history, const std::string& shown);

}  // namespace vk
