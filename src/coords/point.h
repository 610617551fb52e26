#pragma once
// A surveyed point as the coordinate files and the text point files deliver it, and as the
// Select Points dialog hands it to the raw data view.

#include <string>

namespace vk {

// The elevation a point without one carries.
inline constexpr double kNoElevation = -99999999.0;

// Widths of the point fields in memory (the longest any file layout holds).
inline constexpr size_t kPointIdWidth = 10;
inline constexpr size_t kPointCodeWidth = 4;
inline constexpr size_t kPointDescMax = 100;

struct Point {
    std::string id;    // right-justified in the source's ID width
    std::string code;  // blank-padded to the source's code width
    double north = 0.0;
    double east = 0.0;
    double elevation = kNoElevation;
    std::string description;  // blank-padded to the source's description length

    [[nodiscard]] bool HasElevation() const { return elevation != kNoElevation; }
};

// A point with blanks for its texts, north and east 0 and no elevation, in the given widths.
[[nodiscard]] inline Point BlankPoint(size_t idWidth, size_t codeWidth, size_t descLength) {
    Point p;
    p.id.assign(idWidth, ' ');
    p.code.assign(codeWidth, ' ');
    p.description.assign(descLength, ' ');
    return p;
}

}  // namespace vk
