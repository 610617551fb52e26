// Map check records: classification, the record check and the file line of each kind.

#include "mapcheck/map_record.h"

#include <gtest/gtest.h>

#include <string>

namespace vk {
namespace {

// Builds a data record with a description length of 20, sets the six course columns, then calls
// Classify so that the type follows from the distance. Columns left at their default stay empty.
MapCheckRecord Course(std::string bearing, std::string distance, std::string radius = "", std::string arc = "",
                      std::string chord = "", std::string central = "") {
    MapCheckRecord r(MapType::kData, 20);
    r.bearing = std::move(bearing);
    r.distance = std::move(distance);
    r.radius = std::move(radius);
    r.arcLength = std::move(arc);
    r.chord = std::move(chord);
    r.centralAngle = std::move(central);
    r.Classify();
    return r;
}

// An empty distance makes a tangent curve, and a lone R or C in either case makes a non-tangent
// curve. Any other text, "cc" included, makes a line. Classify leaves a header's type as it is.
TEST(MapCheckRecord, TheDistanceDecidesTheKind) {
    struct Case {
        const char* distance;
        int type;
    } cases[] = {{"", MapType::kTangentCurve}, {"r", MapType::kNonTangentCurve}, {"C", MapType::kNonTangentCurve},
                 {"R", MapType::kNonTangentCurve}, {"c", MapType::kNonTangentCurve}, {"cc", MapType::kLine},
                 {"12.5", MapType::kLine}, {"x", MapType::kLine}};
    for (const Case& c : cases) EXPECT_EQ(Course("145.0000", c.distance).type, c.type) << c.distance;
    MapCheckRecord header(MapType::kHeader, 20);
    header.Classify();
    EXPECT_EQ(header.type, MapType::kHeader);
}

// Check(true) returns 0 for an acceptable record, or else the grid column of the first column at
// fault. The columns are 1 bearing, 2 distance, 3 radius, 4 arc length, 5 chord and 6 central
// angle. A value wrapped in asterisks counts against its own column, ahead of any later column.
TEST(MapCheckRecord, TheCheckReportsTheFirstOffendingColumn) {
    struct Case {
        MapCheckRecord record;
        int expected;
    } cases[] = {
        {Course("145.0000", "100.0"), 0},
        {Course("", "100.0"), 1},
        {Course("145.0000", "100.0", "50.0"), 3},
        {Course("145.0000", "100.0", "", "10.0"), 4},
        {Course("145.0000", "100.0", "", "", "5.0"), 5},
        {Course("145.0000", "100.0", "", "", "", "45.0000"), 6},
        {Course("145.0000", "100.0", "", "", "", "*45x*"), 6},
        {Course("", "", "50.0", "25.0"), 0},
        {Course("", "", "", "25.0", "", "30.0000"), 0},  // arc and central angle: not blank
        {Course("", "", "50.0", "25.0", "24.0"), 3},
        {Course("", "", "50.0"), 3},
        {Course("145.0000", "", "50.0", "25.0"), 1},
        {Course("290.0000", "R", "30.0", "", "", "45.0000"), 0},
        {Course("", "R", "30.0", "", "", "45.0000"), 1},
        {Course("290.0000", "C", "30.0"), 3},
        {Course("", ""), 1},                      // blank
        {Course("*1x*", "100.0"), 1},             // marked values count before the required ones
        {Course("145.0000", "*abc*"), 2},
        {Course("", "", "*", "25.0"), 3},
    };
    for (Case& c : cases) {
        // The formatted line serves only as the failure message.
        const std::string shown = c.record.FormatLine(20);
        EXPECT_EQ(c.record.Check(true), c.expected) << shown;
    }
}

// Check trims blanks from the record's fields in place, so the stored bearing and code read back
// without them. A header is not blank once it has any field, but it still fails on column 1 until
// it has a job.
TEST(MapCheckRecord, BlanksAreTrimmedByTheCheckAndAHeaderNeedsItsJob) {
    MapCheckRecord r = Course("  145.0000 ", " 100.0 ");
    r.code = " IP ";
    EXPECT_EQ(r.Check(true), 0);
    EXPECT_EQ(r.bearing, "145.0000");
    EXPECT_EQ(r.code, "IP");

    MapCheckRecord header(MapType::kHeader, 20);
    EXPECT_TRUE(header.IsBlank());
    EXPECT_EQ(header.Check(true), 1);
    header.operatorName = "OP";
    EXPECT_FALSE(header.IsBlank());
    EXPECT_EQ(header.Check(true), 1);
    header.job = "J";
    EXPECT_EQ(header.Check(true), 0);
}

// A data line is 64 characters of course columns plus the description length. Here that is 64 + 20
// = 84, and 64 for a length of 0. The first twenty characters hold the bearing and distance in
// ten-wide fields, with the distance cut to nine characters. The code is cut to four characters at
// offset 60, followed by the twenty-character description.
TEST(MapCheckRecord, LinesAreLaidOutByTheirColumnsAndCutToThem) {
    MapCheckRecord r = Course("145.3020", "1234567890.5");
    r.code = "LONGCODE";
    r.description = "A DESCRIPTION LONGER THAN TWENTY";
    const std::string line = r.FormatLine(20);
    ASSERT_EQ(line.size(), 84u);
    EXPECT_EQ(line.substr(0, 20), " 145.3020 123456789 ");
    EXPECT_EQ(line.substr(60), "LONGA DESCRIPTION LONGER");
    EXPECT_EQ(r.FormatLine(0).size(), 64u);

    // Reading the line back gives the cut values and classifies the record again, here as a line.
    const MapCheckRecord back = MapCheckRecord::FromDataLine(line, 20);
    EXPECT_EQ(back.bearing, "145.3020");
    EXPECT_EQ(back.distance, "123456789");
    EXPECT_EQ(back.code, "LONG");
    EXPECT_EQ(back.description, "A DESCRIPTION LONGER");
    EXPECT_EQ(back.type, MapType::kLine);
}

// A header line is 498 characters, with the job cut to fifteen and a blank after it. The
// description length sits at offset 127, the record count at 146 and the option digits at 157.
TEST(MapCheckRecord, TheHeaderLineCarriesItsRecordLengthAndOptions) {
    MapCheckRecord h(MapType::kHeader, 20);
    h.job = "A JOB LONGER THAN FIFTEEN";
    h.version = "VER 1.0";
    h.recordCount = 12;
    h.options = MapFileOptions(true, false, true, false, true, false);
    const std::string line = h.FormatLine(20);
    ASSERT_EQ(line.size(), 498u);
    EXPECT_EQ(line.substr(0, 16), "A JOB LONGER TH ");
    EXPECT_EQ(line.substr(127, 8), "20  86  ");
    EXPECT_EQ(line.substr(146, 10), "12        ");
    EXPECT_EQ(line.substr(157, 12), "0 1 0 0 1 1 ");

    const MapCheckRecord back = MapCheckRecord::FromHeaderLine(line);
    EXPECT_EQ(back.type, MapType::kHeader);
    EXPECT_EQ(back.job, "A JOB LONGER TH");
    EXPECT_EQ(back.descLength, 20);
    EXPECT_EQ(back.recordCount, 12);
    EXPECT_EQ(back.options.Mask(), 1 + 4 + 16);
    // A line one character short of 498 reads back as an invalid record.
    EXPECT_EQ(MapCheckRecord::FromHeaderLine(line.substr(0, 497)).type, MapType::kInvalid);
}

// All six options give mask 63. 0x45 keeps only its bits below 64, so 69 becomes 5. Clearing kFeet
// from 63 leaves 55, so kFeet is bit value 8, and the copy keeps the other bits.
TEST(MapFileOptions, BitsMaskAndCopies) {
    const MapFileOptions all(true, true, true, true, true, true);
    EXPECT_EQ(all.Mask(), 63);
    EXPECT_EQ(static_cast<int>(MapFileOptions(0x45)), 5);
    MapFileOptions copy(all);
    copy.SetBit(MapFileOptions::kFeet, false);
    EXPECT_EQ(copy.Mask(), 55);
    EXPECT_FALSE(copy.Feet());
    EXPECT_TRUE(copy.Chord());
}

}  // namespace
}  // namespace vk
