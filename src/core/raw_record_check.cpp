// The record check before saving: a record is incomplete when a field still carries
// the invalid-value marker of cell entry ("*...*") or when a field its type needs is empty.
// The result is the grid column of the first such field, so the view can go straight to it.

#include <initializer_list>

#include "core/raw_record.h"
#include "core/text_util.h"

namespace vk {

namespace {

// A field as the grid shows it: its column and its text.
struct ShownField {
    int column;
    RawField field;
};

// Cell entry stores a value that failed its check between asterisks; a lone "*" counts as
// marked unless the type allows it as a value (minLength 2).
[[nodiscard]] bool IsMarked(std::string_view value, size_t minLength) {
    return value.size() >= minLength && value.front() == '*' && value.back() == '*';
}

// The column of the first marked field, in the order given; 0 when none is marked.
[[nodiscard]] int FirstMarked(const CRawRecordBase& r, std::initializer_list<ShownField> fields,
                              size_t minLength = 1) {
    for (const ShownField& f : fields)
        if (IsMarked(r[f.field], minLength)) return f.column;
    return 0;
}

using F = RawField;

}  // namespace

int CRawRecordBase::IsValid(bool trimFirst, int coordOrder) {
    if (trimFirst) TrimFields();
    switch (type) {
        case RawType::kForesight:
        case RawType::kForesightSlope: {
            if (int c = FirstMarked(*this, {{4, F::RodHeight},
                                     {5, F::Angle},
                                     {6, F::Distance},
                                     {7, F::Vertical},
                                     {8, F::Foresight}}))
                return c;
            if ((*this)[F::Foresight].empty()) return 8;
            if (!(*this)[F::Angle].empty()) return 0;
            if (!(*this)[F::Vertical].empty()) return 5;
            // Without an angle a shot still counts when it has the distance its form needs:
            // a horizontal distance alone, or (slope form) nothing at all.
            if ((*this)[F::Distance].empty()) return type == RawType::kForesight ? 6 : 0;
            return type == RawType::kForesight ? 0 : 7;
        }
        case RawType::kInstrumentPoint:
        case RawType::kInstrumentPointSlope:
            if (int c = FirstMarked(*this, {{1, F::InstrumentPoint},
                                     {2, F::InstrumentHeight},
                                     {3, F::Backsight},
                                     {4, F::RodHeight},
                                     {5, F::Angle},
                                     {6, F::Distance},
                                     {7, F::Vertical}}))
                return c;
            if ((*this)[F::InstrumentPoint].empty()) return 1;
            if ((*this)[F::Backsight].empty()) return 3;
            if ((*this)[F::Angle].empty()) return 5;
            return 0;
        case RawType::kElevation:
            if (int c = FirstMarked(*this, {{1, F::Point}, {2, F::Elevation}})) return c;
            if ((*this)[F::Point].empty()) return 1;
            if ((*this)[F::Elevation].empty()) return 2;
            return 0;
        case RawType::kCoordinateValue: {
            // Files store north first; the grid shows it first only in North-East order.
            const RawField shownFirst = coordOrder == 1 ? F::East : F::North;
            const RawField shownSecond = coordOrder == 1 ? F::North : F::East;
            if (int c = FirstMarked(*this,
                    {{1, F::Point}, {2, shownFirst}, {3, shownSecond}, {4, F::Elevation}}))
                return c;
            if ((*this)[F::Point].empty()) return 1;
            if ((*this)[shownFirst].empty()) return 2;
            if ((*this)[shownSecond].empty()) return 3;
            return 0;
        }
        case RawType::kReferenceBearing:
            // The plain record keeps both points in its From Point; CRawRecord splits them.
            if (int c = FirstMarked(*this, {{1, F::Point}, {3, F::Bearing}})) return c;
            if ((*this)[F::Point].empty()) return 1;
            if ((*this)[F::Bearing].empty()) return 3;
            return 0;
        case RawType::kScale:
            if (IsMarked((*this)[F::Scale], 1)) return 1;
            return (*this)[F::Scale].empty() ? 1 : 0;
        case RawType::kHeader:
            return (*this)[F::Job].empty() ? 1 : 0;
        default:
            return 0;
    }
}

int CRawRecord::IsValid(bool trimFirst, int coordOrder) {
    if (type == RawType::kStandardError) {
        if (trimFirst)
            for (int i = 0; i < kSeCount; ++i) TrimField(SeField(i));
        // Y and X share columns 1 and 2 in the file's coordinate order; a lone "*" is a value.
        const bool eastFirst = coordOrder == 1;
        const RawField first = eastFirst ? F::SeX : F::SeY;
        const RawField second = eastFirst ? F::SeY : F::SeX;
        return FirstMarked(*this, {{1, first},
                            {2, second},
                            {3, F::SeZ},
                            {4, F::SeD},
                            {5, F::SePE},
                            {6, F::SeRE},
                            {7, F::SeTE},
                            {8, F::SeIE},
                            {9, F::SeAZ},
                            {10, F::SePPM}},
                           2);
    }
    if (type == RawType::kReferenceBearing) {
        if (trimFirst) TrimFields();
        if (int c = FirstMarked(*this, {{1, F::Point}, {2, F::ToPoint}, {3, F::Bearing}})) return c;
        if ((*this)[F::Point].empty()) return 1;
        if ((*this)[F::ToPoint].empty()) return 2;
        if ((*this)[F::Bearing].empty()) return 3;
        return 0;
    }
    return CRawRecordBase::IsValid(trimFirst, coordOrder);
}

}  // namespace vk
