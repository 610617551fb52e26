/*
 * Builds index keys as fixed-width text and compares their station parts.
 */
#include "xsection/xse_key.h"

#include "core/units.h"

namespace vk {

std::string XseKeyPart(double value) {
    const bool nonNegative = value >= 0;
    std::string part(1, nonNegative ? '+' : ' ');
    // For example, -1.5 becomes a blank followed by 99999998.49999, and 12.5 becomes '+' followed
    // by 12.50000 padded to 14 characters.
    part += PrintFixed(nonNegative ? value : value + kXseKeyShift, 5, 14);
    if (part.size() > kXseKeyPartLength) part.resize(kXseKeyPartLength);
    return part;
}

std::string XseKey(double station, double offset) { return XseKeyPart(station) + XseKeyPart(offset); }

std::string XseStationFirstKey(double station) { return XseKey(station, -kXseKeyShift); }

std::string XseStationLastKey(double station) { return XseKey(station, kXseKeyShift); }

bool SameKeyStation(std::string_view a, std::string_view b) {
    // A key shorter than one part never matches.
    return a.size() >= kXseKeyPartLength && b.size() >= kXseKeyPartLength &&
           a.substr(0, kXseKeyPartLength) == b.substr(0, kXseKeyPartLength);
}

}  // namespace vk
