#pragma once
// The eight settings every raw data file carries in its header, in header order. Each holds
// 0, 1 or 2.

#include <array>
#include <cstdint>

namespace vk {

enum FileSetting : int {
    kAngleUnit = 0,      // 0 grads, 1 degrees
    kDirection = 1,      // 0 azimuth, 1 bearing
    kTravAngles = 2,     // 0 horizontal angles, 1 azimuths, 2 deflection angles
    kAzimDirection = 3,  // 0 south, 1 north
    kDistUnit = 4,       // 0 metres, 1 feet
    kFootDef = 5,        // 0 international foot, 1 US survey foot
    kCoordOrder = 6,     // 0 North-East, 1 East-North
    kVertRef = 7,        // 0 zenith, 1 nadir, 2 horizontal
};

inline constexpr int kFileSettingCount = 8;

using FileSettings = std::array<int32_t, kFileSettingCount>;

// Degrees, bearings, horizontal angles, north azimuths, feet, international foot,
// North-East, zenith.
inline constexpr FileSettings kDefaultFileSettings = {1, 1, 0, 1, 1, 0, 0, 0};

}  // namespace vk
