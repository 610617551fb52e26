// The stored point, its key and the grid row made from it, against figures worked out by hand
// from the format's tables.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>

#include "platform/bytes.h"
#include "xsection/xse_file_record.h"
#include "xsection/xse_key.h"
#include "xsection/xse_record.h"

namespace vk {
namespace {

TEST(XseFileRecord, FieldsLieAtTheirOffsetsAndRoundTrip) {
    XseFileRecord r;
    r.station = 12.5;
    r.leftFlag = 3;
    r.rightFlag = 2;
    r.leftSlope = 1.5;
    r.offset = -10.2;
    r.elevation = 100.25;
    std::array<uint8_t, kXseRecordLength> bytes;
    // The buffer is prefilled with 0xAA, so every checked byte must come from EncodeTo. The unset
    // right slope and the trailing u32 both come out as zero.
    bytes.fill(0xAA);
    r.EncodeTo(bytes.data());
    EXPECT_EQ(GetF64(&bytes[0]), 12.5);
    EXPECT_EQ(GetU16(&bytes[8]), 3);
    EXPECT_EQ(GetU16(&bytes[10]), 2);
    EXPECT_EQ(GetF64(&bytes[12]), 1.5);
    EXPECT_EQ(GetF64(&bytes[20]), 0.0);
    EXPECT_EQ(GetF64(&bytes[28]), -10.2);
    EXPECT_EQ(GetF64(&bytes[36]), 100.25);
    EXPECT_EQ(GetU32(&bytes[44]), 0u);

    std::array<uint8_t, kXseRecordLength> again;
    // Decoding and then encoding again must reproduce every byte.
    XseFileRecord::DecodeFrom(bytes.data()).EncodeTo(again.data());
    EXPECT_EQ(again, bytes);
}

TEST(XseKey, PartsAreSignAndFourteenWideValue) {
    struct Case {
        double value;
        const char* part;
    } cases[] = {
        {0, "+       0.00000"},
        {12.5, "+      12.50000"},
        {-5, " 99999994.99999"},
        {-10.2, " 99999989.79999"},
        {99999999.5, "+99999999.50000"},
        {150000000, "+150000000.0000"},  // cut to 15 characters
    };
    // Each part is 15 characters: '+' and the value right-aligned with five decimals, or, for a
    // negative, a space and 99999999.99999 plus the value. For example, -5 becomes 99999994.99999.
    // A value too wide for the field is cut to 15 characters.
    for (const Case& c : cases) EXPECT_EQ(XseKeyPart(c.value), c.part) << c.value;
    // A key is the station part followed by the offset part, 30 characters in all.
    EXPECT_EQ(XseKey(12.5, -10.2), "+      12.50000 99999989.79999");
    EXPECT_EQ(XseKey(1, 2).size(), static_cast<size_t>(kXseKeyLength));
}

TEST(XseKey, BytesOrderNegativesFirstThenNumerically) {
    const double values[] = {-1000, -5, -0.5, 0, 3, 12.5, 99.99999, 100, 99999999.99};
    // A space sorts before '+', so negatives come first. Among negatives, a more negative value
    // gives a smaller number: -1000 becomes 99998999.99999, which is less than 99999994.99999 for
    // -5.
    for (size_t i = 1; i < std::size(values); ++i)
        EXPECT_LT(XseKeyPart(values[i - 1]), XseKeyPart(values[i])) << values[i];
    // Every point of a station lies between the station's first and last keys.
    for (double offset : {-99999.0, -10.2, 0.0, 3.0, 99999.0}) {
        // The first and last keys of station 7 bracket its points at any offset from -99999 to
        // 99999.
        EXPECT_LT(XseStationFirstKey(7), XseKey(7, offset));
        EXPECT_GT(XseStationLastKey(7), XseKey(7, offset));
    }
    // SameKeyStation compares only the station part, so different offsets still match.
    EXPECT_TRUE(SameKeyStation(XseKey(7, 1), XseKey(7, -2)));
    EXPECT_FALSE(SameKeyStation(XseKey(7, 1), XseKey(7.00001, 1)));
}

TEST(XseKey, DamagedValuesStillMakeKeysOfThirtyBytes) {
    // NaN, infinities and values of magnitude 1e300 must still give keys of full length.
    for (double v : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                     -std::numeric_limits<double>::infinity(), 1e300, -1e300})
        EXPECT_EQ(XseKey(v, v).size(), static_cast<size_t>(kXseKeyLength)) << v;
}

TEST(XseRecord, RowsFromAStoredPoint) {
    XseFileRecord stored;
    stored.station = 12.5;
    stored.leftFlag = kXseSlopeFilled;  // a slope of 0 typed explicitly: shown empty
    stored.rightSlope = 2.25;
    stored.offset = -3;
    stored.elevation = std::numeric_limits<double>::quiet_NaN();
    // With 0 the station prints with five decimals, and with 1 with none. A NaN elevation is
    // printed between asterisks, and SaveCheck then reports the elevation field.
    const XseRecord station = XseRecord::StationFrom(stored, 0);
    EXPECT_EQ(station.type, XseType::kStation);
    EXPECT_EQ(station.station, "12.50000");
    EXPECT_EQ(station.leftSlope, "");
    EXPECT_EQ(station.rightSlope, "2.25000");
    EXPECT_EQ(station.leftFlag, kXseSlopeFilled);
    EXPECT_EQ(XseRecord::StationFrom(stored, 1).station, "12");  // 12.5 to no decimals, as "%.0f"
    const XseRecord point = XseRecord::PointFrom(stored, 0);
    EXPECT_EQ(point.offset, "-3.00000");
    EXPECT_EQ(point.elevation, "*nan*");  // kept, marked invalid
    EXPECT_EQ(point.SaveCheck(), kXseElevation);
}

TEST(XseRecord, ChecksAndBlankRows) {
    struct Case {
        int type;
        const char *station, *left, *right, *offset, *elevation;
        int check, saveCheck;
        bool blank;
    } cases[] = {
        {XseType::kStation, "", "", "", "", "", 1, 1, true},
        {XseType::kStation, "10", "", "", "", "", 2, 0, false},  // empty slopes may be saved
        {XseType::kStation, "10", "1", "", "", "", 3, 0, false},
        {XseType::kStation, "10", "1", "2", "", "", 0, 0, false},
        {XseType::kStation, "*-1*", "1", "2", "", "", 0, 1, false},
        {XseType::kStation, "10", "*x*", "", "", "", 3, 2, false},
        {XseType::kPoint, "10", "1", "2", "", "", 4, 4, true},  // station texts are not a point's
        {XseType::kPoint, "", "", "", "3", "", 5, 5, false},
        {XseType::kPoint, "", "", "", "3", "*", 0, 5, false},
        {XseType::kPoint, "", "", "", "-3", "100", 0, 0, false},
        {0, "1", "2", "3", "4", "5", 0, 0, true},
    };
    for (const Case& c : cases) {
        // Check looks only at which fields are empty. SaveCheck also rejects text between
        // asterisks but accepts a station with empty slopes. For example, station "*-1*" passes
        // Check but fails SaveCheck with 1. A point holding only station texts, and a row of type
        // 0, both count as blank.
        XseRecord r(c.type, 0);
        r.station = c.station;
        r.leftSlope = c.left;
        r.rightSlope = c.right;
        r.offset = c.offset;
        r.elevation = c.elevation;
        EXPECT_EQ(r.Check(), c.check) << c.type << " " << c.station << " " << c.offset;
        EXPECT_EQ(r.SaveCheck(), c.saveCheck) << c.type << " " << c.station << " " << c.offset;
        EXPECT_EQ(r.IsBlank(), c.blank) << c.type << " " << c.station << " " << c.offset;
    }
}

TEST(XseRecord, RoundingAgreesWithThePrintedValue) {
    // RoundTo5 rounds to five decimals: 1.000004 becomes 1 and 1.000006 becomes 1.00001. The key
    // of a rounded value equals the key of the unrounded one, and NaN stays NaN.
    EXPECT_EQ(RoundTo5(1.000004), 1.0);
    EXPECT_EQ(RoundTo5(1.000006), 1.00001);
    EXPECT_EQ(RoundTo5(-2.5), -2.5);
    EXPECT_EQ(XseKeyPart(RoundTo5(3.123456789)), XseKeyPart(3.123456789));
    EXPECT_TRUE(std::isnan(RoundTo5(std::numeric_limits<double>::quiet_NaN())));
}

}  // namespace
}  // namespace vk
