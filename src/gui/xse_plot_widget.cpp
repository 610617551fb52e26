/*
 * Draws the section plot and turns clicks and page keys into moves in the view's grid. Each paint
 * and each click first rebuilds the plot from the view's document and current row, then fits it
 * into the widget less its margins at the chosen exaggeration, so drawing and hit testing share
 * one frame. SetView moves the change listener from the old view to the new one, and the listener
 * only schedules a repaint.
 */
#include "gui/xse_plot_widget.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include "core/units.h"
#include "editing/raw_grid.h"
#include "gui/colour.h"
#include "gui/latin1.h"
#include "platform/app_state.h"
#include "xsection/xse_doc.h"
#include "xsection/xse_types.h"
#include "xsection/xse_view.h"

namespace vk {

namespace {

// Room around the plot area: labels on the left and below, the title above.
constexpr int kLeftMargin = 64, kRightMargin = 16, kTopMargin = 28, kBottomMargin = 40;
// How near a click must be to a point, in pixels.
constexpr double kHitTolerance = 7;

// Tick labels pass through this with the decimals that Ticks chose, so the labels along one axis
// share a precision.
QString Number(double value, int decimals) { return ToQt(PrintFixed(value, decimals)); }

}  // namespace

XsePlotWidget::XsePlotWidget(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("sectionPlot"));
    setFocusPolicy(Qt::StrongFocus);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
}

// Empties the listener the view holds, so the view no longer keeps a callback bound to this
// widget.
XsePlotWidget::~XsePlotWidget() { SetView(nullptr); }

void XsePlotWidget::SetView(CXseView* view) {
    // The old view's listener is cleared first, so only the current view calls update on this
    // widget.
    if (view_) view_->SetChangeListener({});
    view_ = view;
    if (view_) view_->SetChangeListener([this] { update(); });
    update();
}

void XsePlotWidget::SetExaggeration(double exaggeration) {
    // A zero or negative factor falls back to 1, which gives equal scales.
    exaggeration_ = exaggeration > 0 ? exaggeration : 1;
    update();
}

// The plot is rebuilt on demand rather than kept, so each paint or click sees the current station
// and row.
void XsePlotWidget::Rebuild() {
    if (view_)
        plot_.Build(view_->GetXseDoc(), view_->Grid().GetCurrentCell().row);
    else
        plot_ = XseSectionPlot();
}

XsePlotFrame XsePlotWidget::Frame() const {
    // The frame is the area left after the margins; a 600 by 320 widget leaves 520 by 252 pixels.
    return plot_.Fit(kLeftMargin, kTopMargin, width() - kLeftMargin - kRightMargin,
                     height() - kTopMargin - kBottomMargin, exaggeration_);
}

