/*
 * Turns a raw data document into a text listing. The listing has one header line with its job
 * fields, description width, version, record count and settings, then one line per record with its
 * index, type code, category name and the quoted fields its type uses. Per-type tables, picked by
 * FieldsOf, give each listed name and the RawField it reads. AppendFields sizes a whole run of
 * fields at once, QuoteInto writes each value into that room, and the string is then shrunk to
 * what was written. An observation line that no record was made of is listed from the line itself
 * through ListedObservation.
 */
#include "core/raw_dump.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <span>
#include <utility>

#include "core/raw_doc.h"
#include "core/raw_observation.h"
#include "core/text_util.h"

namespace vk {

namespace {

// The room a quoted value can take: its quotes and four bytes for each byte escaped as \xHH.
constexpr size_t QuotedRoom(size_t size) { return 2 + 4 * size; }

// Writes value quoted at `at`, which has QuotedRoom(value.size()) bytes; returns its end.
char* QuoteInto(char* at, std::string_view value) {
    // Indexed by a 4-bit half of the byte: byte 0x0A is written as \x0A, from kHex[0] and
    // kHex[10].
    static constexpr char kHex[] = "0123456789ABCDEF";
    *at++ = '"';
    for (const char ch : value) {
        const auto c = static_cast<unsigned char>(ch);
        // The test is on the unsigned value, so bytes above 127 are escaped rather than read as
        // negative; printable ASCII other than the two escaped characters is copied as is.
        if (c >= 32 && c <= 126 && c != '\\' && c != '"') {
            *at++ = ch;
        } else if (c == '\\' || c == '"') {
            *at++ = '\\';
            *at++ = ch;
        } else {
            *at++ = '\\';
            *at++ = 'x';
            *at++ = kHex[c >> 4];
            *at++ = kHex[c & 15];
        }
    }
    *at++ = '"';
    return at;
}

}  // namespace

void AppendQuoted(std::string& out, std::string_view value) {
    const size_t start = out.size();
    // The string grows to the worst case first and is shrunk to the true end after: for a"  the
    // room is 2 + 4*2 = 10, but only "a\"" (6 bytes) is written.
    out.resize(start + QuotedRoom(value.size()));
    // The end is measured against out.data() taken after the first resize, so a reallocation there
    // cannot leave a stale pointer.
    out.resize(static_cast<size_t>(QuoteInto(out.data() + start, value) - out.data()));
}

void AppendNamedField(std::string& out, std::string_view name, std::string_view value) {
    out += ' ';
    out += name;
    out += '=';
    AppendQuoted(out, value);
}

std::string QuoteValue(const std::string& value) {
    std::string out;
    AppendQuoted(out, value);
    return out;
}

namespace {

using F = RawField;
using Field = std::pair<std::string_view, RawField>;

// Each table lists fields in the order they appear on a listing line; a name reads the same
// RawField in every table it is in.
constexpr Field kForesight[] = {{"rod-height", F::RodHeight}, {"angle", F::Angle},         {"distance", F::Distance},
                                {"vertical", F::Vertical},    {"foresight", F::Foresight}, {"code", F::Code},
                                {"text", F::Text}};
constexpr Field kInstrument[] = {{"instrument-point", F::InstrumentPoint},
                                 {"instrument-height", F::InstrumentHeight},
                                 {"backsight", F::Backsight},
                                 {"rod-height", F::RodHeight},
                                 {"angle", F::Angle},
                                 {"distance", F::Distance},
                                 {"vertical", F::Vertical},
                                 {"text", F::Text},
                                 {"line-foresight", F::LineForesight},
                                 {"line-code", F::LineCode},
                                 {"line-description", F::LineDescription}};
constexpr Field kElevation[] = {{"point", F::Point}, {"elevation", F::Elevation}, {"code", F::Code}, {"text", F::Text}};
constexpr Field kCoordinate[] = {{"point", F::Point},         {"north", F::North}, {"east", F::East},
                                 {"elevation", F::Elevation}, {"code", F::Code},   {"text", F::Text}};
constexpr Field kBearing[] = {{"point", F::Point}, {"to-point", F::ToPoint}, {"bearing", F::Bearing}};
constexpr Field kScale[] = {{"scale", F::Scale}};
constexpr Field kStandardError[] = {{"x", F::SeX},   {"y", F::SeY},   {"z", F::SeZ},   {"d", F::SeD},
                                    {"pe", F::SePE}, {"re", F::SeRE}, {"te", F::SeTE}, {"ie", F::SeIE},
                                    {"az", F::SeAZ}, {"ppm", F::SePPM}, {"text", F::Text}};
constexpr Field kText[] = {{"text", F::Text}};
// Version is left out here because the header line writes it separately, after desclen.
constexpr Field kHeader[] = {{"job", F::Job},     {"operator", F::OperatorName}, {"date", F::Date},
                             {"temperature", F::Temperature}, {"pressure", F::Pressure}, {"client", F::Client},
                             {"book", F::Book},   {"page", F::Page},             {"note", F::Note}};

// Plain and slope forms share a table; every other type, comments and traverses included, lists
// only its text.
std::span<const Field> FieldsOf(int type) {
    switch (type) {
        case RawType::kForesight:
        case RawType::kForesightSlope: return kForesight;
        case RawType::kInstrumentPoint:
        case RawType::kInstrumentPointSlope: return kInstrument;
        case RawType::kElevation: return kElevation;
        case RawType::kCoordinateValue: return kCoordinate;
        case RawType::kReferenceBearing: return kBearing;
        case RawType::kScale: return kScale;
        case RawType::kStandardError: return kStandardError;
        default: return kText;
    }
}

// The fields of a record, or of an observation line read on the line.
// Every field of a listed line is written straight into room made for all of them at once.
template <class Fields>
void AppendFields(std::string& out, const Fields& r, std::span<const Field> fields) {
    // Values are fetched once into this array, so the room computed from their sizes matches what
    // is written; both loops stop at 12, which the assert keeps at or above the longest table.
    std::array<std::string_view, 12> values;
    static_assert(std::size(kInstrument) <= 12 && std::size(kStandardError) <= 12, "the longest field lists");
    size_t room = 0;
    for (size_t i = 0; i < fields.size() && i < values.size(); ++i) {
        values[i] = r[fields[i].second];
        // Per field: a blank, the name, '=' and the quoted value's worst case; "angle" with value
        // 12.5 reserves 2 + 5 + 10 = 17 bytes.
        room += 2 + fields[i].first.size() + QuotedRoom(values[i].size());
    }
    const size_t start = out.size();
    out.resize(start + room);
    char* at = out.data() + start;
    for (size_t i = 0; i < fields.size() && i < values.size(); ++i) {
        *at++ = ' ';
        at = std::copy(fields[i].first.begin(), fields[i].first.end(), at);
        *at++ = '=';
        at = QuoteInto(at, values[i]);
    }
    // Shrinks the string from the reserved worst case to the bytes actually written.
    out.resize(static_cast<size_t>(at - out.data()));
}

// An observation line's fields as its record has them: an Instrument Point's text is its
// combined text, made of its foresight, code and description columns.
class ListedObservation {
public:
    // combined belongs to the caller because text_ views into it; it must outlive this object, and
    // the next Instrument Point built with it overwrites it.
    ListedObservation(std::string_view line, int type, std::string& combined) : fields_(line, type) {
        if (!IsInstrumentType(type)) return;
        // Trimmed foresight "P1" plus trimmed code "X" plus description " fence " gives "P1X fence
        // ", which trims to "P1X fence".
        combined.assign(TrimmedView(fields_[F::LineForesight]));
        combined.append(TrimmedView(fields_[F::LineCode]));
        combined.append(fields_[F::LineDescription]);
        text_ = TrimmedView(combined);
    }
    [[nodiscard]] std::string_view operator[](RawField field) const {
        // An empty combined text falls back to the line's Text column, which the Instrument Point
        // columns don't read, so the result is then empty too.
        return field == F::Text && !text_.empty() ? text_ : fields_[field];
    }

private:
    ObservationFields fields_;
    std::string_view text_;
};

void AppendNumber(std::string& out, long value) {
    // 24 bytes is more than the 20 characters a signed 64-bit long can need, so to_chars has room
    // for any value.
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    out.append(digits, end);
}

}  // namespace

void DumpRawDocument(const CRawDoc& doc, const std::function<void(std::string_view)>& out) {
    std::string line;
    if (const CRawRecord* h = doc.Header()) {
        line += "header";
        AppendFields(line, *h, kHeader);
        // The comma operator appends the label first, then the number.
        line += " desclen=", AppendNumber(line, h->descWidth);
        line += " version=", AppendQuoted(line, (*h)[F::Version]);
        line += " count=", AppendNumber(line, h->recordCount);
        line += " settings=";
        // Each setting's digits follow the previous one's with no separator.
        for (int32_t s : h->settings) AppendNumber(line, s);
        line += '\n';
        out(line);
    }
    std::string combined;
    // Records are listed from index 1; the header line above comes from doc.Header().
    for (int i = 1; i < doc.RecordCount(); ++i) {
        std::string_view observation;
        // A nonzero result is the type of a line that no record was made of, with its text put in
        // observation; otherwise the record is viewed, and an index that yields neither is
        // skipped.
        const int unread = doc.UnreadObservationAt(i, observation);
        const CRawRecord* r = unread ? nullptr : doc.ViewRecord(i);
        if (!unread && !r) continue;
        const int type = unread ? unread : r->type;
        // line is reused so its capacity carries over; out gets a view into it that is only valid
        // during that call.
        line.clear();
        AppendNumber(line, i);
        line += ' ';
        AppendNumber(line, type);
        line += ' ';
        line += RawCategoryName(type);
        if (unread) {
            // The temporary lives to the end of the full expression, so its views into observation
            // and combined stay valid while the fields are appended.
            AppendFields(line, ListedObservation(observation, type, combined), FieldsOf(type));
        } else {
            AppendFields(line, *r, FieldsOf(type));
        }
        line += '\n';
        out(line);
    }
}

std::string DumpRawDocument(const CRawDoc& doc) {
    std::string listing;
    // Gathers every line the streaming form hands out into one string.
    DumpRawDocument(doc, [&listing](std::string_view line) { listing.append(line); });
    return listing;
}

}  // namespace vk
