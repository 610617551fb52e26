// The in-cell editor: a line edit over the current cell whose keystrokes reach the editor
// model (COXCellEdit) before the line edit sees them.
//
// Every typed character is offered to the model first and reaches the line edit only when the
// model accepts it; Esc, Enter and Tab end the edit through the model; Up and Down end it as
// key presses (the line edit has no use for them, so they stop there). Pasting offers the
// clipboard's text character by character, as if typed at the selection, and is refused as a
// whole when any character is refused (a part of a value is never pasted). The other ways
// text could bypass the filter are closed: no context menu, no drops, no input method (composed
// characters then arrive as key presses). Keys with Ctrl or Alt are commands: the window's
// accelerators see them first (Ctrl+Z commits the edit and undoes it, as the toolbar does). Losing the focus ends the edit as Enter does, except
// to a popup (a menu), which hands the focus back.

#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>

#include "grid/base_grid.h"
#include "grid/cell_edit.h"
#include "gui/grid_widget.h"
#include "gui/grid_widget_keys.h"
#include "gui/latin1.h"

namespace vk {

namespace {

QRect ToQRect(const GridRect& r) {
    return QRect(r.left, r.top, std::max(r.Width(), 0), std::max(r.Height(), 0));
}

QChar Latin1Char(char c) {
    return QChar(static_cast<char16_t>(static_cast<unsigned char>(c)));
}

}  // namespace

void GridWidget::CreateEditor() {
    // A child of the viewport: its rectangle is in client coordinates and it is clipped to
    // the cell area.
    editor_ = new QLineEdit(viewport());
    editor_->setObjectName(QStringLiteral("OCTOGRID edit"));
    // The cell around it is its border; a styled frame would not fit a row of text height.
    editor_->setFrame(false);
    editor_->setContextMenuPolicy(Qt::NoContextMenu);
    editor_->setAcceptDrops(false);
    editor_->setAttribute(Qt::WA_InputMethodEnabled, false);
    editor_->setFont(font());
    editor_->hide();
    editor_->installEventFilter(this);
}

void GridWidget::ShowEditor(const GridRect& rect, const std::string& text, bool selectAll) {
    if (!editor_) CreateEditor();
    editor_->setGeometry(ToQRect(rect));
    editor_->setFont(font());
    editor_->setText(ToQt(text));
    if (selectAll)
        editor_->selectAll();
    else
        editor_->end(false);
    editor_->show();
}

void GridWidget::MoveEditor(const GridRect& rect) {
    if (editor_) editor_->setGeometry(ToQRect(rect));
}

void GridWidget::HideEditor() {
    if (!editor_) return;
    // The focus goes back to the grid first (also in an inactive window, where it is kept for
    // its return), so that hiding does not send it elsewhere. The model has already marked the
    // edit inactive: the focus loss ends nothing.
    if (editor_->hasFocus() || window()->focusWidget() == editor_) setFocus(Qt::OtherFocusReason);
    editor_->hide();
}

std::string GridWidget::EditorText() const {
    return editor_ ? FromQt(editor_->text()) : std::string();
}

void GridWidget::EditorSelection(int& start, int& end) const {
    if (!editor_) {
        start = end = 0;
        return;
    }
    if (editor_->hasSelectedText()) {
        start = editor_->selectionStart();
        end = editor_->selectionEnd();
    } else {
        start = end = editor_->cursorPosition();
    }
}

bool GridWidget::eventFilter(QObject* watched, QEvent* event) {
    if (watched != editor_ || !grid_) return QAbstractScrollArea::eventFilter(watched, event);
    switch (event->type()) {
        case QEvent::ShortcutOverride:
            // Left unaccepted, a command key is offered to the window's accelerators.
            if (IsCommandKey(*static_cast<QKeyEvent*>(event))) {
                event->ignore();
                return true;
            }
            return false;
        case QEvent::KeyPress:
            return EditorKeyPress(static_cast<QKeyEvent*>(event));
        case QEvent::FocusOut:
            EditorFocusOut(*static_cast<QFocusEvent*>(event));
            return false;
        default:
            return false;
    }
}

// True when the key press is used up here; false lets the line edit handle it.
bool GridWidget::EditorKeyPress(QKeyEvent* event) {
    COXCellEdit* edit = CellEdit();
    if (!edit || !grid_->IsEditActive()) return false;
    const KeyMods mods = ModsOf(*event);
    if (event->matches(QKeySequence::Paste)) {
        EditorPaste();
        return true;
    }
    if (const char c = EditingCharOf(*event)) {
        // Backspace is applied by the line edit when the model lets it; the others end the
        // edit and are used up.
        return !edit->OnChar(c, mods);
    }
    if (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down) {
        edit->OnKeyDown(event->key() == Qt::Key_Up ? GridKey::Up : GridKey::Down, mods);
        return true;
    }
    const std::string bytes = TypedBytes(*event);
    if (bytes.empty()) return false;  // caret keys, Delete, the line edit's own shortcuts
    if (bytes.size() == 1) return !edit->OnChar(bytes[0], mods);
    for (char c : bytes) OfferToEditor(c, mods);
    return true;
}

void GridWidget::OfferToEditor(char c, KeyMods mods) {
    COXCellEdit* edit = CellEdit();
    if (!edit || !editor_ || !grid_->IsEditActive()) return;
    if (edit->OnChar(c, mods) && grid_ && grid_->IsEditActive()) editor_->insert(Latin1Char(c));
}

void GridWidget::EditorPaste() {
    COXCellEdit* edit = CellEdit();
    if (!edit || !editor_ || !grid_ || !grid_->IsEditActive()) return;
    QString clip = QApplication::clipboard()->text();
    // A value copied from a line of text carries its line break.
    if (clip.endsWith(QLatin1String("\r\n")))
        clip.chop(2);
    else if (clip.endsWith(QLatin1Char('\n')) || clip.endsWith(QLatin1Char('\r')))
        clip.chop(1);
    std::string text = EditorText();
    int start = 0;
    int end = 0;
    EditorSelection(start, end);
    std::string pasted;
    for (const QChar ch : clip) {
        const char16_t u = ch.unicode();
        if (u < 0x20 || u == 0x7F || u > 0xFF) return;  // no byte of a one-line field
        const char c = static_cast<char>(static_cast<unsigned char>(u));
        if (!edit->AcceptChar(c, text, start, end)) return;
        text.replace(static_cast<std::size_t>(start), static_cast<std::size_t>(end - start), 1, c);
        start = end = start + 1;
        pasted.push_back(c);
    }
    if (!pasted.empty()) editor_->insert(ToQt(pasted));
}

void GridWidget::EditorFocusOut(const QFocusEvent& event) {
    if (event.reason() == Qt::PopupFocusReason) return;
    COXCellEdit* edit = CellEdit();
    if (edit && grid_->IsEditActive()) edit->OnKillFocus();
}

}  // namespace vk
