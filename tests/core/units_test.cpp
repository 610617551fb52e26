// Units, angle texts and number checks. The expected values of the tables were
// computed apart from the program, from the rules of the file format with a desk calculation in
// Python (its float arithmetic and "%" formatting are the C library's), and written in here.

#include "core/units.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <string>

#include "support/temp_dir.h"

namespace vk {
namespace {

constexpr double kPi = std::numbers::pi;

// Angle texts with the degree sign written as \xF8.
std::string Shown(const std::string& s) {
    std::string out;
    // Each byte equal to the degree sign becomes the escape written in the expected texts, so the
    // tables stay plain ASCII; every other byte is copied unchanged.
    for (char c : s) out += c == kAngleDegreeSign ? std::string("\\xF8") : std::string(1, c);
    return out;
}

TEST(Units, FootFactorsAreTheExactDecimalConstants) {
    // Exact equality is meant here: the factors must be the very doubles of these decimal
    // literals.
    EXPECT_EQ(kInternationalFoot, 0.3048);
    EXPECT_EQ(kUsSurveyFoot, 0.3048006096);
    // The survey foot is the literal 0.3048006096, which is a different double from the quotient
    // 1200/3937.
    EXPECT_NE(kUsSurveyFoot, 1200.0 / 3937.0);
    // The foot definition code is 0 for international and 1 for US survey, the same codes as
    // footDef in the other-unit table below.
    EXPECT_EQ(FootFactor(0), 0.3048);
    EXPECT_EQ(FootFactor(1), 0.3048006096);
    // The sign is compared as unsigned char because char may be signed, and then the byte would
    // read as a negative value.
    EXPECT_EQ(static_cast<unsigned char>(kAngleDegreeSign), 248);
}

TEST(Units, DecimalNumberReadsLikeTheCLibraryInDecimalOnly) {
    struct Case {
        const char* text;
        double value;
    } cases[] = {
        {"12.5", 12.5}, {"  -3.25xyz", -3.25},
        {"+7", 7},      {".5", 0.5},
        {"5.", 5},      {"1e3", 1000},
        {"1e", 1},      {"2E-2", 0.02},
        {"abc", 0},     {"", 0},
        {"-", 0},       {"0x10", 0},
        {"inf", 0},     {"nan", 0},
        {"1e-999", 0},  {"\t\n 4", 4},
    };
    // Leading whitespace is skipped, trailing junk is ignored and a bare "e" ends the number. Hex,
    // inf and nan, which strtod would accept, read as 0 here, and an underflow such as 1e-999 also
    // gives 0.
    for (const Case& c : cases) EXPECT_EQ(DecimalNumber(c.text), c.value) << c.text;
    // Overflow gives HUGE_VAL with the sign of the text. 400 nines overflow the same way, while a
    // 1 after 400 zeros past the point underflows to zero.
    EXPECT_EQ(DecimalNumber("1e999"), HUGE_VAL);
    EXPECT_EQ(DecimalNumber("-1e999"), -HUGE_VAL);
    EXPECT_EQ(DecimalNumber(std::string(400, '9')), HUGE_VAL);
    EXPECT_EQ(DecimalNumber("0." + std::string(400, '0') + "1"), 0.0);
}

// Switches LC_NUMERIC to a locale whose decimal point is a comma: an installed one, or one
// compiled into folder with localedef; false when neither is possible.
bool UseDecimalCommaLocale(const std::string& folder) {
    // Only LC_NUMERIC is switched, so the rest of the process locale stays as it was.
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "de_DE"})
        if (std::setlocale(LC_NUMERIC, name)) return true;
    // localedef compiles the locale into the temporary folder; setting LOCPATH then makes
    // setlocale look for it there.
    const std::string command =
        "localedef -i de_DE -f UTF-8 '" + folder + "/de_DE.UTF-8' >/dev/null 2>&1";
    (void)std::system(command.c_str());  // warnings give a non-zero status; setlocale decides
    // The third argument 1 overwrites any LOCPATH that is already set.
    setenv("LOCPATH", folder.c_str(), 1);
    if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8")) return true;
    // LOCPATH is removed again on failure, so later tests do not search the temporary folder.
    unsetenv("LOCPATH");
    return false;
}

