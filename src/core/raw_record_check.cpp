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
    const std::string* value;
};

// Cell entry stores a value that failed its check between asterisks; a lone "*" counts as
// marked unless the type allows it as a value (minLength 2).
[[nodiscard]] bool IsMarked(const std::string& value, size_t minLength) {
    return value.size() >= minLength && value.front() == '*' && value.back() == '*';
}

// The column of the first marked field, in the order given; 0 when none is marked.
[[nodiscard]] int FirstMarked(std::initializer_list<ShownField> fields, size_t minLength = 1) {
    for (const ShownField& f : fields)
        if (IsMarked(*f.value, minLength)) return f.column;
    return 0;
}

}  // namespace

int CRawRecordBase::IsValid(bool trimFirst, int coordOrder) {
    if (trimFirst) TrimFields();
    switch (type) {
        case RawType::kForesight:
        case RawType::kForesightSlope: {
            if (int c = FirstMarked({{4, &rodHeight},
                                     {5, &angle},
                                     {6, &distance},
                                     {7, &vertical},
                                     {8, &foresight}}))
                return c;
            if (foresight.empty()) return 8;
            if (!angle.empty()) return 0;
            if (!vertical.empty()) return 5;
            // Without an angle a shot still counts when it has the distance its form needs:
            // a horizontal distance alone, or (slope form) nothing at all.
            if (distance.empty()) return type == RawType::kForesight ? 6 : 0;
            return type == RawType::kForesight ? 0 : 7;
        }
        case RawType::kInstrumentPoint:
        case RawType::kInstrumentPointSlope:
            if (int c = FirstMarked({{1, &instrumentPoint},
                                     {2, &instrumentHeight},
                                     {3, &backsight},
                                     {4, &rodHeight},
                                     {5, &angle},
                                     {6, &distance},
                                     {7, &vertical}}))
                return c;
            if (instrumentPoint.empty()) return 1;
            if (backsight.empty()) return 3;
            if (angle.empty()) return 5;
            return 0;
        case RawType::kElevation:
            if (int c = FirstMarked({{1, &point}, {2, &elevation}})) return c;
            if (point.empty()) return 1;
            if (elevation.empty()) return 2;
            return 0;
        case RawType::kCoordinateValue: {
            // Files store north first; the grid shows it first only in North-East order.
            const std::string& shownFirst = coordOrder == 1 ? east : north;
            const std::string& shownSecond = coordOrder == 1 ? north : east;
            if (int c = FirstMarked(
                    {{1, &point}, {2, &shownFirst}, {3, &shownSecond}, {4, &elevation}}))
                return c;
            if (point.empty()) return 1;
            if (shownFirst.empty()) return 2;
            if (shownSecond.empty()) return 3;
            return 0;
        }
        case RawType::kReferenceBearing:
            // The plain record keeps both points in its From Point; CRawRecord splits them.
            if (int c = FirstMarked({{1, &point}, {3, &bearing}})) return c;
            if (point.empty()) return 1;
            if (bearing.empty()) return 3;
            return 0;
        case RawType::kScale:
            if (IsMarked(scale, 1)) return 1;
            return scale.empty() ? 1 : 0;
        case RawType::kHeader:
            return job.empty() ? 1 : 0;
        default:
            return 0;
    }
}

int CRawRecord::IsValid(bool trimFirst, int coordOrder) {
    if (type == RawType::kStandardError) {
        if (trimFirst)
            for (std::string& v : seValues) Trim(v);
        // Y and X share columns 1 and 2 in the file's coordinate order; a lone "*" is a value.
        const bool eastFirst = coordOrder == 1;
        const std::string& first = seValues[eastFirst ? kSeX : kSeY];
        const std::string& second = seValues[eastFirst ? kSeY : kSeX];
        return FirstMarked({{1, &first},
                            {2, &second},
                            {3, &seValues[kSeZ]},
                            {4, &seValues[kSeD]},
                            {5, &seValues[kSePE]},
                            {6, &seValues[kSeRE]},
                            {7, &seValues[kSeTE]},
                            {8, &seValues[kSeIE]},
                            {9, &seValues[kSeAZ]},
                            {10, &seValues[kSePPM]}},
                           2);
    }
    if (type == RawType::kReferenceBearing) {
        if (trimFirst) TrimFields();
        if (int c = FirstMarked({{1, &point}, {2, &toPoint}, {3, &bearing}})) return c;
        if (point.empty()) return 1;
        if (toPoint.empty()) return 2;
        if (bearing.empty()) return 3;
        return 0;
    }
    return CRawRecordBase::IsValid(trimFirst, coordOrder);
}

}  // namespace vk
