/*
 * Checks whether a text is a plain decimal number and lays out stored angles and bearings for
 * display. A text without the expected form is returned unchanged, not reported.
 */
#include "mapcheck/map_display.h"

namespace vk {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Two digits of the packed fraction from position at on, filled with zeros.
std::string TwoDigits(const std::string& fraction, size_t at) {
    // Positions past the end read as zeros, so "45.3" shows 45°30'00".
    std::string part = at < fraction.size() ? fraction.substr(at, 2) : std::string();
    part.resize(2, '0');
    return part;
}

}  // namespace

bool IsPlainNumber(const std::string& text) {
    // A lone sign or a lone point has no digit and so fails.
    size_t i = (!text.empty() && (text[0] == '-' || text[0] == '+')) ? 1 : 0;
    bool digit = false, point = false;
    for (; i < text.size(); ++i) {
        if (IsDigit(text[i])) {
            digit = true;
        } else if (text[i] == '.' && !point) {
            point = true;
        } else {
            return false;
        }
    }
    return digit;
}

std::string DegreeDisplay(const std::string& stored) {
    if (!IsPlainNumber(stored)) return stored;
    const size_t point = stored.find('.');
    const std::string degrees = stored.substr(0, point);
    const std::string fraction = point == std::string::npos ? std::string() : stored.substr(point + 1);
    std::string seconds = TwoDigits(fraction, 2);
    // Digits after the fourth are decimals of the seconds: "45.302015" shows 45°30'20.15".
    if (fraction.size() > 4) seconds += "." + fraction.substr(4);
    // A missing or sign-only degree part gets a 0, so ".3020" shows 0°30'20".
    return (degrees.empty() || degrees == "-" || degrees == "+" ? degrees + "0" : degrees) + kDisplayDegreeSign +
           TwoDigits(fraction, 0) + "'" + seconds + "\"";
}

std::string BearingDisplay(const std::string& stored, bool degrees) {
    if (stored.size() < 2 || stored[0] < '1' || stored[0] > '4') return stored;
    static constexpr const char* kLetters[] = {"NE", "SE", "SW", "NW"};
    const char* letters = kLetters[stored[0] - '1'];
    const std::string angle = stored.substr(1);
    return std::string(1, letters[0]) + " " + (degrees ? DegreeDisplay(angle) : angle) + letters[1];
}

}  // namespace vk
