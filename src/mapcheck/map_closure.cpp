#include "mapcheck/map_closure.h"

#include <cmath>
#include <numbers>

#include "mapcheck/map_course.h"
#include "mapcheck/map_doc.h"
#include "mapcheck/map_record.h"

namespace vk {

namespace {

constexpr double kPi = std::numbers::pi;

MapPoint Along(MapPoint from, double azimuth, double distance) {
    return {from.north + distance * std::cos(azimuth), from.east + distance * std::sin(azimuth)};
}

// Lays out a curve leaving start along azimuth.
void LayCurve(MapCourse& c, const MapCurve& curve, double azimuth) {
    const double turn = curve.right ? 1.0 : -1.0;
    c.curve = true;
    c.radius = curve.radius;
    c.delta = curve.delta;
    c.right = curve.right;
    c.startAzimuth = azimuth;
    c.endAzimuth = azimuth + turn * curve.delta;
    c.length = curve.radius * curve.delta;
    c.centre = Along(c.start, azimuth + turn * kPi / 2, curve.radius);
    c.end = Along(c.start, azimuth + turn * curve.delta / 2, 2 * curve.radius * std::sin(curve.delta / 2));
}

// Lays out one record from start; false (with the problem) when it cannot be read.
bool LayCourse(const MapCheckRecord& r, const MapFileOptions& options, bool haveHeading, double heading,
               MapCourse& c, MapCourseProblem& problem) {
    const int kind = MapKindOf(r.distance);
    double azimuth = heading;
    if (kind != MapType::kTangentCurve && !ReadMapDirection(r.bearing, options, azimuth)) {
        problem.column = kMapBearing;
        problem.message = options.Bearings() ? "the bearing cannot be read" : "the azimuth cannot be read";
        return false;
    }
    if (kind == MapType::kLine) {
        double distance = 0;
        if (!ReadMapNumber(r.distance, distance) || distance < 0) {
            problem.column = kMapDistance;
            problem.message = "the distance cannot be read";
            return false;
        }
        c.startAzimuth = c.endAzimuth = azimuth;
        c.length = distance;
        c.end = Along(c.start, azimuth, distance);
        return true;
    }
    if (kind == MapType::kTangentCurve && !haveHeading) {
        problem.column = kMapBearing;
        problem.message = "a tangent curve needs a course before it";
        return false;
    }
    MapCurve curve;
    if (!ReadMapCurve(r, options, curve, problem)) return false;
    if (kind == MapType::kNonTangentCurve) {
        const double turn = curve.right ? 1.0 : -1.0;
        // "C": the chord's direction; "R": the direction from the start to the centre.
        const bool chord = r.distance == "C" || r.distance == "c";
        azimuth = chord ? azimuth - turn * curve.delta / 2 : azimuth - turn * kPi / 2;
    }
    LayCurve(c, curve, azimuth);
    return true;
}

// Twice the signed area (counter-clockwise positive, east as x and north as y) that the course
// adds: its chord's share of the polygon and the segment between arc and chord.
double TwiceArea(const MapCourse& c) {
    double twice = c.start.east * c.end.north - c.end.east * c.start.north;
    if (c.curve) {
        const double segment = c.radius * c.radius * (c.delta - std::sin(c.delta));
        twice += c.right ? -segment : segment;
    }
    return twice;
}

}  // namespace

MapClosure ComputeClosure(const std::vector<const MapCheckRecord*>& records, const MapFileOptions& options) {
    MapClosure closure;
    MapPoint at;
    double heading = 0;
    bool haveHeading = false;
    double twiceArea = 0;
    for (size_t i = 0; i < records.size(); ++i) {
        const MapCheckRecord* r = records[i];
        if (!r || r->IsBlank()) continue;
        MapCourse course;
        course.row = static_cast<int>(i) + 1;
        course.start = at;
        MapCourseProblem problem;
        problem.row = course.row;
        if (!LayCourse(*r, options, haveHeading, heading, course, problem)) {
            closure.problems.push_back(problem);
            continue;
        }
        at = course.end;
        heading = course.endAzimuth;
        haveHeading = true;
        closure.perimeter += course.length;
        closure.curves += course.curve ? 1 : 0;
        twiceArea += TwiceArea(course);
        closure.courses.push_back(course);
    }
    // The closing line from the last end back to the point of beginning (the origin) adds
    // nothing to the polygon sum.
    closure.misclosureNorth = at.north;
    closure.misclosureEast = at.east;
    closure.misclosure = std::hypot(at.north, at.east);
    closure.misclosureAzimuth = std::atan2(at.east, at.north);
    if (closure.misclosureAzimuth < 0) closure.misclosureAzimuth += 2 * kPi;
    closure.area = std::fabs(twiceArea) / 2;
    return closure;
}

MapClosure ComputeClosure(const CMapDoc& doc) {
    std::vector<const MapCheckRecord*> records;
    for (int i = 1; i < doc.RecordCount(); ++i) records.push_back(doc.MapRecord(i));
    const MapCheckRecord* header = doc.MapHeader();
    return ComputeClosure(records, header ? header->options : MapFileOptions());
}

}  // namespace vk
