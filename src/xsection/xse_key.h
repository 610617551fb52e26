#pragma once
// The index key of a stored point: 30 bytes without a terminator, the station part and then
// the offset part, each 15 characters. A part is a sign character and the value printed
// "%14.5f": a value v >= 0 as "+" and v, a value v < 0 as a blank and v + 99999999.99999, so
// that comparing keys as unsigned bytes puts every negative value before every other one and
// keeps numeric order within each sign. A part longer than 15 characters (values of 100000000
// and more) is cut to 15.

#include <string>
#include <string_view>

namespace vk {

inline constexpr int kXseKeyLength = 30;
inline constexpr size_t kXseKeyPartLength = 15;
// What a negative value is shifted by, and the offset of the first and last possible key of a
// station.
inline constexpr double kXseKeyShift = 99999999.99999;

// One 15-character part of a key.
[[nodiscard]] std::string XseKeyPart(double value);
// The key of a point: the station part, then the offset part.
[[nodiscard]] std::string XseKey(double station, double offset);
// The key before every point of a station, and the key after every one.
[[nodiscard]] std::string XseStationFirstKey(double station);
[[nodiscard]] std::string XseStationLastKey(double station);
// Whether two keys belong to the same station: their station parts are equal.
[[nodiscard]] bool SameKeyStation(std::string_view a, std::string_view b);

}  // namespace vk
