#pragma once
// The main frame: a multi-document window whose children each show one document's view in a
// grid widget. Its menus, accelerators and toolbars are built from the resources; every
// command goes to the active view first and then to the application; menu items and buttons
// are enabled and checked as the same chain says. The add and insert toolbars follow the view
// that has the focus. Placement is read at start and written at exit.

#include <QMainWindow>
#include <QMargins>
#include <QRect>
#include <cstdint>
#include <map>
#include <vector>

class QAction;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QToolBar;

namespace vk {

class CRawView;
class GridWidget;
class HelpCommands;
class PrintCommands;
class MapCheckDock;
class QtUi;
class SettingsStore;
class VKEditorApp;
class XsePlotDock;
struct MenuItem;

class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    MainWindow(VKEditorApp& app, QtUi& ui, SettingsStore& settings);
    ~MainWindow() override;

    // Runs a command as a menu item, accelerator or tool button would.
    void RunCommand(int id);
    // Brings the enabled, checked and text state of every command up to date.
    void UpdateCommands();

    [[nodiscard]] QAction* Action(int id) const;
    [[nodiscard]] QMdiArea* MdiArea() const { return mdi_; }
    // The grid widget of a view's window; null when the view has none.
    [[nodiscard]] GridWidget* GridOf(const CRawView& view) const;
    [[nodiscard]] QToolBar* Toolbar(int resourceId) const;
    // The dock with the map check panel.
    [[nodiscard]] MapCheckDock* MapDock() const { return mapDock_; }
    [[nodiscard]] HelpCommands& Help() const { return *help_; }
    // The dock of the section plot of cross-section and template views.
    [[nodiscard]] XsePlotDock* PlotDock() const { return plotDock_; }

    // The toolbar context menu: the standard toolbar and those of the current document kind.
    QMenu* createPopupMenu() override;

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateActions();
    void CreateToolbars();
    void CreateStatusBar();
    // Icons and fly-by help (main_window_status.cpp): a command's icon and status tip, the
    // record buttons redrawn when the record colours change, the record pane of the status bar.
    void DecorateAction(int id, QAction* action);
    void RefreshRecordIcons();
    void UpdateStatusPanes();
    void BuildMenus(int resourceId);
    void AddMenuItems(class QMenu* menu, const std::vector<MenuItem>& items);
    void ApplyShortcuts(int resourceId);
    void ApplyToolbarRule();
    void ShowView(CRawView& view);
    void RemoveView(CRawView& view);
    // Brings a view's window forward.
    void ActivateView(CRawView& view);
    void OnSubWindowActivated(QMdiSubWindow* window);
    [[nodiscard]] CRawView* ActiveView() const;
    [[nodiscard]] bool RouteToEditor(int id);
    // The document windows (main_window_mdi.cpp).
    void CreateWindowActions();
    void WatchWindowMenus();
    void FillWindowMenu(QMenu* menu);
    // Takes a document's window away; when it was maximised, the next one is maximised.
    void RemoveSubWindow(QMdiSubWindow* window);
    // The frame's placement (main_window_placement.cpp): the stored frame rectangle, kept on
    // a screen, at start; the frame rectangle of the normal state at exit.
    void RestorePlacement();
    void SavePlacement();
    // Follows the frame the window manager puts around the window: its margins in the normal
    // state, and the size the stored frame asks for once they are known.
    void TrackFrame();

    VKEditorApp& app_;
    QtUi& ui_;
    SettingsStore& settings_;
    QMdiArea* mdi_ = nullptr;
    XsePlotDock* plotDock_ = nullptr;
    std::map<int, QAction*> actions_;
    std::map<int, QToolBar*> toolbars_;
    std::map<QMdiSubWindow*, CRawView*> views_;
    PrintCommands* print_ = nullptr;
    MapCheckDock* mapDock_ = nullptr;
    HelpCommands* help_ = nullptr;
    struct RecordButtonAction {
        int toolbar;
        int id;
        QAction* action;
    };
    std::vector<RecordButtonAction> recordButtons_;
    std::vector<uint32_t> iconColours_;  // the record colours the record buttons were drawn in
    QLabel* recordPane_ = nullptr;
    int menuResource_ = 0;
    bool closing_ = false;
    QRect placedFrame_;      // the frame rectangle asked for at start
    bool fitPending_ = false;  // its size still counts the frame as client area
    QMargins frameMargins_;  // of the normal state, as last seen
};

}  // namespace vk
