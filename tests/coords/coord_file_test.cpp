// The coordinate file pair: the four layouts' records decoded and encoded byte for byte, new
// pairs made and read back, lookups by ID under each version's rules, and the generated pairs
// read in key order.

#include "coords/coord_file.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/text_util.h"
#include "store/indexed_store.h"
#include "store/store_errors.h"
#include "store/store_file.h"
#include "support/temp_dir.h"

namespace vk {
namespace {

Point MakePoint(const std::string& id, double n, double e, double z, const std::string& code,
                const std::string& desc) {
    Point p;
    p.id = id;
    p.north = n;
    p.east = e;
    p.elevation = z;
    p.code = code;
    p.description = desc;
    return p;
}

class CoordFileTest : public testing::Test {
protected:
    // The three numbers passed to Initialise are used as given.
    void SetUp() override { ASSERT_EQ(store_.Initialise(6, 14, 8), kStoreOk); }

    // A new pair of a version in memory holding the points.
    void Create(int version, const std::vector<Point>& points, int descLength = 12) {
        // Versions 0 and 1 use .CRD names and versions 2 and 3 use .VKC. The pair is closed and
        // reopened without creating, so the checks see what was stored.
        ASSERT_TRUE(NameCoordFile(file_, version < 2 ? "JOB.CRD" : "JOB.VKC", version));
        CoordFileDefaults defaults;
        defaults.version = version;
        defaults.descLength = descLength;
        defaults.optionFlag = 1;
        ASSERT_EQ(OpenCoordFile(store_, file_, true, false, defaults), 0);
        for (const Point& p : points) ASSERT_EQ(AddCoordPoint(file_, p), 0) << p.id;
        CloseCoordFile(file_);
        ASSERT_EQ(OpenCoordFile(store_, file_, false), 0);
    }
    // Every point in key order.
    std::vector<Point> Walk() {
        std::vector<Point> points;
        Point p;
        // The key starts as NUL characters, lower than any ID. Each read writes the found key back
        // through &key, and the walk stops at the first result other than 1.
        std::string key(kPointIdWidth, '\0');
        while (ReadNextPoint(file_, key, p, &key) == 1) points.push_back(p);
        return points;
    }

