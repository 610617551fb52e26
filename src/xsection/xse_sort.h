#pragma once
// Sorting a cross-section document by a column header. Column 4 (offsets): every run of point
// rows is ordered by offset. Column 1 (stations): the points are ordered as for column 4, then
// the station blocks (a station row and the point rows under it) by station, each keeping its
// points. Values compare as numbers, ascending; rows of equal value keep their order. Point rows
// before the first station row stay first.

#include <vector>

namespace vk {

class XseRecord;

// The order of the rows after sorting by column: new position i holds old row order[i] (both
// counted from 0 in rows). Other columns leave the order as it is.
[[nodiscard]] std::vector<int> XseSortOrder(const std::vector<const XseRecord*>& rows, int column);

}  // namespace vk
