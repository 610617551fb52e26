#pragma once
// The closure of a map check boundary: every course, from the first row to the last, laid out
// from the point of beginning, and what a surveyor checks of it - the total length, how far
// the last course ends from the point of beginning (north, east, the distance and its
// direction), the precision 1 : perimeter / misclosure, and the area enclosed.
//
// How the courses are read:
// - Directions are azimuths clockwise from north internally. A bearing is its quadrant digit
//   (1 NE, 2 SE, 3 SW, 4 NW) and an angle from north or south; an azimuth is reckoned from
//   north, or from south when the file says so. Angles are in the file's unit.
// - A line runs its distance along its direction.
// - A curve is a circular arc given by two of radius, arc length, chord and central angle
//   (radius and chord give the arc shorter than a half circle). It turns right (clockwise)
//   unless its radius or its central angle carries a minus sign, which turns it left.
// - A tangent curve starts along the direction in which the course before it ends.
// - A non-tangent curve starts along a direction of its own: with the marker "C" its
//   direction is the chord's, from where the curve starts to where it ends; with "R" it is
//   the radial direction from where the curve starts to the curve's centre.
// - The area is that of the figure the courses make, closed by a straight line from where the
//   last course ends back to the point of beginning; a curve adds or takes away the segment
//   between its arc and its chord.

#include <string>
#include <vector>

#include "mapcheck/map_options.h"

namespace vk {

class CMapDoc;
class MapCheckRecord;

// A point in the file's length unit.
struct MapPoint {
    double north = 0;
    double east = 0;
};

// One course laid out.
struct MapCourse {
    int row = 0;  // the record's row in the grid
    bool curve = false;
    MapPoint start, end;
    double startAzimuth = 0;  // radians, clockwise from north: the direction it leaves start
    double endAzimuth = 0;    // the direction it arrives at end
    double length = 0;        // along the course (the arc for a curve)
    // Curves only.
    double radius = 0;  // always positive
    double delta = 0;   // central angle in radians, always positive
    bool right = true;  // turns clockwise
    MapPoint centre;
};

// A course that could not be laid out, and why.
struct MapCourseProblem {
    int row = 0;
    int column = 0;  // the grid column at fault (1 to 6)
    std::string message;
};

struct MapClosure {
    std::vector<MapCourse> courses;
    std::vector<MapCourseProblem> problems;
    double perimeter = 0;
    double misclosureNorth = 0;  // where the last course ends, less the point of beginning
    double misclosureEast = 0;
    double misclosure = 0;
    double misclosureAzimuth = 0;  // radians: from the point of beginning towards that end
    double area = 0;               // square units of the file
    int curves = 0;
};

// Lays out the courses in their order. Blank records are passed over; a record that cannot be
// read is passed over and named in the problems.
[[nodiscard]] MapClosure ComputeClosure(const std::vector<const MapCheckRecord*>& records,
                                        const MapFileOptions& options);
// The same for the data records of a document (rows 1 to the last).
[[nodiscard]] MapClosure ComputeClosure(const CMapDoc& doc);

}  // namespace vk
