#pragma once
// The six switches a map check file carries in its header: angle unit, direction form, azimuth
// origin, distance unit, foot definition and how curves are defined. They are kept as a mask,
// bit 0 first, which is also how the user defaults store them ("Settings", default 63).

#include <cstdint>

namespace vk {

class MapFileOptions {
public:
    // Bit numbers of the switches; each reads as the first meaning when set.
    static constexpr int kDegrees = 0;       // degrees, else grads
    static constexpr int kBearings = 1;      // bearings, else azimuths
    static constexpr int kAzimuthNorth = 2;  // azimuths from north, else from south
    static constexpr int kFeet = 3;          // feet, else metres
    static constexpr int kUsFoot = 4;        // US survey foot, else international foot
    static constexpr int kChord = 5;         // curves defined by chord, else by arc
    static constexpr int kAllBits = 63;

    MapFileOptions() = default;
    // The six switches in bit order.
    MapFileOptions(bool degrees, bool bearings, bool azimuthNorth, bool feet, bool usFoot, bool chord);
    // From a mask; bits above bit 5 are ignored.
    explicit MapFileOptions(int mask) : bits_(static_cast<uint8_t>(mask & kAllBits)) {}
    MapFileOptions(const MapFileOptions&) = default;
    MapFileOptions& operator=(const MapFileOptions&) = default;
    virtual ~MapFileOptions() = default;

    [[nodiscard]] int Mask() const { return bits_; }
    explicit operator int() const { return Mask(); }
    [[nodiscard]] bool Bit(int bit) const { return ((bits_ >> bit) & 1) != 0; }
    void SetBit(int bit, bool on);

    [[nodiscard]] bool Degrees() const { return Bit(kDegrees); }
    [[nodiscard]] bool Bearings() const { return Bit(kBearings); }
    [[nodiscard]] bool AzimuthNorth() const { return Bit(kAzimuthNorth); }
    [[nodiscard]] bool Feet() const { return Bit(kFeet); }
    [[nodiscard]] bool UsFoot() const { return Bit(kUsFoot); }
    [[nodiscard]] bool Chord() const { return Bit(kChord); }

    bool operator==(const MapFileOptions& other) const { return bits_ == other.bits_; }

private:
    uint8_t bits_ = kAllBits;
};

}  // namespace vk
