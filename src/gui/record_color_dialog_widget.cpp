/*
 * Builds the Record Color window with one ColourList table per file kind. The tables are stacked
 * in a QStackedWidget, and a combo box chooses which one shows. The lists and the window share the
 * RecordColorDialog model, which holds the selected file kind, the selected row and the colours.
 * After every change the widgets read the model back through ShowColours or ShowKind. A ColourList
 * turns a click or Enter into pickRow and a Tab past its ends into leaveList. The window handles
 * pickRow by picking a colour through the model and leaveList by moving the focus to O&K or "Set
 * Default".
 */
#include "gui/record_color_dialog_widget.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "gui/colour.h"
#include "settings/record_color_dialog.h"

namespace vk {

// Row count and labels come from the model for this file kind. The object name is "colours"
// followed by the kind, e.g. "colours2" for kind 2.
ColourList::ColourList(RecordColorDialog& model, int fileKind, QWidget* parent)
    : QTableWidget(RecordColorDialog::RowCountOf(fileKind), 2, parent), model_(model), kind_(fileKind) {
    setObjectName(QStringLiteral("colours%1").arg(fileKind));
    setEditTriggers(NoEditTriggers);
    setSelectionBehavior(SelectRows);
    setSelectionMode(SingleSelection);
    setTabKeyNavigation(false);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int row = 0; row < rowCount(); ++row) {
        setItem(row, 0, new QTableWidgetItem(QString::fromLatin1(RecordColorDialog::RowLabelOf(kind_, row))));
        // The sample cell is never highlighted, so the selected row still shows its colour.
        auto* sample = new QTableWidgetItem;
        sample->setFlags(Qt::ItemIsEnabled);
        setItem(row, 1, sample);
    }
    // The minimum height fits every row plus the frame above and below, so the whole list shows
    // without scrolling. For example, 8 rows of 20 pixels with a 1-pixel frame need 2 + 160 = 162
    // pixels.
    resizeRowsToContents();
    int height = 2 * frameWidth();
    for (int row = 0; row < rowCount(); ++row) height += rowHeight(row);
    setMinimumHeight(height);
    // A click on either cell picks that row's colour.
    connect(this, &QTableWidget::cellClicked, this, [this](int row, int) { emit pickRow(row); });
}

// The label cell's text and the sample cell's background both take the row's colour. The current
// cell is set only in the list whose kind is the model's selected kind.
void ColourList::ShowColours() {
    for (int row = 0; row < rowCount(); ++row) {
        const QColor colour = ToQColour(model_.RowColourOf(kind_, row));
        item(row, 0)->setForeground(colour);
        item(row, 1)->setBackground(colour);
    }
    if (model_.Kind() == kind_) setCurrentCell(model_.SelectedRow(), 0);
}

// Enter is turned into pickRow and accepted, so it goes no further. Other keys move through the
// table as usual, and the row they land on becomes the model's selected row.
void ColourList::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (currentRow() >= 0) emit pickRow(currentRow());
        event->accept();
        return;
    }
    QTableWidget::keyPressEvent(event);
    if (currentRow() >= 0) model_.SelectRow(currentRow());
}

// Qt's own focus chain is not used. The model decides from the selected row whether Tab moves
// within the list or leaves it; Shift+Tab arrives as next == false and is passed to the model as
// true. The function returns true so Qt treats the move as done.
bool ColourList::focusNextPrevChild(bool next) {
    if (currentRow() >= 0) model_.SelectRow(currentRow());
    switch (model_.Tab(!next)) {
        case RecordColorDialog::TabMove::Row: setCurrentCell(model_.SelectedRow(), 0); return true;
        case RecordColorDialog::TabMove::ToOk: emit leaveList(true); return true;
        case RecordColorDialog::TabMove::ToSetDefault: emit leaveList(false); return true;
    }
    return true;
}

// All three buttons have auto-default off, so none of them becomes the dialog's default button
// when it has the focus.
RecordColorDialogWidget::RecordColorDialogWidget(RecordColorDialog& model, QWidget* parent)
    : QDialog(parent), model_(model) {
    setWindowTitle(QString::fromLatin1(model_.Caption()));
    kinds_ = new QComboBox(this);
    kinds_->setObjectName(QStringLiteral("kinds"));
    // The combo's item index is the file kind. ShowKind relies on this when it sets the current
    // index from model_.Kind().
    for (const char* name : kFileKindNames) kinds_->addItem(QString::fromLatin1(name));
    stack_ = new QStackedWidget(this);
    setDefault_ = new QPushButton(QStringLiteral("Set Default"), this);
    setDefault_->setObjectName(QStringLiteral("setDefault"));
    setDefault_->setAutoDefault(false);
    ok_ = new QPushButton(QStringLiteral("O&K"), this);
    ok_->setObjectName(QStringLiteral("ok"));
    ok_->setAutoDefault(false);
    auto* cancel = new QPushButton(QStringLiteral("Ca&ncel"), this);
    cancel->setObjectName(QStringLiteral("cancel"));
    cancel->setAutoDefault(false);

    // Each list is stored under its kind in lists_, which is how List(kind) finds it.
    for (int kind = 0; kind < kFileKindCount; ++kind) {
        auto* list = new ColourList(model_, kind, stack_);
        lists_[static_cast<size_t>(kind)] = list;
        stack_->addWidget(list);
        connect(list, &ColourList::pickRow, this, &RecordColorDialogWidget::Pick);
        connect(list, &ColourList::leaveList, this,
                [this](bool forward) { (forward ? ok_ : setDefault_)->setFocus(Qt::TabFocusReason); });
    }

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(setDefault_);
    buttons->addStretch();
    buttons->addWidget(ok_);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(kinds_);
    layout->addWidget(stack_);
    layout->addLayout(buttons);

    // activated is emitted only on a user's choice, so the setCurrentIndex call in ShowKind does
    // not loop back here.
    connect(kinds_, &QComboBox::activated, this, [this](int kind) {
        model_.SelectKind(kind);
        ShowKind();
    });
    // Only the current kind's list is redrawn after Set Default.
    connect(setDefault_, &QPushButton::clicked, this, [this] {
        model_.SetDefault();
        List(model_.Kind())->ShowColours();
    });
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // Every list shows its colours once at start. After that, only the current kind's list is
    // redrawn.
    for (ColourList* list : lists_) list->ShowColours();
    ShowKind();
}

// Syncs the combo and the stack with the model's kind, redraws that list and gives it the focus,
// so Tab and Enter reach it.
void RecordColorDialogWidget::ShowKind() {
    kinds_->setCurrentIndex(model_.Kind());
    ColourList* list = List(model_.Kind());
    stack_->setCurrentWidget(list);
    list->ShowColours();
    list->setFocus();
}

// The picker's result is ignored; the list is redrawn either way.
void RecordColorDialogWidget::Pick(int row) {
    (void)model_.PickColour(row);
    List(model_.Kind())->ShowColours();
}

}  // namespace vk