    MemoryStoreFiles files_;
    IndexedStore store_{files_};
    CoordFile file_;
};

// IDs are right-aligned in width 5 or 10, so "9" sorts before "10". The description is cut to 12
// characters. Codes are padded or cut to the version's width, so IPCP reads as "IP" in version 0.
TEST_F(CoordFileTest, EveryVersionKeepsItsPointsInKeyOrderWithItsWidths) {
    const std::vector<Point> points = {
        MakePoint("10", 5000.5, 2000.25, 101.5, "IPCP", "IRON PIN"),
        MakePoint("9", -12.125, 1e6, kNoElevation, "BM", "BENCH MARK WITH A LONG TEXT"),
        MakePoint("300", 0, 0, 0, "", ""),
    };
    const int codeWidths[] = {2, 4, 3, 4};
    for (int version = 0; version < 4; ++version) {
        SCOPED_TRACE(version);
        // Clearing the in-memory files gives each version a new pair.
        files_.files.clear();
        Create(version, points);
        EXPECT_EQ(file_.header.version, version);
        EXPECT_EQ(file_.header.count, 3u);
        EXPECT_EQ(file_.header.descLength, 12);
        const std::vector<Point> read = Walk();
        ASSERT_EQ(read.size(), 3u);
        const int width = version < 2 ? 5 : 10;
        EXPECT_EQ(read[0].id, std::string(static_cast<size_t>(width - 1), ' ') + "9");
        EXPECT_EQ(Trimmed(read[1].id), "10");
        EXPECT_EQ(Trimmed(read[2].id), "300");
        EXPECT_EQ(read[0].description, "BENCH MARK W");
        EXPECT_EQ(read[0].code.size(), static_cast<size_t>(codeWidths[version]));
        EXPECT_EQ(Trimmed(read[1].code),
                  std::string("IPCP").substr(0, static_cast<size_t>(codeWidths[version])));
        EXPECT_DOUBLE_EQ(read[0].north, -12.125);
        EXPECT_DOUBLE_EQ(read[0].east, 1e6);
        EXPECT_FALSE(read[0].HasElevation());
        EXPECT_DOUBLE_EQ(read[1].elevation, 101.5);
        // The header knows the highest ID; versions 2 and 3 keep the option flag.
        EXPECT_EQ(Trimmed(file_.header.highestId), "300");
        // Create always passes option flag 1, yet versions 0 and 1 read it back as 0.
        EXPECT_EQ(file_.header.optionFlag, version < 2 ? 0 : 1);
        EXPECT_EQ(file_.header.versionText, version < 2 ? "" : "VER " + std::to_string(version));
        CloseCoordFile(file_);
    }
}

// In result, 0 means found, 1 means a valid ID that is absent, and -2 means an ID the version
// refuses.
struct LookupCase {
    int version;
    const char* id;
    int result;
    const char* found;  // trimmed ID of the point found
};

// In version 0, " 0012 " finds 12, while letters, "0", 70000 and a six-digit ID are refused. In
// version 3, lower case finds the upper-case ID, while "A-1", eleven characters or an empty ID are
// refused, and "ZZ" is absent.
const LookupCase kLookups[] = {
    {0, "12", 0, "12"},   {0, " 0012 ", 0, "12"}, {0, "13", 1, ""},      {0, "A1", -2, ""},
    {0, "70000", -2, ""}, {0, "0", -2, ""},       {0, "123456", -2, ""}, {1, "65535", 0, "65535"},
    {3, "ab1", 0, "AB1"}, {3, "AB1", 0, "AB1"},   {3, "A-1", -2, ""},    {3, "12345678901", -2, ""},
    {2, "12", 0, "12"},   {3, "ZZ", 1, ""},       {3, "", -2, ""},
};

TEST_F(CoordFileTest, LookupsFollowTheVersionsIdRules) {
    for (const LookupCase& c : kLookups) {
        SCOPED_TRACE(std::to_string(c.version) + " " + c.id);
        files_.files.clear();
        Create(c.version, {MakePoint("12", 1, 2, 3, "", ""),
                           MakePoint(c.version < 2 ? "65535" : "AB1", 4, 5, 6, "", "")});
        // The point is filled with other values first, so the checks show what each result leaves
        // in it.
        Point p = MakePoint("x", 9, 9, 9, "", "");
        EXPECT_EQ(ReadPointById(file_, c.id, p), c.result);
        if (c.result == 0) {
            EXPECT_EQ(Trimmed(p.id), c.found);
        }
        if (c.result == 1) {
            // An absent ID leaves a blank ID of the layout's width, no elevation and a north of 0.
            EXPECT_EQ(p.id, std::string(static_cast<size_t>(file_.layout.idWidth), ' '));
            EXPECT_FALSE(p.HasElevation());
            EXPECT_EQ(p.north, 0.0);
        }
        CloseCoordFile(file_);
    }
}

TEST_F(CoordFileTest, ReadingPastTheLastPointLeavesThePointAlone) {
    Create(3, {MakePoint("1", 1, 2, 3, "", "A"), MakePoint("2", 4, 5, 6, "", "B")});
    Point p;
    ASSERT_EQ(ReadFirstPoint(file_, p), 0);
    EXPECT_EQ(Trimmed(p.id), "1");
    ASSERT_EQ(ReadNextPoint(file_, "1", p), 1);
    EXPECT_EQ(Trimmed(p.id), "2");
    // ReadFirstPoint reports success with 0, but ReadNextPoint reports success with 1 and the end
    // with 0.
    EXPECT_EQ(ReadNextPoint(file_, "2", p), 0);
    EXPECT_EQ(Trimmed(p.id), "2");
    EXPECT_EQ(Trimmed(p.description), "B");
    // An ID already there is not added twice; one the version refuses is not added at all.
    EXPECT_EQ(AddCoordPoint(file_, MakePoint("2", 0, 0, 0, "", "")), -2);
    EXPECT_EQ(AddCoordPoint(file_, MakePoint("A/B", 0, 0, 0, "", "")), -2);
}

struct VersionCase {
    const char* bytes;
    size_t size;
    int version;
};

TEST(CoordLayoutTest, TheHeaderRecordsFirstBytesTellTheVersion) {
    std::vector<uint8_t> record(60, ' ');
    auto with = [&](const char* start, uint16_t marker) {
        std::fill(record.begin(), record.end(), static_cast<uint8_t>(' '));
        std::copy(start, start + std::char_traits<char>::length(start), record.begin());
        record[13] = static_cast<uint8_t>(marker);
        record[14] = 0;
        return CoordVersionOf(record);
    };
    // The record is 60 spaces, with the given start and byte 13 set. Four X's give version 3 and
    // three give version 2. Two X's give 1 or 0 by byte 13, and any other start gives 0.
    EXPECT_EQ(with("XXXX", 0), 3);
    EXPECT_EQ(with("XXX", 0), 2);
    EXPECT_EQ(with("XX", 4), 1);
    EXPECT_EQ(with("XX", 2), 0);
    EXPECT_EQ(with("AB", 7), 0);
    // A 12-byte record gives -1.
    EXPECT_EQ(CoordVersionOf(std::span<const uint8_t>(record.data(), 12)), -1);

    // Decode and encode give the same bytes back; a record too short for its D is refused.
    CoordHeader h;
    h.version = 2;
    h.descLength = 20;
    h.count = 70000;
    h.highestId = "A12";
    h.optionFlag = 1;
    // The buffer is exactly one record long for version 2 with a description length of 20.
    std::vector<uint8_t> bytes(static_cast<size_t>(CoordLayoutOf(2).RecordLength(20)));
    EncodeCoordHeader(h, bytes);
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 3), "XXX");
    EXPECT_EQ(bytes[3], 0);
    CoordHeader back;
    ASSERT_TRUE(DecodeCoordHeader(bytes, back));
    EXPECT_EQ(back.count, 70000u);
    // On decode the highest ID is right-aligned to width 10 and the version text is filled in, and
    // encoding the decoded header again gives identical bytes.
    EXPECT_EQ(back.highestId, "       A12");
    EXPECT_EQ(back.versionText, "VER 2");
    std::vector<uint8_t> again(bytes.size());
    EncodeCoordHeader(back, again);
    EXPECT_EQ(again, bytes);
    EXPECT_FALSE(DecodeCoordHeader(std::span<const uint8_t>(bytes.data(), bytes.size() - 1), back));
}

