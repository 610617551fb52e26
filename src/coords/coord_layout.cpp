/*
 * Converts coordinate header and point records to and from the fixed byte layouts of each file
 * version. A CoordLayout row gives the byte offset of every field; header and point records share
 * one record length, and the version is told from the header's leading 'X' run or, for the numeric
 * versions, a 16-bit marker. Numeric layouts keep the count and highest ID as 16-bit numbers and
 * accept only IDs 1 to 65535; the others keep a 32-bit count, a text highest ID, an option flag
 * and a version text. CoordKeyOf turns a user's ID into the index key that every lookup and add
 * uses.
 */
#include "coords/coord_layout.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "core/text_util.h"
#include "platform/bytes.h"

namespace vk {

namespace {

// Indexed by version; CoordLayoutOf falls back to version 3's row for any version outside the
// table.
constexpr CoordLayout kLayouts[kCoordVersionCount] = {
    // version, W, code, ID, N, E, Z, desc, base; header: D, count, highest, flag, text
    {0, 5, 2, 2, 7, 15, 23, 31, 31, 7, 9, 11, -1, -1},
    {1, 5, 2, 2, 7, 15, 23, 31, 33, 7, 9, 11, -1, -1},
    {2, 10, 3, 3, 13, 21, 29, 37, 37, 13, 15, 19, 29, 30},
    {3, 10, 4, 4, 14, 22, 30, 38, 38, 14, 16, 20, 30, 31},
};

constexpr int kVersionTextLength = 5;

// The bytes of a field as text, control characters as blanks, put into text (keeping its room
// when it has enough).
void AssignText(std::string& text, std::span<const uint8_t> record, int at, int width) {
    // Copying into a text's existing storage lets a loop that reads many points reuse one Point's
    // strings.
    const char* bytes = reinterpret_cast<const char*>(record.data()) + at;
    const auto size = static_cast<size_t>(width);
    // A text made anew takes the room it needs and no more: a million points are kept.
    if (text.capacity() < size) {
        text = std::string(size, ' ');
    } else {
        text.resize(size);
    }
    // Bytes below a blank, padding zeros among them, become blanks; the unsigned cast keeps bytes
    // of 128 and up, which are negative as signed char, from being blanked as well.
    std::transform(bytes, bytes + size, text.data(),
                   [](char c) { return static_cast<unsigned char>(c) < ' ' ? ' ' : c; });
}

std::string TextAt(std::span<const uint8_t> record, int at, int width) {
    std::string text;
    AssignText(text, record, at, width);
    return text;
}

void PutText(std::span<uint8_t> record, int at, int width, std::string_view text) {
    std::string field;
    // The text is left-justified by AppendLeft at the field width before its bytes are copied in
    // at the field's offset.
    AppendLeft(field, text, static_cast<size_t>(width));
    std::memcpy(record.data() + at, field.data(), field.size());
}

double FiniteOr(double value, double fallback) {
    // NaN or infinite values read from a damaged record become the fallback, so the coordinates
    // stay usable numbers.
    return std::isfinite(value) ? value : fallback;
}

// The end of the header fields of a version: the record must reach this far.
int HeaderEnd(const CoordLayout& l) {
    return l.Numeric() ? kCoordVersionMarkerAt + 2 : l.versionTextAt + kVersionTextLength;
}

}  // namespace

const CoordLayout& CoordLayoutOf(int version) {
    return kLayouts[version >= 0 && version < kCoordVersionCount ? version : 3];
}

int CoordVersionOf(std::span<const uint8_t> record) {
    auto marked = [&](size_t n) {
        return record.size() >= n &&
               std::all_of(record.begin(), record.begin() + static_cast<long>(n),
                           [](uint8_t b) { return b == 'X'; });
    };
    // Four X's are tested before three, since a record that starts with four also starts with
    // three.
    if (marked(4)) return 3;
    if (marked(3)) return 2;
    // A record too short to hold the marker is no coordinate header.
    if (record.size() < static_cast<size_t>(kCoordVersionMarkerAt + 2)) return -1;
    // A marker of 4 means version 1; any other value is read as version 0.
    return GetU16(record.data() + kCoordVersionMarkerAt) == 4 ? 1 : 0;
}

bool DecodeCoordHeader(std::span<const uint8_t> record, CoordHeader& header) {
    const int version = CoordVersionOf(record);
    if (version < 0) return false;
    const CoordLayout& l = CoordLayoutOf(version);
    // Two length checks: the header fields must fit before the description length can be read,
    // then the record must be as long as that description length makes a record.
    if (record.size() < static_cast<size_t>(HeaderEnd(l))) return false;
    header.version = version;
    header.descLength = GetU16(record.data() + l.descLengthAt);
    if (record.size() < static_cast<size_t>(l.RecordLength(header.descLength))) return false;
    if (l.Numeric()) {
        header.count = GetU16(record.data() + l.countAt);
        // The numeric highest ID becomes decimal text, e.g. 250 gives "250", so both kinds of
        // layout share one string field.
        header.highestId = std::to_string(GetU16(record.data() + l.highestAt));
        header.optionFlag = 0;
        header.versionText.clear();
    } else {
        header.count = GetU32(record.data() + l.countAt);
        header.highestId = TextAt(record, l.highestAt, l.idWidth);
        header.optionFlag = record[static_cast<size_t>(l.flagAt)];
        header.versionText = TextAt(record, l.versionTextAt, kVersionTextLength);
    }
    return true;
}

void EncodeCoordHeader(const CoordHeader& header, std::span<uint8_t> record) {
    const CoordLayout& l = CoordLayoutOf(header.version);
    std::fill(record.begin(), record.end(), static_cast<uint8_t>(' '));
    // The bytes before the ID field become the 'X' run that CoordVersionOf counts.
    std::fill_n(record.begin(), l.idAt, static_cast<uint8_t>('X'));
    std::fill_n(record.begin() + l.idAt, l.idWidth, static_cast<uint8_t>(0));
    PutU16(record.data() + l.descLengthAt, static_cast<uint16_t>(header.descLength));
    if (l.Numeric()) {
        PutU16(record.data() + l.countAt,
               static_cast<uint16_t>(std::min<uint32_t>(header.count, 65535)));
        PutU16(record.data() + l.highestAt, static_cast<uint16_t>(DecimalValue(header.highestId)));
        // The marker pairs with CoordVersionOf: 4 for version 1, 2 for any other numeric version.
        PutU16(record.data() + kCoordVersionMarkerAt, header.version == 1 ? 4 : 2);
    } else {
        PutU32(record.data() + l.countAt, header.count);
        std::string highest;
        // The highest ID is trimmed and right-justified to the ID width, as keys are.
        AppendRight(highest, Trimmed(header.highestId), static_cast<size_t>(l.idWidth));
        PutText(record, l.highestAt, l.idWidth, highest);
        record[static_cast<size_t>(l.flagAt)] = header.optionFlag;
        PutText(record, l.versionTextAt, kVersionTextLength,
                "VER " + std::to_string(header.version));
    }
}

void EncodeCoordCount(const CoordLayout& l, uint32_t count, std::span<uint8_t> record) {
    if (l.Numeric()) {
        PutU16(record.data() + l.countAt, static_cast<uint16_t>(std::min<uint32_t>(count, 65535)));
    } else {
        PutU32(record.data() + l.countAt, count);
    }
}

void DecodeCoordPoint(const CoordLayout& l, int descLength, std::span<const uint8_t> record,
                      Point& p) {
    AssignText(p.code, record, 0, l.codeBytes);
    // Version 1 keeps two more code bytes after the description; they are appended to the code
    // read from the start of the record.
    if (l.version == 1) p.code += TextAt(record, l.descAt + descLength, 2);
    AssignText(p.id, record, l.idAt, l.idWidth);
    p.north = FiniteOr(GetF64(record.data() + l.northAt), 0.0);
    p.east = FiniteOr(GetF64(record.data() + l.eastAt), 0.0);
    p.elevation = FiniteOr(GetF64(record.data() + l.elevationAt), kNoElevation);
    AssignText(p.description, record, l.descAt, descLength);
}

void EncodeCoordPoint(const CoordLayout& l, int descLength, const Point& p,
                      std::span<uint8_t> record) {
    std::fill(record.begin(), record.end(), static_cast<uint8_t>(' '));
    std::string code;
    AppendLeft(code, p.code, static_cast<size_t>(l.CodeWidth()));
    // The code is padded to CodeWidth; its first codeBytes go at the start, and in version 1 the
    // rest goes into the two bytes after the description, where DecodeCoordPoint reads it back.
    PutText(record, 0, l.codeBytes, code.substr(0, static_cast<size_t>(l.codeBytes)));
    if (l.version == 1) PutText(record, l.descAt + descLength, 2, code.substr(2));
    std::string id;
    AppendRight(id, Trimmed(p.id), static_cast<size_t>(l.idWidth));
    PutText(record, l.idAt, l.idWidth, id);
    PutF64(record.data() + l.northAt, p.north);
    PutF64(record.data() + l.eastAt, p.east);
    PutF64(record.data() + l.elevationAt, p.elevation);
    PutText(record, l.descAt, descLength, p.description);
}

bool CoordKeyOf(const CoordLayout& l, std::string_view id, std::string& key) {
    // Example: " 007 " on a numeric layout trims to "007", passes the digit test, becomes 7 and
    // then "7", right-justified to the ID width; on a text layout "b12" becomes "B12" and "a-1" is
    // refused for its '-'.
    std::string text = Trimmed(id);
    if (text.empty() || text.size() > static_cast<size_t>(l.idWidth)) return false;
    if (l.Numeric()) {
        if (!std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
            return false;
        const int32_t value = DecimalValue(text);
        // 0 and values above 65535 are refused, matching the 16-bit highest ID of the numeric
        // header.
        if (value < 1 || value > 65535) return false;
        text = std::to_string(value);
    } else {
        for (char& c : text) {
            const auto u = static_cast<unsigned char>(c);
            // Blanks, control bytes, bytes of 127 and up, and the four characters / * - + are
            // refused; lower-case letters are folded to upper case.
            if (u <= ' ' || u >= 127 || c == '/' || c == '*' || c == '-' || c == '+') return false;
            if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        }
    }
    key.clear();
    AppendRight(key, text, static_cast<size_t>(l.idWidth));
    return true;
}

}  // namespace vk