TEST(Units, NumbersIgnoreTheProcessLocale) {
    // Qt sets the desktop's locale at start-up; a decimal comma must not change how cells read
    // and print numbers.
    test::TempDir dir;
    // The test skips instead of failing, since a machine with neither an installed comma locale
    // nor localedef cannot run the check.
    if (!UseDecimalCommaLocale(dir.Path())) GTEST_SKIP() << "no decimal-comma locale available";
    // These two assertions prove that the switch took effect before the program's routines are
    // tested under it.
    ASSERT_STREQ(std::localeconv()->decimal_point, ",");
    // strtod follows LC_NUMERIC, so under a comma locale it stops at the "." and reads only 12.
    ASSERT_EQ(std::strtod("12.5", nullptr), 12.0);  // the C library now stops at the "."

    // Each entry point that reads or prints numbers is checked under the comma locale: parsing,
    // fixed and general printing, cell checking, unit conversion and both packed angle forms.
    EXPECT_EQ(DecimalNumber("12.5"), 12.5);
    EXPECT_EQ(PrintFixed(12.5, 2), "12.50");
    EXPECT_EQ(PrintGeneral(328.083333333, 8), "328.08333");
    std::string t = "30.48";
    EXPECT_TRUE(CheckNumber(t, -1, 9, 9, -1, true, false));
    EXPECT_EQ(t, "30.480000");
    t = "100*";
    EXPECT_TRUE(ReadOtherUnitDistance(t, 9, true, true, 1, 1));
    EXPECT_EQ(t, "328.08333");
    EXPECT_EQ(RadiansToPacked(PackedToRadians(45.3015, 1), 1, 6), "45.30150");
    EXPECT_EQ(RadiansToPacked(PackedToRadians(123.5, 0), 0, 6), "123.500000");

    // The locale is process-wide, so it is set back to "C" and LOCPATH is removed to keep it from
    // reaching later tests.
    std::setlocale(LC_NUMERIC, "C");
    unsetenv("LOCPATH");
}

TEST(Units, PrintFixedAndGeneralFollowPrintf) {
    // 1.25 is held exactly, so the tie goes to the even digit 2. 2.675 is held slightly below its
    // decimal, so it rounds down to 2.67.
    EXPECT_EQ(PrintFixed(1.25, 1), "1.2");  // the binary value's exact decimal, ties to even
    EXPECT_EQ(PrintFixed(2.675, 2), "2.67");
    // The third argument is a minimum field width, padded with leading blanks.
    EXPECT_EQ(PrintFixed(45, 0, 4), "  45");
    EXPECT_EQ(PrintFixed(-5, 3, 9), "   -5.000");
    EXPECT_EQ(PrintFixed(1.5, -1), "1.500000");  // a negative precision counts as omitted
    // Eight significant digits: 328.0833333333 becomes 328.08333, the trailing zeros of 30.48 are
    // dropped, and 328083330.7 switches to an exponent because its exponent 8 is not below the
    // precision.
    EXPECT_EQ(PrintGeneral(328.0833333333, 8), "328.08333");
    EXPECT_EQ(PrintGeneral(30.48, 8), "30.48");
    EXPECT_EQ(PrintGeneral(328083330.7, 8), "3.2808333e+08");
    // A precision of 0 acts as 1, as in printf's %g, so 0.5 prints as 0.5.
    EXPECT_EQ(PrintGeneral(0.5, 0), "0.5");
    // Precisions beyond what a double holds only add zeros, up to a bound.
    EXPECT_EQ(PrintFixed(1.5, 5000).size(), 1102u);
    // 1102 characters are one digit, the point and 1100 decimals, so a requested precision of 5000
    // is cut down to 1100.
    EXPECT_EQ(PrintFixed(-1e308, 2).size(), 313u);  // sign, 309 digits, point, 2 decimals
    // At 2000 significant digits the binary value of 0.1 shows the digits that lie beyond the
    // decimal 0.1.
    EXPECT_EQ(PrintGeneral(0.1, 2000).substr(0, 20), "0.100000000000000005");
}

