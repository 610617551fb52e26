/*
 * Builds the Select Points window over a SelectPointsDialog model. The window has a file row, a
 * selection method whose fields sit on stacked pages, a table of picked points and the closing
 * buttons. Each user action goes through Act, which runs one model call at a time under busy_.
 * Refresh then copies the model's state into every widget, and ApplyFocus moves the focus where
 * the model asks. Loading a file goes through RunLoad, which wraps the action in a progress dialog
 * fed by the model's progress callback. Every line edit is watched by eventFilter, so Enter and
 * leaving a field also reach the model.
 */
#include "gui/select_points_dialog_widget.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include "gui/latin1.h"

namespace vk {

namespace {

using C = SpControl;

// Steps of the progress bar.
constexpr int kProgressSteps = 1000;
// A load shows its progress when it would take longer than this, in milliseconds.
constexpr int kProgressDelayMs = 500;

// Maps the model's alignment code to Qt: 1 is right, 0 is centred, and any other value is left.
Qt::Alignment AlignmentOf(int column) {
    switch (SelectPointsDialog::ColumnAlignment(column)) {
        case 1:
            return Qt::AlignRight | Qt::AlignVCenter;
        case 0:
            return Qt::AlignCenter;
        default:
            return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

}  // namespace

// ---- The picked list -------------------------------------------------------------------

int PickedPointsModel::rowCount(const QModelIndex& parent) const {
    // A flat table: only the invisible root has rows. The count comes from the model and is
    // narrowed to int.
    return parent.isValid() ? 0 : static_cast<int>(dialog_.RowCount());
}

int PickedPointsModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kPointColumnCount;
}

// Cell text is asked of the model for each cell as the view needs it; no rows are stored in this
// class.
QVariant PickedPointsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    if (role == Qt::DisplayRole)
        return ToQt(dialog_.CellText(static_cast<size_t>(index.row()), index.column()));
    if (role == Qt::TextAlignmentRole) return QVariant::fromValue(AlignmentOf(index.column()));
    return {};
}

QVariant PickedPointsModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal) return {};
    if (role == Qt::DisplayRole) return ToQt(dialog_.ColumnCaption(section));
    if (role == Qt::TextAlignmentRole) return QVariant::fromValue(AlignmentOf(section));
    return {};
}

// Nothing happens between the begin and end calls. Views drop their cached rows and selection and
// ask rowCount and data again.
void PickedPointsModel::Reset() {
    beginResetModel();
    endResetModel();
}

// ---- Building the window ---------------------------------------------------------------

SelectPointsDialogWidget::SelectPointsDialogWidget(SelectPointsDialog& model, QWidget* parent)
    : QDialog(parent), model_(model) {
    Build();
    // Passing true also resets the table, so it starts with the model's rows.
    Refresh(true);
}

