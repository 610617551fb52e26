#pragma once
// The "Record Color" window: the list of file kinds, one list of record kinds per file kind
// (only the chosen one shown), "Set Default", O&K and Ca&ncel. A click on a row, or Enter on
// the selected row, opens the colour picker; Tab and Shift+Tab walk the rows and leave the list
// after the last row for O&K and before the first for "Set Default".

#include <QDialog>
#include <QTableWidget>
#include <array>
#include <memory>

#include "platform/ui.h"
#include "settings/record_colours.h"

class QComboBox;
class QPushButton;
class QStackedWidget;

namespace vk {

class RecordColorDialog;

// The list of one file kind's record kinds.
class ColourList : public QTableWidget {
    Q_OBJECT

public:
    ColourList(RecordColorDialog& model, int fileKind, QWidget* parent);
    // Shows the model's colours and selection.
    void ShowColours();

signals:
    // Tab left the list: forward to O&K, backward to "Set Default".
    void leaveList(bool forward);
    void pickRow(int row);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    RecordColorDialog& model_;
    int kind_;
};

class RecordColorDialogWidget : public QDialog {
    Q_OBJECT

public:
    explicit RecordColorDialogWidget(RecordColorDialog& model, QWidget* parent = nullptr);


    [[nodiscard]] QComboBox* Kinds() const { return kinds_; }
    [[nodiscard]] ColourList* List(int fileKind) const { return lists_.at(static_cast<size_t>(fileKind)); }
    [[nodiscard]] QPushButton* SetDefaultButton() const { return setDefault_; }
    [[nodiscard]] QPushButton* OkButton() const { return ok_; }

private:
    void ShowKind();
    void Pick(int row);

    RecordColorDialog& model_;
    QComboBox* kinds_ = nullptr;
    QStackedWidget* stack_ = nullptr;
    std::array<ColourList*, kFileKindCount> lists_{};
    QPushButton* setDefault_ = nullptr;
    QPushButton* ok_ = nullptr;
};

}  // namespace vk