// With code 1 the packed form is degrees.MMSS followed by decimal seconds. For example 45.3015 is
// 45 + 30/60 + 15/3600 = 45.5041667 degrees. Minutes or seconds of 60 or more carry into the next
// unit, and the sign applies to the whole angle.
TEST(Units, PackedDegreesToRadians) {
    struct Case {
        double packed;
        double radians;  // of the degrees named in the comment, in Python
    } cases[] = {
        {45.3015, 0.7941975317095864},     // 45°30'15"
        {45.3075, 0.7944156978660857},     // seconds of 75 roll over: 45°31'
        {45.75, 0.8028514559173916},       // minutes of 75 roll over: 46°
        {-0.3000, -0.008726646259971648},  // -0.5°
        {45.30152, 0.7941985013369487},    // 45°30'15.2"
        {359.5959, 6.283180459042776},     // 359°59'59"
        {10.006, 0.1748238134080987},      // seconds 60: 10°01'
        {-12.05, -0.21089395128264815},    // -12°05'
        {0.0001, 4.84813681109536e-06},    // 1"
        {0, 0},
    };
    // The 1e-13 tolerance allows for rounding that differs between this code and the separate
    // calculation.
    for (const Case& c : cases)
        EXPECT_NEAR(PackedToRadians(c.packed, 1), c.radians, 1e-13) << c.packed;
}

// Code 0 means grads, with 400 to a full turn, so 100 grads is pi/2 and -50 grads is -pi/4.
TEST(Units, GradsToRadians) {
    EXPECT_DOUBLE_EQ(PackedToRadians(100, 0), kPi / 2);
    EXPECT_DOUBLE_EQ(PackedToRadians(400, 0), 2 * kPi);
    EXPECT_DOUBLE_EQ(PackedToRadians(-50, 0), -kPi / 4);
    EXPECT_NEAR(PackedToRadians(123.4567, 0), 1.939253308782195, 1e-15);
    EXPECT_EQ(PackedToRadians(0, 0), 0.0);
}

// One row per angle check. radians is the input, text is what FormatAngle returns, and packed is
// both CompactAngle of that text and the direct result of RadiansToPacked.
struct AngleCase {
    int code;
    double radians;
    const char* text;    // FormatAngle, degree sign as \xF8
    const char* packed;  // compacted
};

// Degrees: 45°30'15", 123°45'37.4", -12°05', 10.9999°, 359°59'59.9999" and 0.5".
const AngleCase kDegreeCases[] = {
    {0, 0.7941975317095864, "  45\\xF830'      ", "45.30"},
    {1, 0.7941975317095864, "  45\\xF830'30\"   ", "45.3030"},
    {2, 0.7941975317095864, "  45\\xF830'15\"   ", "45.3015"},
    {3, 0.7941975317095864, "  45\\xF830'20\"   ", "45.3020"},
    {4, 0.7941975317095864, "  45\\xF830'15\"   ", "45.3015"},
    {5, 0.7941975317095864, "  45\\xF830'15\"   ", "45.3015"},
    {6, 0.7941975317095864, "  45\\xF830'15.0\" ", "45.30150"},
    {10, 0.7941975317095864, "  45\\xF830'15.000000\"", "45.3015000000"},
    {-1, 0.7941975317095864, "  45\\xF830'15\"   ", "45.3015"},
    {0, 2.160026269659718, " 123\\xF846'      ", "123.46"},
    {1, 2.160026269659718, " 123\\xF845'30\"   ", "123.4530"},
    {2, 2.160026269659718, " 123\\xF845'30\"   ", "123.4530"},
    {3, 2.160026269659718, " 123\\xF845'40\"   ", "123.4540"},
    {4, 2.160026269659718, " 123\\xF845'35\"   ", "123.4535"},
    {5, 2.160026269659718, " 123\\xF845'37\"   ", "123.4537"},
    {6, 2.160026269659718, " 123\\xF845'37.4\" ", "123.45374"},
    {10, 2.160026269659718, " 123\\xF845'37.400000\"", "123.4537400000"},
    {0, -0.21089395128264815, " -12\\xF805'      ", "-12.05"},
    {2, -0.21089395128264815, " -12\\xF805'00\"   ", "-12.0500"},
    {6, -0.21089395128264815, " -12\\xF805'00.0\" ", "-12.05000"},
    {10, -0.21089395128264815, " -12\\xF805'00.000000\"", "-12.0500000000"},
    {0, 0.19198447239012426, "  11\\xF800'      ", "11.00"},  // carries twice
    {5, 0.19198447239012426, "  11\\xF800'00\"   ", "11.0000"},
    {6, 0.19198447239012426, "  10\\xF859'59.6\" ", "10.59596"},
    {10, 0.19198447239012426, "  10\\xF859'59.640000\"", "10.5959640000"},
    {6, 6.283185306694772, " 360\\xF800'00.0\" ", "360.00000"},
    {10, 6.283185306694772, " 359\\xF859'59.999900\"", "359.5959999900"},
    {4, 2.42406840554768e-06, "   0\\xF800'00\"   ", "0.0000"},
    {5, 2.42406840554768e-06, "   0\\xF800'01\"   ", "0.0001"},  // half a second rounds up
    {6, 2.42406840554768e-06, "   0\\xF800'00.5\" ", "0.00005"},
};

