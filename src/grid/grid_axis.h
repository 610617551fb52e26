#pragma once
// The sizes of the rows (or the columns) of a grid, with the offsets and hit-tests built on
// them. While every entry has the default size the offsets are plain arithmetic; once one
// differs, a table of running sums is rebuilt on the first query after a change, so a grid of
// 100,000 rows answers every offset and hit-test in constant or logarithmic time.

#include <cstdint>
#include <vector>

namespace vk {

class GridAxis {
public:
    GridAxis(int count, int defaultSize);

    [[nodiscard]] int Count() const { return static_cast<int>(sizes_.size()); }
    [[nodiscard]] int DefaultSize() const { return defaultSize_; }
    // The size of entry i; 0 when out of range.
    [[nodiscard]] int Size(int i) const;
    // Sets entry i; out-of-range indexes are ignored. Sizes are clamped to 0..kMaxCellSize.
    void SetSize(int i, int size);
    // Changes the default; entries that had the old default take the new one.
    void SetDefaultSize(int size);

    // Grows (new entries get the default size) or shrinks from the end.
    void Resize(int count);
    // Inserts n default-sized entries before at (0 <= at <= Count()).
    void Insert(int at, int n);
    // Removes n entries from at on (the run must lie inside).
    void Remove(int at, int n);
    void Swap(int a, int b);

    // The sum of the sizes of entries 0..i-1; i is clamped to 0..Count().
    [[nodiscard]] std::int64_t Offset(int i) const;
    [[nodiscard]] std::int64_t Total() const { return Offset(Count()); }
    // The entry that covers offset (zero-sized entries cover nothing); -1 below 0, Count()
    // at or beyond the total.
    [[nodiscard]] int IndexAt(std::int64_t offset) const;

private:
    void CountChange(int oldSize, int newSize);
    void BuildPrefix() const;

    std::vector<int> sizes_;
    int defaultSize_;
    // How many entries differ from the default; 0 means offsets are i * defaultSize_.
    int nonDefault_ = 0;
    mutable std::vector<std::int64_t> prefix_;
    mutable bool prefixValid_ = false;
};

}  // namespace vk