void SelectPointsDialogWidget::Build() {
    setSizeGripEnabled(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(BuildFilePart());
    layout->addWidget(BuildMethodPart());
    layout->addWidget(BuildListPart(), 1);
    layout->addWidget(BuildButtonPart());
    resize(760, 620);
}

QWidget* SelectPointsDialogWidget::BuildFilePart() {
    auto* part = new QWidget(this);
    auto* row = new QHBoxLayout(part);
    row->setContentsMargins(0, 0, 0, 0);
    QLineEdit* name = MakeEdit(C::FileName, part);
    auto* file = new QPushButton(tr("&File"), part);
    auto* open = new QPushButton(tr("&Open"), part);
    // controls_ maps each SpControl to its widget for Control, Refresh and the Cancel check in
    // eventFilter.
    controls_[C::FileButton] = file;
    controls_[C::OpenButton] = open;
    row->addWidget(new QLabel(tr("File:"), part));
    row->addWidget(name, 1);
    row->addWidget(file);
    row->addWidget(open);
    // File and Open may read a large file, so both run through RunLoad and its progress dialog.
    connect(file, &QPushButton::clicked, this, [this] { RunLoad([this] { model_.OnFile(); }); });
    connect(open, &QPushButton::clicked, this, [this] { RunLoad([this] { model_.OnOpen(); }); });
    return part;
}

QWidget* SelectPointsDialogWidget::BuildMethodPart() {
    auto* part = new QWidget(this);
    auto* column = new QVBoxLayout(part);
    column->setContentsMargins(0, 0, 0, 0);

    auto* row = new QHBoxLayout;
    auto* methodBox = new QGroupBox(tr("Select"), part);
    auto* methodRow = new QHBoxLayout(methodBox);
    methodGroup_ = new QButtonGroup(this);
    // Each method's enum value is its button's id in the group. idClicked hands the id back, and
    // the lambda casts it to SelectMethod.
    const std::pair<SelectMethod, const char*> methods[] = {
        {SelectMethod::All, "A&ll"},      {SelectMethod::Block, "&Block"},
        {SelectMethod::Desc, "by &Desc"}, {SelectMethod::Code, "by &Code"},
        {SelectMethod::Elev, "by &Elev"}, {SelectMethod::Circle, "in Radiu&s"},
        {SelectMethod::Rect, "in &Rect"}};
    for (const auto& [method, text] : methods) {
        auto* button = new QRadioButton(tr(text), methodBox);
        methods_[method] = button;
        methodGroup_->addButton(button, static_cast<int>(method));
        methodRow->addWidget(button);
    }
    controls_[C::Methods] = methods_[SelectMethod::All];
    connect(methodGroup_, &QButtonGroup::idClicked, this, [this](int id) {
        Act([this, id] { model_.SetMethod(static_cast<SelectMethod>(id)); });
    });

    auto* choiceBox = new QGroupBox(part);
    auto* choiceRow = new QHBoxLayout(choiceBox);
    include_ = new QRadioButton(tr("&Include"), choiceBox);
    exclude_ = new QRadioButton(tr("E&xclude"), choiceBox);
    choiceRow->addWidget(include_);
    choiceRow->addWidget(exclude_);
    controls_[C::Include] = include_;
    // Only Include's toggled signal is connected. Exclude is the other auto-exclusive radio button
    // in the same box, so a click on either one toggles Include.
    connect(include_, &QRadioButton::toggled, this, [this](bool on) { model_.SetInclude(on); });
    row->addWidget(methodBox, 1);
    row->addWidget(choiceBox);
    column->addLayout(row);

    group_ = new QGroupBox(part);
    auto* groupLayout = new QVBoxLayout(group_);
    pages_ = new QStackedWidget(group_);
    groupLayout->addWidget(pages_);
    // Needs pages_, made just above.
    BuildPages();
    column->addWidget(group_);
    return part;
}

// Every edit is filtered by this window and listed in edits_. That list is how FieldOf, Control
// and Refresh find the edit.
QLineEdit* SelectPointsDialogWidget::MakeEdit(SpControl field, QWidget* parent) {
    auto* edit = new QLineEdit(parent);
    edit->setMaxLength(static_cast<int>(SelectPointsDialog::FieldLimit(field)));
    edit->installEventFilter(this);
    // textEdited is emitted only for typing, not for setText, so Refresh writing the fields does
    // not echo back into the model.
    connect(edit, &QLineEdit::textEdited, this, [this, field](const QString& text) {
        model_.SetFieldText(field, FromQt(text));
        // A hand-typed coordinate may have cleared its group's point ID.
        for (auto& [other, otherEdit] : edits_)
            if (other != field && otherEdit->text() != ToQt(model_.FieldText(other)))
                otherEdit->setText(ToQt(model_.FieldText(other)));
    });
    edits_[field] = edit;
    return edit;
}

QLineEdit* SelectPointsDialogWidget::AddField(SpControl field, QGridLayout* grid, int row,
                                              int column) {
    QLineEdit* edit = MakeEdit(field, grid->parentWidget());
    grid->addWidget(new QLabel(ToQt(model_.Label(field)), grid->parentWidget()), row, column);
    grid->addWidget(edit, row, column + 1);
    return edit;
}

void SelectPointsDialogWidget::BuildPages() {
    // The order is read once, when the pages are built.
    const bool eastFirst = model_.EastFirst();
    // North and east stand in the file's coordinate order.
    auto pair = [&](C north, C east, QGridLayout* grid, int row, int column) {
        AddField(eastFirst ? east : north, grid, row, column);
        AddField(eastFirst ? north : east, grid, row, column + 2);
    };
    // Adds a page to pages_ and maps every listed method to its index in pageOf_. Desc and Code
    // share one page.
    auto page = [&](std::initializer_list<SelectMethod> methods) {
        auto* widget = new QWidget(pages_);
        const int index = pages_->addWidget(widget);
        for (SelectMethod m : methods) pageOf_[m] = index;
        auto* grid = new QGridLayout(widget);
        grid->setContentsMargins(0, 0, 0, 0);
        return grid;
    };
    // All has an empty page.
    page({SelectMethod::All});

    QGridLayout* block = page({SelectMethod::Block});
    AddField(C::BlockStart, block, 0, 0);
    AddField(C::BlockEnd, block, 0, 2);
    auto* compare = new QGroupBox(tr("Compare like"), block->parentWidget());
    auto* compareRow = new QHBoxLayout(compare);
    numbers_ = new QRadioButton(tr("Nu&mbers"), compare);
    strings_ = new QRadioButton(tr("S&trings"), compare);
    compareRow->addWidget(numbers_);
    compareRow->addWidget(strings_);
    block->addWidget(compare, 0, 4);
    controls_[C::Numbers] = numbers_;
    // As with Include, only Numbers is connected; Strings is its exclusive partner.
    connect(numbers_, &QRadioButton::toggled, this,
            [this](bool on) { model_.SetCompareNumbers(on); });

    QGridLayout* text = page({SelectMethod::Desc, SelectMethod::Code});
    AddField(C::Text, text, 0, 0);
    matchCase_ = new QCheckBox(tr("Matc&h Case"), text->parentWidget());
    wholeWord_ = new QCheckBox(tr("Match &Whole Word Only"), text->parentWidget());
    text->addWidget(matchCase_, 1, 1);
    text->addWidget(wholeWord_, 2, 1);
    controls_[C::MatchCase] = matchCase_;
    controls_[C::WholeWord] = wholeWord_;
    connect(matchCase_, &QCheckBox::toggled, this, [this](bool on) { model_.SetMatchCase(on); });
    connect(wholeWord_, &QCheckBox::toggled, this, [this](bool on) { model_.SetWholeWord(on); });

    QGridLayout* elev = page({SelectMethod::Elev});
    AddField(C::LowId, elev, 0, 0);
    AddField(C::LowElev, elev, 0, 2);
    AddField(C::HighId, elev, 1, 0);
    AddField(C::HighElev, elev, 1, 2);

    // Centre ID in row 0 with the north/east pair in columns 2 to 5, and the radius in row 1.
    QGridLayout* circle = page({SelectMethod::Circle});
    AddField(C::CentreId, circle, 0, 0);
    pair(C::CentreNorth, C::CentreEast, circle, 0, 2);
    AddField(C::Radius, circle, 1, 0);

    // Corner and opposite corner each have an ID followed by a coordinate pair, in rows 0 and 1.
    QGridLayout* rect = page({SelectMethod::Rect});
    AddField(C::CornerId, rect, 0, 0);
    pair(C::CornerNorth, C::CornerEast, rect, 0, 2);
    AddField(C::OppositeId, rect, 1, 0);
    pair(C::OppositeNorth, C::OppositeEast, rect, 1, 2);
}

QWidget* SelectPointsDialogWidget::BuildListPart() {
    auto* part = new QWidget(this);
    auto* column = new QVBoxLayout(part);
    column->setContentsMargins(0, 0, 0, 0);
    auto* buttons = new QHBoxLayout;
    auto* add = new QPushButton(tr("&ADD from FILE"), part);
    auto* remove = new QPushButton(tr("REMO&VE from SELECTION"), part);
    controls_[C::AddButton] = add;
    controls_[C::RemoveButton] = remove;
    buttons->addWidget(add);
    buttons->addWidget(remove);
    buttons->addStretch();
    column->addLayout(buttons);
    connect(add, &QPushButton::clicked, this, [this] { Act([this] { model_.OnAdd(); }, true); });
    connect(remove, &QPushButton::clicked, this,
            [this] { Act([this] { model_.OnRemove(HighlightedRows()); }, true); });

    rows_ = new PickedPointsModel(model_, this);
    table_ = new QTableView(part);
    table_->setModel(rows_);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    table_->setWordWrap(false);
    table_->setShowGrid(false);
    table_->verticalHeader()->hide();
    // Fixed row heights: the view never measures the rows, however many there are.
    table_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Each row is the font's line height plus 4 pixels tall.
    table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 4);
    QHeaderView* header = table_->horizontalHeader();
    header->setSectionsClickable(true);
    header->setSortIndicatorShown(true);
    header->setStretchLastSection(false);
    connect(header, &QHeaderView::sectionClicked, this, [this](int section) {
        // A list of a million points takes a moment to sort.
        QApplication::setOverrideCursor(Qt::WaitCursor);
        // Passing true resets the table, so the sorted order shows.
        Act([this, section] { model_.SortBy(section); }, true);
        QApplication::restoreOverrideCursor();
    });
    // Each width the user drags is stored in the model as it changes. ApplyColumnWidths also
    // passes through here and writes the model's own values back.
    connect(header, &QHeaderView::sectionResized, this,
            [this](int section, int, int size) { model_.SetColumnWidth(section, size); });
    controls_[C::List] = table_;
    column->addWidget(table_, 1);
    // Widths come from the model once the table exists.
    ApplyColumnWidths();
    return part;
}