// Each row requires three routes to agree. The rows show code 0 rounding to whole minutes, then 1
// to 30 seconds, 2 to 15, 3 to 20, 4 to 5, 5 and -1 to whole seconds, 6 to a tenth and 10 to six
// decimals. The degrees are right-aligned in four characters. 10.9999 degrees is 10°59'59.64",
// which rounds at code 0 to 60' and carries to 11°00'. 359°59'59.9999" at code 6 carries all the
// way up to 360°00'00.0".
TEST(Units, FormatAngleInDegreesForEveryPrecisionCode) {
    for (const AngleCase& c : kDegreeCases) {
        std::string text = FormatAngle(c.code, c.radians, true);
        EXPECT_EQ(Shown(text), c.text) << "code " << c.code << " radians " << c.radians;
        EXPECT_EQ(CompactAngle(text, true), c.packed) << "code " << c.code;
        EXPECT_EQ(RadiansToPacked(c.radians, 1, c.code), c.packed) << "code " << c.code;
    }
}

// Grads: 123.456789, -5, -45.5 and 399.99999 grads.
const AngleCase kGradCases[] = {
    {0, 1.939254706790926, "  123.5       ", "123.5"},
    {1, 1.939254706790926, "  123.46      ", "123.46"},
    {2, 1.939254706790926, "  123.457     ", "123.457"},
    {3, 1.939254706790926, "  123.457     ", "123.457"},
    {4, 1.939254706790926, "  123.4568    ", "123.4568"},
    {6, 1.939254706790926, "  123.456789  ", "123.456789"},
    {10, 1.939254706790926, "  123.45678900000", "123.45678900000"},
    {7, 1.939254706790926, "  123.45679   ", "123.45679"},
    {0, -0.7147123286916779, "  -45.5       ", "-45.5"},
    {6, -0.7147123286916779, "  -45.500000  ", "-45.500000"},
    {10, -0.7147123286916779, "  -45.50000000000", "-45.50000000000"},
    // Below 10 grads the sign stays next to the number (the blank at position 2 would leave
    // "- 5.0", which reads back as no number).
    {0, -0.07853981633974483, "   -5.0       ", "-5.0"},
    {6, -0.07853981633974483, "   -5.000000  ", "-5.000000"},
    {0, 6.283185150099954, "  400.0       ", "400.0"},
    {6, 6.283185150099954, "  399.999990  ", "399.999990"},
};

// Grad texts are right-aligned numbers, and the count of decimals is not the code itself: 0 gives
// one, 7 gives five and 10 gives eleven. 399.99999 grads at code 0 rounds up to 400.0.
TEST(Units, FormatAngleInGradsForEveryPrecisionCode) {
    for (const AngleCase& c : kGradCases) {
        std::string text = FormatAngle(c.code, c.radians, false);
        EXPECT_EQ(text, c.text) << "code " << c.code << " radians " << c.radians;
        EXPECT_EQ(CompactAngle(text, false), c.packed) << "code " << c.code;
        EXPECT_EQ(RadiansToPacked(c.radians, 0, c.code), c.packed) << "code " << c.code;
    }
}

