/*
 * Builds the shared settings window from groups supplied by a derived window and keeps every
 * widget in step with a SettingsDialogModel. Each binding helper connects its widget's change to a
 * model setter followed by Refresh, and registers a refresher lambda that reads the model back
 * into the widget. Refresh updates the selector and the group buttons, runs every refresher, then
 * calls the derived ShowValues. The refreshing_ flag stops signals raised by Refresh's own setters
 * from feeding back into the model. The description length is only handed to the model when its
 * field loses the focus or gets Enter, when another entry is chosen, or on O&K.
 */
#include "gui/settings_dialog_widget.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "gui/latin1.h"
#include "settings/settings_dialog_model.h"

namespace vk {

namespace {

// Indexed by "which" (0 to 2), the same order as RunGroupButton's switch and the enable flags in
// Refresh.
constexpr const char* kGroupButtonTexts[] = {"Set Defaults", "Save As Default", "Restore Values"};
// The group index is appended to the object name, so group 1's second button is named
// "saveAsDefault1".
constexpr const char* kGroupButtonNames[] = {"setDefaults", "saveAsDefault", "restoreValues"};

}  // namespace

SettingsDialogWidget::SettingsDialogWidget(SettingsDialogModel& model, QWidget* parent)
    : QDialog(parent), model_(model) {
    setWindowTitle(QString::fromLatin1(model_.Caption()));
}

void SettingsDialogWidget::Build(const std::vector<std::pair<QString, QGridLayout*>>& groups,
                                 const std::vector<QPushButton*>& extra) {
    auto* layout = new QVBoxLayout(this);

    entries_ = new QComboBox(this);
    entries_->setObjectName(QStringLiteral("entries"));
    // Combo rows follow the model's entry indices, so a combo index goes straight to
    // model_.Select.
    for (int i = 0; i < model_.EntryCount(); ++i) entries_->addItem(ToQt(model_.EntryTitle(i)));
    entryLabel_ = new QLabel(this);
    entryLabel_->setObjectName(QStringLiteral("entryLabel"));
    auto* top = new QHBoxLayout;
    top->addWidget(entryLabel_);
    top->addWidget(entries_, 1);
    layout->addLayout(top);
    // activated fires only on a user's choice; Refresh setting the current index does not reach
    // OnEntryChosen.
    connect(entries_, &QComboBox::activated, this, &SettingsDialogWidget::OnEntryChosen);

    // Three groups: the first two side by side, the third under both; otherwise one column.
    auto* boxes = new QGridLayout;
    layout->addLayout(boxes);
    // With three groups, index 0 goes to (0,0), 1 to (0,1) and 2 to row 1, column 0, spanning both
    // columns; any other count stacks them in column 0.
    for (size_t g = 0; g < groups.size(); ++g) {
        auto* box = new QGroupBox(groups[g].first, this);
        auto* inner = new QVBoxLayout(box);
        inner->addLayout(groups[g].second);
        auto* row = new QHBoxLayout;
        row->addStretch();
        std::vector<QPushButton*> buttons;
        for (int which = 0; which < 3; ++which) {
            auto* button = new QPushButton(QString::fromLatin1(kGroupButtonTexts[which]), box);
            button->setObjectName(QString::fromLatin1(kGroupButtonNames[which]) + QString::number(g));
            // Keeps O&K the only default button, so Enter in a field does not press a group
            // button.
            button->setAutoDefault(false);
            const int group = static_cast<int>(g);
            connect(button, &QPushButton::clicked, this, [this, group, which] { RunGroupButton(group, which); });
            row->addWidget(button);
            buttons.push_back(button);
        }
        inner->addLayout(row);
        // Stored per group in "which" order; GroupButton and Refresh index it that way.
        groupButtons_.push_back(buttons);
        const int index = static_cast<int>(g);
        if (groups.size() == 3)
            boxes->addWidget(box, index / 2, index % 2, 1, index == 2 ? 2 : 1);
        else
            boxes->addWidget(box, index, 0);
    }

    ok_ = new QPushButton(QStringLiteral("O&K"), this);
    ok_->setObjectName(QStringLiteral("ok"));
    ok_->setDefault(true);
    cancel_ = new QPushButton(QStringLiteral("Ca&ncel"), this);
    cancel_->setObjectName(QStringLiteral("cancel"));
    cancel_->setAutoDefault(false);
    auto* bottom = new QHBoxLayout;
    for (QPushButton* button : extra) {
        button->setAutoDefault(false);
        bottom->addWidget(button);
    }
    bottom->addStretch();
    bottom->addWidget(ok_);
    bottom->addWidget(cancel_);
    layout->addLayout(bottom);
    connect(ok_, &QPushButton::clicked, this, &SettingsDialogWidget::accept);
    connect(cancel_, &QPushButton::clicked, this, &SettingsDialogWidget::reject);
    Refresh();
}

QPushButton* SettingsDialogWidget::GroupButton(int group, int which) const {
    // at() throws std::out_of_range for a group or button index outside what Build created.
    return groupButtons_.at(static_cast<size_t>(group)).at(static_cast<size_t>(which));
}

void SettingsDialogWidget::Refresh() {
    // Setters below can emit signals whose handlers call Refresh again; this guard ends such
    // nesting at once.
    if (refreshing_) return;
    refreshing_ = true;
    {
        // Blocks signals so that moving the combo to the model's selection is not taken as a user
        // choice.
        const QSignalBlocker blocker(entries_);
        entries_->setCurrentIndex(model_.Selected());
    }
    entryLabel_->setText(QString::fromLatin1(model_.SelectorLabel()));
    for (size_t g = 0; g < groupButtons_.size(); ++g) {
        // The model is asked for each group Build created, so it must know at least that many
        // groups.
        const GroupButtons& b = model_.Buttons(static_cast<int>(g));
        groupButtons_[g][0]->setEnabled(b.setDefaults);
        groupButtons_[g][1]->setEnabled(b.saveAsDefault);
        groupButtons_[g][2]->setEnabled(b.restoreValues);
    }
    // Refreshers run in the order the helpers were called, before the derived window's ShowValues.
    for (const auto& refresh : refreshers_) refresh();
    ShowValues();
    refreshing_ = false;
}

QLineEdit* SettingsDialogWidget::TextField(size_t limit, std::function<const std::string&()> get,
                                           std::function<bool(const std::string&)> set) {
    auto* edit = new QLineEdit(this);
    edit->setMaxLength(static_cast<int>(limit));
    connect(edit, &QLineEdit::textEdited, this, [this, edit, get, set](const QString& text) {
        // A refused text is replaced at once by the model's current value.
        if (!set(FromQt(text))) edit->setText(ToQt(get()));
        Refresh();
    });
    refreshers_.push_back([edit, get] {
        const QString value = ToQt(get());
        // Leaving an unchanged field alone keeps the user's cursor where it is, since every
        // keystroke ends in Refresh.
        if (edit->text() == value) return;
        edit->setText(value);
        // A value put in from the file shows from its start, as a long note is read.
        edit->setCursorPosition(0);
    });
    return edit;
}

QPushButton* SettingsDialogWidget::ToggleButton(std::function<QString()> caption, std::function<bool()> enabled,
                                                std::function<void()> press) {
    auto* button = new QPushButton(this);
    button->setAutoDefault(false);
    connect(button, &QPushButton::clicked, this, [this, press] {
        press();
        Refresh();
    });
    refreshers_.push_back([button, caption, enabled] {
        button->setText(caption());
        button->setEnabled(enabled());
    });
    return button;
}

QCheckBox* SettingsDialogWidget::CheckBox(const QString& text, std::function<bool()> get,
                                          std::function<void(bool)> set) {
    auto* box = new QCheckBox(text, this);
    connect(box, &QCheckBox::toggled, this, [this, set](bool on) {
        // The refresher's setChecked also emits toggled; during a refresh that must not be sent
        // back to the model.
        if (refreshing_) return;
        set(on);
        Refresh();
    });
    refreshers_.push_back([box, get] { box->setChecked(get()); });
    return box;
}

QLineEdit* SettingsDialogWidget::DescLengthField(std::function<int()> get,
                                                 std::function<bool(const std::string&)> set) {
    descLength_ = new QLineEdit(this);
    descLength_->setObjectName(QStringLiteral("descLength"));
    descLength_->setMaxLength(4);
    // Room for five digits plus a 16 pixel margin, while at most four can be typed.
    descLength_->setMaximumWidth(descLength_->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 16);
    descLengthGet_ = std::move(get);
    descLengthSet_ = std::move(set);
    // editingFinished comes on focus loss or Enter; a refusal is handled inside CommitDescLength,
    // so its result is not needed here.
    connect(descLength_, &QLineEdit::editingFinished, this, [this] { (void)CommitDescLength(); });
    refreshers_.push_back([this] { descLength_->setText(QString::number(descLengthGet_())); });
    return descLength_;
}

bool SettingsDialogWidget::CommitDescLength() {
    if (!descLength_ || checkingDescLength_) return true;
    const QString typed = descLength_->text();
    // Text equal to the model's value counts as taken without calling the setter, so leaving the
    // field untouched does nothing.
    if (typed == QString::number(descLengthGet_())) return true;
    // Stops a nested call, such as an editingFinished raised while the setter runs, from
    // committing the same text again.
    checkingDescLength_ = true;
    const bool taken = descLengthSet_(FromQt(typed));
    checkingDescLength_ = false;
    // Puts the model's value back in the field, which after a refusal is the previous one.
    Refresh();
    if (!taken) {
        descLength_->setFocus();
        descLength_->selectAll();
    }
    return taken;
}

void SettingsDialogWidget::AddRow(QGridLayout* grid, const QString& label, QWidget* field, int span) {
    const int row = grid->rowCount();
    auto* caption = new QLabel(label);
    // The label's & mnemonic then moves the focus to the field.
    caption->setBuddy(field);
    grid->addWidget(caption, row, 0);
    grid->addWidget(field, row, 1, 1, span);
}

void SettingsDialogWidget::OnEntryChosen(int index) {
    // A refused description length keeps the current entry; Refresh sets the combo back to the
    // entry still selected.
    if (!CommitDescLength()) {
        Refresh();
        return;
    }
    model_.Select(index);
    Refresh();
}

void SettingsDialogWidget::RunGroupButton(int group, int which) {
    switch (which) {
        case 0: model_.SetDefaults(group); break;
        case 1: model_.SaveAsDefault(group); break;
        default: model_.RestoreValues(group); break;
    }
    Refresh();
}

void SettingsDialogWidget::accept() {
    if (!CommitDescLength()) return;
    // When Apply refuses, the window stays open with the values as they are.
    if (model_.Apply()) QDialog::accept();
}

}  // namespace vk