QWidget* SelectPointsDialogWidget::BuildButtonPart() {
    auto* part = new QWidget(this);
    auto* row = new QHBoxLayout(part);
    row->setContentsMargins(0, 0, 0, 0);
    total_ = new QLabel(part);
    auto* widths = new QPushButton(tr("Defa&ult column width"), part);
    auto* ok = new QPushButton(tr("O&K"), part);
    auto* cancel = new QPushButton(tr("Ca&ncel"), part);
    controls_[C::DefaultWidths] = widths;
    controls_[C::Ok] = ok;
    controls_[C::Cancel] = cancel;
    // Enter in a field is the field's; elsewhere it presses OK.
    ok->setDefault(true);
    row->addWidget(new QLabel(tr("Total Selected Points:"), part));
    row->addWidget(total_);
    row->addStretch();
    row->addWidget(widths);
    row->addWidget(ok);
    row->addWidget(cancel);
    connect(widths, &QPushButton::clicked, this, [this] {
        model_.ResetColumnWidths();
        ApplyColumnWidths();
    });
    // These connect to this class's accept and reject overrides, so OK asks the model first.
    connect(ok, &QPushButton::clicked, this, &SelectPointsDialogWidget::accept);
    connect(cancel, &QPushButton::clicked, this, &SelectPointsDialogWidget::reject);
    return part;
}

