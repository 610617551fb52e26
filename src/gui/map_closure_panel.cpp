/*
 * Shows a map check view's closure as label and value rows above a MapPlotWidget. A timer calls
 * Refresh every 150 ms; Refresh recomputes through ComputeClosure only when the view's revision
 * differs from the one shown, then passes on the view's current row. Clicking a course in the plot
 * moves the view to that course's row.
 */
#include "gui/map_closure_panel.h"

#include <QGridLayout>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

#include "editing/raw_grid.h"
#include "gui/latin1.h"
#include "gui/map_plot_widget.h"
#include "mapcheck/map_closure.h"
#include "mapcheck/map_closure_figures.h"
#include "mapcheck/map_doc.h"
#include "mapcheck/map_plot.h"
#include "mapcheck/map_view.h"

namespace vk {

namespace {

// How often the panel looks for changes of its view.
constexpr int kRefreshMs = 150;

}  // namespace

MapClosurePanel::MapClosurePanel(QWidget* parent) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    grid_ = new QGridLayout;
    // Column 1 holds the values, so it takes the spare width.
    grid_->setColumnStretch(1, 1);
    layout->addLayout(grid_);
    plot_ = new MapPlotWidget(this);
    layout->addWidget(plot_, 1);
    connect(plot_, &MapPlotWidget::rowClicked, this, &MapClosurePanel::OnRowClicked);
    timer_ = new QTimer(this);
    connect(timer_, &QTimer::timeout, this, &MapClosurePanel::Refresh);
    timer_->start(kRefreshMs);
}

void MapClosurePanel::SetView(CMapView* view) {
    view_ = view;
    // Cleared so that a new view is recomputed even when its revision equals the old view's.
    shown_ = false;
    if (!view_) {
        ShowLines({});
        plot_->SetPlot(nullptr);
        return;
    }
    Refresh();
}

void MapClosurePanel::Refresh() {
    // A hidden panel does no work; the revision check picks up the changes once it is shown again.
    if (!view_ || !isVisible()) return;
    if (!shown_ || view_->Revision() != shownRevision_) Recompute();
    plot_->SetCurrentRow(view_->Grid().GetCurrentCell().row);
}

void MapClosurePanel::Recompute() {
    const CMapDoc& doc = view_->GetMapDoc();
    const MapClosure closure = ComputeClosure(doc);
    const MapFileOptions& options = doc.MapHeader()->options;
    ShowLines(ClosurePanelLines(closure, options));
    plot_->SetPlot(std::make_unique<MapPlot>(closure));
    shownRevision_ = view_->Revision();
    shown_ = true;
}

void MapClosurePanel::ShowLines(const std::vector<MapPanelLine>& lines) {
    // Label rows are added as needed and never removed; rows beyond the present lines are hidden,
    // e.g. 8 rows and then 5 lines leaves rows 5 to 7 hidden.
    while (labels_.size() < lines.size()) {
        const int row = static_cast<int>(labels_.size());
        labels_.push_back(new QLabel(this));
        values_.push_back(new QLabel(this));
        values_.back()->setTextInteractionFlags(Qt::TextSelectableByMouse);
        values_.back()->setWordWrap(true);
        grid_->addWidget(labels_.back(), row, 0, Qt::AlignTop);
        grid_->addWidget(values_.back(), row, 1);
    }
    for (size_t i = 0; i < labels_.size(); ++i) {
        const bool used = i < lines.size();
        labels_[i]->setVisible(used);
        values_[i]->setVisible(used);
        if (!used) continue;
        labels_[i]->setText(lines[i].label.empty() ? QString() : ToQt(lines[i].label) + QStringLiteral(":"));
        values_[i]->setText(ToQt(lines[i].value));
        // Lines flagged as problems are drawn in red.
        values_[i]->setStyleSheet(lines[i].problem ? QStringLiteral("color: #c02010") : QString());
    }
}

QString MapClosurePanel::Figure(const QString& label) const {
    for (size_t i = 0; i < labels_.size(); ++i)
        if (labels_[i]->isVisibleTo(this) && labels_[i]->text() == label + QStringLiteral(":"))
            return values_[i]->text();
    return {};
}

void MapClosurePanel::OnRowClicked(int row) {
    if (!view_) return;
    view_->CommitEdit();
    const int col = std::max(view_->Grid().GetCurrentCell().col, 1);
    view_->GoToRecordCell(row, col, true);
    plot_->SetCurrentRow(row);
}

}  // namespace vk
