#pragma once
// The text fields of a raw data record. Each type uses some of them (the header its job
// information, observations their columns, a Reference Bearing its points and bearing, a
// Standard Error its ten values); the rest stay empty.

#include <cstdint>

namespace vk {

enum class RawField : uint8_t {
    // Header only.
    Job, OperatorName, Date, Temperature, Pressure, Client, Book, Page, Note, Version,
    // Observations.
    InstrumentPoint, InstrumentHeight, Backsight, RodHeight, Angle, Distance, Vertical, Foresight,
    // Foresight, Elevation, Coordinate Value.
    Code,
    // Description, comment or marker text; an Instrument Point's combined text; what is left of a
    // Standard Error's comment after its values.
    Text,
    // Instrument Point: its line's foresight, code and description columns, carried unchanged.
    LineForesight, LineCode, LineDescription,
    Bearing,    // Reference Bearing
    Point,      // Elevation, Coordinate Value; a Reference Bearing's From Point
    Scale,      // Scale
    Elevation,  // Elevation, Coordinate Value (may be empty)
    North, East,
    ToPoint,  // Reference Bearing
    // Standard Error values, in the order they are shown.
    SeX, SeY, SeZ, SeD, SePE, SeRE, SeTE, SeIE, SeAZ, SePPM,
    // The line a record was read or pasted from, as it was; never changed.
    SourceLine,
    Count
};

inline constexpr int kRawFieldCount = static_cast<int>(RawField::Count);

// Standard error values by index 0..9: X, Y, Z, D, PE, RE, TE, IE, AZ, PPM.
enum SeIndex : int { kSeX, kSeY, kSeZ, kSeD, kSePE, kSeRE, kSeTE, kSeIE, kSeAZ, kSePPM, kSeCount };

[[nodiscard]] constexpr RawField SeField(int index) {
    return static_cast<RawField>(static_cast<int>(RawField::SeX) + index);
}

}  // namespace vk
