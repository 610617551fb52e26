#pragma once
// The window that shows a grid model ("OCTOGRID"). The model (COXBaseGrid, usually a
// COXCellGrid or a view's grid derived from it) decides everything: layout, scroll ranges and
// positions, selection, the current cell, editing and the mouse modes, all in pixels of the
// cell area. This widget measures the font, the frame and the scroll bars for it, paints the
// visible cells the way DrawCell describes them, shows the in-cell editor where the model asks,
// and turns Qt events into model calls.
//
// Client coordinates are those of the viewport: the cell area inside the frame, left of the
// vertical and above the horizontal scroll bar.
//
// Lifetime: the model must outlive the widget, or be let go first with DetachGrid() (a view
// that is destroyed before its window calls it); after that the widget paints nothing and
// ignores input.

#include <QAbstractScrollArea>
#include <QRect>
#include <QRegion>
#include <string>
#include <vector>

#include "grid/grid_host.h"
#include "grid/grid_types.h"

class QFocusEvent;
class QFont;
class QKeyEvent;
class QLineEdit;
class QPainter;
class QScrollBar;

namespace vk {

class COXBaseGrid;
class COXCellEdit;
class COXCellGrid;

class GridWidget : public QAbstractScrollArea, public GridHost {
    Q_OBJECT

public:
    // Wheel notches scroll this many lines each.
    static constexpr int kWheelLines = 3;

    // Shows grid, which is connected with grid.Create(*this, listener, controlId). The grid
    // font starts as the application's fixed-pitch font; listener may be null.
    GridWidget(COXBaseGrid& grid, GridListener* listener, int controlId, QWidget* parent = nullptr);
    ~GridWidget() override;
    GridWidget(const GridWidget&) = delete;
    GridWidget& operator=(const GridWidget&) = delete;

    // The model shown; null after DetachGrid().
    [[nodiscard]] COXBaseGrid* Grid() const { return grid_; }
    // Lets the model go: it forgets this widget and the widget goes blank.
    void DetachGrid();

    // Changes the grid font; the model takes its metrics (default sizes follow them).
    void SetGridFont(const QFont& font);

    // The in-cell editor: null until the first edit, hidden while no edit is open.
    [[nodiscard]] QLineEdit* Editor() const { return editor_; }
    // Pastes the clipboard's text into the open edit through the editor's filter, as if typed;
    // nothing when any character is refused.
    void PasteIntoEditor() { EditorPaste(); }
    // The confinement the model asked for while a border is dragged (empty when none).
    [[nodiscard]] QRect ConfineRect() const { return confined_ ? confineRect_ : QRect(); }

    // ---- GridHost ------------------------------------------------------------------------
    void InvalidateAll() override;
    void InvalidateRect(const GridRect& rect) override;
    void ScrollArea(const GridRect& area, int dx, int dy) override;
    void UpdateNow() override;
    void SetScrollBar(ScrollBarKind bar, int maximum, int position, bool visible) override;
    void ShowEditor(const GridRect& rect, const std::string& text, bool selectAll) override;
    void MoveEditor(const GridRect& rect) override;
    void HideEditor() override;
    [[nodiscard]] std::string EditorText() const override;
    void EditorSelection(int& start, int& end) const override;
    void FocusEditor() override;
    void FocusGrid() override;
    void SetCursorShape(GridCursor cursor) override;
    void CaptureMouse() override;
    void ReleaseMouse() override;
    // Qt cannot keep the system pointer inside a rectangle; instead every pointer position
    // passed to the model is clamped into rect until ReleaseCursor.
    void ConfineCursor(const GridRect& rect) override;
    void ReleaseCursor() override;

    // A double click on a column border in the header row fits the column to its widest
    // visible text (grid_widget_fit.cpp): the column whose border is at p (or -1), the width
    // that fits a column, and the fit itself (false when p is on no border).
    [[nodiscard]] int BorderColumnAt(const QPoint& p) const;
    [[nodiscard]] int FitWidth(int col) const;
    bool FitColumnAt(const QPoint& p);

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    // Tab and Shift+Tab move between cells, never the focus out of the grid.
    bool focusNextPrevChild(bool next) override;

private:
    void SetUpScrollBar(QScrollBar* bar, bool vertical);
    void OnScrollAction(bool vertical, int action);
    void WheelScroll(int& remainder, int delta, bool vertical);
    void ApplyFontMetrics();
    void MeasureFrame();
    [[nodiscard]] QPoint ClampToConfine(QPoint pos) const;
    [[nodiscard]] COXCellEdit* CellEdit() const;

    // Painting (grid_widget_paint.cpp).
    void PaintCells(QPainter& painter, const QRect& dirty) const;
    void PaintCell(QPainter& painter, int row, int col) const;
    void PaintSpills(QPainter& painter, int row, const std::vector<int>& cols) const;
    void PaintSizingLine(QPainter& painter) const;

    // The in-cell editor (grid_widget_editor.cpp).
    void CreateEditor();
    bool EditorKeyPress(QKeyEvent* event);
    void EditorPaste();
    void EditorFocusOut(const QFocusEvent& event);
    // Offers one typed byte to the editor model and, when it accepts, to the line edit.
    void OfferToEditor(char c, KeyMods mods);

    COXBaseGrid* grid_;
    COXCellGrid* cellGrid_;  // grid_ when it is a cell grid (one with an in-cell editor)
    QLineEdit* editor_ = nullptr;
    int wheelRemainderV_ = 0;
    int wheelRemainderH_ = 0;
    bool confined_ = false;
    QRect confineRect_;
    QRegion pendingPaint_;  // invalidated and not yet painted
};

}  // namespace vk
