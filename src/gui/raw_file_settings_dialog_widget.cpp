/*
 * Builds the raw data file settings window over a RawFileSettingsDialog model. It has three groups
 * of rows laid out by the SettingsDialogWidget base, plus an "Other Options" button. Each text
 * field, check box and toggle button gets a getter lambda and a setter lambda on the model, so the
 * widgets reach the model's values only through those closures. Buttons that let the model change
 * several values at once ("Other Options" and "Desc Tbl") call Refresh after the model acts.
 * ShowValues updates the three widgets whose visibility, enabled state or text is not bound
 * through a getter.
 */
#include "gui/raw_file_settings_dialog_widget.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>

#include "gui/latin1.h"
#include "settings/raw_file_settings_dialog.h"

namespace vk {

namespace {

// One row of the File Information group: the model's text field it edits, its label with the &
// mnemonic, and the object name given to its line edit.
struct TextRow {
    RawText field;
    const char* label;
    const char* name;
};

// Rows in display order. Date is not among them because it shares its row with the Today box and
// is kept in date_.
constexpr TextRow kInfoRows[] = {
    {RawText::Job, "&Job", "job"},           {RawText::Operator, "&Operator", "operator"},
    {RawText::Client, "C&lient", "client"},  {RawText::Temperature, "Te&mperature", "temperature"},
    {RawText::Pressure, "&Pressure", "pressure"}, {RawText::Book, "&Book", "book"},
    {RawText::Page, "Pa&ge", "page"},        {RawText::Note, "No&te", "note"},
};

// One row of the Measurement Information group: the file setting its button changes, its label and
// its object name.
struct ToggleRow {
    FileSetting setting;
    const char* label;
    const char* name;
};

// The eight settings, top to bottom. Each one is shown as a button whose caption is asked of the
// model.
constexpr ToggleRow kToggleRows[] = {
    {kAngleUnit, "Angular Units", "angleUnit"},         {kTravAngles, "Traverse Angles", "travAngles"},
    {kAzimDirection, "Azimuth Direction", "azimDirection"}, {kVertRef, "Vertical Reference", "vertRef"},
    {kDistUnit, "Distance Units", "distUnit"},          {kFootDef, "Foot Definition", "footDef"},
    {kCoordOrder, "Coordinate Order", "coordOrder"},    {kDirection, "Direction", "direction"},
};

}  // namespace

// "Other Options" is passed to Build as an extra button beside the three groups. The model's
// OtherOptions may change any value, so the window is refreshed after it.
RawFileSettingsDialogWidget::RawFileSettingsDialogWidget(RawFileSettingsDialog& model, QWidget* parent)
    : SettingsDialogWidget(model, parent), model_(model) {
    auto* other = new QPushButton(QStringLiteral("Other Options"), this);
    other->setObjectName(QStringLiteral("otherOptions"));
    connect(other, &QPushButton::clicked, this, [this] {
        model_.OtherOptions();
        Refresh();
    });
    Build({{QStringLiteral("File Information"), FileInfoGroup()},
           {QStringLiteral("File Measurement Information"), MeasurementGroup()},
           {QStringLiteral("Edit Options"), EditOptionsGroup()}},
          {other});
}

// Text rows pass 2 as AddRow's last argument and the Date row does not. The Today box then takes
// column 2 of the row just added, found as rowCount() - 1.
QGridLayout* RawFileSettingsDialogWidget::FileInfoGroup() {
    auto* grid = new QGridLayout;
    // Makes a line edit limited to the model's length for f. The getter returns a reference into
    // the model, and the setter's result is handed back to TextField.
    auto field = [this](RawText f) {
        return TextField(RawFileSettingsDialog::Limit(f), [this, f]() -> const std::string& { return model_.Text(f); },
                         [this, f](const std::string& t) { return model_.SetText(f, t); });
    };
    for (const TextRow& row : kInfoRows) {
        QLineEdit* edit = field(row.field);
        edit->setObjectName(QString::fromLatin1(row.name));
        AddRow(grid, QString::fromLatin1(row.label), edit, 2);
    }
    // Date is made by the same helper but is kept in date_, so that ShowValues can enable or
    // disable it.
    date_ = field(RawText::Date);
    date_->setObjectName(QStringLiteral("date"));
    // Today is kept in today_, so that ShowValues can hide it when the model says it is not shown.
    today_ = CheckBox(QStringLiteral("Toda&y"), [this] { return model_.Today(); },
                      [this](bool on) { model_.SetToday(on); });
    today_->setObjectName(QStringLiteral("today"));
    AddRow(grid, QStringLiteral("&Date"), date_);
    grid->addWidget(today_, grid->rowCount() - 1, 2);
    // Version has no setter and is read-only. ShowValues sets its text from the model.
    version_ = new QLineEdit(this);
    version_->setObjectName(QStringLiteral("version"));
    version_->setReadOnly(true);
    AddRow(grid, QStringLiteral("Version"), version_, 2);
    return grid;
}

// Each lambda captures its setting s by value, so every button stays tied to its own setting. The
// caption lambda is asked again for the text, so the button can show a caption that changes after
// each toggle.
QGridLayout* RawFileSettingsDialogWidget::MeasurementGroup() {
    auto* grid = new QGridLayout;
    for (const ToggleRow& row : kToggleRows) {
        const FileSetting s = row.setting;
        QPushButton* toggle = ToggleButton([this, s] { return QString::fromLatin1(model_.SettingCaption(s)); },
                                           [this, s] { return model_.SettingEnabled(s); },
                                           [this, s] { model_.ToggleSetting(s); });
        toggle->setObjectName(QString::fromLatin1(row.name));
        AddRow(grid, QString::fromLatin1(row.label), toggle);
    }
    return grid;
}

// The three Off switches sit side by side in row 0, columns 0, 1 and 2. Their object names are
// their captions with spaces removed, e.g. "Elevation Off" becomes "ElevationOff".
QGridLayout* RawFileSettingsDialogWidget::EditOptionsGroup() {
    auto* grid = new QGridLayout;
    const std::pair<RawSwitch, const char*> offSwitches[] = {{RawSwitch::ElevationOff, "Elevation Off"},
                                                              {RawSwitch::CodeOff, "Code Off"},
                                                              {RawSwitch::DescriptionOff, "Description Off"}};
    int column = 0;
    for (const auto& [which, text] : offSwitches) {
        const RawSwitch w = which;
        QCheckBox* box = CheckBox(QString::fromLatin1(text), [this, w] { return model_.Switch(w); },
                                  [this, w](bool on) { model_.SetSwitch(w, on); });
        box->setObjectName(QString::fromLatin1(text).remove(QLatin1Char(' ')));
        grid->addWidget(box, 0, column++);
    }
    // Description length has its own field helper. Its getter returns the value itself, and the
    // typed text goes to the model as a string through SetDescLengthText.
    QLineEdit* length = DescLengthField([this] { return model_.DescLength(); },
                                        [this](const std::string& t) { return model_.SetDescLengthText(t); });
    AddRow(grid, QStringLiteral("Description &Length"), length);

    QLineEdit* table = TextField(RawFileSettingsDialog::Limit(RawText::DescTable),
                                 [this]() -> const std::string& { return model_.Text(RawText::DescTable); },
                                 [this](const std::string& t) { return model_.SetText(RawText::DescTable, t); });
    table->setObjectName(QStringLiteral("descTable"));
    // The model's ChooseDescTable result is ignored; the window is refreshed either way because
    // the table name may have changed. With auto-default off, the button does not become the
    // dialog's default button when it has the focus.
    auto* choose = new QPushButton(QStringLiteral("Desc Tbl"), this);
    choose->setObjectName(QStringLiteral("descTbl"));
    choose->setAutoDefault(false);
    connect(choose, &QPushButton::clicked, this, [this] {
        (void)model_.ChooseDescTable();
        Refresh();
    });
    AddRow(grid, QStringLiteral("Description Table"), table);
    // The chooser takes column 2 of the Description Table row just added.
    grid->addWidget(choose, grid->rowCount() - 1, 2);

    QCheckBox* translate =
        CheckBox(QStringLiteral("Translate Raw Descriptions Using Description Table"),
                 [this] { return model_.Switch(RawSwitch::Translate); },
                 [this](bool on) { model_.SetSwitch(RawSwitch::Translate, on); });
    translate->setObjectName(QStringLiteral("translate"));
    // A new row at rowCount(), spanning all three columns.
    grid->addWidget(translate, grid->rowCount(), 0, 1, 3);
    // The enabled lambda always returns true, so the Distance Component button is never disabled.
    QPushButton* component = ToggleButton([this] { return QString::fromLatin1(model_.DistComponentText()); },
                                          [] { return true; }, [this] { model_.ToggleDistComponent(); });
    component->setObjectName(QStringLiteral("distComponent"));
    AddRow(grid, QStringLiteral("Distance Component"), component);
    return grid;
}

// Covers only the widgets not bound through getters: Today's visibility, Date's enabled state and
// the Version text.
void RawFileSettingsDialogWidget::ShowValues() {
    today_->setVisible(model_.TodayShown());
    date_->setEnabled(model_.DateEnabled());
    version_->setText(ToQt(model_.Version()));
}

}  // namespace vk
