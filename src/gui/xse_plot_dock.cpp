/*
 * Builds the Section Plot dock, a combo of vertical exaggerations above an XsePlotWidget, and
 * decides when the dock shows. Follow hands the plot the active view cast to a cross-section view,
 * which is null for any other view. ShowAsWanted then shows the dock only when wanted_ is set and
 * such a view exists. placing_ marks the dock's own showing and hiding, so that the
 * visibilityChanged handler clears wanted_ only for a hide that the dock did not make.
 */
#include "gui/xse_plot_dock.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "editing/command_ids.h"
#include "gui/xse_plot_widget.h"
#include "xsection/xse_view.h"

namespace vk {

namespace {

// The choices of vertical exaggeration.
constexpr double kExaggerations[] = {1, 2, 5, 10, 20, 50};

}  // namespace

XsePlotDock::XsePlotDock(QWidget* parent) : QDockWidget(QStringLiteral("Section Plot"), parent) {
    setObjectName(QStringLiteral("sectionPlotDock"));
    auto* body = new QWidget(this);
    auto* layout = new QVBoxLayout(body);
    layout->setContentsMargins(4, 4, 4, 4);
    auto* row = new QHBoxLayout;
    auto* label = new QLabel(QStringLiteral("&Vertical exaggeration:"), body);
    exaggeration_ = new QComboBox(body);
    exaggeration_->setObjectName(QStringLiteral("exaggeration"));
    // Each item carries its factor as item data, which is read back when the choice changes; 1
    // reads as equal scales and 5 as 5:1.
    for (double e : kExaggerations)
        exaggeration_->addItem(e == 1 ? QStringLiteral("1:1 (equal scales)") : QStringLiteral("%1:1").arg(e), e);
    label->setBuddy(exaggeration_);
    row->addWidget(label);
    row->addWidget(exaggeration_, 1);
    layout->addLayout(row);
    plot_ = new XsePlotWidget(body);
    layout->addWidget(plot_, 1);
    setWidget(body);
    connect(exaggeration_, &QComboBox::currentIndexChanged, this,
            [this](int index) { plot_->SetExaggeration(exaggeration_->itemData(index).toDouble()); });
    // Closed with its own button: the user does not want it for now.
    connect(this, &QDockWidget::visibilityChanged, this, [this](bool visible) {
        // The hide counts as the user's choice only when the dock did not make it, the dock is
        // still hidden, and a view is being plotted.
        if (!placing_ && !visible && !isVisible() && plot_->View()) wanted_ = false;
    });
    // The dock starts hidden until Follow gives it a view.
    hide();
}

void XsePlotDock::Follow(CRawView* view) {
    plot_->SetView(dynamic_cast<CXseView*>(view));
    ShowAsWanted();
}

void XsePlotDock::Forget(const CRawView& view) {
    // Only the plotted view matters here; forgetting any other view leaves the plot alone.
    if (plot_->View() == &view) Follow(nullptr);
}

void XsePlotDock::ShowAsWanted() {
    placing_ = true;
    // With a non-cross-section view, View() is null and the dock hides whatever wanted_ says.
    setVisible(wanted_ && plot_->View());
    placing_ = false;
}

bool XsePlotDock::OnCommand(int id) {
    if (id != cmd::kSectionPlot) return false;
    // The toggle works from what is seen: a visible dock becomes unwanted, and a hidden one
    // becomes wanted, even if wanted_ was already true but no view let it show.
    wanted_ = !(wanted_ && isVisible());
    ShowAsWanted();
    return true;
}

bool XsePlotDock::OnUpdateCommand(int id, CommandState& state) {
    if (id != cmd::kSectionPlot) return false;
    state.enabled = plot_->View() != nullptr;
    // The item shows as checked only while it is enabled and the dock is shown.
    state.checked = state.enabled && isVisible();
    return true;
}

}  // namespace vk
