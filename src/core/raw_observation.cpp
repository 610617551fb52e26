#include "core/raw_observation.h"

#include <cstring>

#include "core/raw_record.h"
#include "core/text_util.h"

namespace vk {

namespace {

using F = RawField;

constexpr ObservationColumn kForesightColumns[] = {
    {F::RodHeight, 32, 8, true, true, 4}, {F::Angle, 41, 10, true, true, 5}, {F::Distance, 52, 9, true, true, 6},
    {F::Vertical, 62, 9, true, true, 7},  {F::Foresight, 72, 10, true, true, 8}, {F::Code, 83, 4, false, true, 9},
    {F::Text, 87, 0, false, true, 10},
};

// An Instrument Point carries the foresight, code and description columns of its line as read.
constexpr ObservationColumn kInstrumentColumns[] = {
    {F::InstrumentPoint, 1, 10, true, true, 1}, {F::InstrumentHeight, 12, 8, true, true, 2},
    {F::Backsight, 21, 10, true, true, 3},      {F::RodHeight, 32, 8, true, true, 4},
    {F::Angle, 41, 10, true, true, 5},          {F::Distance, 52, 9, true, true, 6},
    {F::Vertical, 62, 9, true, true, 7},        {F::LineForesight, 72, 10, false, false, 0},
    {F::LineCode, 83, 4, false, false, 9},      {F::LineDescription, 87, 0, false, false, 10},
};

// A column's text in a line, as reading takes it.
std::string_view Read(std::string_view line, const ObservationColumn& c) {
    const std::string_view text = c.width ? Mid(line, c.start, c.width) : Mid(line, c.start);
    return c.trimmed ? TrimmedView(text) : text;
}

// Where each field lies among a type's columns, -1 for fields it does not read.
template <size_t kCount>
constexpr std::array<int8_t, kRawFieldCount> IndexOf(const ObservationColumn (&columns)[kCount]) {
    static_assert(kCount <= ObservationFields::kMaxColumns);
    std::array<int8_t, kRawFieldCount> index{};
    for (int8_t& i : index) i = -1;
    for (size_t i = 0; i < kCount; ++i) index[static_cast<size_t>(columns[i].field)] = static_cast<int8_t>(i);
    return index;
}

constexpr std::array<int8_t, kRawFieldCount> kForesightIndex = IndexOf(kForesightColumns);
constexpr std::array<int8_t, kRawFieldCount> kInstrumentIndex = IndexOf(kInstrumentColumns);

}  // namespace

std::span<const ObservationColumn> ObservationColumns(int type) {
    if (IsInstrumentType(type)) return kInstrumentColumns;
    return kForesightColumns;
}

ObservationFields::ObservationFields(std::string_view line, int type)
    : index_(IsInstrumentType(type) ? kInstrumentIndex : kForesightIndex) {
    size_t i = 0;
    for (const ObservationColumn& c : ObservationColumns(type)) texts_[i++] = Read(line, c);
}

int FirstCutObservationColumn(const ObservationFields& fields, int type, int descWidth) {
    const size_t description = descWidth > 0 ? static_cast<size_t>(descWidth) : 0;
    for (const ObservationColumn& c : ObservationColumns(type)) {
        if (c.gridColumn == 0) continue;
        const size_t room = c.gridColumn == 10 ? description : c.width;
        const std::string_view text = fields[c.field];
        // Blanks at the end are cut without loss.
        if (text.size() > room && TrimmedRightView(text).size() > room) return c.gridColumn;
    }
    return 0;
}

namespace {

// What the check needs of a fixed column: whether it holds anything but blanks, and whether
// what it holds is marked invalid ("*...*", a lone "*" included).
struct ColumnState {
    bool empty;
    bool marked;
};

ColumnState LookAt(std::string_view line, size_t start, size_t width) {
    // Most columns hold a right-justified value that ends in the column's last character.
    if (start + width <= line.size()) {
        const char last = line[start + width - 1];
        if (!IsBlank(last) && last != '*') return {false, false};
    }
    const std::string_view text = Mid(line, start, width);
    const std::string_view right = TrimmedRightView(text);
    if (right.empty()) return {true, false};
    // Only a text ending in "*" can be marked; its first character is looked for only then.
    return {false, right.back() == '*' && TrimmedLeftView(right).front() == '*'};
}

// The first of the given grid columns whose field is marked; 0 when none is.
template <size_t kCount>
int FirstMarkedColumn(const ColumnState (&states)[kCount], const int (&columns)[kCount]) {
    for (size_t i = 0; i < kCount; ++i)
        if (states[i].marked) return columns[i];
    return 0;
}

}  // namespace

int CheckObservationLine(std::string_view line, int type, int descWidth) {
    // The columns as the table places them: rod height at 32, angle 41, distance 52,
    // vertical 62, foresight 72, the description from 87 on; an Instrument Point's own three
    // at 1, 12 and 21.
    if (IsForesightType(type)) {
        const ColumnState s[] = {LookAt(line, 32, 8), LookAt(line, 41, 10), LookAt(line, 52, 9),
                                 LookAt(line, 62, 9), LookAt(line, 72, 10)};
        if (const int c = FirstMarkedColumn(s, {4, 5, 6, 7, 8})) return c;
        const bool angle = !s[1].empty, distance = !s[2].empty, vertical = !s[3].empty;
        if (s[4].empty) return 8;
        if (!angle) {
            if (vertical) return 5;
            if (!distance && type == RawType::kForesight) return 6;
            if (distance && type != RawType::kForesight) return 7;
        }
    } else {
        const ColumnState s[] = {LookAt(line, 1, 10),  LookAt(line, 12, 8), LookAt(line, 21, 10), LookAt(line, 32, 8),
                                 LookAt(line, 41, 10), LookAt(line, 52, 9), LookAt(line, 62, 9)};
        if (const int c = FirstMarkedColumn(s, {1, 2, 3, 4, 5, 6, 7})) return c;
        if (s[0].empty) return 1;
        if (s[2].empty) return 3;
        if (s[4].empty) return 5;
    }
    // Every other column is narrower than its field's room; only the description can be cut.
    // A Foresight's description is read trimmed, an Instrument Point's as it is; blanks at the
    // end are cut without loss either way.
    const size_t room = descWidth > 0 ? static_cast<size_t>(descWidth) : 0;
    std::string_view description = Mid(line, kRecordFixedWidth);
    if (description.size() <= room) return 0;
    description = TrimmedRightView(description);
    if (IsForesightType(type)) description = TrimmedLeftView(description);
    return description.size() > room ? 10 : 0;
}

void AppendObservationLine(std::string& out, std::string_view line, int type, size_t d) {
    const size_t start = out.size();
    out.resize(start + kRecordFixedWidth + d, ' ');
    char* at = out.data() + start;
    at[0] = type == RawType::kInstrumentPoint || type == RawType::kForesight ? '2' : '1';
    for (const ObservationColumn& c : ObservationColumns(type)) {
        const size_t width = c.width ? c.width : d;
        const std::string_view text = ColumnText(Read(line, c), width);
        if (!text.empty()) std::memcpy(at + c.start + (c.right ? width - text.size() : 0), text.data(), text.size());
    }
}

}  // namespace vk
