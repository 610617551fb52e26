/*
 * Tests the reading and writing of single records. A line is parsed into a record whose type comes
 * from its leading characters, and its fields come from fixed columns (observations) or tokens
 * after a key (elevations, coordinates, bearings, scales, Standard Errors, comments).
 * FormatLine(true, d) writes the record back as a line of 87 + d characters, cutting fields to
 * their columns. ParseLine or a new record then reads that line again. Several tests run that
 * whole path and compare the fields read back with those written. Further tests cover
 * NormaliseStandardError and DescriptionLength on their own.
 */
#include "core/raw_record.h"

#include <gtest/gtest.h>

#include <string>

namespace vk {
namespace {

// Lines from FormatLine are padded with blanks to 87 + d characters, 87 for width 0 and 107 for
// 20, so expected lines are padded the same way.
std::string Padded(std::string s, size_t width) {
    s.resize(width, ' ');
    return s;
}

// Both the constructor and DetectType on workingLine must give the same type. For '1' and '2'
// lines, the instrument point column (characters 1 to 10) decides: "2" followed by seven blanks
// and "100" fills it, while "2" followed by ten blanks leaves it empty and gives another type.
// After "6", an unknown key such as "DRx" gets the same type as a bare "6". "FT" needs nothing
// after it. An unknown first character or an empty line gives 0.
TEST(RawRecord, DetectsTheTypeFromTheFirstCharacter) {
    struct Case {
        std::string line;
        int type;
    } cases[] = {
        {std::string(1, '\x1a') + "xx", 17},
        {"2       100 1.5", 2},
        {"2          1.5", 1},
        {"1       100", 12},
        {"1", 11},
        {"4anything", 15},
        {"6DR 1-2 N", 9},
        {"6S 1.0", 10},
        {"6C 1 2 3", 4},
        {"6E 1 2", 3},
        {"6LT x", 5},
        {"6OT x", 7},
        {"6CT x", 6},
        {"6ET x", 8},
        {"6FTxyz", 13},
        {"6DRx", 14},
        {"6", 14},
        {"3abc", 0},
        {"", 0},
    };
    for (const Case& c : cases) {
        CRawRecordBase made(c.line, 0);
        EXPECT_EQ(made.type, c.type) << c.line;
        CRawRecordBase r;
        r.workingLine = c.line;
        EXPECT_EQ(r.DetectType(0), c.type) << c.line;
    }
}

// Text after the quote is split at the comma into code and text, and the text's trailing blanks
// are trimmed. With no comma everything is text. With a trailing comma and nothing after it, "PT"
// is also read as text and the code is empty.
TEST(RawRecord, ParsesElevationAndCoordinateCodeText) {
    CRawRecord both("6C 200 5000.12 6000.5 12.3 'PT,IRON PIN   ", 20);
    EXPECT_EQ(both.type, RawType::kCoordinateValue);
    EXPECT_EQ(both.Str(RawField::Point), "200");
    EXPECT_EQ(both.Str(RawField::North), "5000.12");
    EXPECT_EQ(both.Str(RawField::East), "6000.5");
    EXPECT_EQ(both.Str(RawField::Elevation), "12.3");
    EXPECT_EQ(both.Str(RawField::Code), "PT");
    EXPECT_EQ(both.Str(RawField::Text), "IRON PIN");

    CRawRecord textOnly("6E 7 99.5 'IRON", 20);
    EXPECT_EQ(textOnly.Str(RawField::Elevation), "99.5");
    EXPECT_EQ(textOnly.Str(RawField::Code), "");
    EXPECT_EQ(textOnly.Str(RawField::Text), "IRON");

    CRawRecord codeOnly("6E 7 99.5 'PT,", 20);
    EXPECT_EQ(codeOnly.Str(RawField::Code), "");
    EXPECT_EQ(codeOnly.Str(RawField::Text), "PT");
}

// At width 20 each line is 107 characters. A code with no text is written as "'PT" without a
// comma, so it reads back as text. Empty code and text leave only a blank after the East value.
// Reading back never invents an Elevation.
TEST(RawRecord, WritesCodeTextAndReadsItBack) {
    struct Case {
        const char* code;
        const char* text;
        const char* tail;
        const char* codeBack;
        const char* textBack;
    } cases[] = {
        {"PT", "IRON PIN", " 'PT,IRON PIN", "PT", "IRON PIN"},
        {"", "IRON", " 'IRON", "", "IRON"},
        {"PT", "", " 'PT", "", "PT"},
        {"", "", " ", "", ""},
    };
    for (const Case& c : cases) {
        CRawRecord r(RawType::kCoordinateValue, 20);
        r.Set(RawField::Point, "1");
        r.Set(RawField::North, "10.0");
        r.Set(RawField::East, "20.0");
        r.Set(RawField::Code, c.code);
        r.Set(RawField::Text, c.text);
        std::string line = r.FormatLine(true, 20);
        EXPECT_EQ(line, Padded(std::string("6C 1 10.0 20.0") + c.tail, 107));
        CRawRecord back(line, 0);
        EXPECT_EQ(back.Str(RawField::Code), c.codeBack);
        EXPECT_EQ(back.Str(RawField::Text), c.textBack);
        EXPECT_EQ(back.Str(RawField::Elevation), "");
    }
}

// The two points are written joined by '-' and split again by ParseLine(true). With more dashes,
// the first two pieces show as the points.
TEST(RawRecord, ReferenceBearingIsWrittenWithJoinedPointsAndRestoredAfterwards) {
    CRawRecord r(RawType::kReferenceBearing, 20);
    r.Set(RawField::Point, "100");
    r.Set(RawField::ToPoint, "101");
    r.Set(RawField::Bearing, "N45.3000E");
    std::string line = r.FormatLine(true, 20);
    EXPECT_EQ(line, Padded("6DR 100-101 N45.3000E", 107));
    r.ParseLine(true);
    EXPECT_EQ(r.Str(RawField::Point), "100");
    EXPECT_EQ(r.Str(RawField::ToPoint), "101");
    EXPECT_EQ(r.Str(RawField::Bearing), "N45.3000E");

    CRawRecord dashed("6DR A-1-B 12.0000", 0);
    EXPECT_EQ(dashed.Str(RawField::Point), "A");
    EXPECT_EQ(dashed.Str(RawField::ToPoint), "1");
    EXPECT_EQ(dashed.Str(RawField::Bearing), "12.0000");
}

// Only values that are set are written, as KEY:value. Reading them back normalises them: X "0.02"
// becomes "0.02000". An empty record writes "6SE ", which still reads back as a Standard Error
// with all ten values empty. The expected table shows five decimals for X, Y, Z, D and IE, four
// for PE, RE and AZ, and three for "2.5" in PPM; "*" is kept.
TEST(RawRecord, StandardErrorIsWrittenAsCommentAndReadBackNormalised) {
    CRawRecord r(RawType::kStandardError, 20);
    r.Set(RawField::SeX, "0.02");
    r.Set(RawField::SePPM, "3");
    EXPECT_EQ(r.FormatLine(true, 20), Padded("6SE X:0.02 PPM:3", 107));
    r.ParseLine(true);
    EXPECT_EQ(r.type, RawType::kStandardError);
    EXPECT_EQ(r.Str(RawField::SeX), "0.02000");
    EXPECT_EQ(r.Str(RawField::SePPM), "3");

    CRawRecord empty(RawType::kStandardError, 20);
    EXPECT_EQ(empty.FormatLine(true, 20), Padded("6SE ", 107));
    CRawRecord back(empty.workingLine, 0);
    EXPECT_EQ(back.type, RawType::kStandardError);
    for (int i = 0; i < kSeCount; ++i) EXPECT_EQ(back.Str(SeField(i)), "");

    CRawRecord all("6SE X:1 Y:.5 Z:2.5 D:3 PE:5 RE:.1 TE:* IE:4 AZ:7 PPM:2.5", 0);
    const char* expected[kSeCount] = {"1.00000", "0.50000", "2.50000", "3.00000", "5.0000",
                                      "0.1000",  "*",       "4.00000", "7.0000",  "2.500"};
    for (int i = 0; i < kSeCount; ++i) EXPECT_EQ(all.Str(SeField(i)), expected[i]) << i;
}

// Only a text written as standard errors are ("SE", then "KEY:value" tokens, one blank apart,
// each key once) is read as one; any other comment beginning "SE" stays a comment, whole, since
// writing it as a standard error would drop the rest of its text.
TEST(RawRecord, CommentsThatAreNotStandardErrorTextStayComments) {
    // The five lines break the layout in different ways: an unknown key, a double blank, a
    // repeated key, a token without a colon. Each stays a comment whose text is the line after its
    // "6", written back unchanged and padded to 87.
    for (const char* line : {"6SE SETUP", "6SE X:1 Q:9", "6SE X:1  Y:2", "6SE X:1 X:2", "6SE X:1 note"}) {
        CRawRecord r(line, 0);
        EXPECT_EQ(r.type, RawType::kComment) << line;
        EXPECT_EQ(r.Str(RawField::Text), std::string(line).substr(1)) << line;
        EXPECT_EQ(r.FormatLine(true, 0), Padded(line, 87)) << line;
    }
    // "6SE", "6SE " and "6SE X:" are read as Standard Errors, but "6SEX:1", without the blank
    // after SE, is a comment.
    for (const char* line : {"6SE", "6SE ", "6SE X:", "6SEX:1"}) {
        CRawRecord r(line, 0);
        EXPECT_EQ(r.type, std::string(line) == "6SEX:1" ? RawType::kComment : RawType::kStandardError) << line;
    }
}

// A comment written behind another record's prefix would read back as that record; it keeps a
// blank in front instead.
TEST(RawRecord, CommentsThatLookLikeOtherRecordsAreWrittenToReadBackAsComments) {
    // Each text, written straight after "6", would begin like another record's key, so FormatLine
    // puts a blank first ("6 S 1.0"). The line then reads back as a comment with the original
    // text.
    for (const char* text : {"S 1.0", "C", "LT", "E 5 6", "DR 1-2 3", "FTx", "CT here", "S"}) {
        CRawRecord comment(RawType::kComment, 0);
        comment.Set(RawField::Text, text);
        const std::string line = comment.FormatLine(true, 0);
        EXPECT_EQ(line, Padded(std::string("6 ") + text, 87)) << text;
        CRawRecord back(line, 0);
        EXPECT_EQ(back.type, RawType::kComment) << text;
        EXPECT_EQ(back.Str(RawField::Text), text);
    }
    // "Sun" also begins with S, yet is written with no blank in front.
    CRawRecord plain(RawType::kComment, 0);
    plain.Set(RawField::Text, "Sun");
    EXPECT_EQ(plain.FormatLine(true, 0), Padded("6Sun", 87));
}

// Cases trace the normalising. "0.01" for X becomes "0.01000" and ".5" gets a leading 0. PPM "3"
// stays "3" while "2.5" becomes "2.500". AZ "1234" gains ".0" but "12345" is kept. Longer
// decimals, "*", markers and empty values come back unchanged.
TEST(RawRecord, NormalisesStandardErrorValues) {
    struct Case {
        int index;
        const char* in;
        const char* out;
    } cases[] = {
        {kSeX, "0.01", "0.01000"},  {kSePE, "5", "5.0000"},     {kSePPM, "3", "3"},
        {kSePPM, "2.5", "2.500"},   {kSeY, ".5", "0.50000"},    {kSeX, "*", "*"},
        {kSeX, "", ""},             {kSeAZ, "12345", "12345"},  {kSeAZ, "1234", "1234.0"},
        {kSeX, "1.123456", "1.123456"},
        {kSeX, "*0.1*", "*0.1*"},   {kSePE, "*5*", "*5*"},
    };
    for (const Case& c : cases) EXPECT_EQ(NormaliseStandardError(c.index, c.in), c.out) << c.in;
}

// width must be at least s.size(), since the subtraction is unsigned.
std::string Right(const std::string& s, size_t width) { return std::string(width - s.size(), ' ') + s; }

// The instrument point line is 87 fixed characters plus a 3-character description, 90 in all, and
// FormatLine(true, 3) must rebuild it byte for byte. The foresight, code and description pieces
// are kept as they stand. Text is the trimmed pieces joined: "FS1" + "IP" + "HUB".
TEST(RawRecord, ObservationLinesKeepTheirColumns) {
    std::string ip = "2" + Right("100", 10) + " " + Right("1.500", 8) + " " + Right("99", 10) + " " +
                     Right("1.600", 8) + " " + Right("0.00000", 10) + " " + Right("123.456", 9) + " " +
                     Right("1.234", 9) + " " + "FS1       " + " " + "IP  " + "HUB";
    ASSERT_EQ(ip.size(), 90u);
    CRawRecord r(ip, 0);
    EXPECT_EQ(r.type, RawType::kInstrumentPoint);
    EXPECT_EQ(r.Str(RawField::InstrumentPoint), "100");
    EXPECT_EQ(r.Str(RawField::InstrumentHeight), "1.500");
    EXPECT_EQ(r.Str(RawField::Backsight), "99");
    EXPECT_EQ(r.Str(RawField::RodHeight), "1.600");
    EXPECT_EQ(r.Str(RawField::Angle), "0.00000");
    EXPECT_EQ(r.Str(RawField::Distance), "123.456");
    EXPECT_EQ(r.Str(RawField::Vertical), "1.234");
    EXPECT_EQ(r.Str(RawField::LineForesight), "FS1       ");
    EXPECT_EQ(r.Str(RawField::LineCode), "IP  ");
    EXPECT_EQ(r.Str(RawField::LineDescription), "HUB");
    EXPECT_EQ(r.Str(RawField::Text), "FS1IPHUB");
    EXPECT_EQ(r.FormatLine(true, 3), ip);

    // The foresight line has 31 blanks where instrument point, height and backsight would be. Code
    // and description are trimmed into Code and Text. The description "IRON PIN" is 8 characters,
    // so width 8 rebuilds the line.
    std::string fsLine = "1" + std::string(31, ' ') + Right("1.600", 8) + " " + Right("45.30150", 10) +
                         " " + Right("123.456", 9) + " " + Right("90.00000", 9) + " " +
                         Right("101", 10) + " " + "PT  " + "IRON PIN";
    CRawRecord fs(fsLine, 0);
    EXPECT_EQ(fs.type, RawType::kForesightSlope);
    EXPECT_EQ(fs.Str(RawField::Foresight), "101");
    EXPECT_EQ(fs.Str(RawField::Code), "PT");
    EXPECT_EQ(fs.Str(RawField::Text), "IRON PIN");
    EXPECT_EQ(fs.FormatLine(true, 8), fsLine);
}

// At width 5 the line is 87 + 5 = 92 characters. Each overlong field is cut to its column: rod
// height at 32 to 39, foresight at 72 to 81, code at 83 to 86, and description from 87 to the end.
// A 200-character comment at width 0 keeps 86 characters after its "6".
TEST(RawRecord, FieldsLongerThanTheirColumnsAreCut) {
    CRawRecord r(RawType::kForesight, 0);
    r.Set(RawField::RodHeight, "123456789012");
    r.Set(RawField::Foresight, "ABCDEFGHIJKL");
    r.Set(RawField::Code, "CODES");
    r.Set(RawField::Text, "DESCRIPTION TOO LONG");
    std::string line = r.FormatLine(true, 5);
    EXPECT_EQ(line.size(), 92u);
    EXPECT_EQ(line.substr(32, 8), "12345678");
    EXPECT_EQ(line.substr(72, 10), "ABCDEFGHIJ");
    EXPECT_EQ(line.substr(83, 4), "CODE");
    EXPECT_EQ(line.substr(87), "DESCR");

    CRawRecord comment(RawType::kComment, 0);
    comment.Set(RawField::Text, std::string(200, 'c'));
    EXPECT_EQ(comment.FormatLine(true, 0), "6" + std::string(86, 'c'));
}

// DescriptionLength returns how far a record's text reaches past the fixed part, and sets the
// column holding that text. A 90-character comment plus its "6" is 91, which is 4 past 87. The
// foresight's "ABC" is its description, 3 long, in column 10. A record with no such text returns 0
// and leaves the column as it was.
TEST(RawRecord, DescriptionLengthReachesBeyondTheFixedPart) {
    CRawRecord comment(RawType::kComment, 0);
    comment.Set(RawField::Text, std::string(90, 'x'));
    int column = -1;
    EXPECT_EQ(comment.DescriptionLength(&column), 4);
    EXPECT_EQ(column, 1);

    CRawRecord fs(RawType::kForesight, 0);
    fs.Set(RawField::Text, "ABC");
    EXPECT_EQ(fs.DescriptionLength(&column), 3);
    EXPECT_EQ(column, 10);

    CRawRecord loop(RawType::kLoopTraverse, 0);
    loop.Set(RawField::Text, std::string(85, 'x'));
    EXPECT_EQ(loop.DescriptionLength(&column), 2);
    EXPECT_EQ(column, 1);

    CRawRecord scale(RawType::kScale, 0);
    column = -1;
    EXPECT_EQ(scale.DescriptionLength(&column), 0);
    EXPECT_EQ(column, -1);
}

// With description length -1, a line is typed by its first character as any other line would be,
// and an empty line gives kInvalid.
TEST(RawRecord, ATooShortHeaderIsReadAsItsFirstCharacterSays) {
    CRawRecord header("6 not a header", -1);
    EXPECT_EQ(header.type, RawType::kComment);
    CRawRecord empty("", -1);
    EXPECT_EQ(empty.type, RawType::kInvalid);
}

}  // namespace
}  // namespace vk
