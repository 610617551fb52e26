#include "gui/map_plot_widget.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace vk {

namespace {

constexpr int kMargin = 24;
// How near to a course a click must be, in pixels.
constexpr double kHitPixels = 6;
// A gap between the last end and the start shorter than this is not marked.
constexpr double kVisibleGapPixels = 3;

}  // namespace

MapPlotWidget::MapPlotWidget(QWidget* parent) : QWidget(parent) {
    setMinimumSize(120, 120);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
}

void MapPlotWidget::SetPlot(std::unique_ptr<MapPlot> plot) {
    plot_ = std::move(plot);
    update();
}

void MapPlotWidget::SetCurrentRow(int row) {
    if (row == currentRow_) return;
    currentRow_ = row;
    update();
}

MapPlotWidget::Scale MapPlotWidget::CurrentScale() const {
    Scale s;
    if (!plot_ || plot_->Extent().empty) return s;
    const PlotExtent& e = plot_->Extent();
    const double spanEast = std::max(e.maxEast - e.minEast, 1e-9);
    const double spanNorth = std::max(e.maxNorth - e.minNorth, 1e-9);
    const double w = std::max(width() - 2 * kMargin, 1), h = std::max(height() - 2 * kMargin, 1);
    // One scale for both axes, so the boundary keeps its shape; the figure is centred.
    s.factor = std::min(w / spanEast, h / spanNorth);
    s.left = kMargin + (w - spanEast * s.factor) / 2 - e.minEast * s.factor;
    s.bottom = height() - kMargin - (h - spanNorth * s.factor) / 2 + e.minNorth * s.factor;
    return s;
}

QPointF MapPlotWidget::ToWidget(MapPoint p) const {
    const Scale s = CurrentScale();
    return {s.left + p.east * s.factor, s.bottom - p.north * s.factor};
}

MapPoint MapPlotWidget::ToWorld(QPointF p) const {
    const Scale s = CurrentScale();
    return {(s.bottom - p.y()) / s.factor, (p.x() - s.left) / s.factor};
}

void MapPlotWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (!plot_ || plot_->Paths().empty()) {
        painter.setPen(Qt::gray);
        painter.drawText(rect(), Qt::AlignCenter, tr("No courses to plot"));
        return;
    }
    for (const PlotPath& path : plot_->Paths()) {
        const bool current = path.row == currentRow_;
        QPainterPath line;
        line.moveTo(ToWidget(path.points.front()));
        for (size_t i = 1; i < path.points.size(); ++i) line.lineTo(ToWidget(path.points[i]));
        painter.setPen(QPen(current ? QColor(0xd0, 0x30, 0x20) : QColor(0x20, 0x40, 0x80), current ? 3.0 : 1.5));
        painter.drawPath(line);
        painter.setPen(current ? QColor(0xd0, 0x30, 0x20) : Qt::darkGray);
        painter.drawText(ToWidget(MapPlot::LabelPoint(path)) + QPointF(4, -4), QString::number(path.row));
    }
    // The point of beginning, and where the boundary ends when it does not come back to it.
    painter.setPen(QPen(QColor(0x20, 0x80, 0x20), 1.5));
    painter.setBrush(QColor(0x20, 0x80, 0x20));
    painter.drawEllipse(ToWidget(plot_->Start()), 3.5, 3.5);
    // Where the boundary ends, when the gap to the start can be seen at this scale.
    const QPointF end = ToWidget(plot_->End());
    if (plot_->HasGap() && QLineF(end, ToWidget(plot_->Start())).length() >= kVisibleGapPixels) {
        painter.setPen(QPen(QColor(0xd0, 0x30, 0x20), 1.5));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(end, 5, 5);
        painter.drawText(end + QPointF(7, 12), tr("end"));
    }
}

void MapPlotWidget::mousePressEvent(QMouseEvent* event) {
    if (!plot_ || event->button() != Qt::LeftButton) return;
    const Scale s = CurrentScale();
    const int row = plot_->RowAt(ToWorld(event->position()), kHitPixels / s.factor);
    if (row > 0) emit rowClicked(row);
}

}  // namespace vk
