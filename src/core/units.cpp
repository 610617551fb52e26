#include "core/units.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>

#include "core/text_util.h"

namespace vk {

namespace {

constexpr double kPi = std::numbers::pi;

[[nodiscard]] bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// A printf precision as the C library takes it: a negative one counts as omitted. No double
// has more than 1074 significant decimals, so a larger precision would only add zeros; it is
// held at a bound that keeps the buffers small.
[[nodiscard]] int PrecisionOrDefault(int precision) {
    return precision < 0 ? 6 : std::min(precision, 1100);
}

// Blank-pads text on the left to width characters, as "%*" does.
std::string PadLeft(std::string text, int width) {
    if (width > 0 && text.size() < static_cast<size_t>(width))
        text.insert(0, static_cast<size_t>(width) - text.size(), ' ');
    return text;
}

// Decides whether a decimal text that a double cannot hold is too large (true) or too small:
// its decimal magnitude is that of its first significant digit plus its exponent.
bool OverflowsDouble(std::string_view number) {
    // Significant digits before the point, or leading zeros after it.
    long integerDigits = 0, fractionZeros = 0;
    bool seenPoint = false, significant = false;
    size_t i = 0;
    for (; i < number.size() && (IsDigit(number[i]) || number[i] == '.'); ++i) {
        const char c = number[i];
        if (c == '.') {
            seenPoint = true;
        } else if (!seenPoint) {
            if (significant || c != '0') {
                significant = true;
                ++integerDigits;
            }
        } else if (!significant) {
            if (c == '0')
                ++fractionZeros;
            else
                significant = true;
        }
    }
    const long magnitude = integerDigits > 0 ? integerDigits : -fractionZeros;
    long exponent = 0;
    if (i < number.size() && (number[i] == 'e' || number[i] == 'E')) {
        ++i;
        bool negative = false;
        if (i < number.size() && (number[i] == '+' || number[i] == '-'))
            negative = number[i++] == '-';
        for (; i < number.size() && IsDigit(number[i]); ++i)
            exponent = std::min(exponent * 10 + (number[i] - '0'), 1000000L);
        if (negative) exponent = -exponent;
    }
    return magnitude + exponent > 0;
}

// Rounding unit of the seconds (in seconds) for a precision code.
double SecondsUnit(int code) {
    switch (code) {
        case 0:
            return 60;
        case 1:
            return 30;
        case 2:
            return 15;
        case 3:
            return 10;
        case 4:
            return 5;
        case 6:
            return 0.1;
        case 10:
            return 0.000001;
        default:
            return 1;
    }
}

// Grads printed with the precision code's format ("%7.1f" ... "%17.11f").
std::string GradsText(int code, double grads) {
    switch (code) {
        case 0:
            return PrintFixed(grads, 1, 7);
        case 1:
            return PrintFixed(grads, 2, 8);
        case 2:
        case 3:
            return PrintFixed(grads, 3, 9);
        case 4:
            return PrintFixed(grads, 4, 10);
        case 6:
            return PrintFixed(grads, 6, 12);
        case 10:
            return PrintFixed(grads, 11, 17);
        default:
            return PrintFixed(grads, 5, 11);
    }
}

// Degrees as "DDDD°MM'SS"" with the code's rounding and format; the fields are held in
// doubles so that no angle, however large, overflows an integer.
std::string DegreesText(int code, double degrees) {
    double whole = std::floor(degrees);
    const double minutesRest = (degrees - whole) * 60;
    double minutes = std::floor(minutesRest);
    double seconds = (minutesRest - minutes) * 60;

    // Round half up to a multiple of the unit, then keep what "%9.6f" shows of it.
    const double unit = SecondsUnit(code);
    const double steps = seconds / unit;
    double stepsWhole = std::floor(steps);
    if (steps - stepsWhole >= 0.5) stepsWhole += 1;
    seconds = DecimalNumber(PrintFixed(unit * stepsWhole, 6, 9));
    if (seconds >= 60) {
        seconds = 0;
        minutes += 1;
        if (minutes >= 60) {
            minutes = 0;
            whole += 1;
        }
    }

    std::string text = PrintFixed(whole, 0, 4);
    text += kAngleDegreeSign;
    text += PrintFixed(minutes, 0, 2);
    if (code != 0) {
        text += '\'';
        if (code == 6)
            text += PrintFixed(seconds, 1, 4);
        else if (code == 10)
            text += PrintFixed(seconds, 6, 9);
        else
            text += PrintFixed(seconds, 0, 2);
    }
    // Positions 5 and 8 hold the tens of minutes and of seconds.
    if (text.size() > 5 && text[5] == ' ') text[5] = '0';
    if (code == 0) {
        text += '\'';
    } else {
        text += kSecondsMark;
        if (text.size() > 8 && text[8] == ' ') text[8] = '0';
    }
    return text;
}

}  // namespace

double FootFactor(int footDef) {
    return footDef == 1 ? kUsSurveyFoot : kInternationalFoot;
}

double DecimalNumber(std::string_view s) {
    size_t i = 0;
    while (i < s.size() && IsBlank(s[i])) ++i;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
    const size_t start = i;
    size_t digits = 0;
    for (; i < s.size() && IsDigit(s[i]); ++i) ++digits;
    if (i < s.size() && s[i] == '.')
        for (++i; i < s.size() && IsDigit(s[i]); ++i) ++digits;
    if (digits == 0) return 0.0;
    // An exponent counts only when digits follow its letter and sign.
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        size_t j = i + 1;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
        if (j < s.size() && IsDigit(s[j])) {
            while (j < s.size() && IsDigit(s[j])) ++j;
            i = j;
        }
    }
    const std::string_view number = s.substr(start, i - start);
    double value = 0.0;
    const auto result = std::from_chars(number.data(), number.data() + number.size(), value,
                                        std::chars_format::general);
    if (result.ec == std::errc::result_out_of_range)
        value = OverflowsDouble(number) ? HUGE_VAL : 0.0;
    return negative ? -value : value;
}

