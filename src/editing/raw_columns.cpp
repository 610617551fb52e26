/*
 * Supplies the header captions of the raw grid for each record type. CaptionsOf builds all ten
 * captions of a type as an array of string literals, choosing among alternatives by the file
 * settings. Both public functions go through it: RawColumnCaption picks one entry and
 * RawColumnCaptions copies all ten into strings. Types that the switch does not name get ten empty
 * captions.
 */
#include "editing/raw_columns.h"

#include "core/raw_types.h"

namespace vk {

namespace {

// The captions of one row, column 1 first; "" for a column the type does not use.
using CaptionRow = std::array<const char*, kRawColumnCount>;

// The starting point for types that use only a few columns.
constexpr CaptionRow kNoCaptions = {"", "", "", "", "", "", "", "", "", ""};

// A row whose type uses only column 1.
constexpr CaptionRow FirstColumnOnly(const char* caption) {
    // Every column but the first stays empty.
    CaptionRow row = kNoCaptions;
    row[0] = caption;
    return row;
}

// A setting of 1 gives Azimuth and 2 gives Deflection; any other value, 0 included, gives
// Horz.Angle.
const char* AngleCaption(int travAngles) {
    if (travAngles == 1) return "Azimuth";
    if (travAngles == 2) return "Deflection";
    return "Horz.Angle";
}

// Captions of the ten columns for each record type.
CaptionRow CaptionsOf(int type, const FileSettings& settings) {
    const bool eastFirst = settings[kCoordOrder] == 1;
    // All observation types share these captions; only column 5 (by the traverse-angle setting)
    // and columns 6 and 7 (by slope form) vary.
    if (IsObservationType(type)) {
        const bool slope = IsSlopeForm(type);
        return {"Inst.Point",
                "Inst.Height",
                "Backsight",
                "Rod Height",
                AngleCaption(settings[kTravAngles]),
                slope ? "Slope Dist." : "Horz.Dist.",
                slope ? "Vert.Angle" : "Vert.Dist.",
                "Foresight",
                "Code",
                "Description"};
    }
    switch (type) {
        case RawType::kElevation:
            return {"Point", "Elev", "", "", "", "", "", "", "Code", "Description"};
        case RawType::kCoordinateValue:
            return {"Point",
                    eastFirst ? "East" : "North",
                    eastFirst ? "North" : "East",
                    "Elev",
                    "",
                    "",
                    "",
                    "",
                    "Code",
                    "Description"};
        case RawType::kReferenceBearing:
            return {"From Point",
                    "To Point",
                    settings[kDirection] == 1 ? "Bearing" : "Azimuth",
                    "",
                    "",
                    "",
                    "",
                    "",
                    "",
                    ""};
        case RawType::kStandardError:
            // The first two captions swap with the coordinate order in the same way that
            // StandardErrorCell swaps the SeX and SeY fields.
            return {eastFirst ? "Easting" : "Northing",
                    eastFirst ? "Northing" : "Easting",
                    "Elevation",
                    "Distance",
                    "Point (sec)",
                    "Read (sec)",
                    "Targ Ctr",
                    "Inst Ctr",
                    "Azim (sec)",
                    "PPM"};
        case RawType::kScale:
            return FirstColumnOnly("Scale");
        case RawType::kForesightTie:
            return FirstColumnOnly("Tie Point");
        case RawType::kBadRecord:
            return FirstColumnOnly("Bad Record");
        case RawType::kComment:
        case RawType::kLoopTraverse:
        case RawType::kClosedTraverse:
        case RawType::kOpenTraverse:
        case RawType::kEndOfTraverse:
            return FirstColumnOnly("Comment");
        default:
            return kNoCaptions;
    }
}

}  // namespace

std::string RawColumnCaption(int type, int column, const FileSettings& settings) {
    // The range check keeps the index within the array; column 3 reads index 2.
    if (column < 1 || column > kRawColumnCount) return std::string();
    return CaptionsOf(type, settings)[static_cast<size_t>(column - 1)];
}

std::array<std::string, kRawColumnCount> RawColumnCaptions(int type, const FileSettings& settings) {
    const CaptionRow row = CaptionsOf(type, settings);
    std::array<std::string, kRawColumnCount> captions;
    // Each literal, empty ones included, is copied into a std::string.
    for (size_t i = 0; i < row.size(); ++i) captions[i] = row[i];
    return captions;
}

}  // namespace vk
