#pragma once
// The records of the suite's coordinate files in their four layout versions: where each field
// of a point record and of the header record lies, and the one pair of functions that decodes
// and encodes each. Versions 0 and 1 (".crd"/".idx") have numeric 5-character IDs, versions 2
// and 3 (".vkc"/".vki") alphanumeric 10-character ones; D, the description length, is kept in
// the header record.

#include <cstdint>
#include <span>
#include <string>

#include "coords/point.h"

namespace vk {

inline constexpr int kCoordVersionCount = 4;
// The u16 at this offset of a version 0 or 1 header tells them apart: 4 means version 1.
inline constexpr int kCoordVersionMarkerAt = 13;

struct CoordLayout {
    int version;
    int idWidth;    // also the index's key length
    int codeBytes;  // at offset 0 (version 1: two there and two after the description)
    int idAt, northAt, eastAt, elevationAt, descAt;
    int baseLength;  // the record length without the description
    // Header record fields.
    int descLengthAt, countAt, highestAt, flagAt, versionTextAt;  // -1: not in this version

    [[nodiscard]] bool Numeric() const { return version < 2; }
    [[nodiscard]] int CodeWidth() const { return version == 1 ? 4 : codeBytes; }
    [[nodiscard]] int RecordLength(int descLength) const { return baseLength + descLength; }
    [[nodiscard]] const char* DataExtension() const { return Numeric() ? ".crd" : ".vkc"; }
    [[nodiscard]] const char* IndexExtension() const { return Numeric() ? ".idx" : ".vki"; }
};

// The layout of a version (0 to 3; anything else gives version 3's).
[[nodiscard]] const CoordLayout& CoordLayoutOf(int version);

// What the header record holds.
struct CoordHeader {
    int version = 3;
    int descLength = 0;
    uint32_t count = 0;
    std::string highestId;  // versions 2 and 3: 10 characters; 0 and 1: the number in decimal
    uint8_t optionFlag = 0;
    std::string versionText;  // versions 2 and 3: "VER 2", "VER 3"
};

// The version a header record's bytes show; -1 when the record is too short to tell.
[[nodiscard]] int CoordVersionOf(std::span<const uint8_t> record);
// Reads a header record; false when the record is too short for its version's header or for
// the records its description length makes.
[[nodiscard]] bool DecodeCoordHeader(std::span<const uint8_t> record, CoordHeader& header);
// Writes a header record of the header's version: the marker letters, the all-zero key, the
// fields, spaces elsewhere. record must be the version's record length for the description.
void EncodeCoordHeader(const CoordHeader& header, std::span<uint8_t> record);
// Writes only the point count into an existing header record (the header repair).
void EncodeCoordCount(const CoordLayout& layout, uint32_t count, std::span<uint8_t> record);

// Reads a point record (record holds at least the layout's record length for descLength).
// Control characters in the texts become blanks; a coordinate that is not a finite number
// becomes 0 and such an elevation none, so nothing downstream meets a NaN.
void DecodeCoordPoint(const CoordLayout& layout, int descLength, std::span<const uint8_t> record,
                      Point& point);
// Writes a point record: texts blank-padded (or cut) to their fields.
void EncodeCoordPoint(const CoordLayout& layout, int descLength, const Point& point,
                      std::span<uint8_t> record);

// A point ID as the index keys it in a version: trimmed; versions 0 and 1 take 1 to 65535 in
// digits (leading zeros dropped), versions 2 and 3 up to 10 printable characters without
// blanks, "/", "*", "-", "+", in upper case; right-justified in the ID width. False when the
// ID breaks the version's rules (too long is never cut).
[[nodiscard]] bool CoordKeyOf(const CoordLayout& layout, std::string_view id, std::string& key);

}  // namespace vk
