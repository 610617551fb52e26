/*
 * Runs the editor's frame window. Each open CRawView gets an MDI subwindow holding a GridWidget,
 * and the app's observer calls ShowView, RemoveView and ActivateView to keep these in step. One
 * QAction is created per command id from the menu, toolbar and accelerator resources. Menus,
 * shortcuts and visible toolbars are then rebuilt for the menu resource of the active view, or 128
 * with none. RunCommand dispatches to frame, print, help, cell-editor or view routing in that
 * order. UpdateCommands refreshes every action's state on a 250 ms timer, after each command and
 * before each shortcut.
 */
#include "gui/main_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <set>

#include "app/editor_app.h"
#include "app/menu_titles.h"
#include "app/resources.h"
#include "core/raw_doc.h"
#include "editing/command_ids.h"
#include "editing/raw_grid.h"
#include "editing/raw_view.h"
#include "app/command_help.h"
#include "gui/grid_widget.h"
#include "gui/icons.h"
#include "gui/latin1.h"
#include "gui/help_commands.h"
#include "gui/print_commands.h"
#include "gui/map_check_dock.h"
#include "gui/qt_ui.h"
#include "gui/xse_plot_dock.h"
#include "settings/user_defaults_io.h"

namespace vk {

namespace {

// Commands the frame itself handles.
bool IsFrameCommand(int id) {
    // Exit, View Toolbar and View Status Bar are always enabled; the rest of these need an active
    // view.
    return id == cmd::kExit || id == cmd::kViewToolbar || id == cmd::kViewStatusBar || id == cmd::kWindowCascade ||
           id == cmd::kWindowTile || id == cmd::kWindowArrange || id == cmd::kClosurePanel;
}

// Commands whose menu items carry a check mark.
bool IsToggle(int id) {
    return id == cmd::kAddToolbar || id == cmd::kInsertToolbar || id == cmd::kValidateRawRecords ||
           id == cmd::kViewToolbar || id == cmd::kViewStatusBar || id == cmd::kMapToolbar || id == cmd::kClosurePanel ||
           id == cmd::kValidateMapRecords || id == cmd::kValidateXseRecords || id == cmd::kValidateTmpRecords ||
           id == cmd::kUsFoot || id == cmd::kIntlFoot || id == cmd::kFeet || id == cmd::kMeters ||
           id == cmd::kSectionPlot;
}

// "Insert" is shortened to "Ins" before parsing, so "Ctrl+Insert" is read as "Ctrl+Ins".
QKeySequence KeysOf(const char* keys) {
    QString text = QString::fromLatin1(keys);
    text.replace(QStringLiteral("Insert"), QStringLiteral("Ins"));
    return QKeySequence::fromString(text, QKeySequence::PortableText);
}

// Collects every command id of a menu tree.
void CollectIds(const std::vector<MenuItem>& items, std::vector<std::pair<int, std::string>>& out) {
    // Items with id 0 are skipped themselves, but their children are still walked.
    for (const MenuItem& m : items) {
        if (m.id) out.emplace_back(m.id, m.text);
        CollectIds(m.children, out);
    }
}

}  // namespace

// Order matters: actions must exist before toolbars and menus look them up, and the toolbars and
// map dock must exist before ApplyToolbarRule and UpdateCommands read them.
MainWindow::MainWindow(VKEditorApp& app, QtUi& ui, SettingsStore& settings)
    : app_(app), ui_(ui), settings_(settings) {
    setWindowTitle(QStringLiteral("VKEditor"));
    setWindowIcon(ProgramIcon());
    mdi_ = new QMdiArea(this);
    mdi_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    mdi_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(mdi_);
    connect(mdi_, &QMdiArea::subWindowActivated, this, &MainWindow::OnSubWindowActivated);
    plotDock_ = new XsePlotDock(this);
    addDockWidget(Qt::RightDockWidgetArea, plotDock_);

    print_ = new PrintCommands(app_, ui_, this);
    help_ = new HelpCommands(this);
    CreateActions();
    CreateWindowActions();
    CreateToolbars();
    CreateStatusBar();
    mapDock_ = new MapCheckDock(this);
    addDockWidget(Qt::RightDockWidgetArea, mapDock_);
    BuildMenus(128);
    ApplyShortcuts(128);
    ApplyToolbarRule();
    RestorePlacement();

    // The three callbacks are for a view opened, a view closed and a view brought to the front.
    app_.SetObserver({[this](CRawView& view) { ShowView(view); }, [this](CRawView& view) { RemoveView(view); },
                      [this](CRawView& view) { ActivateView(view); }});

    // Watches the whole application so ShortcutOverride on any focused widget reaches eventFilter.
    qApp->installEventFilter(this);
    // Menu and button states follow the program as the framework's idle update does.
    auto* timer = new QTimer(this);
    connect(timer, &QTimer::timeout, this, &MainWindow::UpdateCommands);
    timer->start(250);
    UpdateCommands();
}

// Tears down in reverse: stop filtering events, hide the map dock, and cut the signals from the
// MDI area and grids. Clearing the app observer last means no callback can reach a half-destroyed
// window.
MainWindow::~MainWindow() {
    qApp->removeEventFilter(this);
    mapDock_->ShowFor(nullptr);
    // Children are destroyed after this class is gone: no signal may reach it from them.
    mdi_->disconnect(this);
    for (auto& [window, view] : views_)
        if (auto* grid = qobject_cast<GridWidget*>(window->widget())) grid->DetachGrid();
    app_.SetObserver({});
}

// ---- Actions, menus, shortcuts, toolbars -----------------------------------------------

void MainWindow::CreateActions() {
    // The menus are read first, so a command's menu text wins. Toolbar buttons and key-only
    // commands fall back to their tip, because the count check keeps only the first text seen per
    // id.
    std::vector<std::pair<int, std::string>> ids;
    CollectIds(MenuResource(128), ids);
    CollectIds(MenuResource(129), ids);
    CollectIds(MenuResource(131), ids);
    CollectIds(MenuResource(132), ids);
    CollectIds(MenuResource(133), ids);
    for (const ToolbarResource& bar : Toolbars())
        for (int id : bar.buttons)
            if (id) ids.emplace_back(id, CommandTip(id));
    // Commands reached by a key only (F1).
    for (const Accelerator& a : AcceleratorResource(128)) ids.emplace_back(a.id, CommandTip(a.id));
    for (const auto& [id, text] : ids) {
        if (actions_.count(id)) continue;
        auto* action = new QAction(ToQt(text), this);
        action->setCheckable(IsToggle(id));
        const std::string tip = CommandTip(id);
        if (!tip.empty()) {
            action->setToolTip(ToQt(tip));
            action->setIconText(ToQt(tip));
        }
        connect(action, &QAction::triggered, this, [this, id] { RunCommand(id); });
        addAction(action);  // shortcuts work wherever the focus is in the window
        actions_[id] = action;
    }
    // Decorated only after every action exists.
    for (auto& [id, action] : actions_) DecorateAction(id, action);
}

QAction* MainWindow::Action(int id) const {
    auto it = actions_.find(id);
    return it == actions_.end() ? nullptr : it->second;
}

void MainWindow::BuildMenus(int resourceId) {
    // Rebuilding only on change keeps menus stable while the same kind of document stays active.
    if (menuResource_ == resourceId) return;
    menuResource_ = resourceId;
    // The menus of the last state go too (later: one of them may be running the command
    // that changed the state).
    for (QAction* title : menuBar()->actions())
        if (QMenu* menu = title->menu()) menu->deleteLater();
    menuBar()->clear();
    const std::vector<MenuItem>& menus = MenuResource(resourceId);
    const std::vector<std::string> titles = MenuBarTitles(resourceId);
    // Menus and titles are paired by position up to the shorter list.
    for (size_t i = 0; i < menus.size() && i < titles.size(); ++i) {
        if (menus[i].IsSubmenu()) {
            AddMenuItems(menuBar()->addMenu(ToQt(titles[i])), menus[i].children);
        } else if (QAction* action = Action(menus[i].id)) {
            // A command of the menu bar itself, chosen by its mnemonic like a menu.
            action->setText(ToQt(titles[i]));
            menuBar()->addAction(action);
        }
    }
    WatchWindowMenus();
}

// The toolbars of the menu state, each checked while it is shown; a check runs the command
// that shows or hides the bar, which also keeps it in the user defaults.
QMenu* MainWindow::createPopupMenu() {
    auto* menu = new QMenu(this);
    for (const ToolbarResource& resource : Toolbars()) {
        // Bars with docResource 0 are always offered; the others only for the current menu state.
        if (resource.docResource != 0 && resource.docResource != menuResource_) continue;
        QAction* item = menu->addAction(QString::fromLatin1(resource.caption));
        item->setCheckable(true);
        // isVisibleTo reports the bar's own shown state even while the frame itself is hidden.
        item->setChecked(Toolbar(resource.resourceId)->isVisibleTo(this));
        const int id = resource.toggleId;
        connect(item, &QAction::triggered, this, [this, id] { RunCommand(id); });
    }
    return menu;
}

void MainWindow::AddMenuItems(QMenu* menu, const std::vector<MenuItem>& items) {
    for (const MenuItem& item : items) {
        if (item.IsSeparator()) {
            menu->addSeparator();
        } else if (item.IsSubmenu()) {
            AddMenuItems(menu->addMenu(ToQt(item.text)), item.children);
        } else if (QAction* action = Action(item.id)) {
            menu->addAction(action);
        }
    }
}

// The shared accelerators (128) and those of the menu state (128 again while no document is
// open). A key is bound once: two bindings of one key make it ambiguous, and Qt then runs none.
void MainWindow::ApplyShortcuts(int resourceId) {
    // The first binding wins, so shared keys beat state keys. With resourceId 128 the second pass
    // finds every key already bound and adds nothing.
    std::map<int, QList<QKeySequence>> keys;
    std::set<QKeySequence> bound;
    for (int res : {128, resourceId}) {
        for (const Accelerator& a : AcceleratorResource(res)) {
            const QKeySequence sequence = KeysOf(a.keys);
            if (bound.insert(sequence).second) keys[a.id].append(sequence);
        }
    }
    // Actions with no key get an empty list, dropping keys left over from the previous state.
    for (auto& [id, action] : actions_) action->setShortcuts(keys.count(id) ? keys[id] : QList<QKeySequence>());
}

// Id 0 in a toolbar resource is a separator, and ids with no action are skipped. Record buttons
// get a separate QAction per bar that mirrors the shared action's enabled state, but not its check
// state.
void MainWindow::CreateToolbars() {
    for (const ToolbarResource& resource : Toolbars()) {
        auto* bar = new QToolBar(QString::fromLatin1(resource.caption), this);
        bar->setObjectName(QStringLiteral("toolbar%1").arg(resource.resourceId));
        bar->setToolButtonStyle(Qt::ToolButtonIconOnly);
        for (int id : resource.buttons) {
            if (id == 0) {
                bar->addSeparator();
                continue;
            }
            QAction* action = Action(id);
            if (!action) continue;
            if (!IsRecordButton(resource.resourceId, id)) {
                bar->addAction(action);
            } else {
                // A record button of its own per bar: the glyph's colour is the record kind's
                // in this bar's file kind; the menus keep the long names.
                auto* button = new QAction(ToQt(ButtonText(id).empty() ? CommandTip(id) : ButtonText(id)), bar);
                button->setToolTip(ToQt(CommandTip(id)));
                button->setStatusTip(action->statusTip());
                connect(button, &QAction::triggered, this, [this, id] { RunCommand(id); });
                connect(action, &QAction::enabledChanged, button, &QAction::setEnabled);
                bar->addAction(button);
                recordButtons_.push_back({resource.resourceId, id, button});
            }
        }
        // The record toolbars get a row of their own below the standard one.
        if (resource.resourceId == 130) addToolBarBreak(Qt::TopToolBarArea);
        addToolBar(Qt::TopToolBarArea, bar);
        toolbars_[resource.resourceId] = bar;
    }
    // Icons are drawn once all bars and their record buttons exist.
    RefreshRecordIcons();
}

QToolBar* MainWindow::Toolbar(int resourceId) const {
    auto it = toolbars_.find(resourceId);
    return it == toolbars_.end() ? nullptr : it->second;
}

void MainWindow::CreateStatusBar() {
    recordPane_ = new QLabel(this);
    recordPane_->setObjectName(QStringLiteral("recordPane"));
    // Sized to a full sample string so the pane doesn't resize as record numbers change.
    recordPane_->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("Instr.Point   Record 00000 of 00000")));
    statusBar()->addPermanentWidget(recordPane_);
    for (const char* indicator : {"CAP", "NUM", "SCRL"}) {
        auto* pane = new QLabel(QString::fromLatin1(indicator), this);
        pane->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        // The indicators are shown disabled and are never switched on here.
        pane->setEnabled(false);
        statusBar()->addPermanentWidget(pane);
    }
    // The message pane says "Ready" whenever nothing else is shown (a menu item's tip clears
    // it while the pointer is over the item).
    connect(statusBar(), &QStatusBar::messageChanged, this, [this](const QString& message) {
        if (message.isEmpty()) statusBar()->showMessage(QStringLiteral("Ready"));
    });
    statusBar()->showMessage(QStringLiteral("Ready"));
}

