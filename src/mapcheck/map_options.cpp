/*
 * Builds and edits the six-switch mask. The constructor starts from no bits and sets each switch
 * in turn, so unset switches are 0, not the default 63.
 */
#include "mapcheck/map_options.h"

namespace vk {

MapFileOptions::MapFileOptions(bool degrees, bool bearings, bool azimuthNorth, bool feet, bool usFoot, bool chord)
    : bits_(0) {
    SetBit(kDegrees, degrees);
    SetBit(kBearings, bearings);
    SetBit(kAzimuthNorth, azimuthNorth);
    SetBit(kFeet, feet);
    SetBit(kUsFoot, usFoot);
    SetBit(kChord, chord);
}

void MapFileOptions::SetBit(int bit, bool on) {
    const auto mask = static_cast<uint8_t>(1u << bit);
    bits_ = static_cast<uint8_t>(on ? (bits_ | mask) : (bits_ & ~mask));
}

}  // namespace vk
