// The housekeeping of the document windows that the MDI area leaves to the frame: the Window
// menu's list of open documents, Ctrl+Tab and Ctrl+F6 to go through them, and a maximised
// document's successor that stays maximised when it is closed.

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>

#include "app/resources.h"
#include "core/raw_doc.h"
#include "editing/raw_view.h"
#include "gui/latin1.h"
#include "gui/main_window.h"

namespace vk {

void MainWindow::CreateWindowActions() {
    // Ctrl+Tab and Ctrl+F6 go to the next document in the order of the Window menu, with
    // Shift to the one before; each press moves one window, so repeated presses visit all.
    auto* next = new QAction(QStringLiteral("Next Window"), this);
    next->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Tab), QKeySequence(Qt::CTRL | Qt::Key_F6)});
    connect(next, &QAction::triggered, mdi_, &QMdiArea::activateNextSubWindow);
    auto* previous = new QAction(QStringLiteral("Previous Window"), this);
    previous->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F6)});
    connect(previous, &QAction::triggered, mdi_, &QMdiArea::activatePreviousSubWindow);
    addAction(next);
    addAction(previous);
}

// The menu that holds Cascade is the Window menu: it lists the documents each time it opens.
void MainWindow::WatchWindowMenus() {
    QAction* cascade = Action(cmd::kWindowCascade);
    for (QAction* title : menuBar()->actions()) {
        QMenu* menu = title->menu();
        if (menu && cascade && menu->actions().contains(cascade))
            connect(menu, &QMenu::aboutToShow, this, [this, menu] { FillWindowMenu(menu); });
    }
}

void MainWindow::FillWindowMenu(QMenu* menu) {
    for (QAction* action : menu->actions())
        if (action->property("vkWindowList").toBool()) delete action;
    const QList<QMdiSubWindow*> windows = mdi_->subWindowList(QMdiArea::CreationOrder);
    if (windows.isEmpty()) return;
    auto mark = [](QAction* action) { action->setProperty("vkWindowList", true); };
    mark(menu->addSeparator());
    int number = 0;
    for (QMdiSubWindow* window : windows) {
        auto it = views_.find(window);
        if (it == views_.end()) continue;
        ++number;
        // The first nine are chosen by their digit.
        const QString prefix = number <= 9 ? QStringLiteral("&%1 ").arg(number) : QStringLiteral("%1 ").arg(number);
        QAction* item = menu->addAction(prefix + ToQt(it->second->GetRawDoc().GetTitle()));
        mark(item);
        item->setCheckable(true);
        item->setChecked(window == mdi_->activeSubWindow());
        connect(item, &QAction::triggered, this, [this, window] {
            if (views_.count(window)) mdi_->setActiveSubWindow(window);
        });
    }
}

void MainWindow::RemoveSubWindow(QMdiSubWindow* window) {
    const bool maximised = window->isMaximized();
    mdi_->removeSubWindow(window);
    window->deleteLater();
    if (!maximised) return;
    QMdiSubWindow* next = mdi_->activeSubWindow();
    if (!next && !mdi_->subWindowList().isEmpty()) next = mdi_->subWindowList(QMdiArea::ActivationHistoryOrder).last();
    if (next) {
        next->showMaximized();
        mdi_->setActiveSubWindow(next);
    }
}

}  // namespace vk
