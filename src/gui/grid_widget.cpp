#include "gui/grid_widget.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOption>
#include <QWheelEvent>
#include <algorithm>
#include <cstdlib>

#include "grid/base_grid.h"
#include "grid/cell_grid.h"
#include "gui/grid_widget_keys.h"

namespace vk {

namespace {

// One wheel notch, in eighths of a degree.
constexpr int kWheelNotch = 120;

QRect ToQRect(const GridRect& r) {
    return QRect(r.left, r.top, std::max(r.Width(), 0), std::max(r.Height(), 0));
}

}  // namespace

GridWidget::GridWidget(COXBaseGrid& grid, GridListener* listener, int controlId, QWidget* parent)
    : QAbstractScrollArea(parent), grid_(&grid), cellGrid_(dynamic_cast<COXCellGrid*>(&grid)) {
    setObjectName(kGridClassName);
    // A click focuses the grid through the model (OnLButtonDown asks for it once it has noted
    // the current cell), so an open edit ends after that, not before the press is seen.
    setFocusPolicy(Qt::TabFocus);
    viewport()->setMouseTracking(true);
    // Every pixel of the cell area is painted by paintEvent.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    SetUpScrollBar(verticalScrollBar(), true);
    SetUpScrollBar(horizontalScrollBar(), false);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    ApplyFontMetrics();
    MeasureFrame();
    grid_->SetWindowSize(width(), height());
    grid_->Create(*this, listener, controlId);
}

GridWidget::~GridWidget() {
    if (editor_) editor_->removeEventFilter(this);
    DetachGrid();
}

void GridWidget::DetachGrid() {
    if (!grid_) return;
    grid_->DetachHost();
    grid_ = nullptr;
    cellGrid_ = nullptr;
    if (editor_) editor_->hide();
    confined_ = false;
    viewport()->unsetCursor();
    viewport()->update();
}

void GridWidget::SetGridFont(const QFont& font) {
    setFont(font);
    ApplyFontMetrics();
}

void GridWidget::ApplyFontMetrics() {
    if (!grid_) return;
    const QFontMetrics metrics(font());
    // Columns are laid out in characters of this width: the font's average, or more where the
    // captions (capitals, full stops) run wider, so that no caption is cut at its default width.
    const QString sample = QStringLiteral("Inst.Height Description Slope Dist.");
    const int captionChar = (metrics.horizontalAdvance(sample) + static_cast<int>(sample.size()) - 1) /
                            static_cast<int>(sample.size());
    grid_->SetFont(GridMetrics{metrics.height(), std::max(metrics.averageCharWidth(), captionChar)}, true);
    if (editor_) editor_->setFont(font());
}

// The frame and the room the scroll bars take, as QAbstractScrollArea lays them out: a bar
// is as thick as its size hint, plus the spacing of styles that frame only the contents,
// less what the style lets it overlap the contents.
void GridWidget::MeasureFrame() {
    if (!grid_) return;
    QStyleOption option;
    option.initFrom(this);
    int vBar = verticalScrollBar()->sizeHint().width();
    int hBar = horizontalScrollBar()->sizeHint().height();
    if (style()->styleHint(QStyle::SH_ScrollView_FrameOnlyAroundContents, &option, this)) {
        const int spacing =
            style()->pixelMetric(QStyle::PM_ScrollView_ScrollBarSpacing, &option, this);
        vBar += spacing;
        hBar += spacing;
    }
    const int overlap = style()->pixelMetric(QStyle::PM_ScrollView_ScrollBarOverlap, &option, this);
    grid_->SetFrameBorder(frameWidth());
    grid_->SetScrollBarExtents(std::max(vBar - overlap, 0), std::max(hBar - overlap, 0));
}

COXCellEdit* GridWidget::CellEdit() const {
    return cellGrid_ ? cellGrid_->GetCellEdit() : nullptr;
}

// ---- GridHost: painting and scroll bars ------------------------------------------------

void GridWidget::InvalidateAll() {
    pendingPaint_ = viewport()->rect();
    viewport()->update();
}

void GridWidget::InvalidateRect(const GridRect& rect) {
    pendingPaint_ += ToQRect(rect);
    viewport()->update(ToQRect(rect));
}

void GridWidget::ScrollArea(const GridRect& area, int dx, int dy) {
    const QRect moved = ToQRect(area);
    // What was waiting to be painted inside the area has moved; paint all of it to be sure.
    if (pendingPaint_.intersects(moved)) pendingPaint_ += moved;
    viewport()->scroll(dx, dy, moved);
}

// Qt paints invalidated parts on its next pass through the event loop; this paints those
// the model invalidated at once.
void GridWidget::UpdateNow() {
    if (!pendingPaint_.isEmpty()) viewport()->repaint(pendingPaint_);
}

void GridWidget::SetUpScrollBar(QScrollBar* bar, bool vertical) {
    // Clicking a bar must not take the focus from an open edit: scrolling drops the edit.
    bar->setFocusPolicy(Qt::NoFocus);
    bar->setSingleStep(1);
    connect(bar, &QAbstractSlider::actionTriggered, this,
            [this, vertical](int action) { OnScrollAction(vertical, action); });
    connect(bar, &QAbstractSlider::sliderReleased, this, [this, vertical, bar] {
        if (!grid_) return;
        if (vertical)
            grid_->OnVScroll(ScrollCommand::ThumbPosition, bar->value());
        else
            grid_->OnHScroll(ScrollCommand::ThumbPosition, bar->value());
    });
}

void GridWidget::SetScrollBar(ScrollBarKind kind, int maximum, int position, bool visible) {
    const bool vertical = kind == ScrollBarKind::Vertical;
    QScrollBar* bar = vertical ? verticalScrollBar() : horizontalScrollBar();
    // The page step only sizes the thumb; the model decides what a page is.
    int page = 1;
    if (grid_) page = vertical ? grid_->FullyVisibleRowCount() : grid_->FullyVisibleColumnCount();
    bar->setRange(0, std::max(maximum, 0));
    bar->setPageStep(std::max(page, 1));
    bar->setValue(position);
    const Qt::ScrollBarPolicy policy = visible ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff;
    if (vertical && verticalScrollBarPolicy() != policy) setVerticalScrollBarPolicy(policy);
    if (!vertical && horizontalScrollBarPolicy() != policy) setHorizontalScrollBarPolicy(policy);
}

// A user action on a bar becomes the model's scroll command; the bar then shows the position
// the model chose, whatever position Qt computed for the action.
void GridWidget::OnScrollAction(bool vertical, int action) {
    if (!grid_) return;
    QScrollBar* bar = vertical ? verticalScrollBar() : horizontalScrollBar();
    ScrollCommand command = ScrollCommand::ThumbTrack;
    switch (action) {
        case QAbstractSlider::SliderSingleStepSub:
            command = ScrollCommand::LineUp;
            break;
        case QAbstractSlider::SliderSingleStepAdd:
            command = ScrollCommand::LineDown;
            break;
        case QAbstractSlider::SliderPageStepSub:
            command = ScrollCommand::PageUp;
            break;
        case QAbstractSlider::SliderPageStepAdd:
            command = ScrollCommand::PageDown;
            break;
        case QAbstractSlider::SliderToMinimum:
            command = ScrollCommand::Top;
            break;
        case QAbstractSlider::SliderToMaximum:
            command = ScrollCommand::Bottom;
            break;
        case QAbstractSlider::SliderMove:
            command = ScrollCommand::ThumbTrack;
            break;
        default:
            return;
    }
    const int thumb = bar->sliderPosition();
    if (vertical)
        grid_->OnVScroll(command, thumb);
    else
        grid_->OnHScroll(command, thumb);
    if (grid_)
        bar->setSliderPosition(
            grid_->GetScrollPos(vertical ? ScrollBarKind::Vertical : ScrollBarKind::Horizontal));
}

void GridWidget::scrollContentsBy(int, int) {
    // The model scrolls the cell area itself (ScrollArea and the invalidations around it).
}

// ---- GridHost: focus and mouse ---------------------------------------------------------

void GridWidget::FocusEditor() {
    if (editor_ && editor_->isVisible()) editor_->setFocus(Qt::OtherFocusReason);
}

void GridWidget::FocusGrid() {
    setFocus(Qt::OtherFocusReason);
}

void GridWidget::SetCursorShape(GridCursor cursor) {
    switch (cursor) {
        case GridCursor::SizeHorizontal:
            viewport()->setCursor(Qt::SplitHCursor);
            break;
        case GridCursor::SizeVertical:
            viewport()->setCursor(Qt::SplitVCursor);
            break;
        case GridCursor::Arrow:
            viewport()->setCursor(Qt::ArrowCursor);
            break;
    }
}

// Qt already sends every move and the release to the widget that saw the press while the
// button is held, wherever the pointer goes; an explicit grab would add nothing but the risk
// of keeping the mouse when a window opens between press and release.
void GridWidget::CaptureMouse() {}

void GridWidget::ReleaseMouse() {}

void GridWidget::ConfineCursor(const GridRect& rect) {
    confined_ = true;
    confineRect_ = ToQRect(rect);
}

void GridWidget::ReleaseCursor() {
    confined_ = false;
}

QPoint GridWidget::ClampToConfine(QPoint pos) const {
    if (!confined_) return pos;
    const int right = std::max(confineRect_.left(), confineRect_.left() + confineRect_.width() - 1);
    const int bottom = std::max(confineRect_.top(), confineRect_.top() + confineRect_.height() - 1);
    return {std::clamp(pos.x(), confineRect_.left(), right),
            std::clamp(pos.y(), confineRect_.top(), bottom)};
}

// ---- Qt events -------------------------------------------------------------------------

bool GridWidget::event(QEvent* event) {
    switch (event->type()) {
        case QEvent::FontChange:
            ApplyFontMetrics();
            break;
        case QEvent::StyleChange:
            MeasureFrame();
            break;
        default:
            break;
    }
    return QAbstractScrollArea::event(event);
}

void GridWidget::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    if (grid_) grid_->SetWindowSize(width(), height());
}

