/*
 * Holds a grid's cell objects. COXTextCell keeps its text in its inline bytes when it fits
 * kInlineText and in a heap buffer otherwise; an inlineSize_ of kOnHeap marks the heap case, and
 * Release frees that buffer. COXCellStore keeps one row of owning pointers per grid row, leaving a
 * row empty until a non-null cell is put into it. It also keeps a 32-bit value per column, and its
 * column operations move cells and column values together.
 */
#include "grid/grid_cells.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <utility>

namespace vk {

COXTextCell::COXTextCell(std::string_view text, DisplayStyle style)
    : COXCell(kCellKindText), style_(style) {
    SetText(text);
}

COXTextCell::~COXTextCell() {
    Release();
}

void COXTextCell::Release() {
    if (inlineSize_ == kOnHeap) delete[] storage_.heap.data;
    inlineSize_ = 0;
}

std::string_view COXTextCell::Text() const {
    // The kOnHeap marker in inlineSize_ decides which storage member is read, so reads always
    // match the member that was last written.
    if (inlineSize_ == kOnHeap) return {storage_.heap.data, storage_.heap.size};
    return {storage_.inlineText, inlineSize_};
}

void COXTextCell::SetText(std::string_view text) {
    // Cell texts are short lines; anything beyond 4 GB would be cut.
    const std::size_t size = std::min<std::size_t>(text.size(), UINT32_MAX);
    char* data = nullptr;
    if (size > kInlineText) {
        // Copy first: text may point into this cell's own storage.
        data = new char[size];
        std::memcpy(data, text.data(), size);
    }
    if (data) {
        Release();
        storage_.heap = {data, static_cast<std::uint32_t>(size)};
        inlineSize_ = kOnHeap;
        return;
    }
    // The inline path also goes through a stack copy before Release and the inline write, since
    // text may view this cell's own inline or heap bytes.
    char copy[kInlineText];
    if (size > 0) std::memcpy(copy, text.data(), size);
    Release();
    if (size > 0) std::memcpy(storage_.inlineText, copy, size);
    inlineSize_ = static_cast<std::uint8_t>(size);
}

std::int32_t COXTextCell::ExtraValue(int which) const {
    // Only indexes 0 and 1 exist; any other index reads as -1, and writes to it are ignored.
    return which == 0 || which == 1 ? extra_[which] : -1;
}

void COXTextCell::SetExtraValue(int which, std::int32_t value) {
    if (which == 0 || which == 1) extra_[which] = value;
}

COXCellStore::COXCellStore(int rows, int cols)
    : rows_(static_cast<std::size_t>(std::max(rows, 0))),
      cols_(std::max(cols, 0)),
      columnValues_(static_cast<std::size_t>(cols_), 0) {}

COXCell* COXCellStore::Get(int row, int col) const {
    if (!Contains(row, col)) return nullptr;
    const Row& r = rows_[static_cast<std::size_t>(row)];
    // An empty row has no cells yet, so every column of it reads as null.
    return r.empty() ? nullptr : r[static_cast<std::size_t>(col)].get();
}

bool COXCellStore::Set(int row, int col, std::unique_ptr<COXCell> cell) {
    if (!Contains(row, col)) return false;  // cell is deleted on return
    Row& r = rows_[static_cast<std::size_t>(row)];
    if (r.empty()) {
        // Putting null into an empty row changes nothing, so the row stays unallocated; the first
        // real cell sizes it to cols_.
        if (!cell) return true;
        r.resize(static_cast<std::size_t>(cols_));
    }
    r[static_cast<std::size_t>(col)] = std::move(cell);
    return true;
}

void COXCellStore::Resize(int rows, int cols) {
    rows = std::max(rows, 0);
    cols = std::max(cols, 0);
    rows_.resize(static_cast<std::size_t>(rows));
    if (cols != cols_) {
        for (Row& r : rows_) {
            // Unallocated rows stay empty; allocated ones are cut to the new width or padded with
            // null cells.
            if (!r.empty()) r.resize(static_cast<std::size_t>(cols));
        }
        cols_ = cols;
        columnValues_.resize(static_cast<std::size_t>(cols), 0);
    }
}

bool COXCellStore::InsertRows(int at, int count) {
    if (at < 0 || at > Rows() || count < 0) return false;
    // Inserted rows are empty, so they hold no cells until one is set.
    std::vector<Row> added(static_cast<std::size_t>(count));
    rows_.insert(rows_.begin() + at, std::make_move_iterator(added.begin()),
                 std::make_move_iterator(added.end()));
    return true;
}

bool COXCellStore::RemoveRows(int at, int count) {
    if (at < 0 || count < 0 || at + count > Rows()) return false;
    rows_.erase(rows_.begin() + at, rows_.begin() + at + count);
    return true;
}

bool COXCellStore::SwapRows(int a, int b) {
    if (a < 0 || b < 0 || a >= Rows() || b >= Rows()) return false;
    std::swap(rows_[static_cast<std::size_t>(a)], rows_[static_cast<std::size_t>(b)]);
    return true;
}

bool COXCellStore::InsertColumns(int at, int count) {
    if (at < 0 || at > cols_ || count < 0) return false;
    for (Row& r : rows_) {
        // Empty rows have no slots to shift; only allocated rows get count null slots at at.
        if (r.empty()) continue;
        for (int i = 0; i < count; ++i) r.insert(r.begin() + at, nullptr);
    }
    columnValues_.insert(columnValues_.begin() + at, static_cast<std::size_t>(count), 0);
    cols_ += count;
    return true;
}

bool COXCellStore::RemoveColumns(int at, int count) {
    if (at < 0 || count < 0 || at + count > cols_) return false;
    for (Row& r : rows_) {
        if (!r.empty()) r.erase(r.begin() + at, r.begin() + at + count);
    }
    columnValues_.erase(columnValues_.begin() + at, columnValues_.begin() + at + count);
    cols_ -= count;
    return true;
}

bool COXCellStore::SwapColumns(int a, int b) {
    if (a < 0 || b < 0 || a >= cols_ || b >= cols_) return false;
    for (Row& r : rows_) {
        if (!r.empty()) std::swap(r[static_cast<std::size_t>(a)], r[static_cast<std::size_t>(b)]);
    }
    std::swap(columnValues_[static_cast<std::size_t>(a)],
              columnValues_[static_cast<std::size_t>(b)]);
    return true;
}

void COXCellStore::ClearFrom(int firstRow, int firstCol) {
    firstRow = std::max(firstRow, 0);
    firstCol = std::max(firstCol, 0);
    for (int r = firstRow; r < Rows(); ++r) {
        Row& row = rows_[static_cast<std::size_t>(r)];
        if (row.empty()) continue;
        if (firstCol == 0) {
            // Swapping with a fresh empty row deletes all its cells and returns the row to the
            // unallocated state, so later reads give null.
            Row().swap(row);
            continue;
        }
        // When firstCol is above 0, only the cells from firstCol on are deleted, and the row keeps
        // its width.
        for (int c = firstCol; c < cols_; ++c) row[static_cast<std::size_t>(c)].reset();
    }
}

std::int32_t COXCellStore::ColumnValue(int col) const {
    // Out-of-range columns read as 0, the same as a value never set.
    if (col < 0 || col >= cols_) return 0;
    return columnValues_[static_cast<std::size_t>(col)];
}

bool COXCellStore::SetColumnValue(int col, std::int32_t value) {
    if (col < 0 || col >= cols_) return false;
    columnValues_[static_cast<std::size_t>(col)] = value;
    return true;
}

}  // namespace vk
