#pragma once
// Small value types and constants shared by the grid model, its in-cell editor and the widget
// that paints it. All pixel positions are client coordinates: (0, 0) is the top-left corner of
// the cell area inside the grid's frame; right and bottom edges are exclusive.

#include <cstdint>
#include <string>

namespace vk {

// The window class name under which the grid is registered.
inline constexpr const char* kGridClassName = "OCTOGRID";

// Message from the in-cell editor to its grid: editing was ended by a key.
inline constexpr int kMsgEditEndKey = 33003;
// Message from the grid to its parent: editing has ended (text stored or dropped).
inline constexpr int kMsgEditEnded = 33004;
// Command notification codes the grid sends to its parent with its control id.
inline constexpr int kNotifyClick = 0;
inline constexpr int kNotifyDoubleClick = 5;

// Colour references are 0x00BBGGRR.
using GridColour = std::uint32_t;
inline constexpr GridColour kGridColour1 = 0xFFFFFF;  // cell background
inline constexpr GridColour kGridColour2 = 0xC0C0C0;  // fixed cell background
inline constexpr GridColour kGridColour3 = 0xFFFF00;  // selected cell background
inline constexpr GridColour kGridColour4 = 0xC0C0C0;  // kept for callers, not used here

// Pixels inside each cell around its text.
inline constexpr int kDefaultCellMargin = 2;
// A pointer this close to a header border (less than 4 pixels right of a left border, at most
// 3 pixels left of a right border) grabs the border for sizing.
inline constexpr int kSizingZoneRight = 4;
inline constexpr int kSizingZoneLeft = 3;
// The smallest width or height a column or row can be dragged to. A column can be made
// narrower only by code (hidden columns have width 0); a drag keeps it wide enough to grab.
inline constexpr int kMinDragSize = 4;
// Width of the inverted line that follows the pointer while a border is dragged.
inline constexpr int kSizingLineWidth = 2;
// The largest row height or column width accepted.
inline constexpr int kMaxCellSize = 32767;

// Font metrics the widget measures from the grid font.
struct GridMetrics {
    int charHeight = 16;
    int avgCharWidth = 7;
};

struct GridRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    [[nodiscard]] int Width() const { return right - left; }
    [[nodiscard]] int Height() const { return bottom - top; }
    [[nodiscard]] bool IsEmpty() const { return right <= left || bottom <= top; }
    [[nodiscard]] bool Contains(int x, int y) const {
        return x >= left && x < right && y >= top && y < bottom;
    }
    bool operator==(const GridRect&) const = default;
};

// A cell position; (-1, -1) is "no cell".
struct CellPos {
    int row = -1;
    int col = -1;

    [[nodiscard]] bool IsValid() const { return row >= 0 && col >= 0; }
    bool operator==(const CellPos&) const = default;
};

// A rectangle of cells, inclusive; all -1 when there is no selection.
struct CellRange {
    int top = -1;
    int left = -1;
    int bottom = -1;
    int right = -1;

    [[nodiscard]] bool IsValid() const { return top >= 0 && left >= 0; }
    [[nodiscard]] bool IsSingleCell() const { return IsValid() && top == bottom && left == right; }
    [[nodiscard]] bool Contains(int row, int col) const {
        return IsValid() && row >= top && row <= bottom && col >= left && col <= right;
    }
    // The normalised rectangle spanned by two cells.
    [[nodiscard]] static CellRange Between(CellPos a, CellPos b);
    bool operator==(const CellRange&) const = default;
};

inline CellRange CellRange::Between(CellPos a, CellPos b) {
    CellRange r;
    r.top = a.row < b.row ? a.row : b.row;
    r.bottom = a.row < b.row ? b.row : a.row;
    r.left = a.col < b.col ? a.col : b.col;
    r.right = a.col < b.col ? b.col : a.col;
    return r;
}

// A first..last run of rows or columns; empty when last < first.
struct GridSpan {
    int first = 0;
    int last = -1;

    [[nodiscard]] bool IsEmpty() const { return last < first; }
    bool operator==(const GridSpan&) const = default;
};

// Keys the grid and its editor react to. Letters and other characters arrive as characters;
// C is here only for Ctrl+C.
enum class GridKey {
    None,
    Left,
    Right,
    Up,
    Down,
    PageUp,
    PageDown,
    Home,
    End,
    Tab,
    Enter,
    Escape,
    Backspace,
    Delete,
    Insert,
    C,
};

struct KeyMods {
    bool shift = false;
    bool ctrl = false;
};

// Characters with a meaning of their own in the grid and its editor (single bytes).
inline constexpr char kCharBackspace = '\b';
inline constexpr char kCharTab = '\t';
inline constexpr char kCharEnter = '\r';
inline constexpr char kCharLineFeed = '\n';
inline constexpr char kCharEscape = '\x1b';

enum class GridCursor { Arrow, SizeHorizontal, SizeVertical };

enum class ScrollBarKind { Vertical, Horizontal };

// Scroll commands of either bar; for the horizontal bar Top means leftmost and Bottom is
// not offered (it does nothing).
enum class ScrollCommand {
    LineUp,
    LineDown,
    PageUp,
    PageDown,
    ThumbTrack,
    ThumbPosition,
    Top,
    Bottom
};

// What the left mouse button is doing.
enum class MouseMode {
    Idle = 1,
    SelectCells = 2,
    SelectRows = 3,
    SelectColumns = 4,
    SelectAll = 5,
    SizeColumn = 6,
    SizeRow = 7,
};

// Display style of a text cell, chosen by the operation that made it.
enum class DisplayStyle : std::uint8_t { Left = 1, Centre = 2, Right = 3 };

// What the widget should paint for one cell.
struct CellDrawInfo {
    std::string text;
    GridColour textColour = 0x000000;
    GridColour background = kGridColour1;
    DisplayStyle align = DisplayStyle::Left;
    bool fixed = false;     // a header cell
    bool selected = false;  // inside the selection
    bool current = false;   // the current cell (draw a focus frame)
    bool greyed = false;    // shown dimmed: the cell does not apply to its row
};

// The inverted line shown while a column or row border is dragged. For a column the line is
// vertical at x = pos; for a row it is horizontal at y = pos; it is kSizingLineWidth thick.
struct SizingLine {
    bool active = false;
    bool vertical = true;
    int pos = 0;
};

}  // namespace vk