std::string PrintFixed(double value, int decimals, int width) {
    decimals = PrecisionOrDefault(decimals);
    // The integer part of a double has at most 309 digits. Short texts are made on the stack,
    // so printing a number costs no allocation beyond its own text.
    char small[64];
    const bool fits = std::fabs(value) < 1e15 && decimals <= 40;  // sign, 16 digits, point, decimals
    std::string big(fits ? 0 : static_cast<size_t>(decimals) + 330, '\0');
    char* const first = fits ? small : big.data();
    const auto result = std::to_chars(first, first + (fits ? sizeof small : big.size()), value,
                                      std::chars_format::fixed, decimals);
    if (result.ec != std::errc())
        return std::string();  // cannot happen: the buffer is large enough
    return PadLeft(std::string(first, result.ptr), width);
}

std::string PrintGeneral(double value, int significant) {
    significant = PrecisionOrDefault(significant);
    // A mantissa of all its digits, a sign, a point and an exponent.
    char buffer[1100 + 16];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value,
                                      std::chars_format::general, significant);
    if (result.ec != std::errc())
        return std::string();  // cannot happen: the buffer is large enough
    return std::string(buffer, result.ptr);
}

double PackedToRadians(double v, int angleUnit) {
    if (v == 0) return 0.0;
    if (angleUnit == 0) return kPi * v / 200;
    const double a = std::fabs(v);
    double whole = std::floor(a);
    const double m = (a - whole) * 100;
    double minutes = 0, seconds = 0;
    if (m >= 60) {
        // Minutes of 60 or more roll over into the next whole degree.
        whole += 1;
    } else {
        minutes = std::floor(m);
        seconds = (m - minutes) * 100;
        if (seconds >= 60) {
            seconds = 0;
            minutes += 1;
        }
    }
    const double degrees = whole + (minutes + seconds / 60) / 60;
    const double radians = degrees * kRadiansPerDegree;
    return v < 0 ? -radians : radians;
}

std::string FormatAngle(int code, double radians, bool degrees) {
    const bool negative = radians < 0;
    const double a = std::fabs(radians);
    std::string text = degrees ? DegreesText(code, a * 180 / kPi) : GradsText(code, a * 200 / kPi);
    if (negative) {
        if (degrees) {
            // The last blank among positions 0 to 2: the degrees field is four wide, so this is
            // the blank just before the degrees.
            for (int i = std::min<int>(2, static_cast<int>(text.size()) - 1); i >= 0; --i) {
                if (text[static_cast<size_t>(i)] == ' ') {
                    text[static_cast<size_t>(i)] = '-';
                    break;
                }
            }
        } else {
            // Grads fields are wider, so the sign goes on the blank just before the first digit
            // (for values of 10 grads and more this is the same blank as the rule for degrees
            // picks); without a leading blank it is put in front.
            const size_t first = text.find_first_not_of(' ');
            if (first == 0 || first == std::string::npos)
                text.insert(0, 1, '-');
            else
                text[first - 1] = '-';
        }
    }
    if (code < 10) FitToWidth(text, 14);
    return text;
}