TEST(Units, TheSpecExampleOfPrecisionSix) {
    const double radians = PackedToRadians(45.3015, 1);
    std::string text = FormatAngle(6, radians, true);
    std::string expected = "  45";
    expected += static_cast<char>(248);
    expected += "30'15.0\" ";
    EXPECT_EQ(text, expected);
    // The degree form is four characters of degrees, the sign, three for the minutes, four for the
    // seconds, the second mark and a trailing blank, 14 bytes in all.
    EXPECT_EQ(text.size(), 14u);
    EXPECT_EQ(RadiansToPacked(radians, 1, 6), "45.30150");
}

TEST(Units, CompactingDropsMarksAndBlanks) {
    std::string text = "  45";
    text += kAngleDegreeSign;
    text += "30'15.2\" \r\n";
    // Blanks, CR, LF and the minute and second marks are dropped, and the degree sign after 45
    // becomes the point, giving 45.30152.
    EXPECT_EQ(CompactAngle(text, true), "45.30152");
    // Only the first degree sign not at the start becomes the point.
    std::string odd =
        std::string(1, kAngleDegreeSign) + "12" + kAngleDegreeSign + "30" + kAngleDegreeSign;
    // A degree sign at the very start is kept, and so is any sign after the one that became the
    // point.
    EXPECT_EQ(CompactAngle(odd, true),
              std::string(1, kAngleDegreeSign) + "12.30" + kAngleDegreeSign);
    EXPECT_EQ(CompactAngle("   -5.000000  ", false), "-5.000000");
}

TEST(Units, PackedAnglesSurviveTheRoundTrip) {
    for (double packed : {0.0, 1.0, 45.3015, 89.5959, 180.0005, 359.3030, -12.05, -0.0001}) {
        // Each packed angle goes to radians and back at code 6; degrees must come back within 1e-9
        // and grads within 1e-6.
        std::string back = RadiansToPacked(PackedToRadians(packed, 1), 1, 6);
        EXPECT_NEAR(DecimalNumber(back), packed, 1e-9) << packed << " -> " << back;
    }
    for (double grads : {0.0, 12.5, 123.456789, -5.25, 399.0}) {
        std::string back = RadiansToPacked(PackedToRadians(grads, 0), 0, 6);
        EXPECT_NEAR(DecimalNumber(back), grads, 1e-6) << grads << " -> " << back;
    }
}

// Only checks that huge, infinite and NaN inputs return; the texts produced are not examined.
TEST(Units, FormatAngleSurvivesAnyNumber) {
    for (double r : {1e300, -1e300, HUGE_VAL, -HUGE_VAL, std::nan("")}) {
        for (int code : {0, 6, 10}) {
            (void)FormatAngle(code, r, true);
            (void)FormatAngle(code, r, false);
        }
    }
}

// One row per CheckNumber call; a limit of -1 leaves that check off, as the rows show. In every
// rejected row the text stays as it was, while an accepted text is rewritten to the given decimals
// within the width.
struct NumberCase {
    const char* text;
    double maximum;
    int decimals;
    int width;
    int pointPos;
    bool nonNegative;
    bool packed;
    bool accepted;
    const char* result;
};

// These are the largest accepted values: just under 360 degrees in packed form and just under 400
// grads. With them, 400 is rejected and 399.5 is accepted.
constexpr double kDegreeMax = 359.59599999999;
constexpr double kGradMax = 399.99999999999;

