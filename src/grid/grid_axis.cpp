/*
 * Stores one size per row or column and answers offsets and hit-tests from them. Each change keeps
 * nonDefault_ equal to the number of entries that differ from the default and marks the
 * running-sum table stale. Offset and IndexAt multiply while nonDefault_ is 0 and otherwise
 * rebuild the table on first use.
 */
#include "grid/grid_axis.h"

#include <algorithm>
#include <utility>

#include "grid/grid_types.h"

namespace vk {

namespace {
int ClampSize(int size) {
    return std::clamp(size, 0, kMaxCellSize);
}
}  // namespace

GridAxis::GridAxis(int count, int defaultSize)
    : sizes_(static_cast<std::size_t>(std::max(count, 0)), ClampSize(defaultSize)),
      defaultSize_(ClampSize(defaultSize)) {}

int GridAxis::Size(int i) const {
    if (i < 0 || i >= Count()) return 0;
    return sizes_[static_cast<std::size_t>(i)];
}

// Called before the slot is overwritten. With a default of 20, a change from 30 to 20 lowers the
// count, a change from 20 to 25 raises it, and a change from 25 to 30 leaves it alone.
void GridAxis::CountChange(int oldSize, int newSize) {
    if (oldSize != defaultSize_) --nonDefault_;
    if (newSize != defaultSize_) ++nonDefault_;
    prefixValid_ = false;
}

void GridAxis::SetSize(int i, int size) {
    if (i < 0 || i >= Count()) return;
    int& slot = sizes_[static_cast<std::size_t>(i)];
    size = ClampSize(size);
    CountChange(slot, size);
    slot = size;
}

void GridAxis::SetDefaultSize(int size) {
    size = ClampSize(size);
    const int old = defaultSize_;
    defaultSize_ = size;
    nonDefault_ = 0;
    for (int& s : sizes_) {
        // The count is rebuilt from scratch, because entries that already equalled the new default
        // no longer count as different.
        if (s == old) s = size;
        if (s != size) ++nonDefault_;
    }
    prefixValid_ = false;
}

void GridAxis::Resize(int count) {
    count = std::max(count, 0);
    if (count < Count())
        Remove(count, Count() - count);
    else
        Insert(Count(), count - Count());
}

void GridAxis::Insert(int at, int n) {
    if (n <= 0 || at < 0 || at > Count()) return;
    sizes_.insert(sizes_.begin() + at, static_cast<std::size_t>(n), defaultSize_);
    prefixValid_ = false;
}

void GridAxis::Remove(int at, int n) {
    if (n <= 0 || at < 0 || at + n > Count()) return;
    const auto first = sizes_.begin() + at;
    const auto last = first + n;
    nonDefault_ -=
        static_cast<int>(std::count_if(first, last, [this](int s) { return s != defaultSize_; }));
    sizes_.erase(first, last);
    prefixValid_ = false;
}

void GridAxis::Swap(int a, int b) {
    if (a < 0 || b < 0 || a >= Count() || b >= Count() || a == b) return;
    std::swap(sizes_[static_cast<std::size_t>(a)], sizes_[static_cast<std::size_t>(b)]);
    prefixValid_ = false;
}

void GridAxis::BuildPrefix() const {
    prefix_.resize(sizes_.size() + 1);
    std::int64_t sum = 0;
    prefix_[0] = 0;
    for (std::size_t i = 0; i < sizes_.size(); ++i) {
        sum += sizes_[i];
        prefix_[i + 1] = sum;
    }
    prefixValid_ = true;
}

std::int64_t GridAxis::Offset(int i) const {
    i = std::clamp(i, 0, Count());
    // With a default of 20 and no differing entries, Offset(3) is 3 * 20 = 60 and needs no table.
    if (nonDefault_ == 0) return static_cast<std::int64_t>(i) * defaultSize_;
    if (!prefixValid_) BuildPrefix();
    return prefix_[static_cast<std::size_t>(i)];
}

int GridAxis::IndexAt(std::int64_t offset) const {
    if (offset < 0) return -1;
    // Checked before dividing, which also covers a default size of 0: the total is then 0, so
    // every offset returns Count().
    if (offset >= Total()) return Count();
    if (nonDefault_ == 0) return static_cast<int>(offset / defaultSize_);
    if (!prefixValid_) BuildPrefix();
    // The last running sum not above offset starts the covering entry.
    const auto it = std::upper_bound(prefix_.begin(), prefix_.end(), offset);
    return static_cast<int>(it - prefix_.begin()) - 1;
}

}  // namespace vk