// ---- Controls --------------------------------------------------------------------------

QLineEdit* SelectPointsDialogWidget::Edit(SpControl field) const {
    // Null for a control that is not a line edit.
    auto it = edits_.find(field);
    return it == edits_.end() ? nullptr : it->second;
}

// Line edits come first. Methods is answered with the button of the model's current method, and
// other controls are looked up in controls_. Anything else gives null, which ApplyFocus treats as
// no focus move.
QWidget* SelectPointsDialogWidget::Control(SpControl control) const {
    if (QLineEdit* edit = Edit(control)) return edit;
    if (control == C::Methods) return methods_.at(model_.Method());
    auto it = controls_.find(control);
    return it == controls_.end() ? nullptr : it->second;
}

QRadioButton* SelectPointsDialogWidget::MethodButton(SelectMethod method) const {
    return methods_.at(method);
}

// Linear search over edits_. Any object that is not one of those edits gives None, and eventFilter
// then leaves the event to the base class.
SpControl SelectPointsDialogWidget::FieldOf(QObject* object) const {
    for (const auto& [field, edit] : edits_)
        if (edit == object) return field;
    return C::None;
}

// The rows whose every column is selected, as the selection model reports them.
std::vector<int> SelectPointsDialogWidget::HighlightedRows() const {
    std::vector<int> rows;
    for (const QModelIndex& index : table_->selectionModel()->selectedRows())
        rows.push_back(index.row());
    return rows;
}

