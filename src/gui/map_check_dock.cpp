/*
 * Hosts one MapClosurePanel in a left or right dock. ShowFor hands the panel a view only when its
 * view kind is 1, and shows the dock only while such a view is there and wanted_ is set; SetWanted
 * and closing change wanted_, and Forget clears a view that is going away.
 */
#include "gui/map_check_dock.h"

#include <QCloseEvent>

#include "gui/map_closure_panel.h"
#include "mapcheck/map_view.h"

namespace vk {

MapCheckDock::MapCheckDock(QWidget* parent) : QDockWidget(QStringLiteral("Map Check"), parent) {
    setObjectName(QStringLiteral("mapCheckDock"));
    setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    panel_ = new MapClosurePanel(this);
    setWidget(panel_);
    hide();
}

void MapCheckDock::ShowFor(CRawView* view) {
    view_ = view;
    // The view kind tells a map check view, never the class (view kind 1).
    CMapView* map = view && view->GetViewKind() == 1 ? static_cast<CMapView*>(view) : nullptr;
    panel_->SetView(map);
    setVisible(map && wanted_);
}

void MapCheckDock::Forget(const CRawView& view) {
    if (view_ == &view) ShowFor(nullptr);
}

void MapCheckDock::SetWanted(bool wanted) {
    wanted_ = wanted;
    ShowFor(view_);
}

void MapCheckDock::closeEvent(QCloseEvent* event) {
    wanted_ = false;
    QDockWidget::closeEvent(event);
}

}  // namespace vk
