/*
 * Turns fixed-width map check file lines into MapCheckRecord values and back, and checks records
 * before saving. FromHeaderLine handles a file's first line and FromDataLine each later line; both
 * go through the column tables below, and FormatLine writes through the same tables with Place.
 * Data records are re-typed from their distance text by Classify, which Check calls again before
 * CheckData checks which values a line, tangent curve or non-tangent curve must or must not have.
 * Field maps grid columns 1 to 8 onto the eight course texts, so every column loop here and in the
 * view shares one numbering.
 */
#include "mapcheck/map_record.h"

#include <algorithm>
#include <array>

#include "core/text_util.h"

namespace vk {

namespace {

// Where each data column lies in a data line; the description (column 8) runs from 64 to the
// end of the line.
struct DataColumn {
    size_t offset;
    size_t width;
    bool right;
};
// Indexed by grid column minus one for columns 1 to 7. Each column is 9 wide with one blank
// between, and code ends at 64, where the description starts.
constexpr std::array<DataColumn, kMapColumnCount - 1> kDataColumns = {{
    {0, 9, true},    // bearing
    {10, 9, true},   // distance
    {20, 9, true},   // radius
    {30, 9, true},   // arc length
    {40, 9, true},   // chord
    {50, 9, true},   // central angle
    {60, 4, false},  // code
}};
constexpr size_t kDescriptionOffset = 64;

// Header line columns.
constexpr size_t kJobAt = 0, kJobWidth = 15;
constexpr size_t kOperatorAt = 16, kOperatorWidth = 20;
constexpr size_t kDateAt = 37, kDateWidth = 8;
constexpr size_t kNoteAt = 46, kNoteWidth = 80;
constexpr size_t kDescLengthAt = 127, kDescLengthWidth = 3;
// FormatLine writes the data line length plus 2 here; for a description length of 40 that is 106.
constexpr size_t kRecordLengthAt = 131, kRecordLengthWidth = 3;  // written, never read
constexpr size_t kVersionAt = 135, kVersionWidth = 10;
constexpr size_t kCountAt = 146, kCountWidth = 10;
// The column of each options bit, bit 0 first.
constexpr std::array<size_t, 6> kOptionColumns = {159, 163, 165, 161, 167, 157};

// Writes text over line at offset, cut to width and to the end of the line, blank-padded to
// width on the left (right-aligned) or on the right.
void Place(std::string& line, size_t offset, size_t width, std::string_view text, bool right) {
    // Nothing is written when the field starts past the end of the line.
    if (offset >= line.size()) return;
    text = text.substr(0, width);
    // Right-aligned text ends at offset + width. For example, "123.45" in the distance column
    // (offset 10, width 9) starts at 13.
    const size_t at = right ? offset + width - text.size() : offset;
    if (at >= line.size()) return;
    // Only the room left to the end of the line is replaced, so the line never grows.
    line.replace(at, std::min(text.size(), line.size() - at), text.substr(0, line.size() - at));
}

// A lone "*" counts as marked, because its front and back are the same character.
bool Marked(const std::string& text) { return !text.empty() && text.front() == '*' && text.back() == '*'; }

}  // namespace

// A Ctrl-Z first character makes the end-of-file line at any length. Otherwise only the exact
// length counts: with descLength 40, only a 104-character line is data.
int MapLineType(std::string_view line, int descLength) {
    if (!line.empty() && line[0] == '\x1a') return MapType::kEndOfFile;
    const long expected = long{kMapFixedWidth} + descLength;
    return static_cast<long>(line.size()) == expected ? MapType::kData : MapType::kInvalid;
}

std::unique_ptr<Record> MapCheckRecord::Clone() const { return std::make_unique<MapCheckRecord>(*this); }

MapCheckRecord MapCheckRecord::FromHeaderLine(std::string_view line) {
    // With descLength -1 only a 63-character line is data; everything else is invalid or
    // end-of-file.
    if (line.size() < static_cast<size_t>(kMapHeaderLength)) {
        const int type = MapLineType(line, -1);
        if (type == MapType::kData) return FromDataLine(line, -1);
        return MapCheckRecord(type, -1);
    }
    // descLength starts at 0 and is replaced by the value read in ParseHeader.
    MapCheckRecord header(MapType::kHeader, 0);
    header.ParseHeader(line);
    return header;
}

void MapCheckRecord::ParseHeader(std::string_view line) {
    job = Trimmed(Mid(line, kJobAt, kJobWidth));
    operatorName = Trimmed(Mid(line, kOperatorAt, kOperatorWidth));
    date = Trimmed(Mid(line, kDateAt, kDateWidth));
    note = Trimmed(Mid(line, kNoteAt, kNoteWidth));
    descLength = DecimalValue(Mid(line, kDescLengthAt, kDescLengthWidth));
    version = Trimmed(Mid(line, kVersionAt, kVersionWidth));
    recordCount = DecimalValue(Mid(line, kCountAt, kCountWidth));
    // Each options bit is one character; an odd digit sets the bit.
    for (int bit = 0; bit < 6; ++bit)
        options.SetBit(bit, (DecimalValue(Mid(line, kOptionColumns[static_cast<size_t>(bit)], 1)) & 1) != 0);
}

MapCheckRecord MapCheckRecord::FromDataLine(std::string_view line, int descLength) {
    MapCheckRecord r(MapType::kData, descLength);
    // Columns 1 to 7 come from the table; the description is cut separately because it has no
    // fixed width.
    for (int col = kMapBearing; col < kMapDescription; ++col) {
        const DataColumn& c = kDataColumns[static_cast<size_t>(col - 1)];
        *r.Field(col) = Trimmed(Mid(line, c.offset, c.width));
    }
    r.description = Trimmed(Mid(line, kDescriptionOffset));
    // Classify turns kData into line, tangent curve or non-tangent curve from the distance text.
    r.Classify();
    return r;
}

std::string MapCheckRecord::FormatLine(int width) const {
    if (type == MapType::kHeader) {
        std::string line(static_cast<size_t>(kMapHeaderLength), ' ');
        Place(line, kJobAt, kJobWidth, job, false);
        Place(line, kOperatorAt, kOperatorWidth, operatorName, false);
        Place(line, kDateAt, kDateWidth, date, false);
        Place(line, kNoteAt, kNoteWidth, note, false);
        // The description length written is the width argument, not the record's own descLength.
        Place(line, kDescLengthAt, kDescLengthWidth, std::to_string(width), false);
        Place(line, kRecordLengthAt, kRecordLengthWidth, std::to_string(width + kMapFixedWidth + 2), false);
        Place(line, kVersionAt, kVersionWidth, version, false);
        Place(line, kCountAt, kCountWidth, std::to_string(recordCount), false);
        for (int bit = 0; bit < 6; ++bit)
            line[kOptionColumns[static_cast<size_t>(bit)]] = options.Bit(bit) ? '1' : '0';
        return line;
    }
    // A data line is 64 + width characters, and never negative.
    const long length = std::max(long{kMapFixedWidth} + width, 0L);
    std::string line(static_cast<size_t>(length), ' ');
    for (int col = kMapBearing; col < kMapDescription; ++col) {
        const DataColumn& c = kDataColumns[static_cast<size_t>(col - 1)];
        Place(line, c.offset, c.width, *Field(col), c.right);
    }
    Place(line, kDescriptionOffset, static_cast<size_t>(std::max(width, 0)), description, false);
    return line;
}

void MapCheckRecord::TrimFields() {
    // Header and course texts are all trimmed whatever the record's type.
    for (std::string* s : {&job, &client, &operatorName, &date, &note, &version}) Trim(*s);
    for (int col = kMapBearing; col <= kMapDescription; ++col) Trim(*Field(col));
}

int MapKindOf(const std::string& distance) {
    if (distance.empty()) return MapType::kTangentCurve;
    const bool marker = distance.size() == 1 && (distance[0] == 'c' || distance[0] == 'C' || distance[0] == 'r' ||
                                                 distance[0] == 'R');
    return marker ? MapType::kNonTangentCurve : MapType::kLine;
}

void MapCheckRecord::Classify() {
    // kData and the three course types are re-derived; a line whose distance is cleared becomes a
    // tangent curve.
    if (type == MapType::kInvalid || type == MapType::kHeader || type == MapType::kEndOfFile) return;
    type = MapKindOf(distance);
}

bool MapCheckRecord::IsBlank() const {
    if (type == MapType::kHeader)
        return job.empty() && operatorName.empty() && date.empty() && note.empty() && version.empty();
    // Every field counts: a tangent curve given by arc length and central angle is not blank.
    for (int col = kMapBearing; col <= kMapDescription; ++col)
        if (!Field(col)->empty()) return false;
    return true;
}

int MapCheckRecord::Check(bool trimFirst) {
    if (trimFirst) TrimFields();
    // A blank record reports column 1, whether it is the header or a course.
    if (IsBlank()) return 1;
    if (type == MapType::kHeader) return job.empty() ? 1 : 0;
    // A value stored between asterisks failed its check when it was typed: the first one is
    // reported, from the left.
    for (int col = kMapBearing; col <= kMapCentralAngle; ++col)
        if (Marked(*Field(col))) return col;
    // The distance may have been edited or trimmed since the last classification.
    Classify();
    return CheckData();
}

int MapCheckRecord::CheckData() const {
    // The number of curve values given, from 0 to 4.
    const int curveValues = !radius.empty() + !arcLength.empty() + !chord.empty() + !centralAngle.empty();
    switch (type) {
        case MapType::kLine:
            // A line needs bearing and distance and no curve value; the first offending column
            // from the left is reported.
            if (bearing.empty()) return kMapBearing;
            if (distance.empty()) return kMapDistance;
            if (!radius.empty()) return kMapRadius;
            if (!arcLength.empty()) return kMapArcLength;
            if (!chord.empty()) return kMapChord;
            if (!centralAngle.empty()) return kMapCentralAngle;
            return 0;
        case MapType::kTangentCurve:
            if (!bearing.empty()) return kMapBearing;
            // Exactly two curve values are needed. Radius and arc length pass, while radius, arc
            // length and chord report column 3.
            return curveValues == 2 ? 0 : kMapRadius;
        case MapType::kNonTangentCurve:
            if (bearing.empty()) return kMapBearing;
            return curveValues == 2 ? 0 : kMapRadius;
        // Types that are not a course pass here.
        default: return 0;
    }
}

std::string* MapCheckRecord::Field(int column) {
    // Casting away const is sound here because this overload is only reached through a non-const
    // record.
    return const_cast<std::string*>(static_cast<const MapCheckRecord*>(this)->Field(column));
}

const std::string* MapCheckRecord::Field(int column) const {
    switch (column) {
        case kMapBearing: return &bearing;
        case kMapDistance: return &distance;
        case kMapRadius: return &radius;
        case kMapArcLength: return &arcLength;
        case kMapChord: return &chord;
        case kMapCentralAngle: return &centralAngle;
        case kMapCode: return &code;
        case kMapDescription: return &description;
        // Column 0 and anything past 8 have no field.
        default: return nullptr;
    }
}

const char* MapKindName(int type) {
    switch (type) {
        case MapType::kLine: return "Line";
        case MapType::kTangentCurve: return "Tang Curve";
        case MapType::kNonTangentCurve: return "NTng Curve";
        default: return "";
    }
}

}  // namespace vk
