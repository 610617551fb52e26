#pragma once
// The orders of the Select Points dialog's list: by ID, code or description as text without
// regard to case, by north, east or elevation as numbers. A sort first makes one short key per
// row (a number, or the first 16 characters of the text in upper case), so that sorting a
// million rows compares keys in one array and reads a point only where two texts begin alike.

#include <cstdint>
#include <vector>

#include "coords/point.h"

namespace vk {

enum class PointField { Id, North, East, Elevation, Code, Description };

// Whether a comes before b in the order of field. A number that is not one (a damaged file may
// hold such) comes after every other, so that the order stays an order.
[[nodiscard]] bool PointBefore(const Point& a, const Point& b, PointField field);

// Sorts rows (indices into points) by field, keeping the order of rows that compare equal.
void SortPointRows(const std::vector<Point>& points, std::vector<uint32_t>& rows, PointField field);

}  // namespace vk