void XsePlotWidget::paintEvent(QPaintEvent* /*event*/) {
    Rebuild();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const XsePlotFrame f = Frame();
    const QRectF area(f.left, f.top, f.width, f.height);
    const QFontMetrics metrics(font());

    // Title: the station and the vertical exaggeration.
    QString title = plot_.StationRow() ? ToQt(plot_.Title()) : QStringLiteral("No station");
    // The factor is printed by QString::arg with default formatting, so 2 shows as "V.E. 2:1".
    title += QStringLiteral("    V.E. %1:1").arg(exaggeration_);
    p.setPen(Qt::black);
    p.drawText(QRectF(f.left, 4, f.width, kTopMargin - 6), Qt::AlignLeft | Qt::AlignVCenter, title);

    // Axes with their ticks, light grid lines and labels; a station without points has no
    // numbers to show along them.
    const std::vector<XsePlotPoint>& points = plot_.Points();
    const bool empty = points.empty();
    int decimals = 0;
    // Ticks asks for about 8 labels across and 6 up. decimals is shared between the two calls: the
    // across loop reads it before the up call overwrites it.
    const std::vector<double> across =
        empty ? std::vector<double>() : XseSectionPlot::Ticks(f.minOffset, f.maxOffset, 8, &decimals);
    for (double v : across) {
        const double x = f.X(v);
        p.setPen(QColor(0xe0, 0xe0, 0xe0));
        p.drawLine(QPointF(x, area.top()), QPointF(x, area.bottom()));
        p.setPen(Qt::black);
        p.drawLine(QPointF(x, area.bottom()), QPointF(x, area.bottom() + 4));
        // Each label gets an 80-pixel box centred on its tick.
        p.drawText(QRectF(x - 40, area.bottom() + 5, 80, metrics.height()), Qt::AlignHCenter, Number(v, decimals));
    }
    const std::vector<double> up =
        empty ? std::vector<double>() : XseSectionPlot::Ticks(f.minElevation, f.maxElevation, 6, &decimals);
    for (double v : up) {
        const double y = f.Y(v);
        p.setPen(QColor(0xe0, 0xe0, 0xe0));
        p.drawLine(QPointF(area.left(), y), QPointF(area.right(), y));
        p.setPen(Qt::black);
        p.drawLine(QPointF(area.left() - 4, y), QPointF(area.left(), y));
        // Labels are right-aligned into the left margin, 6 pixels clear of the axis.
        p.drawText(QRectF(0, y - metrics.height() / 2.0, area.left() - 6, metrics.height()),
                   Qt::AlignRight | Qt::AlignVCenter, Number(v, decimals));
    }
    p.drawRect(area);
    p.drawText(QRectF(area.left(), area.bottom() + 5 + metrics.height(), area.width(), metrics.height()),
               Qt::AlignHCenter, QStringLiteral("Offset"));
    p.save();
    // The Elevation label is drawn turned a quarter turn counter-clockwise about a point 12 pixels
    // in, at the area's middle height; save and restore keep that transform off the profile drawn
    // next.
    p.translate(12, area.center().y());
    p.rotate(-90);
    p.drawText(QRectF(-area.height() / 2, -metrics.height() / 2.0, area.height(), metrics.height()),
               Qt::AlignHCenter, QStringLiteral("Elevation"));
    p.restore();

    if (empty) {
        p.setPen(Qt::darkGray);
        // A station without points says "No points"; with no station the title already says "No
        // station", so the area stays blank.
        p.drawText(area, Qt::AlignCenter, plot_.StationRow() ? QStringLiteral("No points") : QString());
        return;
    }
    // The centre line (offset 0), dashed, where the section reaches across it.
    if (f.minOffset < 0 && f.maxOffset > 0) {
        p.setPen(QPen(Qt::gray, 1, Qt::DashLine));
        p.drawLine(QPointF(f.X(0), area.top()), QPointF(f.X(0), area.bottom()));
        p.drawText(QRectF(f.X(0) + 3, area.top() + 2, 40, metrics.height()), Qt::AlignLeft, QStringLiteral("CL"));
    }
    // The profile in the colour of point rows, the current point in red.
    const uint32_t colour = view_->GetTypeColour(XseType::kPoint);
    // Clipping to the area plus 6 pixels keeps the 3-pixel dots and the 6-pixel highlight ring
    // whole at the edges, while the profile stays off the labels.
    p.setClipRect(area.adjusted(-6, -6, 6, 6));
    QPainterPath line;
    // The path moves to the first point, then draws a line to every point; the first lineTo is a
    // zero-length step.
    line.moveTo(f.X(points.front().offset), f.Y(points.front().elevation));
    for (const XsePlotPoint& pt : points) line.lineTo(f.X(pt.offset), f.Y(pt.elevation));
    p.setPen(QPen(ToQColour(colour), 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawPath(line);
    p.setBrush(ToQColour(colour));
    for (const XsePlotPoint& pt : points) p.drawEllipse(QPointF(f.X(pt.offset), f.Y(pt.elevation)), 3, 3);
    // Highlighted is an index into points, and a negative value means no point is highlighted.
    if (plot_.Highlighted() >= 0) {
        const XsePlotPoint& pt = points[static_cast<size_t>(plot_.Highlighted())];
        p.setPen(QPen(Qt::red, 2));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(f.X(pt.offset), f.Y(pt.elevation)), 6, 6);
    }
}

void XsePlotWidget::mousePressEvent(QMouseEvent* event) {
    // Any button takes focus, so Page Up and Page Down work after a click.
    setFocus(Qt::MouseFocusReason);
    if (!view_ || event->button() != Qt::LeftButton) return;
    Rebuild();
    const QPointF at = event->position();
    // RowAt gives a grid row, and 0 means no point lies within 7 pixels. On a hit, any open edit
    // is committed and the cursor moves to that row's offset cell.
    if (const int row = plot_.RowAt(Frame(), at.x(), at.y(), kHitTolerance)) {
        view_->CommitEdit();
        view_->GoToRecordCell(row, kXseOffset, true);
    }
}

void XsePlotWidget::keyPressEvent(QKeyEvent* event) {
    const bool down = event->key() == Qt::Key_PageDown;
    // Keys other than Page Up and Page Down, and any key when there is no view, go to QWidget.
    if (!view_ || (!down && event->key() != Qt::Key_PageUp)) {
        QWidget::keyPressEvent(event);
        return;
    }
    // As for a click, the open edit is committed first. Then the cursor steps one station forward
    // or back from the current row; a result of 0 or less means there is no such station, and the
    // cursor stays where it is.
    view_->CommitEdit();
    const int row = XseSectionPlot::StepStation(view_->GetXseDoc(), view_->Grid().GetCurrentCell().row, down ? 1 : -1);
    if (row > 0) view_->GoToRecordCell(row, kXseStation, true);
}

}  // namespace vk
