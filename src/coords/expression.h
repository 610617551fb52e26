#pragma once
// The arithmetic of the numeric fields of the point selection: a surveyor may type "5000+12.5"
// or "(1200-200)/2" where a coordinate, elevation or radius is asked for.

#include <optional>
#include <string>
#include <string_view>

namespace vk {

// The value of an expression of decimal numbers (with an optional exponent), "+", "-", "*",
// "/", signs and parentheses, blanks allowed between them; "*" and "/" bind tighter than "+"
// and "-", operators of equal rank work from left to right. Nothing when the text is not such
// an expression (an empty text included), divides by zero, nests parentheses deeper than 32
// or gives a value that is not a finite number.
[[nodiscard]] std::optional<double> EvaluateExpression(std::string_view text);

// Reads a whole text as one decimal number: an optional sign, digits with at most one point,
// an optional exponent. No blanks, no "inf", "nan" or hexadecimal forms. False when the text
// is anything else or the value is not finite.
[[nodiscard]] bool ParseDecimal(std::string_view text, double& value);

// A value as a numeric field shows it after evaluation: fixed with up to ten decimals, without
// trailing zeros ("5012.5", "-3", "0.0000000001"); very large values in exponent form.
[[nodiscard]] std::string FormatFieldValue(double value);

// A coordinate or elevation as the point list and the point lookups show it: "%.10f".
[[nodiscard]] std::string FormatCoordinate(double value);

}  // namespace vk
