#pragma once
// One stored point of a cross-section or template file: a fixed 48-byte record of the data
// file, little-endian, with IEEE 754 doubles. Every point carries its station's slopes and
// slope flags, so a station row can be rebuilt from any of its points.
//
//   0  8 station (template number), rounded to 5 decimals
//   8  2 left-slope flag: 3 when the station row's left slope was filled, 2 when empty
//  10  2 right-slope flag, likewise
//  12  8 left slope (0 when empty)      20  8 right slope (0 when empty)
//  28  8 offset, rounded to 5 decimals  36  8 elevation
//  44  4 not used (zeros)

#include <cstdint>

#include "xsection/xse_types.h"

namespace vk {

inline constexpr int kXseRecordLength = 48;

namespace xse_at {
inline constexpr int kStation = 0, kLeftFlag = 8, kRightFlag = 10, kLeftSlope = 12, kRightSlope = 20,
                     kOffset = 28, kElevation = 36, kUnused = 44;
}  // namespace xse_at

struct XseFileRecord {
    double station = 0;
    uint16_t leftFlag = kXseSlopeEmpty;
    uint16_t rightFlag = kXseSlopeEmpty;
    double leftSlope = 0;
    double rightSlope = 0;
    double offset = 0;
    double elevation = 0;

    // Writes the 48 bytes of the record.
    void EncodeTo(uint8_t* bytes) const;
    // Reads a record from its 48 bytes.
    [[nodiscard]] static XseFileRecord DecodeFrom(const uint8_t* bytes);
};

// A value rounded to 5 decimals the way its text is printed ("%.5f"), so that a rounded value
// and its key always agree.
[[nodiscard]] double RoundTo5(double value);

}  // namespace vk
