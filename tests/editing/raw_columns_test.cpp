// Column captions of the raw data grid.

#include "editing/raw_columns.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "core/raw_types.h"

namespace vk {
namespace {

using Row = std::array<std::string, kRawColumnCount>;

// Starts from the default file settings and replaces only the three that these tests vary, so
// every other setting keeps its default value.
FileSettings With(int travAngles, int direction, int coordOrder) {
    FileSettings s = kDefaultFileSettings;
    s[kTravAngles] = travAngles;
    s[kDirection] = direction;
    s[kCoordOrder] = coordOrder;
    return s;
}

TEST(RawColumns, ObservationRowsByFormAndTraverseAngles) {
    const Row horizontal = {"Inst.Point", "Inst.Height", "Backsight", "Rod Height", "Horz.Angle",
                            "Horz.Dist.", "Vert.Dist.",  "Foresight", "Code",       "Description"};
    const Row slope = {"Inst.Point",  "Inst.Height", "Backsight", "Rod Height", "Horz.Angle",
                       "Slope Dist.", "Vert.Angle",  "Foresight", "Code",       "Description"};
    // With(0, 1, 0) means traverse angle setting 0, direction 1 and coordinate order 0. Between
    // the two rows, only the record's form changes the captions: the slope forms swap "Horz.Dist."
    // and "Vert.Dist." for "Slope Dist." and "Vert.Angle".
    const FileSettings s = With(0, 1, 0);
    EXPECT_EQ(RawColumnCaptions(RawType::kInstrumentPoint, s), horizontal);
    EXPECT_EQ(RawColumnCaptions(RawType::kForesight, s), horizontal);
    EXPECT_EQ(RawColumnCaptions(RawType::kInstrumentPointSlope, s), slope);
    EXPECT_EQ(RawColumnCaptions(RawType::kForesightSlope, s), slope);

    // The caption of column 5 follows the traverse angle setting alone. For example, t = 1 gives
    // "Azimuth" under direction 1 with order 0 and also under direction 0 with order 1.
    const char* angle[] = {"Horz.Angle", "Azimuth", "Deflection"};
    for (int t = 0; t < 3; ++t) {
        EXPECT_EQ(RawColumnCaption(RawType::kForesight, 5, With(t, 1, 0)), angle[t]);
        EXPECT_EQ(RawColumnCaption(RawType::kInstrumentPointSlope, 5, With(t, 0, 1)), angle[t]);
    }
}

TEST(RawColumns, CoordinateAndStandardErrorColumnsFollowTheCoordinateOrder) {
    // With coordinate order 0, North comes before East; order 1 swaps the two, while Elev, Code
    // and Description stay in place.
    EXPECT_EQ(RawColumnCaptions(RawType::kCoordinateValue, With(0, 1, 0)),
              (Row{"Point", "North", "East", "Elev", "", "", "", "", "Code", "Description"}));
    EXPECT_EQ(RawColumnCaptions(RawType::kCoordinateValue, With(0, 1, 1)),
              (Row{"Point", "East", "North", "Elev", "", "", "", "", "Code", "Description"}));
    EXPECT_EQ(RawColumnCaptions(RawType::kStandardError, With(0, 1, 0)),
              (Row{"Northing", "Easting", "Elevation", "Distance", "Point (sec)", "Read (sec)",
                   "Targ Ctr", "Inst Ctr", "Azim (sec)", "PPM"}));
    // The single-column lookup numbers columns from 1, so column 1 is the array's first entry.
    // Under order 1 the standard error's first two captions swap as well.
    EXPECT_EQ(RawColumnCaption(RawType::kStandardError, 1, With(0, 1, 1)), "Easting");
    EXPECT_EQ(RawColumnCaption(RawType::kStandardError, 2, With(0, 1, 1)), "Northing");
}

TEST(RawColumns, BearingCaptionFollowsTheDirection) {
    EXPECT_EQ(RawColumnCaptions(RawType::kReferenceBearing, With(0, 1, 0)),
              (Row{"From Point", "To Point", "Bearing", "", "", "", "", "", "", ""}));
    // Direction 0 turns the bearing caption of column 3 into "Azimuth", where direction 1 gave
    // "Bearing".
    EXPECT_EQ(RawColumnCaption(RawType::kReferenceBearing, 3, With(0, 0, 0)), "Azimuth");
}

TEST(RawColumns, SingleColumnRows) {
    const FileSettings s = kDefaultFileSettings;
    struct Case {
        int type;
        const char* caption;
    } cases[] = {
        {RawType::kScale, "Scale"},          {RawType::kForesightTie, "Tie Point"},
        {RawType::kBadRecord, "Bad Record"}, {RawType::kComment, "Comment"},
        {RawType::kLoopTraverse, "Comment"}, {RawType::kClosedTraverse, "Comment"},
        {RawType::kOpenTraverse, "Comment"}, {RawType::kEndOfTraverse, "Comment"},
    };
    // Only the first caption is set; Row{} value-initialises the other nine entries as empty
    // strings. The four traverse markers all share "Comment".
    for (const Case& c : cases) {
        Row expected{};
        expected[0] = c.caption;
        EXPECT_EQ(RawColumnCaptions(c.type, s), expected) << c.type;
    }
    // An elevation row, unlike the single-field rows, also keeps its Code and Description captions
    // in the last two columns.
    EXPECT_EQ(RawColumnCaptions(RawType::kElevation, s),
              (Row{"Point", "Elev", "", "", "", "", "", "", "Code", "Description"}));
}

TEST(RawColumns, OutOfRangeGivesNoCaption) {
    const FileSettings s = kDefaultFileSettings;
    // Columns run from 1 to 10, so 0 and 11 fall outside and yield an empty caption.
    EXPECT_EQ(RawColumnCaption(RawType::kForesight, 0, s), "");
    EXPECT_EQ(RawColumnCaption(RawType::kForesight, 11, s), "");
    // A header, an invalid record and an unknown type such as 99 all give a row with no captions.
    EXPECT_EQ(RawColumnCaptions(RawType::kHeader, s), Row{});
    EXPECT_EQ(RawColumnCaptions(RawType::kInvalid, s), Row{});
    EXPECT_EQ(RawColumnCaptions(99, s), Row{});
}

}  // namespace
}  // namespace vk
