#pragma once
// Observation lines (Instrument Points and Foresights) are made of fixed columns. One table says
// where each field lies, how wide its column is, how it is justified and whether reading trims
// it. Reading a line into a record, laying a record out as a line, and reading, checking and
// rewriting a line that no record was made of all follow that table; the last three work on the
// line itself, since a large file is mostly such lines.

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "core/raw_fields.h"
#include "core/raw_line_layout.h"
#include "core/raw_types.h"

namespace vk {

struct ObservationColumn {
    RawField field;
    uint8_t start;       // its first character in the line
    uint8_t width;       // 0: the description, read to the line's end and written d wide
    bool right;          // right-justified
    bool trimmed;        // reading trims it
    uint8_t gridColumn;  // the grid column that shows it; 0 for none
};

// The columns of an Instrument Point's or a Foresight's line, in line order.
[[nodiscard]] std::span<const ObservationColumn> ObservationColumns(int type);

// The fields of an observation line as views into the line, as a record made from the line
// holds them.
class ObservationFields {
public:
    static constexpr size_t kMaxColumns = 10;

    ObservationFields(std::string_view line, int type);
    // The field's text; empty for fields the type does not read from its line.
    [[nodiscard]] std::string_view operator[](RawField field) const {
        const int8_t at = index_[static_cast<size_t>(field)];
        return at < 0 ? std::string_view() : texts_[static_cast<size_t>(at)];
    }

private:
    const std::array<int8_t, kRawFieldCount>& index_;  // field -> its place in texts_, or -1
    std::array<std::string_view, kMaxColumns> texts_;  // in the order of the type's columns
};

// Appends the line that reading `line` into a record and writing the record with description
// length d would give, without making the record.
void AppendObservationLine(std::string& out, std::string_view line, int type, size_t d);

// Lays out an observation's line from its fields (a record's or a line's); d is the
// description length.
template <class Fields>
void LayOutObservation(LineLayout& layout, const Fields& r, int type, size_t d) {
    layout.fixed = true;
    layout.AddLeft(type == RawType::kInstrumentPoint || type == RawType::kForesight ? "2" : "1", 1);
    size_t at = 1;
    for (const ObservationColumn& c : ObservationColumns(type)) {
        if (c.start > at) layout.AddLeft("", static_cast<uint32_t>(c.start - at));  // blank columns
        const uint32_t width = c.width ? c.width : static_cast<uint32_t>(d);
        if (c.right) {
            layout.AddRight(r[c.field], width, c.gridColumn);
        } else {
            layout.AddLeft(r[c.field], width, c.gridColumn);
        }
        at = c.start + width;
    }
}

// The grid column of the first field that a line with description length descWidth cannot
// hold whole (saving would cut it), 0 when every field fits: what FirstCutColumn finds in the
// fields' layout, without laying them out.
[[nodiscard]] int FirstCutObservationColumn(const ObservationFields& fields, int type, int descWidth);

// The record check and the cut check of an observation line that no record was made of, on
// the line itself: what CheckObservation, then FirstCutObservationColumn, give for the line's
// fields, found by looking at the characters of the columns the check needs, without trimming
// or keeping any field.
[[nodiscard]] int CheckObservationLine(std::string_view line, int type, int descWidth);

// A field as the grid shows it: its column and its field.
struct ShownField {
    int column;
    RawField field;
};

// Cell entry stores a value that failed its check between asterisks; a lone "*" counts as
// marked unless the type allows it as a value (minLength 2).
[[nodiscard]] inline bool IsMarked(std::string_view value, size_t minLength) {
    return value.size() >= minLength && value.front() == '*' && value.back() == '*';
}

// The column of the first marked field, in the order given; 0 when none is marked.
template <class Fields>
[[nodiscard]] int FirstMarked(const Fields& r, std::initializer_list<ShownField> fields, size_t minLength = 1) {
    for (const ShownField& f : fields)
        if (IsMarked(r[f.field], minLength)) return f.column;
    return 0;
}

// The record check of an observation from its trimmed fields: 0 when complete, otherwise the
// grid column of its first field marked invalid or required and empty.
template <class Fields>
[[nodiscard]] int CheckObservation(const Fields& r, int type) {
    using F = RawField;
    if (IsForesightType(type)) {
        if (int c = FirstMarked(r, {{4, F::RodHeight}, {5, F::Angle}, {6, F::Distance}, {7, F::Vertical}, {8, F::Foresight}}))
            return c;
        if (r[F::Foresight].empty()) return 8;
        if (!r[F::Angle].empty()) return 0;
        if (!r[F::Vertical].empty()) return 5;
        // Without an angle a shot still counts when it has the distance its form needs:
        // a horizontal distance alone, or (slope form) nothing at all.
        if (r[F::Distance].empty()) return type == RawType::kForesight ? 6 : 0;
        return type == RawType::kForesight ? 0 : 7;
    }
    if (int c = FirstMarked(r, {{1, F::InstrumentPoint},
                                {2, F::InstrumentHeight},
                                {3, F::Backsight},
                                {4, F::RodHeight},
                                {5, F::Angle},
                                {6, F::Distance},
                                {7, F::Vertical}}))
        return c;
    if (r[F::InstrumentPoint].empty()) return 1;
    if (r[F::Backsight].empty()) return 3;
    if (r[F::Angle].empty()) return 5;
    return 0;
}

}  // namespace vk
