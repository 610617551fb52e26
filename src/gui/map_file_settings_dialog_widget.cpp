/*
 * Builds the map check file settings window from three grouped layouts handed to
 * SettingsDialogWidget::Build. Every field, toggle and check box is bound through lambdas to a
 * getter and setter of MapFileSettingsDialog, so the widget holds no values of its own. ShowValues
 * adds the state that depends on other values: whether the Today box shows, whether the date field
 * is enabled, and the version text.
 */
#include "gui/map_file_settings_dialog_widget.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>

#include "gui/latin1.h"
#include "settings/map_file_settings_dialog.h"

namespace vk {

namespace {

// Each measurement option with its row label, in the order the rows appear.
constexpr std::pair<MapOption, const char*> kOptionRows[] = {
    {MapOption::AngleUnit, "Angular Units"},  {MapOption::Direction, "Direction"},
    {MapOption::AzimDirection, "Azimuth Direction"}, {MapOption::DistUnit, "Distance Units"},
    {MapOption::FootDef, "Foot Definition"},  {MapOption::CurveDef, "Curve Definition"},
};

// Object names, matched to kOptionRows by index; both lists must keep the same length and order.
constexpr const char* kOptionNames[] = {"angleUnit", "direction", "azimDirection", "distUnit", "footDef", "curveDef"};

}  // namespace

MapFileSettingsDialogWidget::MapFileSettingsDialogWidget(MapFileSettingsDialog& model, QWidget* parent)
    : SettingsDialogWidget(model, parent), model_(model) {
    Build({{QStringLiteral("File Information"), FileInfoGroup()},
           {QStringLiteral("File Measurement Information"), MeasurementGroup()},
           {QStringLiteral("Edit Options"), EditOptionsGroup()}});
}

QGridLayout* MapFileSettingsDialogWidget::FileInfoGroup() {
    auto* grid = new QGridLayout;
    // Makes a text field limited to the model's length for f, reading and writing that text
    // through the model, and gives it an object name.
    auto field = [this](MapText f, const char* name) {
        QLineEdit* edit =
            TextField(MapFileSettingsDialog::Limit(f), [this, f]() -> const std::string& { return model_.Text(f); },
                      [this, f](const std::string& t) { return model_.SetText(f, t); });
        edit->setObjectName(QString::fromLatin1(name));
        return edit;
    };
    AddRow(grid, QStringLiteral("&Job"), field(MapText::Job, "job"), 2);
    AddRow(grid, QStringLiteral("&Operator"), field(MapText::Operator, "operator"), 2);
    // Kept, with today_, so that ShowValues can enable the date and show or hide the box.
    date_ = field(MapText::Date, "date");
    today_ = CheckBox(QStringLiteral("Toda&y"), [this] { return model_.Today(); },
                      [this](bool on) { model_.SetToday(on); });
    today_->setObjectName(QStringLiteral("today"));
    AddRow(grid, QStringLiteral("&Date"), date_);
    // AddRow has just added a row, so rowCount() - 1 puts Today beside the date, in column 2.
    grid->addWidget(today_, grid->rowCount() - 1, 2);
    AddRow(grid, QStringLiteral("No&te"), field(MapText::Note, "note"), 2);
    // Read-only; its text comes from the model in ShowValues.
    version_ = new QLineEdit(this);
    version_->setObjectName(QStringLiteral("version"));
    version_->setReadOnly(true);
    AddRow(grid, QStringLiteral("Version"), version_, 2);
    AddRow(grid, QStringLiteral("Description &Length"),
           DescLengthField([this] { return model_.DescLength(); },
                           [this](const std::string& t) { return model_.SetDescLengthText(t); }));
    return grid;
}

QGridLayout* MapFileSettingsDialogWidget::MeasurementGroup() {
    auto* grid = new QGridLayout;
    for (size_t i = 0; i < std::size(kOptionRows); ++i) {
        const MapOption o = kOptionRows[i].first;
        // The caption, the enabled state and the toggle action are all asked of the model for
        // option o.
        QPushButton* toggle = ToggleButton([this, o] { return QString::fromLatin1(model_.OptionCaption(o)); },
                                           [this, o] { return model_.OptionEnabled(o); },
                                           [this, o] { model_.ToggleOption(o); });
        toggle->setObjectName(QString::fromLatin1(kOptionNames[i]));
        AddRow(grid, QString::fromLatin1(kOptionRows[i].second), toggle);
    }
    return grid;
}

QGridLayout* MapFileSettingsDialogWidget::EditOptionsGroup() {
    auto* grid = new QGridLayout;
    const std::pair<MapSwitch, const char*> switches[] = {
        {MapSwitch::CodeOff, "Code Off"},
        {MapSwitch::DescriptionOff, "Description Off"},
        {MapSwitch::Translate, "Translate Descriptions Using Description Table"}};
    for (const auto& [which, text] : switches) {
        // Copied because a structured binding cannot be captured by a lambda before C++20.
        const MapSwitch w = which;
        QCheckBox* box = CheckBox(QString::fromLatin1(text), [this, w] { return model_.Switch(w); },
                                  [this, w](bool on) { model_.SetSwitch(w, on); });
        // Named by its text without spaces, e.g. "Code Off" becomes "CodeOff".
        box->setObjectName(QString::fromLatin1(text).remove(QLatin1Char(' ')));
        // Each check box goes on a new row spanning three columns.
        grid->addWidget(box, grid->rowCount(), 0, 1, 3);
    }
    QLineEdit* table = TextField(MapFileSettingsDialog::Limit(MapText::DescTable),
                                 [this]() -> const std::string& { return model_.Text(MapText::DescTable); },
                                 [this](const std::string& t) { return model_.SetText(MapText::DescTable, t); });
    table->setObjectName(QStringLiteral("descTable"));
    auto* choose = new QPushButton(QStringLiteral("Desc Tbl"), this);
    choose->setObjectName(QStringLiteral("descTbl"));
    // Not auto-default, so Enter does not press it in place of the dialog's default button.
    choose->setAutoDefault(false);
    connect(choose, &QPushButton::clicked, this, [this] {
        (void)model_.ChooseDescTable();
        Refresh();
    });
    AddRow(grid, QStringLiteral("Description Table"), table);
    grid->addWidget(choose, grid->rowCount() - 1, 2);
    return grid;
}

void MapFileSettingsDialogWidget::ShowValues() {
    today_->setVisible(model_.TodayShown());
    date_->setEnabled(model_.DateEnabled());
    version_->setText(ToQt(model_.Version()));
}

}  // namespace vk
