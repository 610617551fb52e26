#pragma once
// The Select Points dialog window over its model: the file name with "&File" and "&Open", the
// seven methods, Include/Exclude, the method's fields in a group, "&ADD from FILE" and
// "REMO&VE from SELECTION", the picked list as a table view over the model's rows (so a list
// of a million points opens and sorts without the window stalling), the total, "Defa&ult
// column width", "O&K" and "Ca&ncel". A load that takes longer than half a second shows a
// progress dialog whose Cancel leaves the dialog as it was.

#include <QAbstractTableModel>
#include <QDialog>
#include <functional>
#include <map>
#include <memory>

#include "coords/select_points_dialog.h"

class QButtonGroup;
class QCheckBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QTableView;

namespace vk {

// The picked list of a SelectPointsDialog as a Qt table model; it asks the dialog for the
// cells of the rows in view only.
class PickedPointsModel : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit PickedPointsModel(SelectPointsDialog& dialog, QObject* parent = nullptr)
        : QAbstractTableModel(parent), dialog_(dialog) {}

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // The dialog's rows changed.
    void Reset();

private:
    SelectPointsDialog& dialog_;
};

class SelectPointsDialogWidget : public QDialog {
    Q_OBJECT

public:
    SelectPointsDialogWidget(SelectPointsDialog& model, QWidget* parent = nullptr);


    // The controls, for tests.
    [[nodiscard]] QLineEdit* Edit(SpControl field) const;
    [[nodiscard]] QWidget* Control(SpControl control) const;
    [[nodiscard]] QRadioButton* MethodButton(SelectMethod method) const;
    [[nodiscard]] QRadioButton* ExcludeButton() const { return exclude_; }
    [[nodiscard]] QRadioButton* StringsButton() const { return strings_; }
    [[nodiscard]] QTableView* Table() const { return table_; }
    [[nodiscard]] QLabel* TotalLabel() const { return total_; }
    [[nodiscard]] QGroupBox* MethodGroup() const { return group_; }
    [[nodiscard]] SelectPointsDialog& Model() const { return model_; }

public slots:
    void accept() override;
    void reject() override;
    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Build();
    QWidget* BuildFilePart();
    QWidget* BuildMethodPart();
    void BuildPages();
    QLineEdit* MakeEdit(SpControl field, QWidget* parent);
    QLineEdit* AddField(SpControl field, QGridLayout* grid, int row, int column);
    QWidget* BuildListPart();
    QWidget* BuildButtonPart();

    // Runs a model action that may load a file, with the progress dialog.
    void RunLoad(const std::function<void()>& action);
    // Runs a model action and shows what it changed; nothing while another one runs (a
    // message box of the first may let a second click through).
    void Act(const std::function<void()>& action, bool listChanges = false);
    // Shows the model's state: fields, method page, captions, buttons, total, title, and the
    // list when its rows may have changed.
    void Refresh(bool listChanges);
    void ApplyFocus();
    void ApplyColumnWidths();
    [[nodiscard]] SpControl FieldOf(QObject* object) const;
    [[nodiscard]] std::vector<int> HighlightedRows() const;

    SelectPointsDialog& model_;
    PickedPointsModel* rows_ = nullptr;
    std::map<SpControl, QLineEdit*> edits_;
    std::map<SpControl, QWidget*> controls_;
    std::map<SelectMethod, QRadioButton*> methods_;
    QButtonGroup* methodGroup_ = nullptr;
    QRadioButton* include_ = nullptr;
    QRadioButton* exclude_ = nullptr;
    QRadioButton* numbers_ = nullptr;
    QRadioButton* strings_ = nullptr;
    QCheckBox* matchCase_ = nullptr;
    QCheckBox* wholeWord_ = nullptr;
    QGroupBox* group_ = nullptr;
    QStackedWidget* pages_ = nullptr;
    std::map<SelectMethod, int> pageOf_;
    QTableView* table_ = nullptr;
    QLabel* total_ = nullptr;
    bool started_ = false;
    bool busy_ = false;
};

}  // namespace vk