// With no active view the default-constructed request decides the five bars. The standard bar 128
// isn't touched; only View Toolbar changes it.
void MainWindow::ApplyToolbarRule() {
    ToolbarRequest request;
    if (CRawView* view = ActiveView()) request = view->OnSetFocus();
    Toolbar(130)->setVisible(request.rawAdd);
    Toolbar(131)->setVisible(request.rawInsert);
    Toolbar(132)->setVisible(request.mapCheck);
    Toolbar(134)->setVisible(request.crossSection);
    Toolbar(135)->setVisible(request.templates);
}

// ---- Commands ------------------------------------------------------------------------

CRawView* MainWindow::ActiveView() const { return app_.ActiveView(); }

// Acts only while a cell is being edited. Delete always deletes. Clear deletes only with a
// selection but is swallowed either way. Other ids return false and go on to view routing.
bool MainWindow::RouteToEditor(int id) {
    CRawView* view = ActiveView();
    GridWidget* grid = view ? GridOf(*view) : nullptr;
    if (!grid || !view->Grid().IsEditActive()) return false;
    QLineEdit* editor = grid->Editor();
    switch (id) {
        case cmd::kDelete:
        case cmd::kClear:
            if (editor->hasSelectedText() || id == cmd::kDelete) editor->del();
            return true;
        case cmd::kCut: editor->cut(); return true;
        case cmd::kCopy: editor->copy(); return true;
        case cmd::kPaste: grid->PasteIntoEditor(); return true;
        default: return false;
    }
}

