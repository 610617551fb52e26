// Lines of the five text point formats, as data collectors and adjustment programs write them:
// what each gives, and that every other line is passed over.

#include "coords/text_points.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/temp_dir.h"

namespace vk {
namespace {

using T = PointSourceType;

// Each row is one input line and the point it should give; the test pads the expected fields
// itself, so they are written here bare and compared at their fixed widths.
struct LineCase {
    T type;
    const char* line;
    // Expected point; id nullptr: the line holds no point.
    const char* id;
    double north, east, elevation;
    const char* code;
    const char* description;  // at description length 12
};

// Rows expect this where the line has no elevation; in the ASCII and StarNet rows a written 0 also
// expects it, while the SDR2x row with 0.000 expects 0 and only its blank field expects kNone.
constexpr double kNone = kNoElevation;

// ASCII rows show the code rule: "FENCE POST;FP" splits into description and code FP, but
// "FENCE;LONGCODE" keeps its 8-character tail as text, so the description becomes the first 12
// characters, "FENCE;LONGCO". An 11-character ID is refused rather than cut, as is a 12-character
// SDR33 ID, and fixed-width IDs lose leading zeros ("0012" gives "12", "0000" gives "0").
const LineCase kLineCases[] = {
    // ASCII: comma-separated, runs of spaces collapse, the rest is the description.
    {T::Ascii, "1,5000.0,2000.0,100.5,IRON PIN", "1", 5000, 2000, 100.5, "", "IRON PIN"},
    {T::Ascii, "A12, 5000.25 , 2000 ,  0 ,  CORNER,  LOT", "A12", 5000.25, 2000, kNone, "",
     "CORNER, LOT"},
    {T::Ascii, "7,1,2,3,FENCE POST;FP", "7", 1, 2, 3, "FP", "FENCE POST"},
    {T::Ascii, "7,1,2,3,FENCE;LONGCODE", "7", 1, 2, 3, "", "FENCE;LONGCO"},
    {T::Ascii, "8,1,2", "8", 1, 2, kNone, "", ""},
    {T::Ascii, "8,1,2,,TREE", "8", 1, 2, kNone, "", "TREE"},
    {T::Ascii, "9,-1.5e3,2,-4", "9", -1500, 2, -4, "", ""},
    {T::Ascii, "PT,NORTH,EAST,ELEV,DESC", nullptr, 0, 0, 0, "", ""},
    {T::Ascii, "12345678901,1,2,3", nullptr, 0, 0, 0, "", ""},  // an ID is never cut
    {T::Ascii, ",1,2,3", nullptr, 0, 0, 0, "", ""},
    {T::Ascii, "A 1,1,2,3", nullptr, 0, 0, 0, "", ""},
    {T::Ascii, "5,1", nullptr, 0, 0, 0, "", ""},
    {T::Ascii, "5,1,2,X", nullptr, 0, 0, 0, "", ""},
    {T::Ascii, "5 1 2 3", nullptr, 0, 0, 0, "", ""},
    // StarNet: space-separated, leading blanks and tabs dropped.
    {T::StarNet, "  101   5000.000\t2000.000  98.2  TOP BANK  ", "101", 5000, 2000, 98.2, "",
     "TOP BANK"},
    {T::StarNet, "101 1 2 0 X;C1", "101", 1, 2, kNone, "C1", "X"},
    {T::StarNet, "101 N=1 E=2", nullptr, 0, 0, 0, "", ""},
    {T::StarNet, "# comment line", nullptr, 0, 0, 0, "", ""},
    // Geolab: "NEO" in columns 2 to 4, fields from column 11.
    {T::Geolab, " NEO 00   P17   5000.5 2000.5 12.25 BM", "P17", 5000.5, 2000.5, 12.25, "", "BM"},
    {T::Geolab, " NEO      P18 1 2", "P18", 1, 2, kNone, "", ""},
    {T::Geolab, " PLH 00   P17   45 0 0 -75 0 0", nullptr, 0, 0, 0, "", ""},
    {T::Geolab, "NEO  00   P17   1 2 3", nullptr, 0, 0, 0, "", ""},
    {T::Geolab, " NEO", nullptr, 0, 0, 0, "", ""},
    // SDR2x: ID at column 5 (4 wide), numbers at 9 (10 wide), description 16 wide.
    {T::Sdr2x, "08KI0012  5000.123  2000.456   100.789IRON PIN        ", "12", 5000.123, 2000.456,
     100.789, "", "IRON PIN"},
    {T::Sdr2x, "02TP0001  5000.000  2000.000   100.000     1.550STN 1", "1", 5000, 2000, 100, "",
     "STN 1"},
    {T::Sdr2x, "08KI0000     1.000     2.000          ", "0", 1, 2, kNone, "", ""},
    {T::Sdr2x, "08KI  7A     1.000     2.000     0.000", "7A", 1, 2, 0, "", ""},
    {T::Sdr2x, "09F1000100020000000000", nullptr, 0, 0, 0, "", ""},
    {T::Sdr2x, "08KI0012  5000.123", nullptr, 0, 0, 0, "", ""},
    {T::Sdr2x, "08", nullptr, 0, 0, 0, "", ""},
    // SDR33: ID 16 wide, numbers at 21, 16 wide.
    {T::Sdr33,
     "08KI0000000000000100        5000.123        2000.456         100.789CONTROL MONUMENT X",
     "100", 5000.123, 2000.456, 100.789, "", "CONTROL MONUM"},
    {T::Sdr33, "08KI            ABC1             1.0             2.0                ", "ABC1", 1, 2,
     kNone, "", ""},
    {T::Sdr33, "08KI    LONGPOINTID1             1.0             2.0                ", nullptr, 0,
     0, 0, "", ""},
    {T::Sdr33, "00NMSDR33 V04-04.02    01-Jan-26 00:00 111111", nullptr, 0, 0, 0, "", ""},
};

// resize both pads with blanks and cuts, so the SDR33 expectation "CONTROL MONUM" is compared as
// its first 12 characters.
std::string Padded(const char* text, size_t width) {
    std::string s(text);
    s.resize(width, ' ');
    return s;
}

TEST(TextPointsTest, EachFormatReadsItsPointLinesAndPassesOverTheRest) {
    for (const LineCase& c : kLineCases) {
        SCOPED_TRACE(c.line);
        // Every row is parsed with description length 12, the width Padded uses below.
        const std::optional<Point> p = ParseTextPointLine(c.type, c.line, 12);
        ASSERT_EQ(p.has_value(), c.id != nullptr);
        if (!p) continue;
        // IDs come back right-aligned in 10 characters: "A12" is expected as seven blanks then
        // "A12".
        EXPECT_EQ(p->id, std::string(10 - std::string(c.id).size(), ' ') + c.id);
        EXPECT_DOUBLE_EQ(p->north, c.north);
        EXPECT_DOUBLE_EQ(p->east, c.east);
        EXPECT_DOUBLE_EQ(p->elevation, c.elevation);
        EXPECT_EQ(p->code, Padded(c.code, 4));
        EXPECT_EQ(p->description, Padded(c.description, 12));
    }
}

// A requested length of 500 still yields a 100-character description, so the length is capped at
// 100; a length of 0 gives an empty one.
TEST(TextPointsTest, DescriptionsAreCutToTheDescriptionLength) {
    EXPECT_EQ(ParseTextPointLine(T::Ascii, "1,1,2,3,ABCDEFGH", 4)->description, "ABCD");
    EXPECT_EQ(ParseTextPointLine(T::Ascii, "1,1,2,3,ABCDEFGH", 0)->description, "");
    EXPECT_EQ(
        ParseTextPointLine(T::Ascii, "1,1,2,3," + std::string(300, 'D'), 500)->description.size(),
        100u);
}

// Slices bytes into pieces of the given size, the last one possibly shorter, with description
// length 20; Finish is what delivers the final line, which has no line end.
std::vector<Point> ReadAll(T type, const std::string& bytes, size_t piece) {
    std::vector<Point> points;
    TextPointReader reader(type, 20, points);
    for (size_t i = 0; i < bytes.size(); i += piece)
        reader.Feed(std::string_view(bytes).substr(i, piece));
    reader.Finish();
    return points;
}

// The input mixes CRLF, a lone CR, LF and blank lines, has a 10000-character description cut to
// 20, and has a line of 20000 commas that gives no point. Five points are expected however it is
// split; pieces of 1 and 7 split a CRLF and the lines across Feed calls.
TEST(TextPointsTest, LineEndsOfEveryKindAndPiecesOfAnySizeGiveTheSamePoints) {
    const std::string longTail(10000, 'x');
    const std::string bytes = "1,1,2,3,A\r\n2,4,5,6,B\r3,7,8,9,C\n\n\r\n4,1,1,1," + longTail +
                              "\r\n" + std::string(20000, ',') + "\n5,2,2,2,E";
    for (size_t piece : {bytes.size(), size_t{1}, size_t{7}, size_t{4096}}) {
        SCOPED_TRACE(piece);
        const std::vector<Point> points = ReadAll(T::Ascii, bytes, piece);
        ASSERT_EQ(points.size(), 5u);
        EXPECT_EQ(points[0].description, Padded("A", 20));
        EXPECT_EQ(points[2].id, "         3");
        EXPECT_EQ(points[3].description, std::string(20, 'x'));
        EXPECT_EQ(points[4].id, "         5");
    }
}

// 20000 lines of one point each; the last progress call must report both done and total equal to
// the file's size.
TEST(TextPointsTest, FilesAreReadWholeWithProgressAndCanBeCancelled) {
    test::TempDir dir;
    std::string bytes;
    for (int i = 1; i <= 20000; ++i)
        bytes += std::to_string(i) + "," + std::to_string(i) + ".5,100,1,DESC\r\n";
    const std::string path = dir.Write("big.asc", bytes);

    std::vector<Point> points;
    uint64_t lastDone = 0, lastTotal = 0;
    auto progress = [&](uint64_t done, uint64_t total) {
        lastDone = done;
        lastTotal = total;
        return true;
    };
    ASSERT_EQ(ReadTextPointFile(path, T::Ascii, 20, progress, points), TextReadResult::Ok);
    EXPECT_EQ(points.size(), 20000u);
    EXPECT_EQ(lastDone, bytes.size());
    EXPECT_EQ(lastTotal, bytes.size());

    // kept starts with one element and still holds exactly one after a cancelled read and after
    // two failed opens, so none of these adds a point to it.
    std::vector<Point> kept(1);
    EXPECT_EQ(ReadTextPointFile(
                  path, T::Ascii, 20, [](uint64_t, uint64_t) { return false; }, kept),
              TextReadResult::Cancelled);
    EXPECT_EQ(kept.size(), 1u);
    EXPECT_EQ(ReadTextPointFile(dir.File("missing.asc"), T::Ascii, 20, nullptr, kept),
              TextReadResult::CannotOpen);
    // A folder path cannot be opened as a file and reports CannotOpen, like a missing file.
    EXPECT_EQ(ReadTextPointFile(dir.Path(), T::Ascii, 20, nullptr, kept),
              TextReadResult::CannotOpen);
    EXPECT_EQ(kept.size(), 1u);
}

// Extensions match in any case. ".dat" keeps an SDR2x default and otherwise gives SDR33, and
// ".txt" gives no type. By name, "neo" gives Geolab, while "dat" gives no type at all.
TEST(TextPointsTest, SourceKindsFollowTheExtension) {
    EXPECT_EQ(SourceTypeForExtension(".VKC", T::Ascii), T::Vkc);
    EXPECT_EQ(SourceTypeForExtension(".crd", T::Vkc), T::Crd);
    EXPECT_EQ(SourceTypeForExtension(".dat", T::Sdr2x), T::Sdr2x);
    EXPECT_EQ(SourceTypeForExtension(".DAT", T::Ascii), T::Sdr33);
    EXPECT_EQ(SourceTypeForExtension(".txt", T::Ascii), std::nullopt);
    EXPECT_EQ(SourceTypeForName("neo"), T::Geolab);
    EXPECT_EQ(SourceTypeForName("dat"), std::nullopt);
}

}  // namespace
}  // namespace vk