// ---- Acting on the model ---------------------------------------------------------------

void SelectPointsDialogWidget::Act(const std::function<void()>& action, bool listChanges) {
    // A call that arrives while another action runs is dropped rather than nested, e.g. a click
    // that the load's progress dialog lets through.
    if (busy_) return;
    busy_ = true;
    action();
    busy_ = false;
    // busy_ is cleared before Refresh copies the model's new state. listChanges decides whether
    // the table is reset.
    Refresh(listChanges);
    ApplyFocus();
}

void SelectPointsDialogWidget::RunLoad(const std::function<void()>& action) {
    Act(
        [this, &action] {
            QProgressDialog progress(tr("Loading points..."), tr("Cancel"), 0, kProgressSteps,
                                     this);
            progress.setWindowTitle(windowTitle());
            progress.setWindowModality(Qt::WindowModal);
            progress.setMinimumDuration(kProgressDelayMs);
            // With no auto-close and no auto-reset, the bar stays until the dialog object is
            // destroyed at the end of the lambda.
            progress.setAutoClose(false);
            progress.setAutoReset(false);
            progress.setValue(0);
            // Scales done/total onto steps, capped at 999; e.g. 250 of 1000 gives 250, and a total
            // of 0 gives 0. It returns false once Cancel has been pressed.
            model_.progress = [&progress](uint64_t done, uint64_t total) {
                const uint64_t step = total ? done * kProgressSteps / total : 0;
                progress.setValue(static_cast<int>(std::min<uint64_t>(step, kProgressSteps - 1)));
                return !progress.wasCanceled();
            };
            action();
            // Cleared before the progress dialog goes out of scope, so the model keeps no callback
            // to a destroyed dialog.
            model_.progress = nullptr;
        },
        true);
}

// An edit is rewritten only when its text differs, so fields that did not change keep their cursor
// and selection.
void SelectPointsDialogWidget::Refresh(bool listChanges) {
    setWindowTitle(ToQt(model_.Title()));
    for (auto& [field, edit] : edits_) {
        const QString text = ToQt(model_.FieldText(field));
        if (edit->text() != text) edit->setText(text);
    }
    // setChecked is called only when the method's button is not already checked.
    if (QAbstractButton* method = methods_[model_.Method()]; !method->isChecked())
        method->setChecked(true);
    include_->setChecked(model_.Include());
    exclude_->setChecked(!model_.Include());
    numbers_->setChecked(model_.CompareNumbers());
    strings_->setChecked(!model_.CompareNumbers());
    matchCase_->setChecked(model_.MatchCase());
    wholeWord_->setChecked(model_.WholeWord());
    const std::string caption = model_.GroupCaption();
    group_->setTitle(ToQt(caption));
    // An empty caption hides the method's group box.
    group_->setVisible(!caption.empty());
    pages_->setCurrentIndex(pageOf_[model_.Method()]);
    controls_[C::AddButton]->setEnabled(model_.AddEnabled());
    controls_[C::RemoveButton]->setEnabled(model_.RemoveEnabled());
    total_->setText(ToQt(model_.TotalText()));
    // Resetting the table drops its highlighted rows, which Remove still needs otherwise.
    if (listChanges) rows_->Reset();
    // The indicator always shows ascending order on the model's sort column.
    table_->horizontalHeader()->setSortIndicator(model_.SortColumn(), Qt::AscendingOrder);
}

