#pragma once
// Record type codes of raw data files. The numbering is shared with the other file kinds
// (map check 21 to 26, cross-section rows 31 and 32) so colours and views can tell them apart.

namespace vk {

struct RawType {
    static constexpr int kInvalid = 0;          // a line of no known kind; never kept
    static constexpr int kForesight = 1;        // horizontal/vertical distance form
    static constexpr int kInstrumentPoint = 2;  // horizontal/vertical distance form
    static constexpr int kElevation = 3;
    static constexpr int kCoordinateValue = 4;
    static constexpr int kLoopTraverse = 5;
    static constexpr int kClosedTraverse = 6;
    static constexpr int kOpenTraverse = 7;
    static constexpr int kEndOfTraverse = 8;
    static constexpr int kReferenceBearing = 9;
    static constexpr int kScale = 10;
    static constexpr int kForesightSlope = 11;        // slope distance/vertical angle form
    static constexpr int kInstrumentPointSlope = 12;  // slope distance/vertical angle form
    static constexpr int kForesightTie = 13;
    static constexpr int kComment = 14;
    static constexpr int kBadRecord = 15;
    static constexpr int kHeader = 16;
    static constexpr int kEndOfFile = 17;  // the Ctrl-Z run at the end of a file; never kept
    static constexpr int kStandardError = 18;
};

[[nodiscard]] constexpr bool IsForesightType(int t) {
    return t == RawType::kForesight || t == RawType::kForesightSlope;
}
[[nodiscard]] constexpr bool IsInstrumentType(int t) {
    return t == RawType::kInstrumentPoint || t == RawType::kInstrumentPointSlope;
}
[[nodiscard]] constexpr bool IsObservationType(int t) {
    return IsForesightType(t) || IsInstrumentType(t);
}
[[nodiscard]] constexpr bool IsTraverseMarkType(int t) {
    return t >= RawType::kLoopTraverse && t <= RawType::kEndOfTraverse;
}
[[nodiscard]] constexpr bool IsSlopeForm(int t) {
    return t == RawType::kForesightSlope || t == RawType::kInstrumentPointSlope;
}

// The observation type code for a distance component (0 horizontal/vertical distance,
// 1 slope distance/vertical angle).
[[nodiscard]] constexpr int ObservationType(bool instrumentPoint, int distComponent) {
    return 10 * (distComponent ? 1 : 0) + (instrumentPoint ? 2 : 1);
}

// The name the record-type lists and colour settings use ("Instr.Point", "Std. Error", ...);
// empty for the header, end-of-file and invalid codes.
[[nodiscard]] const char* RawCategoryName(int type);

}  // namespace vk
