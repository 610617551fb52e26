#pragma once
// What the settings dialog windows share: the entry selector with its "New File"/"Current
// File" label, a group box per group with "Set Defaults", "Save As Default" and "Restore
// Values", the toggle buttons that show their setting's caption, the description length field
// checked when it loses the focus, and "O&K"/"Ca&ncel". The window only binds widgets to its
// model; everything they do is the model's.

#include <QDialog>
#include <QString>
#include <functional>
#include <string>
#include <vector>

class QBoxLayout;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace vk {

class SettingsDialogModel;

class SettingsDialogWidget : public QDialog {
    Q_OBJECT

public:
    [[nodiscard]] QComboBox* Entries() const { return entries_; }
    [[nodiscard]] QLabel* EntryLabel() const { return entryLabel_; }
    [[nodiscard]] QPushButton* OkButton() const { return ok_; }
    [[nodiscard]] QPushButton* CancelButton() const { return cancel_; }
    // A group's "Set Defaults" (0), "Save As Default" (1) or "Restore Values" (2).
    [[nodiscard]] QPushButton* GroupButton(int group, int which) const;

public slots:
    // O&K: the pending description length first, then the model applies; the window stays
    // open when either refuses.
    void accept() override;

protected:
    SettingsDialogWidget(SettingsDialogModel& model, QWidget* parent);

    // Lays out the window: the selector, then the groups (title and content each), then the
    // extra buttons beside O&K and Ca&ncel. Call once from the derived constructor.
    void Build(const std::vector<std::pair<QString, QGridLayout*>>& groups, const std::vector<QPushButton*>& extra = {});
    // Shows the selected entry: the derived window fills its fields, the base its buttons.
    void Refresh();
    virtual void ShowValues() = 0;

    // Binding helpers. Every change of a widget reaches the model and refreshes the window.
    QLineEdit* TextField(size_t limit, std::function<const std::string&()> get,
                         std::function<bool(const std::string&)> set);
    QPushButton* ToggleButton(std::function<QString()> caption, std::function<bool()> enabled,
                              std::function<void()> press);
    QCheckBox* CheckBox(const QString& text, std::function<bool()> get, std::function<void(bool)> set);
    // The description length field: read when it loses the focus or on Enter; a refused value
    // gives the field back its previous value and the focus.
    QLineEdit* DescLengthField(std::function<int()> get, std::function<bool(const std::string&)> set);
    // Adds a label and a field as one row of a grid.
    static void AddRow(QGridLayout* grid, const QString& label, QWidget* field, int span = 1);

private:
    // Takes the description length typed but not yet read; false when it was refused.
    bool CommitDescLength();
    void OnEntryChosen(int index);
    void RunGroupButton(int group, int which);

    SettingsDialogModel& model_;
    QComboBox* entries_ = nullptr;
    QLabel* entryLabel_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
    std::vector<std::vector<QPushButton*>> groupButtons_;
    std::vector<std::function<void()>> refreshers_;
    QLineEdit* descLength_ = nullptr;
    std::function<int()> descLengthGet_;
    std::function<bool(const std::string&)> descLengthSet_;
    bool refreshing_ = false;
    bool checkingDescLength_ = false;
};

}  // namespace vk