// Exit returns at once so no update runs on a closing window. Arrange tiles just like Tile.
void MainWindow::RunCommand(int id) {
    switch (id) {
        case cmd::kExit: close(); return;
        case cmd::kViewToolbar: Toolbar(128)->setVisible(!Toolbar(128)->isVisible()); break;
        case cmd::kViewStatusBar: statusBar()->setVisible(!statusBar()->isVisible()); break;
        case cmd::kClosurePanel: mapDock_->SetWanted(!mapDock_->IsWanted()); break;
        case cmd::kWindowCascade: mdi_->cascadeSubWindows(); break;
        case cmd::kWindowTile: mdi_->tileSubWindows(); break;
        case cmd::kWindowArrange: mdi_->tileSubWindows(); break;
        default:
            if (PrintCommands::Handles(id)) {
                print_->Run(id, ActiveView());
                break;
            }
            if (HelpCommands::Handles(id)) {
                help_->Run(id, ActiveView());
                break;
            }
            if (!RouteToEditor(id)) RouteCommand({ActiveView(), plotDock_, &app_}, id);
            // These commands change which record bars are wanted, so the bars are re-applied at
            // once rather than on the next focus change.
            if (id == cmd::kAddToolbar || id == cmd::kInsertToolbar || id == cmd::kMapToolbar) ApplyToolbarRule();
            break;
    }
    // States are refreshed right away instead of waiting for the timer.
    UpdateCommands();
}

