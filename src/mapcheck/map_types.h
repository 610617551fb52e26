#pragma once
// Record type codes of map check files, numbered after the raw data types so that colours and
// views can tell every kind apart.

namespace vk {

struct MapType {
    static constexpr int kInvalid = 0;          // a line of the wrong length; never kept
    static constexpr int kHeader = 21;          // record 0
    static constexpr int kData = 22;            // a data line just read, not yet classified
    static constexpr int kLine = 23;            // a course: direction and distance
    static constexpr int kTangentCurve = 24;    // a curve continuing the direction it meets
    static constexpr int kNonTangentCurve = 25; // a curve with a direction of its own
    static constexpr int kEndOfFile = 26;       // the Ctrl-Z line at the end; never kept
};

// How a type is shown ("Line", "Tang Curve", "NTng Curve"); empty for the others.
[[nodiscard]] const char* MapKindName(int type);

}  // namespace vk
