#pragma once
// One record of a map check file: the header (record 0: job information, description length,
// record count and the options) or one course of the boundary (a line, or a curve given by
// two of radius, arc length, chord and central angle). Every value is kept as the text typed
// or read, trimmed; numbers are read from the texts only where the closure needs them.
//
// File lines are fixed-width: the header line is 498 characters, a data line 64 + L, L being
// the file's description length.

#include <memory>
#include <string>
#include <string_view>

#include "core/record.h"
#include "mapcheck/map_options.h"
#include "mapcheck/map_types.h"

namespace vk {

// Length of a map header line.
inline constexpr int kMapHeaderLength = 498;
// Length of a data line's fixed part; the description (L characters) follows.
inline constexpr int kMapFixedWidth = 64;
// The grid columns of a data record: bearing, distance, radius, arc length, chord, central
// angle, code, description.
inline constexpr int kMapColumnCount = 8;
enum MapColumn : int {
    kMapBearing = 1,
    kMapDistance = 2,
    kMapRadius = 3,
    kMapArcLength = 4,
    kMapChord = 5,
    kMapCentralAngle = 6,
    kMapCode = 7,
    kMapDescription = 8,
};

// The kind of course a distance text makes: empty gives a tangent curve, "C" or "R" (any case)
// a non-tangent curve, anything else a line.
[[nodiscard]] int MapKindOf(const std::string& distance);

// The type a file line has when the file's description length is descLength: 26 for the
// end-of-file line, 22 for a line of exactly 64 + descLength characters, 0 for anything else.
[[nodiscard]] int MapLineType(std::string_view line, int descLength);

class MapCheckRecord : public Record {
public:
    MapCheckRecord() = default;
    MapCheckRecord(int type, int descLength) : type(type), descLength(descLength) {}

    [[nodiscard]] std::unique_ptr<Record> Clone() const override;

    // A record from the first line of a file: a header when the line is at least 498
    // characters long; otherwise the line is typed like a data line of a file whose
    // description length is -1 (and so is never a header).
    [[nodiscard]] static MapCheckRecord FromHeaderLine(std::string_view line);
    // A data record cut from a line by the data columns (the description is everything from
    // column 64 on), trimmed and classified. The line's length is not checked here.
    [[nodiscard]] static MapCheckRecord FromDataLine(std::string_view line, int descLength);

    // The file line: the header line for the header, otherwise a data line of 64 + descLength
    // characters. Fields longer than their columns are cut. The fields are not trimmed here.
    [[nodiscard]] std::string FormatLine(int descLength) const;

    // Removes leading and trailing blanks from every text field.
    void TrimFields();
    // A data record's type from its distance: empty gives a tangent curve, "C" or "R" (any
    // case) a non-tangent curve, anything else a line. Types 0, 21 and 26 are left alone.
    void Classify();
    // A header is blank when job, operator, date, note and version are all empty; a data
    // record when all eight of its fields are.
    [[nodiscard]] bool IsBlank() const;
    // The record check before saving: 0 when the record is complete, otherwise the grid column
    // (1 to 8; 1 for the header) of its first offending field. With trimFirst the fields are
    // trimmed first and stay trimmed. A data record is classified again.
    [[nodiscard]] int Check(bool trimFirst);

    // The text behind a grid column (1 to 8) of a data record; null for other columns.
    [[nodiscard]] std::string* Field(int column);
    [[nodiscard]] const std::string* Field(int column) const;

    int type = MapType::kInvalid;
    // Header only.
    std::string job, client, operatorName, date, note, version;
    int recordCount = 0;
    // The file's description length; every record carries it.
    int descLength = 0;
    // A course: bearing (or azimuth), distance (or the curve marker "C"/"R"), radius, arc
    // length, chord, central angle, code, description.
    std::string bearing, distance, radius, arcLength, chord, centralAngle, code, description;
    // Header only.
    MapFileOptions options;

private:
    void ParseHeader(std::string_view line);
    [[nodiscard]] int CheckData() const;
};

}  // namespace vk
