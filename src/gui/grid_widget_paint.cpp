// Painting: the fixed rows and columns, then the scrolled-in cells, each the way the model's
// DrawCell describes it, and the inverted line of a border being dragged. Only rows and
// columns on the screen are visited, so a frame costs the same at any scroll position and for
// any number of rows.

#include <QPaintEvent>
#include <QPainter>
#include <vector>

#include "grid/base_grid.h"
#include "gui/colour.h"
#include "gui/colour_contrast.h"
#include "gui/grid_widget.h"
#include "gui/latin1.h"

namespace vk {

namespace {

// The window's own background, shown right of the last column and below the last row.
const QColor kWindowBackground(0xC0, 0xC0, 0xC0);
const QColor kGridLine(0xA0, 0xA0, 0xA0);
const QColor kHeaderShadow(0x80, 0x80, 0x80);
const QColor kHeaderLight(0xFF, 0xFF, 0xFF);
const QColor kGreyedText(0x80, 0x80, 0x80);
const QColor kFocusFrame(0x00, 0x00, 0x00);
constexpr int kFocusFrameWidth = 2;

Qt::Alignment AlignmentOf(DisplayStyle style) {
    switch (style) {
        case DisplayStyle::Right:
            return Qt::AlignRight;
        case DisplayStyle::Centre:
            return Qt::AlignHCenter;
        case DisplayStyle::Left:
            break;
    }
    return Qt::AlignLeft;
}

// The rows (columns) on the screen in drawing order that reach into dirtyStart..dirtyEnd
// (inclusive): the fixed ones that start inside the client extent, then the visible
// scrolled-in ones.
template <class Edge, class Size>
std::vector<int> ShownIndexes(int fixed, GridSpan visible, int extent, int dirtyStart, int dirtyEnd,
                              Edge edge, Size size) {
    std::vector<int> shown;
    auto add = [&](int i) {
        const int start = edge(i);
        if (start >= extent) return false;
        const int end = start + size(i);
        if (end > start && end > dirtyStart && start <= dirtyEnd) shown.push_back(i);
        return true;
    };
    for (int i = 0; i < fixed; ++i)
        if (!add(i)) break;
    for (int i = visible.first; i <= visible.last; ++i)
        if (!add(i)) break;
    return shown;
}

// The text's colour; on the selection's background a record colour that would not read well
// is darkened (or lightened) just enough, keeping its hue.
QColor TextPen(const CellDrawInfo& info) {
    if (info.greyed) return kGreyedText;
    if (info.selected && !info.fixed) return ToQColour(ReadableOn(info.textColour, info.background));
    return ToQColour(info.textColour);
}

}  // namespace

void GridWidget::paintEvent(QPaintEvent* event) {
    QPainter painter(viewport());
    const QRect dirty = event->rect();
    pendingPaint_ -= event->region();
    painter.fillRect(dirty, kWindowBackground);
    if (!grid_) return;
    PaintCells(painter, dirty);
    PaintSizingLine(painter);
}

void GridWidget::PaintCells(QPainter& painter, const QRect& dirty) const {
    const COXBaseGrid& g = *grid_;
    const GridRect client = g.GetClientRect();
    const std::vector<int> rows = ShownIndexes(
        g.GetFixedRowCount(), g.VisibleRows(), client.bottom, dirty.top(), dirty.bottom(),
        [&g](int row) { return g.GetRowTop(row); }, [&g](int row) { return g.GetRowHeight(row); });
    const std::vector<int> cols = ShownIndexes(
        g.GetFixedColumnCount(), g.VisibleColumns(), client.right, dirty.left(), dirty.right(),
        [&g](int col) { return g.GetColumnLeft(col); },
        [&g](int col) { return g.GetColumnWidth(col); });
    for (int row : rows)
        for (int col : cols) PaintCell(painter, row, col);
    // Long left-aligned texts (comments) run on over the empty cells to their right, as in a
    // spreadsheet. Every visible column is looked at, so a spill survives a repaint of only the
    // cells it crosses.
    const std::vector<int> allCols = ShownIndexes(
        g.GetFixedColumnCount(), g.VisibleColumns(), client.right, 0, client.right,
        [&g](int col) { return g.GetColumnLeft(col); },
        [&g](int col) { return g.GetColumnWidth(col); });
    for (int row : rows)
        if (row >= g.GetFixedRowCount()) PaintSpills(painter, row, allCols);
}

void GridWidget::PaintSpills(QPainter& painter, int row, const std::vector<int>& cols) const {
    const COXBaseGrid& g = *grid_;
    const QFontMetrics metrics(font());
    const int margin = g.GetCellMargin();
    for (size_t i = 0; i < cols.size(); ++i) {
        if (cols[i] < g.GetFixedColumnCount()) continue;
        const CellDrawInfo info = g.DrawCell(row, cols[i]);
        if (info.text.empty() || info.align != DisplayStyle::Left) continue;
        const GridRect first = g.GetCellExtent(row, cols[i]);
        const QString text = ToQt(info.text);
        int right = first.right;
        size_t j = i + 1;
        while (metrics.horizontalAdvance(text) > right - first.left - 2 * margin && j < cols.size() &&
               g.DrawCell(row, cols[j]).text.empty()) {
            right = g.GetCellExtent(row, cols[j]).right;
            ++j;
        }
        if (right == first.right) continue;
        const QRect span(first.left + margin, first.top + margin, right - first.left - 2 * margin,
                         first.Height() - 2 * margin);
        // No grid line runs through the text: the borders between the cells it crosses are
        // painted over in their cells' background (not the current cell's focus frame).
        for (size_t k = i; k + 1 < j; ++k) {
            const CellDrawInfo crossed = g.DrawCell(row, cols[k]);
            const CellDrawInfo next = g.DrawCell(row, cols[k + 1]);
            if (crossed.current || next.current) continue;
            const GridRect cell = g.GetCellExtent(row, cols[k]);
            painter.fillRect(QRect(cell.right - 1, cell.top, 1, cell.Height() - 1), ToQColour(crossed.background));
        }
        // The cell itself already shows the start of the text, up to its margin; the rest, from
        // there on, is drawn here.
        const int from = first.right - margin - 1;
        painter.save();
        painter.setClipRect(QRect(from, first.top, right - from, first.Height()), Qt::IntersectClip);
        painter.setPen(TextPen(info));
        painter.drawText(span, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text);
        painter.restore();
        i = j - 1;
    }
}

// Background, grid lines (header cells raised), the text inside the cell margin and, for the
// current cell, a focus frame.
void GridWidget::PaintCell(QPainter& painter, int row, int col) const {
    const COXBaseGrid& g = *grid_;
    const GridRect extent = g.GetCellExtent(row, col);
    if (extent.IsEmpty()) return;
    const QRect rect(extent.left, extent.top, extent.Width(), extent.Height());
    const CellDrawInfo info = g.DrawCell(row, col);
    painter.fillRect(rect, ToQColour(info.background));

    const int right = rect.left() + rect.width() - 1;
    const int bottom = rect.top() + rect.height() - 1;
    if (info.fixed) {
        painter.setPen(kHeaderLight);
        painter.drawLine(rect.left(), rect.top(), right, rect.top());
        painter.drawLine(rect.left(), rect.top(), rect.left(), bottom);
        painter.setPen(kHeaderShadow);
    } else {
        painter.setPen(kGridLine);
    }
    painter.drawLine(right, rect.top(), right, bottom);
    painter.drawLine(rect.left(), bottom, right, bottom);

    if (!info.text.empty()) {
        const int margin = g.GetCellMargin();
        const QRect textRect = rect.adjusted(margin, margin, -margin, -margin);
        painter.setPen(TextPen(info));
        // Drawing into a rectangle clips the text to it.
        painter.drawText(textRect, AlignmentOf(info.align) | Qt::AlignVCenter | Qt::TextSingleLine,
                         ToQt(info.text));
    }

    if (info.current) {
        QPen pen(kFocusFrame, kFocusFrameWidth);
        pen.setJoinStyle(Qt::MiterJoin);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        const qreal inset = kFocusFrameWidth / 2.0;
        painter.drawRect(QRectF(rect).adjusted(inset, inset, -inset, -inset));
    }
}

void GridWidget::PaintSizingLine(QPainter& painter) const {
    const SizingLine line = grid_->GetSizingLine();
    if (!line.active) return;
    const GridRect client = grid_->GetClientRect();
    const QRect strip = line.vertical ? QRect(line.pos, 0, kSizingLineWidth, client.Height())
                                      : QRect(0, line.pos, client.Width(), kSizingLineWidth);
    // White in difference mode inverts whatever lies below.
    painter.setCompositionMode(QPainter::CompositionMode_Difference);
    painter.fillRect(strip, Qt::white);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

}  // namespace vk