const NumberCase kNumberCases[] = {
    {"abc", -1, -1, -1, -1, false, false, false, "abc"},
    {"0.000", -1, -1, -1, -1, false, false, true, "0.000"},
    {"-0", -1, -1, -1, -1, false, false, true, "-0"},
    {"12.3.4", -1, -1, -1, -1, false, false, false, "12.3.4"},
    {"45.6000", kDegreeMax, 5, 9, -1, false, true, false, "45.6000"},
    {"45.5959", kDegreeMax, 5, 9, -1, false, true, true, "45.59590"},
    {"45.306", kDegreeMax, 5, 9, -1, false, true, false, "45.306"},
    {"45.3", kDegreeMax, 5, 9, -1, false, true, true, "45.30000"},
    {"123.456789", -1, 3, 9, -1, false, false, true, "123.457"},
    {"1234567890", -1, 3, 9, -1, false, false, false, "1234567890"},
    {" 12 ", -1, 2, -1, -1, false, false, true, "12.00"},
    {"-5", -1, -1, -1, -1, true, false, false, "-5"},
    {"-0.000", -1, -1, -1, -1, true, false, true, "-0.000"},
    {"400", kGradMax, 5, 9, -1, false, false, false, "400"},
    {"399.5", kGradMax, 5, 9, -1, false, false, true, "399.50000"},
    {"-400.5", 400, 5, 9, -1, false, false, false, "-400.5"},
    {"123456789", -1, 3, 9, -1, false, false, true, "123456789"},
    {"12345", -1, 9, 9, -1, false, false, true, "12345.000"},
    {"123456789.5", -1, 3, 9, -1, false, false, true, "123456789"},
    {"12345678.55", -1, 5, 9, -1, false, false, true, "12345679"},
    {"1234567890.5", -1, 3, 9, -1, false, false, false, "1234567890.5"},
    {"1234567890.5", -1, -1, 9, -1, false, false, false, "1234567890.5"},
    {"12.345", -1, -1, -1, 2, false, false, true, "12.345"},
    {"123.45", -1, -1, -1, 2, false, false, false, "123.45"},
    {"12", -1, -1, -1, 2, false, false, true, "12"},
    {"1", -1, -1, -1, 2, false, false, false, "1"},
    {"1234567890123456", -1, -1, -1, -1, false, false, false, "1234567890123456"},
    {"123456789012345", -1, -1, -1, -1, false, false, true, "123456789012345"},
    {"12345678901234.5", -1, -1, -1, -1, false, false, true, "12345678901234.5"},
    {"123456789012345.6", -1, -1, -1, -1, false, false, false, "123456789012345.6"},
    {"1234567890123.45", -1, 2, 9, -1, false, false, true, "1234567890123.45"},
    {"1.5", -1, 16, -1, -1, false, false, true, "1.5"},
    {"1e3", -1, 2, -1, -1, false, false, true, "1000.00"},
    {"0x10", -1, -1, -1, -1, false, false, false, "0x10"},
    {"+5", -1, 1, -1, -1, false, false, true, "5.0"},
    {"5.", -1, 2, 9, -1, false, false, true, "5.00"},
    {".5", -1, 3, 9, -1, false, false, true, "0.500"},
    {"1.25", -1, 1, -1, -1, false, false, true, "1.2"},
    {"2.675", -1, 2, -1, -1, false, false, true, "2.67"},
    {"1e999", -1, -1, -1, -1, false, false, false, "1e999"},
    {"   ", -1, -1, -1, -1, false, false, true, ""},
    {"inf", -1, -1, -1, -1, false, false, false, "inf"},
    {"12abc", -1, 2, -1, -1, false, false, true, "12.00"},
    {"1.5", -1, 3, -1, -1, false, false, true, "1.500"},
    {"99.99999", -1, 3, 9, -1, false, false, true, "100.000"},
    {"0", -1, 5, 9, -1, false, false, true, "0.00000"},
    {"-12.5", -1, 9, 9, -1, false, false, true, "-12.50000"},
};

// With packed set, 45.6000 and 45.306 fail because their minutes or seconds reach 60, while
// 45.5959 passes. The width also trims decimals: 12345678.55 with one decimal would be 10
// characters, too wide for 9, so it prints as 12345679. Without a width, 15 digits pass and 16
// fail.
TEST(Units, CheckNumberTable) {
    for (const NumberCase& c : kNumberCases) {
        std::string text = c.text;
        const bool accepted =
            CheckNumber(text, c.maximum, c.decimals, c.width, c.pointPos, c.nonNegative, c.packed);
        EXPECT_EQ(accepted, c.accepted)
            << '"' << c.text << "\" width " << c.width << " decimals " << c.decimals;
        EXPECT_EQ(text, c.result) << '"' << c.text << "\" width " << c.width << " decimals "
                                  << c.decimals;
    }
}

