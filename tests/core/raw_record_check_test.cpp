// The record check before saving: the marker rule, the required fields of every type, and the
// column reported, which is the grid column where the offending field is shown.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/raw_record.h"

namespace vk {
namespace {

using Fill = std::function<void(CRawRecord&)>;

// One row of a table-driven check. The record of the given type is filled by fill, and IsValid
// must return expected: the grid column of the first field that fails, or 0 when the record
// passes. The text in what only labels the failure message.
struct Case {
    const char* what;
    int type;
    Fill fill;
    int expected;
};

// Short names for the plain and slope forms of the two observation types. Each pair is fed the
// same fields so the cases can show where the two forms differ.
constexpr int kIP = RawType::kInstrumentPoint, kIPS = RawType::kInstrumentPointSlope;
constexpr int kFS = RawType::kForesight, kFSS = RawType::kForesightSlope;

// Each case gets a fresh record with description length 20, so no case sees another's fields.
// IsValid(true, ...) trims the fields before checking, as the trimming test shows. coordOrder 0 is
// North-East and 1 is East-North; only coordinate and Standard Error columns depend on it.
void RunCases(const std::vector<Case>& cases, int coordOrder = 0) {
    for (const Case& c : cases) {
        CRawRecord r(c.type, 20);
        c.fill(r);
        EXPECT_EQ(r.IsValid(true, coordOrder), c.expected) << c.what << " (type " << c.type << ")";
    }
}

// For an instrument point the required fields, in column order, are instrument point (1),
// backsight (3) and angle (5), and the first one missing is reported; an empty record gives 1. A
// value that both starts and ends with "*" is a marker and is reported at its own column.
TEST(RecordCheck, InstrumentPoints) {
    const Fill complete = [](CRawRecord& r) {
        r.Set(RawField::InstrumentPoint, "101");
        r.Set(RawField::Backsight, "100");
        r.Set(RawField::Angle, "0.00000");
    };
    // The markers show the column map: height 2, rod height 4, distance 6, vertical 7. A lone "*"
    // counts as a marker because it both starts and ends with the asterisk. Markers are found
    // before required fields: a marked angle alone gives 5, not the 1 of the missing instrument
    // point. "*12" is not a marker, so the complete record passes.
    RunCases({
        {"empty", kIP, [](CRawRecord&) {}, 1},
        {"no backsight", kIP, [](CRawRecord& r) { r.Set(RawField::InstrumentPoint, "101"); }, 3},
        {"no angle", kIP,
         [](CRawRecord& r) {
             r.Set(RawField::InstrumentPoint, "101");
             r.Set(RawField::Backsight, "100");
         },
         5},
        {"complete", kIP, complete, 0},
        {"complete, slope form", kIPS, complete, 0},
        {"marked instrument point", kIP,
         [&](CRawRecord& r) {
             complete(r);
             r.Set(RawField::InstrumentPoint, "*1 1*");
         },
         1},
        {"marked height", kIP,
         [&](CRawRecord& r) {
             complete(r);
             r.Set(RawField::InstrumentHeight, "*");
         },
         2},
        {"marked backsight", kIP,
         [&](CRawRecord& r) {
             complete(r);
             r.Set(RawField::Backsight, "*A/B*");
         },
         3},
        {"marked rod height", kIP,
         [&](CRawRecord& r) {
             complete(r);
             r.Set(RawField::RodHeight, "*x*");
         },
         4},
        {"marked distance", kIPS,
         [&](CRawRecord& r) {
             complete(r);
             r.Set(RawField::Distance, "*abc*");
         },
         6},
        {"lone asterisk vertical", kIP,
         [&](CRawRecord& r) {
             complete(r);
             r.Set(RawField::Vertical, "*");
         },
         7},
        {"a marker comes before the required fields", kIP, [](CRawRecord& r) { r.Set(RawField::Angle, "*9*"); },
         5},
        {"one asterisk at one end only is no marker", kIP,
         [&](CRawRecord& r) {
             complete(r);
             r.Set(RawField::Distance, "*12");
         },
         0},
    });
}

// A foresight always needs its foresight point (column 8), even when an angle is present. Beyond
// that the forms differ. With the point alone, the plain form reports the distance column 6 while
// the slope form passes. With a distance alone, the plain form passes while the slope form reports
// the vertical column 7. A vertical without an angle reports the angle column 5 in both forms.
// Markers in code and description are never reported.
TEST(RecordCheck, ForesightsByForm) {
    RunCases({
        {"no foresight", kFS, [](CRawRecord& r) { r.Set(RawField::Angle, "1.0"); }, 8},
        {"no foresight, slope", kFSS, [](CRawRecord& r) { r.Set(RawField::Angle, "1.0"); }, 8},
        {"angle present", kFS,
         [](CRawRecord& r) {
             r.Set(RawField::Foresight, "1");
             r.Set(RawField::Angle, "1.0");
         },
         0},
        {"angle present, slope", kFSS,
         [](CRawRecord& r) {
             r.Set(RawField::Foresight, "1");
             r.Set(RawField::Angle, "1.0");
         },
         0},
        {"foresight only", kFS, [](CRawRecord& r) { r.Set(RawField::Foresight, "1"); }, 6},
        {"foresight only, slope", kFSS, [](CRawRecord& r) { r.Set(RawField::Foresight, "1"); }, 0},
        {"horizontal distance only", kFS,
         [](CRawRecord& r) {
             r.Set(RawField::Foresight, "1");
             r.Set(RawField::Distance, "10");
         },
         0},
        {"slope distance only", kFSS,
         [](CRawRecord& r) {
             r.Set(RawField::Foresight, "1");
             r.Set(RawField::Distance, "10");
         },
         7},
        {"vertical without angle", kFS,
         [](CRawRecord& r) {
             r.Set(RawField::Foresight, "1");
             r.Set(RawField::Vertical, "2");
         },
         5},
        {"vertical without angle, slope", kFSS,
         [](CRawRecord& r) {
             r.Set(RawField::Foresight, "1");
             r.Set(RawField::Distance, "10");
             r.Set(RawField::Vertical, "90");
         },
         5},
        {"marked foresight", kFS,
         [](CRawRecord& r) {
             r.Set(RawField::Foresight, "*A B*");
             r.Set(RawField::Angle, "1");
         },
         8},
        {"marked rod height", kFSS,
         [](CRawRecord& r) {
             r.Set(RawField::Foresight, "1");
             r.Set(RawField::RodHeight, "*");
         },
         4},
        {"marked angle", kFS,
         [](CRawRecord& r) {
             r.Set(RawField::Foresight, "1");
             r.Set(RawField::Angle, "*45.6*");
         },
         5},
        {"marked code and description are not examined", kFS,
         [](CRawRecord& r) {
             r.Set(RawField::Foresight, "1");
             r.Set(RawField::Angle, "1");
             r.Set(RawField::Code, "*x*");
             r.Set(RawField::Text, "*y*");
         },
         0},
    });
}

// Elevation records need point (1) then elevation (2). Scale records need the scale (1). Reference
// bearings need point (1), to point (2) and bearing (3). A lone "*" in any of these is a marker,
// so "*" as the point gives 1 even though a value is present.
TEST(RecordCheck, ElevationsScalesAndBearings) {
    RunCases({
        {"empty elevation", RawType::kElevation, [](CRawRecord&) {}, 1},
        {"no elev", RawType::kElevation, [](CRawRecord& r) { r.Set(RawField::Point, "7"); }, 2},
        {"complete elevation", RawType::kElevation,
         [](CRawRecord& r) {
             r.Set(RawField::Point, "7");
             r.Set(RawField::Elevation, "9");
         },
         0},
        {"marked elev", RawType::kElevation,
         [](CRawRecord& r) {
             r.Set(RawField::Point, "7");
             r.Set(RawField::Elevation, "*9x*");
         },
         2},
        {"lone asterisk point", RawType::kElevation,
         [](CRawRecord& r) {
             r.Set(RawField::Point, "*");
             r.Set(RawField::Elevation, "9");
         },
         1},
        {"empty scale", RawType::kScale, [](CRawRecord&) {}, 1},
        {"marked scale", RawType::kScale, [](CRawRecord& r) { r.Set(RawField::Scale, "*1.0*"); }, 1},
        {"scale", RawType::kScale, [](CRawRecord& r) { r.Set(RawField::Scale, "0.9996"); }, 0},
        {"empty bearing record", RawType::kReferenceBearing, [](CRawRecord&) {}, 1},
        {"no to point", RawType::kReferenceBearing, [](CRawRecord& r) { r.Set(RawField::Point, "100"); }, 2},
        {"no bearing", RawType::kReferenceBearing,
         [](CRawRecord& r) {
             r.Set(RawField::Point, "100");
             r.Set(RawField::ToPoint, "101");
         },
         3},
        {"complete bearing", RawType::kReferenceBearing,
         [](CRawRecord& r) {
             r.Set(RawField::Point, "100");
             r.Set(RawField::ToPoint, "101");
             r.Set(RawField::Bearing, "145.3000");
         },
         0},
        {"marked to point", RawType::kReferenceBearing,
         [](CRawRecord& r) {
             r.Set(RawField::Point, "100");
             r.Set(RawField::ToPoint, "*1 0*");
             r.Set(RawField::Bearing, "1");
         },
         2},
        {"marked bearing", RawType::kReferenceBearing,
         [](CRawRecord& r) {
             r.Set(RawField::Point, "100");
             r.Set(RawField::ToPoint, "101");
             r.Set(RawField::Bearing, "*");
         },
         3},
    });
}

// For these types IsValid returns 0 both when empty and with a marked Text. The check therefore
// has neither a required field nor a marker column to report in them.
TEST(RecordCheck, TypesWithoutRequiredFieldsAreAlwaysValid) {
    for (int type : {RawType::kLoopTraverse, RawType::kClosedTraverse, RawType::kOpenTraverse,
                     RawType::kEndOfTraverse, RawType::kForesightTie, RawType::kComment,
                     RawType::kBadRecord, RawType::kEndOfFile, RawType::kStandardError}) {
        CRawRecord r(type, 20);
        EXPECT_EQ(r.IsValid(true), 0) << type;
        r.Set(RawField::Text, "*x*");
        EXPECT_EQ(r.IsValid(true), 0) << type;
    }
}

// A header is built with description length 0. Its check hangs on the Job field alone: empty gives
// 1, and any text gives 0.
TEST(RecordCheck, TheHeaderNeedsItsJob) {
    CRawRecord header(RawType::kHeader, 0);
    EXPECT_EQ(header.IsValid(true), 1);
    header.Set(RawField::Job, "J");
    EXPECT_EQ(header.IsValid(true), 0);
}

// North is stored first; the grid shows it in column 2 for North-East order and in column 3
// for East-North order. The check reports the column where the field is shown.
TEST(RecordCheck, CoordinateColumnsFollowTheCoordinateOrder) {
    // Each case sets North, East and Elevation, then runs in both orders. The expected column is
    // where the grid shows the failing field. A missing East is column 3 in North-East order but 2
    // in East-North order. When both are missing or both are marked, the leftmost shown column, 2,
    // wins in either order. Elevation stays at 4.
    struct OrderCase {
        const char* what;
        const char* north;
        const char* east;
        const char* elevation;
        int northEast;  // column reported in North-East order
        int eastNorth;  // in East-North order
    } cases[] = {
        {"both missing", "", "", "", 2, 2},
        {"east missing", "5000", "", "", 3, 2},
        {"north missing", "", "6000", "", 2, 3},
        {"complete without elevation", "5000", "6000", "", 0, 0},
        {"north marked", "*50 00*", "6000", "", 2, 3},
        {"east marked", "5000", "*60x*", "", 3, 2},
        {"both marked", "*1*", "*2*", "", 2, 2},
        {"east marked, north missing", "", "*2*", "", 3, 2},
        {"elevation marked", "5000", "6000", "*1x*", 4, 4},
    };
    for (const OrderCase& c : cases) {
        for (int order : {0, 1}) {
            CRawRecord r(RawType::kCoordinateValue, 20);
            r.Set(RawField::Point, "200");
            r.Set(RawField::North, c.north);
            r.Set(RawField::East, c.east);
            r.Set(RawField::Elevation, c.elevation);
            EXPECT_EQ(r.IsValid(true, order), order == 0 ? c.northEast : c.eastNorth)
                << c.what << (order == 0 ? " (North-East)" : " (East-North)");
        }
    }
    // The point is checked before the coordinates, so a record with both coordinates but no point
    // reports column 1 even in East-North order.
    CRawRecord noPoint(RawType::kCoordinateValue, 20);
    noPoint.Set(RawField::North, "1");
    noPoint.Set(RawField::East, "2");
    EXPECT_EQ(noPoint.IsValid(true, 1), 1);
}

// The ten Standard Error values sit in columns 1 to 10 in index order. Only X and Y trade columns
// with the coordinate order. The helper builds a record with one value set and returns the check's
// result.
TEST(RecordCheck, StandardErrorValuesInColumnOrder) {
    auto check = [](int index, const char* value, int order) {
        CRawRecord r(RawType::kStandardError, 20);
        r.Set(SeField(index), value);
        return r.IsValid(true, order);
    };
    EXPECT_EQ(check(kSeY, "*0.1*", 0), 1);  // Northing first in North-East order
    EXPECT_EQ(check(kSeX, "*0.1*", 0), 2);
    EXPECT_EQ(check(kSeX, "*0.1*", 1), 1);  // Easting first in East-North order
    EXPECT_EQ(check(kSeY, "*0.1*", 1), 2);
    // "**" starts and ends with "*", so it is a marker in Z's column 3.
    EXPECT_EQ(check(kSeZ, "**", 0), 3);
    EXPECT_EQ(check(kSeD, "*x*", 0), 4);
    EXPECT_EQ(check(kSePE, "*x*", 0), 5);
    EXPECT_EQ(check(kSeRE, "*x*", 0), 6);
    EXPECT_EQ(check(kSeTE, "*x*", 0), 7);
    EXPECT_EQ(check(kSeIE, "*x*", 0), 8);
    EXPECT_EQ(check(kSeAZ, "*x*", 0), 9);
    EXPECT_EQ(check(kSePPM, "*3*", 0), 10);
    // A single asterisk is a value of a Standard Error, not a marker.
    EXPECT_EQ(check(kSeX, "*", 0), 0);
    // " * " is trimmed to "*" before the check, so it is a value here, like the bare "*" above.
    EXPECT_EQ(check(kSePPM, " * ", 0), 0);

    // With both X and Y marked, whichever is shown first is reported, and that is column 1 in
    // either order.
    CRawRecord both(RawType::kStandardError, 20);
    both.Set(RawField::SeX, "*1*");
    both.Set(RawField::SeY, "*2*");
    EXPECT_EQ(both.IsValid(true, 0), 1);
    EXPECT_EQ(both.IsValid(true, 1), 1);
}

// IsValid(false) checks the fields as they stand: "   " is text, so the backsight counts as
// present and the record passes. IsValid(true) trims the stored fields in place. The backsight
// then becomes empty and is reported at column 3, and the trimmed values remain afterwards.
TEST(RecordCheck, TrimmingFirstKeepsTheTrimmedText) {
    CRawRecord ip(RawType::kInstrumentPoint, 20);
    ip.Set(RawField::InstrumentPoint, "  101 ");
    ip.Set(RawField::Backsight, "   ");
    ip.Set(RawField::Angle, " 1.0");
    EXPECT_EQ(ip.IsValid(false), 0);  // blanks are text until trimmed
    EXPECT_EQ(ip.Str(RawField::InstrumentPoint), "  101 ");
    EXPECT_EQ(ip.IsValid(true), 3);
    EXPECT_EQ(ip.Str(RawField::InstrumentPoint), "101");
    EXPECT_EQ(ip.Str(RawField::Backsight), "");
    EXPECT_EQ(ip.Str(RawField::Angle), "1.0");

    // " *1.0* " only becomes a marker once its outer blanks are trimmed away.
    CRawRecord scale(RawType::kScale, 20);
    scale.Set(RawField::Scale, " *1.0* ");
    EXPECT_EQ(scale.IsValid(false), 0);  // untrimmed, it neither starts nor ends with "*"
    EXPECT_EQ(scale.IsValid(true), 1);

    // Trimming applies to the bearing record's three fields as well. The combined string checks
    // all three at once.
    CRawRecord bearing(RawType::kReferenceBearing, 20);
    bearing.Set(RawField::Point, " 100 ");
    bearing.Set(RawField::ToPoint, " 101 ");
    bearing.Set(RawField::Bearing, " 1.0 ");
    EXPECT_EQ(bearing.IsValid(true), 0);
    EXPECT_EQ(bearing.Str(RawField::Point) + "|" + bearing.Str(RawField::ToPoint) + "|" + bearing.Str(RawField::Bearing), "100|101|1.0");

    // A Standard Error trims only its ten values.
    CRawRecord se(RawType::kStandardError, 20);
    se.Set(RawField::SeX, " 0.01 ");
    se.Set(RawField::Text, " rest ");
    EXPECT_EQ(se.IsValid(true), 0);
    EXPECT_EQ(se.Str(RawField::SeX), "0.01");
    EXPECT_EQ(se.Str(RawField::Text), " rest ");
}

// Fields the file's line cannot hold whole are reported, so saving never cuts a value unasked.
TEST(RecordCheck, FieldsTheLineCannotHoldAreReportedByTheirColumn) {
    // A 16-character number, repeated to build values that overrun their columns.
    const std::string sixteen = "1234567890.12345";
    // FirstCutColumn(width, coordOrder) gives the column of the first field the file's line cannot
    // hold whole, or 0 if everything fits. width is the file's description length; a width of 20
    // gives 107-character lines.
    struct CutCase {
        const char* what;
        int type;
        Fill fill;
        int width;       // the file's description length
        int coordOrder;
        int expected;
    };
    // Column widths show in the cases. The 10-character foresight fits, but a 9-character rod
    // height overruns its 8 (column 4), and 5-character code overruns its 4 (column 9). A
    // 21-character description exceeds width 20 (column 10). Trailing blanks of the line
    // description are not counted. A comment may hold 106 characters after its "6", but not 107.
    // In the last case, at width 0 (87 characters), "6SE X:" plus 60 digits is 66, and " Y:" plus
    // 30 reaches 99, so Y is cut; East-North order shows Y in column 2.
    const CutCase cases[] = {
        {"fits", kFS, [](CRawRecord& r) { r.Set(RawField::Foresight, "ABCDEFGHIJ"); r.Set(RawField::Text, std::string(20, 'd')); }, 20, 0, 0},
        {"rod height", kFS, [](CRawRecord& r) { r.Set(RawField::RodHeight, "123456789"); }, 20, 0, 4},
        {"code", kFS, [](CRawRecord& r) { r.Set(RawField::Code, "CODES"); }, 20, 0, 9},
        {"description", kFS, [](CRawRecord& r) { r.Set(RawField::Text, std::string(21, 'd')); }, 20, 0, 10},
        {"description, narrower file", kFS, [](CRawRecord& r) { r.Set(RawField::Text, "abc"); }, 2, 0, 10},
        {"instrument point", kIP, [](CRawRecord& r) { r.Set(RawField::InstrumentPoint, "ABCDEFGHIJK"); }, 20, 0, 1},
        {"line description, blanks past the end", kIP,
         [](CRawRecord& r) { r.Set(RawField::LineDescription, "HUB" + std::string(40, ' ')); }, 20, 0, 0},
        {"comment", RawType::kComment, [](CRawRecord& r) { r.Set(RawField::Text, std::string(106, 'c')); }, 20, 0, 0},
        {"long comment", RawType::kComment, [](CRawRecord& r) { r.Set(RawField::Text, std::string(107, 'c')); }, 20, 0, 1},
        {"traverse", RawType::kLoopTraverse, [](CRawRecord& r) { r.Set(RawField::Text, std::string(84, 'l')); }, 0, 0, 1},
        {"coordinate text", RawType::kCoordinateValue,
         [](CRawRecord& r) { r.Set(RawField::Point, "1"); r.Set(RawField::Text, std::string(100, 't')); }, 20, 0, 10},
        {"coordinate east, East-North", RawType::kCoordinateValue,
         [&](CRawRecord& r) { r.Set(RawField::North, sixteen + sixteen + sixteen + sixteen + sixteen); r.Set(RawField::East, "12345"); }, 0, 1, 2},
        {"bearing", RawType::kReferenceBearing, [](CRawRecord& r) { r.Set(RawField::Bearing, std::string(100, 'N')); }, 0, 0, 3},
        {"standard error values past the line", RawType::kStandardError,
         [&](CRawRecord& r) { for (int i = 0; i < kSeCount; ++i) r.Set(SeField(i), sixteen); }, 20, 0, 6},
        {"standard error Y of the East-North order", RawType::kStandardError,
         [&](CRawRecord& r) { r.Set(RawField::SeX, std::string(60, '1')); r.Set(RawField::SeY, std::string(30, '2')); }, 0, 1, 2},
    };
    // The record is built with description length 0. The width checked against comes only from the
    // FirstCutColumn argument.
    for (const CutCase& c : cases) {
        CRawRecord r(c.type, 0);
        c.fill(r);
        EXPECT_EQ(r.FirstCutColumn(c.width, c.coordOrder), c.expected) << c.what;
    }
}

// Records built from lines are checked after parsing. The first line fills only instrument point
// and backsight, so the angle column 5 is reported. "100-101" is split into both bearing points,
// while "100" alone leaves the to point empty (2). A single coordinate is read as North, so East
// is missing: 3 in North-East order, 2 in East-North order. A lone "*" is a Standard Error value
// but a scale marker.
TEST(RecordCheck, RecordsReadFromLines) {
    // The check sees what parsing left: trimmed fields and the split bearing points.
    EXPECT_EQ(
        CRawRecord("2       101          100                                ", 20).IsValid(true),
        5);
    EXPECT_EQ(CRawRecord("6DR 100-101 N45.3000E", 20).IsValid(true), 0);
    EXPECT_EQ(CRawRecord("6DR 100 N45.3000E", 20).IsValid(true), 2);
    EXPECT_EQ(CRawRecord("6C 200 5000.12", 20).IsValid(true, 0), 3);
    EXPECT_EQ(CRawRecord("6C 200 5000.12", 20).IsValid(true, 1), 2);
    EXPECT_EQ(CRawRecord("6SE X:* PPM:3", 20).IsValid(true, 0), 0);
    EXPECT_EQ(CRawRecord("6S *", 20).IsValid(true), 1);

    // The plain record keeps both bearing points in its From Point.
    CRawRecordBase plain("6DR 100-101 N45.3000E", 20);
    plain.workingLine = "6DR 100-101 N45.3000E";
    plain.ParseLine(true);
    EXPECT_EQ(plain.IsValid(true), 0);
    plain.Set(RawField::Bearing, "");
    EXPECT_EQ(plain.IsValid(true), 3);
}

}  // namespace
}  // namespace vk
