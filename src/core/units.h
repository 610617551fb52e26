#pragma once
// Units, angle texts and number checks. Raw values are texts in the units that the
// file's header names; these functions read them, check them, bring them to their normal form
// and convert angles and distances. Every setting they depend on is an argument: nothing here
// reads process-wide state.
//
// Numbers are read and printed independently of the process locale: the decimal point is
// always ".", whatever locale the desktop (or Qt) has set.

#include <string>
#include <string_view>

namespace vk {

// One international foot in metres.
inline constexpr double kInternationalFoot = 0.3048;
// One US survey foot in metres: this decimal constant, not 1200/3937.
inline constexpr double kUsSurveyFoot = 0.3048006096;

// Degrees to radians, as the angle conversions use it.
inline constexpr double kRadiansPerDegree = 0.017453292519943295;

// The degree sign of formatted angle texts (code 248 of the suite's character set).
inline constexpr char kAngleDegreeSign = static_cast<char>(248);
// The seconds mark of formatted angle texts.
inline constexpr char kSecondsMark = '"';

// Meters per foot for a foot-definition setting (0 international, 1 US survey).
[[nodiscard]] double FootFactor(int footDef);

// The value of a text read like the C library's decimal conversion in the C locale: leading
// blanks, an optional sign, digits with at most one ".", an optional exponent; 0 when the text
// does not start with a number. Hexadecimal, "inf" and "nan" forms are not numbers here. A
// value too large for a double gives plus or minus HUGE_VAL, as the C library does.
[[nodiscard]] double DecimalNumber(std::string_view text);

// Printing in the C locale: "%*.*f" and "%.*g".
[[nodiscard]] std::string PrintFixed(double value, int decimals, int width = 0);
[[nodiscard]] std::string PrintGeneral(double value, int significant);

// A packed angle value (read from its text with DecimalNumber) in radians. angleUnit is the
// file's angular-unit setting: 1 degrees (packed degrees.minutes-seconds), 0 grads.
[[nodiscard]] double PackedToRadians(double value, int angleUnit);

// An angle as text: grads printed with the precision code's format, or degrees as
// D°MM'SS.S" with the precision code's rounding unit and format (the degree sign is byte 248).
// Codes below 10 give texts of exactly 14 characters.
[[nodiscard]] std::string FormatAngle(int precisionCode, double radians, bool degrees);

// A text made by FormatAngle compacted into a packed text ("  45°30'15.2\" " -> "45.30152");
// grads texts only lose their leading and trailing blanks.
[[nodiscard]] std::string CompactAngle(std::string text, bool degrees);

// FormatAngle in the file's angular unit, compacted into the text a cell stores.
[[nodiscard]] std::string RadiansToPacked(double radians, int angleUnit, int precisionCode);

// Checks a number typed into a numeric cell and brings it to its normal form in place.
// maximum, decimals, width and pointPos are -1 when they do not apply. Returns whether the
// text is acceptable; the text is trimmed in any case.
[[nodiscard]] bool CheckNumber(std::string& text, double maximum, int decimals, int width,
                               int pointPos, bool nonNegative, bool packedAngle);

// Checks a distance of a cell of the given width; when otherUnitAllowed is set, a value ending
// in "*" was typed in the other length unit and is converted into the file's (distUnit: 0
// metres, 1 feet; footDef: 0 international, 1 US survey foot).
[[nodiscard]] bool ReadOtherUnitDistance(std::string& text, int width, bool nonNegative,
                                         bool otherUnitAllowed, int distUnit, int footDef);

// Results of CheckPointId.
enum PointIdCheck : int { kPointIdOk = 0, kPointIdBadCharacter = 1, kPointIdTooLong = 2 };

// Longest point identifier.
inline constexpr size_t kPointIdMaxLength = 10;

// Checks a point identifier: trims it and, when it is not too long, converts it to upper case.
[[nodiscard]] int CheckPointId(std::string& text);

}  // namespace vk