// Each action's state comes from the same handler group that RunCommand would send it to.
void MainWindow::UpdateCommands() {
    CRawView* view = ActiveView();
    for (auto& [id, action] : actions_) {
        CommandState state;
        if (IsFrameCommand(id)) {
            state.checked = (id == cmd::kViewToolbar && Toolbar(128)->isVisible()) ||
                            (id == cmd::kViewStatusBar && statusBar()->isVisible()) ||
                            (id == cmd::kClosurePanel && mapDock_->IsWanted());
            state.enabled = id == cmd::kExit || id == cmd::kViewToolbar || id == cmd::kViewStatusBar || view;
        } else if (PrintCommands::Handles(id)) {
            state.enabled = PrintCommands::Enabled(id, view);
        } else if (HelpCommands::Handles(id)) {
            state.enabled = true;
        } else {
            state = RouteUpdate({view, plotDock_, &app_}, id);
        }
        action->setEnabled(state.enabled);
        if (action->isCheckable()) action->setChecked(state.checked);
        // Recent-file items take their text from the state, and unused ones are hidden; the first
        // stays visible even when empty.
        if (id >= cmd::kFileMru1 && id < cmd::kFileMru1 + cmd::kRecentFileCount) {
            action->setText(ToQt(state.text));
            action->setVisible(state.enabled || id == cmd::kFileMru1);
        } else if (!state.text.empty() && action->text() != ToQt(state.text)) {
            action->setText(ToQt(state.text));  // Paste reads "Insert" while records are on the clipboard
        }
    }
    UpdateStatusPanes();
    for (auto& [window, shown] : views_) {
        window->setWindowModified(shown->GetRawDoc().IsModified());
        // "[*]" is Qt's placeholder, where the modified mark appears while setWindowModified is
        // true.
        window->setWindowTitle(ToQt(shown->GetRawDoc().GetTitle()) + QStringLiteral("[*]"));
    }
}

