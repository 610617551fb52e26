// The main window's icons, fly-by help and record pane.

#include <QAction>
#include <QLabel>
#include <QStatusBar>

#include "app/command_help.h"
#include "app/editor_app.h"
#include "app/resources.h"
#include "editing/raw_view.h"
#include "gui/icons.h"
#include "gui/latin1.h"
#include "gui/main_window.h"
#include "gui/status_text.h"

namespace vk {

namespace {

// A menu item's text without its mnemonic mark and shortcut, for commands without a prompt.
QString PlainMenuText(const QString& text) {
    // Keeps only the part before the first tab, where the shortcut follows: "&Open...\tCtrl+O"
    // becomes "&Open...", then "Open..." and finally "Open".
    QString plain = text.section(QLatin1Char('\t'), 0, 0);
    plain.remove(QLatin1Char('&'));
    if (plain.endsWith(QStringLiteral("..."))) plain.chop(3);
    return plain;
}

}  // namespace

void MainWindow::DecorateAction(int id, QAction* action) {
    const QIcon icon = CommandIcon(id);
    if (!icon.isNull()) action->setIcon(icon);
    const std::string prompt = CommandPrompt(id);
    // A command without a prompt gets its cleaned menu text as its status tip.
    action->setStatusTip(prompt.empty() ? PlainMenuText(action->text()) : ToQt(prompt));
    // QAction's tool tip defaults to its text, so only that default or an empty tip is replaced; a
    // tip set elsewhere stays.
    if (action->toolTip().isEmpty() || action->toolTip() == action->text())
        action->setToolTip(PlainMenuText(action->text()));
}

void MainWindow::RefreshRecordIcons() {
    const RecordColours& colours = app_.State().defaults.colours;
    const std::vector<uint32_t> now(colours.begin(), colours.end());
    // The buttons are redrawn only when the record colours differ from the ones they were last
    // drawn in.
    if (now == iconColours_) return;
    iconColours_ = now;
    for (const RecordButtonAction& b : recordButtons_) b.action->setIcon(RecordButtonIcon(b.toolbar, b.id, colours));
}

void MainWindow::UpdateStatusPanes() {
    RefreshRecordIcons();
    const CRawView* view = ActiveView();
    // With no active view the pane is left blank.
    recordPane_->setText(view ? RecordPositionText(*view) : QString());
}

}  // namespace vk