// The model's focus request is cleared once read, so the same request is not applied twice. A line
// edit that gets the focus has its whole text selected.
void SelectPointsDialogWidget::ApplyFocus() {
    const SpControl focus = model_.Focus();
    model_.ClearFocus();
    QWidget* target = Control(focus);
    if (!target) return;
    target->setFocus(Qt::OtherFocusReason);
    if (auto* edit = qobject_cast<QLineEdit*>(target)) edit->selectAll();
}

void SelectPointsDialogWidget::ApplyColumnWidths() {
    // Column widths come from the model, in column order.
    for (int c = 0; c < kPointColumnCount; ++c)
        table_->setColumnWidth(c, model_.ColumnWidths()[static_cast<size_t>(c)]);
}

// ---- Events ----------------------------------------------------------------------------

void SelectPointsDialogWidget::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // started_ makes the first showing start the load; a later showing does not load again.
    if (started_) return;
    started_ = true;
    // The caller's file is loaded once the window is up, so that its progress shows over it.
    QTimer::singleShot(0, this, [this] { RunLoad([this] { model_.OnInitDialog(); }); });
}

// Only events for the dialog's own line edits are handled here; every event is also passed on to
// the base class, except Enter, which is consumed.
bool SelectPointsDialogWidget::eventFilter(QObject* watched, QEvent* event) {
    const SpControl field = FieldOf(watched);
    if (field == C::None) return QDialog::eventFilter(watched, event);
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // Enter in the file name loads a file, so it goes through RunLoad; Enter in any other
            // field goes through Act.
            if (field == C::FileName) {
                RunLoad([this] { model_.OnEnterInField(C::FileName); });
            } else {
                Act([this, field] { model_.OnEnterInField(field); });
            }
            return true;
        }
    } else if (event->type() == QEvent::FocusOut) {
        // Leaving a field checks it, unless the focus goes to a message box of the dialog's
        // own or to Cancel.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        // Cancel is read from controls_ and compared with the widget now holding the focus.
        const bool toCancel = QApplication::focusWidget() == controls_[C::Cancel];
        if (!busy_ && !toCancel && reason != Qt::ActiveWindowFocusReason &&
            reason != Qt::PopupFocusReason) {
            // busy_ is set while the model checks the field, so focus events raised during the
            // check do not start another check.
            busy_ = true;
            const bool taken = model_.OnLeaveField(field);
            busy_ = false;
            // Passing false keeps the table's highlighted rows.
            Refresh(false);
            // The focus is on its way elsewhere: it comes back once it has arrived.
            if (!taken) QTimer::singleShot(0, this, [this] { ApplyFocus(); });
        }
    }
    return QDialog::eventFilter(watched, event);
}

// ---- Closing ---------------------------------------------------------------------------

void SelectPointsDialogWidget::accept() {
    // OnOk runs through Act. A call made while busy leaves ok false, and the window stays open.
    bool ok = false;
    Act([this, &ok] { ok = model_.OnOk(); }, true);
    if (ok) QDialog::accept();
}

void SelectPointsDialogWidget::reject() {
    // Ignored while an action runs. Otherwise the model cancels and the table is reset before the
    // window closes.
    if (busy_) return;
    model_.OnCancel();
    rows_->Reset();
    QDialog::reject();
}

void SelectPointsDialogWidget::done(int result) {
    // The window keeps the widths the user gave the columns.
    for (int c = 0; c < kPointColumnCount; ++c) model_.SetColumnWidth(c, table_->columnWidth(c));
    QDialog::done(result);
}

}  // namespace vk