// A trailing * marks a value in the other unit. It is converted into the file's unit, chosen by
// distUnit and footDef, and then printed; a value without the mark is only reformatted.
struct OtherUnitCase {
    const char* text;
    int width;
    bool nonNegative;
    bool otherUnit;
    int distUnit;  // 0 metres, 1 feet
    int footDef;   // 0 international, 1 US survey
    bool accepted;
    const char* result;
};

// 100 metres into US survey feet is 100 / 0.3048006096 = 328.0833..., printed in 9 characters as
// 328.08333. With the international foot it is 328.08399, and 100 feet into metres is 30.48,
// printed as 30.480000.
const OtherUnitCase kOtherUnitCases[] = {
    {"100*", 9, true, true, 1, 1, true, "328.08333"},  // metres into a US-survey-feet file
    {"100*", 9, true, true, 0, 0, true, "30.480000"},  // international feet into metres
    {"100*", 9, true, true, 1, 0, true, "328.08399"},
    {"100*", 10, false, true, 0, 1, true, "30.4800610"},
    {"-100*", 10, false, true, 1, 0, true, "-328.08399"},
    {"-100*", 9, true, true, 1, 0, false, "-100*"},
    {"0.0", 9, true, true, 1, 0, true, "0.0000000"},
    {"", 9, true, true, 1, 0, true, ""},
    {"abc*", 9, true, true, 1, 0, false, "abc*"},
    {"12.5", 9, true, true, 1, 0, true, "12.500000"},
    {"1000000*", 9, true, true, 0, 0, true, "304800.00"},
    {" 2.5* ", 9, true, true, 1, 1, true, "8.2020833"},
    {"1234567890*", 9, true, true, 1, 0, false, "1234567890*"},
    {"3.2808*", 16, false, true, 0, 0, true, "0.99998784"},
    {"100", 9, true, false, 1, 0, true, "100.00000"},
};

TEST(Units, ReadOtherUnitDistanceTable) {
    for (const OtherUnitCase& c : kOtherUnitCases) {
        std::string text = c.text;
        const bool accepted =
            ReadOtherUnitDistance(text, c.width, c.nonNegative, c.otherUnit, c.distUnit, c.footDef);
        // A negative value fails only when nonNegative is set, and a failed text stays as it was.
        EXPECT_EQ(accepted, c.accepted) << '"' << c.text << '"';
        EXPECT_EQ(text, c.result) << '"' << c.text << '"';
    }
}

// Blanks at either end are trimmed. An id of up to 10 characters is uppercased even when it holds
// a bad character; one longer than 10 is only trimmed. Inner blanks, -, /, * and + are rejected,
// as are non-ASCII bytes, which uppercasing leaves unchanged. An empty id passes.
TEST(Units, CheckPointId) {
    struct Case {
        const char* text;
        int result;
        const char* after;
    } cases[] = {
        {" ab12 ", kPointIdOk, "AB12"},
        {"A-1", kPointIdBadCharacter, "A-1"},
        {"12345678901", kPointIdTooLong, "12345678901"},
        {" abcdefghijk ", kPointIdTooLong, "abcdefghijk"},  // too long: not converted
        {"1234567890", kPointIdOk, "1234567890"},
        {"\tp1\r\n", kPointIdOk, "P1"},
        {"a/b", kPointIdBadCharacter, "A/B"},
        {"x*", kPointIdBadCharacter, "X*"},
        {"a+b", kPointIdBadCharacter, "A+B"},
        {"ab c", kPointIdBadCharacter, "AB C"},
        {"\xE9t\xE9", kPointIdBadCharacter, "\xE9T\xE9"},
        {"~!#$%", kPointIdOk, "~!#$%"},
        {"", kPointIdOk, ""},
    };
    for (const Case& c : cases) {
        std::string text = c.text;
        EXPECT_EQ(CheckPointId(text), c.result) << c.text;
        EXPECT_EQ(text, c.after) << c.text;
    }
}

}  // namespace
}  // namespace vk
