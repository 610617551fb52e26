// The list orders: the keyed sort must put rows exactly where a sort comparing whole points
// would, across texts that begin alike beyond the key, case, shorter texts, equal rows (kept in
// their order) and numbers that are not numbers.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "coords/point_order.h"

namespace vk {
namespace {

std::vector<Point> Points() {
    const std::string same(30, 'A');  // longer than the key
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const std::vector<std::pair<std::string, double>> cases = {
        {same + "b", 5.0}, {same + "A", nan}, {same, 1.0},        {"ab", -3.0},
        {"AB", nan},       {"a", 2.0},        {"", 7.0},          {std::string("a\0b", 3), 2.0},
        {"Z", -1e300},     {same + "B", 1.0}, {"ab ", 0.0},       {"AB", 2.0},
        {same + "b", nan}, {"a", -3.0},       {"\xe9t\xe9", 4.0},
    };
    std::vector<Point> points;
    for (const auto& [text, number] : cases) {
        Point p;
        p.id = p.code = p.description = text;
        p.north = p.east = p.elevation = number;
        points.push_back(p);
    }
    return points;
}

TEST(PointOrder, KeyedSortsMatchWholeComparisonsAndKeepEqualRowsInOrder) {
    const std::vector<Point> points = Points();
    std::mt19937 rng(3);
    for (PointField field : {PointField::Id, PointField::North, PointField::East,
                             PointField::Elevation, PointField::Code, PointField::Description}) {
        for (int round = 0; round < 20; ++round) {
            std::vector<uint32_t> rows(points.size());
            std::iota(rows.begin(), rows.end(), 0u);
            std::shuffle(rows.begin(), rows.end(), rng);
            std::vector<uint32_t> expected = rows;
            std::stable_sort(expected.begin(), expected.end(), [&](uint32_t a, uint32_t b) {
                return PointBefore(points[a], points[b], field);
            });
            SortPointRows(points, rows, field);
            ASSERT_EQ(rows, expected) << static_cast<int>(field);
        }
    }
}

TEST(PointOrder, NumbersThatAreNotNumbersGoLast) {
    const std::vector<Point> points = Points();
    std::vector<uint32_t> rows(points.size());
    std::iota(rows.begin(), rows.end(), 0u);
    SortPointRows(points, rows, PointField::North);
    EXPECT_EQ(points[rows.front()].north, -1e300);
    for (size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(std::isnan(points[rows[i]].north), i + 3 >= rows.size()) << i;
}

}  // namespace
}  // namespace vk
