// The record check before saving: a record is incomplete when a field still carries
// the invalid-value marker of cell entry ("*...*") or when a field its type needs is empty.
// The result is the grid column of the first such field, so the view can go straight to it.

#include "core/raw_observation.h"
#include "core/raw_record.h"
#include "core/text_util.h"

namespace vk {

namespace {

using F = RawField;

}  // namespace

int CRawRecordBase::IsValid(bool trimFirst, int coordOrder) {
    if (trimFirst) TrimFields();
    switch (type) {
        case RawType::kForesight:
        case RawType::kForesightSlope:
        case RawType::kInstrumentPoint:
        case RawType::kInstrumentPointSlope: return CheckObservation(*this, type);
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
