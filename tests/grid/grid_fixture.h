/*
 * FakeGridHost answers each window call the grid model makes by writing it into public fields, and
 * FakeGridListener keeps the edit-end and notification callbacks, so tests can assert on both.
 * GridTest builds a grid through Make: it sets the font, the bar thickness and the window size,
 * then calls Create, which connects the host, the listener and the control id. Fill, Click and
 * StartTyping then drive the grid through its own handlers, and tests stand in for a real edit
 * control by writing the fake's editor fields directly.
 */
#pragma once
// A fake widget and parent for the grid model, and a fixture that builds a cell grid with
// round sizes: rows 20 pixels high, column 0 33 pixels and the others 100 pixels wide,
// scroll bars 16 pixels thick, no frame.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "grid/cell_grid.h"
#include "grid/grid_host.h"
#include "platform/scripted_ui.h"

namespace vk::test {

class FakeGridHost : public GridHost {
public:
    void InvalidateAll() override { ++invalidateAll; }
    void InvalidateRect(const GridRect& rect) override { invalidated.push_back(rect); }
    void ScrollArea(const GridRect& area, int dx, int dy) override {
        scrolls.push_back({area, dx, dy});
    }
    void UpdateNow() override { ++updates; }
    void SetScrollBar(ScrollBarKind bar, int maximum, int position, bool visible) override {
        Bar& b = bar == ScrollBarKind::Vertical ? vBar : hBar;
        b = {maximum, position, visible};
    }
    // Places the selection the way an edit control would after showing: the whole text when
    // selectAll is set, otherwise a caret after the last character. Tests may overwrite selStart
    // and selEnd afterwards.
    void ShowEditor(const GridRect& rect, const std::string& text, bool selectAll) override {
        editorShown = true;
        editorRect = rect;
        editorText = text;
        editorSelectAll = selectAll;
        selStart = selectAll ? 0 : static_cast<int>(text.size());
        selEnd = static_cast<int>(text.size());
    }
    void MoveEditor(const GridRect& rect) override { editorRect = rect; }
    void HideEditor() override { editorShown = false; }
    // The grid reads back whatever tests wrote into editorText, so typing into the editor is
    // simulated by plain assignment.
    std::string EditorText() const override { return editorText; }
    void EditorSelection(int& start, int& end) const override {
        start = selStart;
        end = selEnd;
    }
    void FocusEditor() override { focus = "editor"; }
    void FocusGrid() override { focus = "grid"; }
    void SetCursorShape(GridCursor c) override { cursor = c; }
    void CaptureMouse() override { captured = true; }
    void ReleaseMouse() override { captured = false; }
    void ConfineCursor(const GridRect& rect) override {
        confined = true;
        confineRect = rect;
    }
    void ReleaseCursor() override { confined = false; }

    struct Scroll {
        GridRect area;
        int dx;
        int dy;
    };
    struct Bar {
        // -1 marks a bar the grid has not set yet.
        int maximum = -1;
        int position = -1;
        bool visible = false;
    };
    int invalidateAll = 0;
    std::vector<GridRect> invalidated;
    std::vector<Scroll> scrolls;
    int updates = 0;
    Bar vBar;
    Bar hBar;
    bool editorShown = false;
    GridRect editorRect;
    std::string editorText;
    bool editorSelectAll = false;
    int selStart = 0;
    int selEnd = 0;
    std::string focus;
    GridCursor cursor = GridCursor::Arrow;
    bool captured = false;
    bool confined = false;
    GridRect confineRect;
};

class FakeGridListener : public GridListener {
public:
    // One entry per ended edit, holding the control id given to Create.
    void OnGridEditEnded(int controlId) override { editsEnded.push_back(controlId); }
    void OnGridNotify(int controlId, int code) override {
        notifications.push_back({controlId, code});
    }
    struct Note {
        int controlId;
        int code;
        bool operator==(const Note&) const = default;
    };
    std::vector<int> editsEnded;
    std::vector<Note> notifications;
};

inline constexpr int kRowH = 20;
inline constexpr int kColW = 100;
inline constexpr int kCol0W = 33;
inline constexpr int kGridId = 7;

class GridTest : public ::testing::Test {
protected:
    // Makes grid_ (rows x cols, one fixed row and column) in a window of w x h pixels.
    template <class Grid = COXCellGrid>
    Grid& Make(int rows, int cols, int w = 500, int h = 300, int fixedRows = 1, int fixedCols = 1) {
        // The typed reference is taken before grid_ takes ownership, so callers get the derived
        // type back without a cast.
        auto grid = std::make_unique<Grid>(ui_, rows, cols, fixedRows, fixedCols);
        Grid& ref = *grid;
        grid_ = std::move(grid);
        // Font, bar thickness and window size are all set before Create attaches the host and
        // listener.
        grid_->SetFont(GridMetrics{16, 8}, false);
        grid_->SetScrollBarExtents(16, 16);
        grid_->SetWindowSize(w, h);
        grid_->Create(host_, &listener_, kGridId);
        return ref;
    }

    COXCellGrid& G() { return *grid_; }

    // Fills every cell with "r<row>c<col>".
    void Fill() {
        // Covers the fixed row and column as well as the data cells.
        for (int r = 0; r < G().GetRowCount(); ++r)
            for (int c = 0; c < G().GetColumnCount(); ++c)
                G().SetCellText(r, c, "r" + std::to_string(r) + "c" + std::to_string(c), false);
    }

    // The centre of a cell on the screen.
    void CellCentre(int row, int col, int& x, int& y) {
        GridRect r;
        // An ASSERT failure returns only from this helper, leaving x and y as the caller set them,
        // which is why the callers start them at 0.
        ASSERT_TRUE(G().GetCellRect(row, col, r));
        x = (r.left + r.right) / 2;
        y = (r.top + r.bottom) / 2;
    }

    void Click(int row, int col, KeyMods mods = {}) {
        int x = 0;
        int y = 0;
        CellCentre(row, col, x, y);
        G().OnLButtonDown(x, y, mods);
        G().OnLButtonUp(x, y);
    }

    // Opens the editor on the current cell as a typed character does, then types more.
    void StartTyping(const std::string& text) {
        // Only the first character goes through OnChar; the rest is written straight into the fake
        // editor's text, which the grid reads when the edit ends.
        ASSERT_TRUE(G().OnChar(text[0]));
        host_.editorText = text;
    }

    ScriptedUi ui_;
    FakeGridHost host_;
    FakeGridListener listener_;
    std::unique_ptr<COXCellGrid> grid_;
};

}  // namespace vk::test
