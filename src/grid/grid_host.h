#pragma once
// The two faces the grid model shows the outside world: GridHost is the window that paints it
// (the Qt widget, or a fake in tests), GridListener is the parent that hears about edits and
// clicks (a view).

#include <string>

#include "grid/grid_types.h"

namespace vk {

class GridHost {
public:
    virtual ~GridHost() = default;

    // Painting: the host repaints what is invalidated, asking the grid what to draw.
    virtual void InvalidateAll() = 0;
    virtual void InvalidateRect(const GridRect& rect) = 0;
    // Moves the pixels inside area by (dx, dy); the uncovered strip is invalidated separately.
    virtual void ScrollArea(const GridRect& area, int dx, int dy) = 0;
    // Paints the invalidated parts at once instead of waiting for the next paint.
    virtual void UpdateNow() = 0;

    // The scroll bar runs 0..maximum, one unit per row or column.
    virtual void SetScrollBar(ScrollBarKind bar, int maximum, int position, bool visible) = 0;

    // The in-cell editor: shown over rect with text, either all selected or with the caret
    // after the text; it takes the focus.
    virtual void ShowEditor(const GridRect& rect, const std::string& text, bool selectAll) = 0;
    virtual void MoveEditor(const GridRect& rect) = 0;
    virtual void HideEditor() = 0;
    [[nodiscard]] virtual std::string EditorText() const = 0;
    // The editor's selection as byte offsets start <= end (both the caret when empty).
    virtual void EditorSelection(int& start, int& end) const = 0;
    virtual void FocusEditor() = 0;
    virtual void FocusGrid() = 0;

    // Mouse.
    virtual void SetCursorShape(GridCursor cursor) = 0;
    virtual void CaptureMouse() = 0;
    virtual void ReleaseMouse() = 0;
    // Keeps the pointer inside rect (client coordinates) until released.
    virtual void ConfineCursor(const GridRect& rect) = 0;
    virtual void ReleaseCursor() = 0;
};

// The parent of a grid. Each call carries the grid's control id.
class GridListener {
public:
    virtual ~GridListener() = default;
    // Editing has ended; the text has been stored or dropped (COXBaseGrid::LastEdit says which).
    virtual void OnGridEditEnded(int controlId) = 0;
    // A command notification: kNotifyClick after a release that followed a press on a cell,
    // kNotifyDoubleClick for a double click on a cell.
    virtual void OnGridNotify(int controlId, int code) = 0;
};

}  // namespace vk
