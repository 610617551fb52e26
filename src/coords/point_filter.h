#pragma once
// The seven ways the Select Points dialog picks points: all of them, an ID range, a text in
// the description or the code, an elevation range, a circle and a rectangle. A filter holds
// the checked inputs of one method; Prepare readies it for matching many points.

#include <string>

#include "coords/point.h"

namespace vk {

enum class SelectMethod : int { All, Block, Desc, Code, Elev, Circle, Rect };

struct PointFilter {
    SelectMethod method = SelectMethod::All;

    // Block: two IDs, compared as whole numbers (numbers) or as texts regardless of case.
    std::string start, end;
    bool numbers = true;
    // Desc and Code: the text looked for.
    std::string text;
    bool matchCase = false;
    bool wholeWord = false;
    // Elev: the two ends of the range.
    double low = 0.0, high = 0.0;
    // Circle: the centre and the radius.
    double north = 0.0, east = 0.0, radius = 0.0;
    // Rect: two opposite corners.
    double north1 = 0.0, east1 = 0.0, north2 = 0.0, east2 = 0.0;

    // Puts ranges in order and brings the texts to the form they are compared in. Call once
    // after setting the inputs and before Matches.
    void Prepare();
    [[nodiscard]] bool Matches(const Point& p) const;
};

// Whether a text is made of digits only (and is not empty).
[[nodiscard]] bool AllDigits(std::string_view text);

// Case-blind order of two texts: negative, 0 or positive.
[[nodiscard]] int CompareNoCase(std::string_view a, std::string_view b);

}  // namespace vk