TEST(CoordLayoutTest, PointRecordsRoundTripAndForeignBytesAreTamed) {
    for (int version = 0; version < 4; ++version) {
        const CoordLayout& l = CoordLayoutOf(version);
        std::vector<uint8_t> bytes(static_cast<size_t>(l.RecordLength(8)));
        // The bytes cycle through A to Z, so the round trip is tested on every byte of each
        // layout.
        for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>('A' + i % 26);
        Point p;
        DecodeCoordPoint(l, 8, bytes, p);
        std::vector<uint8_t> again(bytes.size());
        EncodeCoordPoint(l, 8, p, again);
        EXPECT_EQ(again, bytes) << version;
    }
    // NaN coordinates and control characters never leave the decoder.
    const CoordLayout& l = CoordLayoutOf(3);
    // Every byte is 0xFF except the first, which is 1. The decoder gives north 0, no elevation and
    // a space at the start of the code.
    std::vector<uint8_t> bytes(static_cast<size_t>(l.RecordLength(4)), 0xFF);
    bytes[0] = 1;
    Point p;
    DecodeCoordPoint(l, 4, bytes, p);
    EXPECT_EQ(p.north, 0.0);
    EXPECT_FALSE(p.HasElevation());
    EXPECT_EQ(p.code[0], ' ');
}

TEST(CoordFileNames, ExtensionsPairAndTheBaseNameIsUpperCase) {
    CoordFile f;
    // The base name is upper-cased and the extension's case is kept. The index takes the pair's
    // matching extension, and a name without an extension gets the version's lower-case one.
    ASSERT_TRUE(NameCoordFile(f, "/data/job/control.crd", 3));
    EXPECT_EQ(f.DataName(), "/data/job/CONTROL.crd");
    EXPECT_EQ(f.IndexName(), "/data/job/CONTROL.idx");
    ASSERT_TRUE(NameCoordFile(f, "x.VKC", 0));
    EXPECT_EQ(f.IndexName(), "X.VKI");
    ASSERT_TRUE(NameCoordFile(f, "plain", 2));
    EXPECT_EQ(f.DataName(), "PLAIN.vkc");
    ASSERT_TRUE(NameCoordFile(f, "plain", 1));
    EXPECT_EQ(f.DataName(), "PLAIN.crd");
    // An extension that belongs to neither pair is refused.
    EXPECT_FALSE(NameCoordFile(f, "points.asc", 3));
}

}  // namespace
}  // namespace vk
