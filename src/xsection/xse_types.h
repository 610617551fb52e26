#pragma once
// Row types and grid columns of cross-section and template documents. The type codes follow
// the raw data (1 to 18) and map check (21 to 26) codes, so colours and views can tell every
// kind apart.

namespace vk {

struct XseType {
    static constexpr int kStation = 31;  // a station row (a template row in a template document)
    static constexpr int kPoint = 32;    // an offset/elevation point of the station above it
};

// The grid columns: a station row uses 1 to 3, a point row 4 and 5.
enum XseColumn : int {
    kXseStation = 1,
    kXseLeftSlope = 2,
    kXseRightSlope = 3,
    kXseOffset = 4,
    kXseElevation = 5,
};
inline constexpr int kXseColumnCount = 5;

// Slope flags of the stored record: whether the station row's slope was filled.
inline constexpr unsigned short kXseSlopeFilled = 3;
inline constexpr unsigned short kXseSlopeEmpty = 2;

}  // namespace vk
