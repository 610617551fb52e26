// Double-clicking a column border in the header row fits the column to the widest text it
// shows in the rows on the screen (its caption included), as spreadsheets do.

#include <QFontMetrics>

#include "grid/base_grid.h"
#include "gui/grid_widget.h"
#include "gui/latin1.h"

namespace vk {

int GridWidget::BorderColumnAt(const QPoint& p) const {
    const COXBaseGrid& g = *grid_;
    const CellPos cell = g.HitTest(p.x(), p.y());
    if (!cell.IsValid() || cell.row >= g.GetFixedRowCount()) return -1;
    const int left = g.GetColumnLeft(cell.col);
    const int right = left + g.GetColumnWidth(cell.col);
    // The zones of the sizing cursor: just right of a left border sizes the column before it.
    if (p.x() - left < kSizingZoneRight && cell.col > 0) return cell.col - 1;
    if (right - 1 - p.x() <= kSizingZoneLeft) return cell.col;
    return -1;
}

int GridWidget::FitWidth(int col) const {
    const COXBaseGrid& g = *grid_;
    const QFontMetrics metrics(font());
    int widest = 0;
    auto measure = [&](int row) { widest = std::max(widest, metrics.horizontalAdvance(ToQt(g.DrawCell(row, col).text))); };
    for (int row = 0; row < g.GetFixedRowCount(); ++row) measure(row);
    const GridSpan rows = g.VisibleRows();
    for (int row = rows.first; row <= rows.last; ++row) measure(row);
    // A long text is never allowed to push every other column off the screen.
    const int most = std::max(g.GetClientRect().Width() - g.GetFixedWidth(), g.GetDefaultColumnWidth());
    return std::clamp(widest + 2 * g.GetCellMargin() + 4, kMinDragSize, most);
}

bool GridWidget::FitColumnAt(const QPoint& p) {
    const int col = BorderColumnAt(p);
    if (col < 0 || grid_->GetColumnWidth(col) == 0) return false;  // a hidden column stays hidden
    grid_->SetColumnWidth(col, FitWidth(col), true);
    grid_->Layout();
    grid_->RedrawAll();
    return true;
}

}  // namespace vk
