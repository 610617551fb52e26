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