// ---- Document windows ------------------------------------------------------------------

void MainWindow::ShowView(CRawView& view) {
    auto* grid = new GridWidget(view.Grid(), &view, 1);
    auto* window = mdi_->addSubWindow(grid);
    // The subwindow isn't deleted on close: closing goes through the app, and RemoveView disposes
    // of the window.
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    window->installEventFilter(this);
    views_[window] = &view;
    window->setWindowTitle(ToQt(view.GetRawDoc().GetTitle()) + QStringLiteral("[*]"));
    window->setWindowIcon(windowIcon());
    // The only document fills the frame; another one follows the state of the one in front.
    QMdiSubWindow* front = mdi_->activeSubWindow();
    // The new window is maximized when it is the only one, has no window in front, or the front
    // window is maximized.
    if (views_.size() == 1 || !front || front == window || front->isMaximized())
        window->showMaximized();
    else
        window->show();
    mdi_->setActiveSubWindow(window);
    // Called directly so the menus, toolbars and docks switch to the new view without waiting for
    // a signal.
    OnSubWindowActivated(window);
}

void MainWindow::ActivateView(CRawView& view) {
    for (auto& [window, shown] : views_)
        if (shown == &view) mdi_->setActiveSubWindow(window);
}

// The entry is erased first and the loop stops right after, so the invalidated iterator is never
// used. The grid is detached and the docks forget the view before its window goes.
void MainWindow::RemoveView(CRawView& view) {
    for (auto it = views_.begin(); it != views_.end(); ++it) {
        if (it->second != &view) continue;
        QMdiSubWindow* window = it->first;
        views_.erase(it);
        window->removeEventFilter(this);
        if (auto* grid = qobject_cast<GridWidget*>(window->widget())) grid->DetachGrid();
        if (app_.ActiveView() == &view) app_.SetActiveView(nullptr);
        mapDock_->Forget(view);
        plotDock_->Forget(view);
        RemoveSubWindow(window);
        break;
    }
    // With no documents left, the frame returns to the no-document menus and toolbars.
    if (views_.empty()) OnSubWindowActivated(nullptr);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    // Accelerators act on the state the commands have now (an edit opened by the last
    // keystroke enables Undo), not on the state of the last idle update.
    if (event->type() == QEvent::ShortcutOverride && watched == QApplication::focusObject()) {
        if (auto* widget = qobject_cast<QWidget*>(watched); widget && widget->window() == this) UpdateCommands();
        return false;
    }
    auto* window = qobject_cast<QMdiSubWindow*>(watched);
    // The close is refused here and handed to the app, which may ask about saving and then call
    // RemoveView.
    if (window && event->type() == QEvent::Close && views_.count(window)) {
        // Closing a document's window closes the document, asking about unsaved changes.
        event->ignore();
        CRawView* view = views_[window];
        // Deferred to the event loop; the view is first checked to still be open, since it may
        // have been removed in between.
        QTimer::singleShot(0, this, [this, view] {
            for (auto& [w, v] : views_)
                if (v == view) {
                    app_.Close(*view);
                    break;
                }
        });
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::OnSubWindowActivated(QMdiSubWindow* window) {
    auto it = window ? views_.find(window) : views_.end();
    CRawView* view = it == views_.end() ? nullptr : it->second;
    // A null activation is ignored while the area still has a document window active, so the frame
    // doesn't drop to the no-document state.
    if (!view && mdi_->activeSubWindow() && views_.count(mdi_->activeSubWindow())) return;
    app_.SetActiveView(view);
    plotDock_->Follow(view);
    const int resource = view ? app_.ResourceIdOf(*view) : 128;
    BuildMenus(resource);
    ApplyShortcuts(resource);
    ApplyToolbarRule();
    mapDock_->ShowFor(view);
    if (view)
        if (GridWidget* grid = GridOf(*view)) grid->setFocus();
    UpdateCommands();
}

// Returns null for a view with no window here.
GridWidget* MainWindow::GridOf(const CRawView& view) const {
    for (const auto& [window, shown] : views_)
        if (shown == &view) return qobject_cast<GridWidget*>(window->widget());
    return nullptr;
}

// ---- Exit ------------------------------------------------------------------------------

void MainWindow::closeEvent(QCloseEvent* event) {
    // A second close after Exit is accepted without asking again.
    if (closing_) {
        event->accept();
        return;
    }
    // A refusal from CloseAll, such as a cancelled save prompt, keeps the program running.
    if (!app_.CloseAll()) {
        event->ignore();
        return;
    }
    closing_ = true;
    SavePlacement();
    app_.Exit();
    event->accept();
}

}  // namespace vk
