/*
 * Computes the new order of the rows for a sort by station or offset without moving any row. It
 * splits the rows into blocks that begin at each station row. It stable-sorts the points inside
 * each block by offset and, for the station column, then stable-sorts the blocks by station and
 * joins them.
 */
#include "xsection/xse_sort.h"

#include <algorithm>
#include <numeric>

#include "core/units.h"
#include "xsection/xse_record.h"
#include "xsection/xse_types.h"

namespace vk {

std::vector<int> XseSortOrder(const std::vector<const XseRecord*>& rows, int column) {
    std::vector<int> order(rows.size());
    std::iota(order.begin(), order.end(), 0);
    // Any other column gives the order unchanged, which the view treats as nothing to do.
    if (column != kXseStation && column != kXseOffset) return order;

    // Blocks: [start, end) of each station with its points; the first may be stationless.
    std::vector<std::pair<int, int>> blocks;
    const int n = static_cast<int>(rows.size());
    for (int i = 0; i < n; ++i)
        if (i == 0 || rows[static_cast<size_t>(i)]->IsStation()) blocks.emplace_back(i, n);
    // Each block ends where the next begins; the last keeps n as its end.
    for (size_t b = 0; b + 1 < blocks.size(); ++b) blocks[b].second = blocks[b + 1].first;

    const auto offset = [&](int i) { return DecimalNumber(rows[static_cast<size_t>(i)]->offset); };
    for (const auto& [start, end] : blocks) {
        // A station row stays at the head of its block and only the rows after it are sorted; a
        // leading block without a station is sorted whole.
        const int first = start < n && rows[static_cast<size_t>(start)]->IsStation() ? start + 1 : start;
        std::stable_sort(order.begin() + first, order.begin() + end,
                         [&](int a, int b) { return offset(a) < offset(b); });
    }
    if (column == kXseOffset || blocks.empty()) return order;

    const bool leading = !rows.empty() && !rows.front()->IsStation();
    const auto station = [&](const std::pair<int, int>& block) {
        return DecimalNumber(rows[static_cast<size_t>(block.first)]->station);
    };
    // A leading block without a station has no station number to compare, so it is held in front.
    std::stable_sort(blocks.begin() + (leading ? 1 : 0), blocks.end(),
                     [&](const auto& a, const auto& b) { return station(a) < station(b); });
    std::vector<int> sorted;
    sorted.reserve(order.size());
    // Each block's slice of order is already sorted, so blocks move whole. Example: S20, P, S10, P
    // gives blocks 0 to 2 and 2 to 4, and the order 2, 3, 0, 1.
    for (const auto& [start, end] : blocks) sorted.insert(sorted.end(), order.begin() + start, order.begin() + end);
    return sorted;
}

}  // namespace vk