bool GridWidget::focusNextPrevChild(bool) {
    return false;
}

void GridWidget::keyPressEvent(QKeyEvent* event) {
    if (!grid_) {
        event->ignore();
        return;
    }
    const KeyMods mods = ModsOf(*event);
    const GridKey key = GridKeyOf(*event);
    bool handled = key != GridKey::None && grid_->OnKeyDown(key, mods);
    if (!handled) {
        for (char c : TypedBytes(*event)) {
            // The first character opens the editor; any further ones go into it.
            if (grid_->IsEditActive())
                OfferToEditor(c, mods);
            else if (grid_->OnChar(c))
                handled = true;
        }
    }
    // Keys the grid has no use for go on to the parent (a dialog's Enter and Escape).
    event->setAccepted(handled);
}

void GridWidget::mousePressEvent(QMouseEvent* event) {
    if (!grid_ || event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    const QPoint p = ClampToConfine(event->position().toPoint());
    grid_->OnLButtonDown(p.x(), p.y(), ModsOf(event->modifiers()));
}

void GridWidget::mouseMoveEvent(QMouseEvent* event) {
    if (!grid_) return;
    const QPoint p = ClampToConfine(event->position().toPoint());
    grid_->OnMouseMove(p.x(), p.y(), (event->buttons() & Qt::LeftButton) != 0);
}

void GridWidget::mouseReleaseEvent(QMouseEvent* event) {
    if (!grid_ || event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    const QPoint p = ClampToConfine(event->position().toPoint());
    grid_->OnLButtonUp(p.x(), p.y());
}

void GridWidget::mouseDoubleClickEvent(QMouseEvent* event) {
    if (!grid_ || event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    const QPoint p = event->position().toPoint();
    if (FitColumnAt(p)) return;
    grid_->OnLButtonDblClk(p.x(), p.y());
}

// Each notch scrolls kWheelLines lines through the model; part notches (fine-grained wheels
// and touch pads) add up until they make a whole one.
void GridWidget::wheelEvent(QWheelEvent* event) {
    if (!grid_) {
        event->ignore();
        return;
    }
    WheelScroll(wheelRemainderV_, event->angleDelta().y(), true);
    WheelScroll(wheelRemainderH_, event->angleDelta().x(), false);
    event->accept();
}

void GridWidget::WheelScroll(int& remainder, int delta, bool vertical) {
    remainder += delta;
    const int notches = remainder / kWheelNotch;
    remainder -= notches * kWheelNotch;
    if (notches == 0 || !grid_) return;
    const ScrollBarKind kind = vertical ? ScrollBarKind::Vertical : ScrollBarKind::Horizontal;
    // Never more lines than there are positions: a huge delta must not loop for long.
    const long long wanted = static_cast<long long>(std::abs(notches)) * kWheelLines;
    const int lines =
        static_cast<int>(std::min<long long>(wanted, grid_->GetScrollMax(kind) + 1LL));
    const ScrollCommand command = notches > 0 ? ScrollCommand::LineUp : ScrollCommand::LineDown;
    for (int i = 0; i < lines && grid_; ++i) {
        if (vertical)
            grid_->OnVScroll(command);
        else
            grid_->OnHScroll(command);
    }
}

}  // namespace vk