std::string CompactAngle(std::string text, bool degrees) {
    Trim(text);
    if (!degrees) return text;
    std::string out;
    out.reserve(text.size());
    bool pointPlaced = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == ' ' || c == '.' || c == '\'' || c == kSecondsMark) continue;
        if (c == kAngleDegreeSign && i != 0 && !pointPlaced) {
            out += '.';
            pointPlaced = true;
            continue;
        }
        out += c;
    }
    return out;
}

std::string RadiansToPacked(double radians, int angleUnit, int precisionCode) {
    const bool degrees = angleUnit == 1;
    return CompactAngle(FormatAngle(precisionCode, radians, degrees), degrees);
}

bool CheckNumber(std::string& t, double maximum, int decimals, int width, int pointPos,
                 bool nonNegative, bool packedAngle) {
    Trim(t);
    if (t.empty()) return true;

    const double v = DecimalNumber(t);
    if (v == 0 && t.find_first_not_of("-0.") != std::string::npos) return false;
    // A number beyond the range of a double has no form a cell could show.
    if (!std::isfinite(v)) return false;
    if (nonNegative && v < 0) return false;
    if (maximum >= 0 && std::fabs(v) > maximum) return false;

    const int length = static_cast<int>(t.size());
    const size_t dot = t.find('.');
    const int p = dot == std::string::npos ? -1 : static_cast<int>(dot);
    if (length > (p >= 0 ? 16 : 15)) return false;
    if (p >= 0 && t.find('.', dot + 1) != std::string::npos) return false;

    if (pointPos >= 0 && p != pointPos && !(p < 0 && length == pointPos)) return false;

    // In a packed angle the tens of minutes and of seconds are at most 5.
    if (packedAngle && p >= 0) {
        if (dot + 1 < t.size() && t[dot + 1] > '5') return false;
        if (dot + 3 < t.size() && t[dot + 3] > '5') return false;
    }

    if (length >= 16 || decimals >= 16) return true;
    if (width < 0) {
        if (decimals >= 0) t = PrintFixed(v, decimals);
    } else if (length <= width) {
        if (decimals < 0 || (p < 0 && length == width)) return true;
        const int before = p >= 0 ? p : length;
        t = PrintFixed(v, std::max(0, std::min(decimals, width - before - 1)));
    } else {
        // Too long for the cell: only decimals may be given up.
        if (p < 0 || p > width) return false;
        if (p == width) {
            t.resize(static_cast<size_t>(width));
        } else {
            const int room = width - p - 1;
            t = PrintFixed(v, decimals >= 0 ? std::min(room, decimals) : room);
        }
    }
    return true;
}

bool ReadOtherUnitDistance(std::string& t, int width, bool nonNegative, bool otherUnitAllowed,
                           int distUnit, int footDef) {
    Trim(t);
    const bool onlyZeros = t.find_first_not_of("0.") == std::string::npos;
    if (!onlyZeros && otherUnitAllowed && !t.empty() && t.back() == '*') {
        std::string rest = t.substr(0, t.size() - 1);
        if (!CheckNumber(rest, -1, width, width, -1, nonNegative, false)) return false;
        double v = DecimalNumber(rest);
        const double f = FootFactor(footDef);
        // A feet file was given metres, a metres file feet.
        v = distUnit == 1 ? v / f : v * f;
        t = PrintGeneral(v, nonNegative ? width - 1 : width - 2);
    }
    return CheckNumber(t, -1, width, width, -1, nonNegative, false);
}

int CheckPointId(std::string& t) {
    TrimLeft(t);
    TrimRight(t);
    if (t.size() > kPointIdMaxLength) return kPointIdTooLong;
    for (char& c : t)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    for (char c : t) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 33 || u > 126 || c == '/' || c == '*' || c == '-' || c == '+')
            return kPointIdBadCharacter;
    }
    return kPointIdOk;
}

}  // namespace vk
