// Layout of the client area and the scroll bars, and every scroll command.

#include <algorithm>

#include "grid/base_grid.h"
#include "grid/grid_host.h"

namespace vk {

int COXBaseGrid::GetScrollPos(ScrollBarKind bar) const {
    return bar == ScrollBarKind::Vertical ? vPos_ : hPos_;
}

int COXBaseGrid::GetScrollMax(ScrollBarKind bar) const {
    return bar == ScrollBarKind::Vertical ? vMax_ : hMax_;
}

bool COXBaseGrid::IsScrollBarVisible(ScrollBarKind bar) const {
    return GetScrollMax(bar) > 0;
}

// A scroll bar is needed when the rows (columns) do not all fit from the top-left corner.
// Showing one bar takes room from the other direction and can make the other bar necessary.
// The maximum lets the last row (column) scroll up to the first non-fixed place.
void COXBaseGrid::Layout() {
    const int width = std::max(0, windowWidth_ - 2 * frameBorder_);
    const int height = std::max(0, windowHeight_ - 2 * frameBorder_);
    const std::int64_t totalWidth = cols_.Total();
    const std::int64_t totalHeight = rows_.Total();
    const int vFull = std::max(0, GetRowCount() - fixedRows_ - 1);
    const int hFull = std::max(0, GetColumnCount() - fixedCols_ - 1);
    bool vBar = totalHeight > height && vFull > 0;
    bool hBar = totalWidth > width && hFull > 0;
    if (vBar && !hBar)
        hBar = hFull > 0 && totalWidth > width - vBarWidth_;
    else if (hBar && !vBar)
        vBar = vFull > 0 && totalHeight > height - hBarHeight_;
    vMax_ = vBar ? vFull : 0;
    hMax_ = hBar ? hFull : 0;
    clientWidth_ = std::max(0, width - (vBar ? vBarWidth_ : 0));
    clientHeight_ = std::max(0, height - (hBar ? hBarHeight_ : 0));

    const int oldV = vPos_;
    const int oldH = hPos_;
    vPos_ = std::clamp(vPos_, 0, vMax_);
    hPos_ = std::clamp(hPos_, 0, hMax_);
    SyncScrollBars();
    if (oldV != vPos_ || oldH != hPos_) RedrawAll();
    if (editActive_) RedrawEdit();
}

void COXBaseGrid::SyncScrollBars() {
    if (!host_) return;
    host_->SetScrollBar(ScrollBarKind::Vertical, vMax_, vPos_, vMax_ > 0);
    host_->SetScrollBar(ScrollBarKind::Horizontal, hMax_, hPos_, hMax_ > 0);
}

void COXBaseGrid::OnVScroll(ScrollCommand command, int thumbPos) {
    EndEdit(true, true);
    const bool lastWasVisible = IsLastRowVisible();
    ScrollBy(true, command, thumbPos);
    if (!lastWasVisible && IsLastRowVisible()) OnLastRowAppear();
}

void COXBaseGrid::OnHScroll(ScrollCommand command, int thumbPos) {
    EndEdit(true, true);
    if (command == ScrollCommand::Bottom) return;  // the horizontal bar offers no such command
    ScrollBy(false, command, thumbPos);
}

void COXBaseGrid::ScrollBy(bool vertical, ScrollCommand command, int thumbPos) {
    const int pos = vertical ? vPos_ : hPos_;
    const int max = vertical ? vMax_ : hMax_;
    switch (command) {
        case ScrollCommand::LineUp:
            if (pos > 0) LineScroll(vertical, -1);
            break;
        case ScrollCommand::LineDown:
            if (pos < max) LineScroll(vertical, 1);
            break;
        case ScrollCommand::PageUp:
            if (pos > 0) SetScrollPosition(vertical, PageBackTarget(vertical), false);
            break;
        case ScrollCommand::PageDown: {
            if (pos >= max) break;
            const int page = vertical ? FullyVisibleRowCount() : FullyVisibleColumnCount();
            SetScrollPosition(vertical, std::min(max, pos + std::max(page, 1)), false);
            break;
        }
        case ScrollCommand::ThumbTrack:
        case ScrollCommand::ThumbPosition:
            SetScrollPosition(vertical, std::clamp(thumbPos, 0, max), false);
            break;
        case ScrollCommand::Top:
            if (pos != 0) SetScrollPosition(vertical, 0, true);
            break;
        case ScrollCommand::Bottom:
            if (pos != max) SetScrollPosition(vertical, max, true);
            break;
    }
}

// One row (column) in either direction: the pixels already shown are moved and only the
// strip that comes into view is painted.
void COXBaseGrid::LineScroll(bool vertical, int step) {
    int& pos = vertical ? vPos_ : hPos_;
    const GridAxis& axis = vertical ? rows_ : cols_;
    const int fixed = vertical ? fixedRows_ : fixedCols_;
    const int fixedExtent = vertical ? GetFixedHeight() : GetFixedWidth();
    const int extent = vertical ? clientHeight_ : clientWidth_;
    // Scrolling down moves by the row that leaves, scrolling up by the row that appears.
    const int size = step > 0 ? axis.Size(fixed + pos) : axis.Size(fixed + pos - 1);
    pos += step;
    SyncScrollBars();
    if (!host_) return;
    const GridRect area = vertical ? GridRect{0, fixedExtent, clientWidth_, clientHeight_}
                                   : GridRect{fixedExtent, 0, clientWidth_, clientHeight_};
    const int shift = step > 0 ? -size : size;
    host_->ScrollArea(area, vertical ? 0 : shift, vertical ? shift : 0);
    const int from = step > 0 ? std::max(fixedExtent, extent - size) : fixedExtent;
    const int to = step > 0 ? extent : std::min(extent, fixedExtent + size);
    if (to > from) {
        host_->InvalidateRect(vertical ? GridRect{0, from, clientWidth_, to}
                                       : GridRect{from, 0, to, clientHeight_});
    }
    if (step < 0) host_->UpdateNow();
}

void COXBaseGrid::SetScrollPosition(bool vertical, int pos, bool redrawAll) {
    int& current = vertical ? vPos_ : hPos_;
    pos = std::clamp(pos, 0, vertical ? vMax_ : hMax_);
    if (pos == current) return;
    current = pos;
    SyncScrollBars();
    if (!host_) return;
    if (redrawAll) {
        host_->InvalidateAll();
    } else if (vertical) {
        host_->InvalidateRect({0, GetFixedHeight(), clientWidth_, clientHeight_});
    } else {
        host_->InvalidateRect({GetFixedWidth(), 0, clientWidth_, clientHeight_});
    }
}

// Page up: the rows above the view that fill the non-fixed area become the view; at least
// one row is taken even when the row above is taller than the area.
int COXBaseGrid::PageBackTarget(bool vertical) const {
    const GridAxis& axis = vertical ? rows_ : cols_;
    const int fixed = vertical ? fixedRows_ : fixedCols_;
    const int first = fixed + (vertical ? vPos_ : hPos_);
    const int room = (vertical ? clientHeight_ - GetFixedHeight() : clientWidth_ - GetFixedWidth());
    int used = 0;
    int index = first - 1;
    while (index >= fixed && used + axis.Size(index) <= room) used += axis.Size(index--);
    const int newFirst = std::min(index + 1, first - 1);
    return std::max(0, newFirst - fixed);
}

// The scroll position nearest to the present one that shows the whole row (column), or puts
// it first when it is larger than the area.
int COXBaseGrid::ShowTarget(bool vertical, int index) const {
    const GridAxis& axis = vertical ? rows_ : cols_;
    const int fixed = vertical ? fixedRows_ : fixedCols_;
    const int pos = vertical ? vPos_ : hPos_;
    const int max = vertical ? vMax_ : hMax_;
    const int first = fixed + pos;
    if (index < fixed || index >= axis.Count()) return pos;
    if (index < first) return index - fixed;
    const std::int64_t room =
        vertical ? clientHeight_ - GetFixedHeight() : clientWidth_ - GetFixedWidth();
    if (axis.Offset(index + 1) - axis.Offset(first) <= room) return pos;
    std::int64_t used = axis.Size(index);
    int top = index;
    while (top - 1 >= first && used + axis.Size(top - 1) <= room) used += axis.Size(--top);
    return std::clamp(top - fixed, 0, max);
}

void COXBaseGrid::ScrollToShow(int row, int col) {
    if (holdScroll_) return;
    const int vTarget = ShowTarget(true, row);
    if (vTarget == vPos_ + 1)
        OnVScroll(ScrollCommand::LineDown);
    else if (vTarget == vPos_ - 1)
        OnVScroll(ScrollCommand::LineUp);
    else if (vTarget != vPos_)
        OnVScroll(ScrollCommand::ThumbPosition, vTarget);
    const int hTarget = ShowTarget(false, col);
    if (hTarget == hPos_ + 1)
        OnHScroll(ScrollCommand::LineDown);
    else if (hTarget == hPos_ - 1)
        OnHScroll(ScrollCommand::LineUp);
    else if (hTarget != hPos_)
        OnHScroll(ScrollCommand::ThumbPosition, hTarget);
}

}  // namespace vk
