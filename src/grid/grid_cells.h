#pragma once
// Cell objects of the cell grid and the two-dimensional store that owns them.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "grid/grid_types.h"

namespace vk {

// Cell kinds. Tab in an open edit passes over cells of kind kCellKindBlank.
inline constexpr int kCellKindBlank = 1;
inline constexpr int kCellKindText = 2;

class COXCell {
public:
    explicit COXCell(int kind = kCellKindBlank) : kind_(kind) {}
    virtual ~COXCell() = default;
    COXCell(const COXCell&) = delete;
    COXCell& operator=(const COXCell&) = delete;

    [[nodiscard]] int Kind() const { return kind_; }

private:
    int kind_;
};

// A cell holding its own copy of a text, shown in one of three display styles. It also keeps
// two values for its users (both -1 until set); the grid never reads them. A grid may hold a
// million of these, so texts up to kInlineText bytes live inside the cell itself and the
// whole cell takes 40 bytes; longer texts get one allocation of their exact size.
class COXTextCell : public COXCell {
public:
    static constexpr std::size_t kInlineText = 16;

    explicit COXTextCell(std::string_view text, DisplayStyle style = DisplayStyle::Left);
    ~COXTextCell() override;

    [[nodiscard]] std::string_view Text() const;
    void SetText(std::string_view text);
    [[nodiscard]] DisplayStyle Style() const { return style_; }
    void SetStyle(DisplayStyle style) { style_ = style; }
    // which is 0 or 1; other indexes read -1 and are not stored.
    [[nodiscard]] std::int32_t ExtraValue(int which) const;
    void SetExtraValue(int which, std::int32_t value);

private:
    static constexpr std::uint8_t kOnHeap = 0xFF;
    struct HeapText {
        char* data;
        std::uint32_t size;
    };
    union Storage {
        char inlineText[kInlineText];
        HeapText heap;
    };
    void Release();

    DisplayStyle style_;
    std::uint8_t inlineSize_ = 0;  // kOnHeap when the text lives in storage_.heap
    std::int32_t extra_[2] = {-1, -1};
    Storage storage_{};
};

// Rows of cell pointers, one per column, plus one 32-bit value per column. A row whose cells
// are all missing holds no array at all, so a large grid of empty rows costs little.
class COXCellStore {
public:
    COXCellStore(int rows, int cols);

    [[nodiscard]] int Rows() const { return static_cast<int>(rows_.size()); }
    [[nodiscard]] int Cols() const { return cols_; }
    [[nodiscard]] bool Contains(int row, int col) const {
        return row >= 0 && col >= 0 && row < Rows() && col < cols_;
    }

    // The cell or null (missing or out of range).
    [[nodiscard]] COXCell* Get(int row, int col) const;
    // Stores cell, deleting the one it replaces; out of range deletes cell and fails.
    bool Set(int row, int col, std::unique_ptr<COXCell> cell);

    // New rows and columns hold no cells; removed ones delete theirs.
    void Resize(int rows, int cols);
    bool InsertRows(int at, int count);
    bool RemoveRows(int at, int count);
    bool SwapRows(int a, int b);
    bool InsertColumns(int at, int count);
    bool RemoveColumns(int at, int count);
    bool SwapColumns(int a, int b);
    // Deletes every cell at or below firstRow and at or right of firstCol.
    void ClearFrom(int firstRow, int firstCol);

    // The value kept for a column; 0 until set, 0 when out of range.
    [[nodiscard]] std::int32_t ColumnValue(int col) const;
    bool SetColumnValue(int col, std::int32_t value);

private:
    using Row = std::vector<std::unique_ptr<COXCell>>;

    std::vector<Row> rows_;
    int cols_;
    std::vector<std::int32_t> columnValues_;
};

}  // namespace vk
