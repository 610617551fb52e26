#pragma once
// Reading one map check record as a course: its direction, its length, and for a curve its
// radius, central angle and turn. See map_closure.h for how the texts are read.

#include <string>

#include "mapcheck/map_options.h"

namespace vk {

class MapCheckRecord;
struct MapCourseProblem;

// A course's direction text (a bearing with its quadrant digit, or an azimuth) as an azimuth
// in radians clockwise from north, 0 to 2 pi; false when the text is not one (also for an
// azimuth outside a full circle or a bearing's angle over 90 degrees, 100 grads).
[[nodiscard]] bool ReadMapDirection(const std::string& text, const MapFileOptions& options, double& azimuth);

// An azimuth (radians clockwise from north) as the file writes a direction: a bearing (its
// quadrant digit and angle) or an azimuth (from north or south), the angle packed in the
// file's unit and rounded to the second (degrees) or to five decimals (grads).
[[nodiscard]] std::string MapDirectionText(double azimuth, const MapFileOptions& options);

// A curve's radius and central angle (both positive) and its turn, from the two of radius,
// arc length, chord and central angle the record gives.
struct MapCurve {
    double radius = 0;
    double delta = 0;
    bool right = true;
};
// False, with the reason in problem (column and message), when the values cannot make a curve.
[[nodiscard]] bool ReadMapCurve(const MapCheckRecord& record, const MapFileOptions& options, MapCurve& curve,
                                MapCourseProblem& problem);

// A length text (distance, radius, arc length, chord) as a number; false when it is not a
// plain number.
[[nodiscard]] bool ReadMapNumber(const std::string& text, double& value);

}  // namespace vk
