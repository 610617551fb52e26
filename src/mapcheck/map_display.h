#pragma once
// The display forms of stored map check angles. A stored angle in degrees is a packed text
// (degrees, a point, two digits of minutes, two or more of seconds); it is shown as
// 45°30'20" with the degree sign of the display character set (176). A stored bearing is its
// quadrant digit (1 NE, 2 SE, 3 SW, 4 NW) followed by the angle; it is shown between the
// quadrant's letters: "S 45°30'20"E".

#include <string>

namespace vk {

// The degree sign of display texts (Latin-1).
inline constexpr char kDisplayDegreeSign = static_cast<char>(176);

// Whether text is a plain decimal number: an optional sign, digits and at most one point,
// with at least one digit (no blanks, exponents or marks).
[[nodiscard]] bool IsPlainNumber(const std::string& text);

// The degree display of a packed angle; a text that is not a plain number stays as it is.
[[nodiscard]] std::string DegreeDisplay(const std::string& stored);

// A stored bearing between its quadrant letters; the angle in the degree display when the
// file's angles are degrees, as stored when they are grads. A text without a quadrant digit
// stays as it is.
[[nodiscard]] std::string BearingDisplay(const std::string& stored, bool degrees);

}  // namespace vk
