/*
 * Turns a map closure's courses into drawable paths. A straight course becomes its two ends and a
 * curve becomes points along its arc, and the extent grows to cover every point and the start. The
 * plot keeps the last end point and whether the misclosure is large enough to show a gap. It can
 * also find the course row nearest a point and the middle of a path for its label.
 */
#include "mapcheck/map_plot.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vk {

namespace {

// A curve is drawn with a chord for every two degrees of it (and at least eight).
constexpr double kStepRadians = 2 * std::numbers::pi / 180;

std::vector<MapPoint> CurvePoints(const MapCourse& c) {
    // An even number of chords puts a point in the middle of the arc, where the label goes.
    int steps = std::max(8, static_cast<int>(std::ceil(c.delta / kStepRadians)));
    // An odd count is rounded up: a 90-degree curve needs 45 steps, which becomes 46.
    steps += steps % 2;
    const double turn = c.right ? 1.0 : -1.0;
    // The direction from the centre to the start, then swept through the central angle.
    const double fromCentre = c.startAzimuth - turn * std::numbers::pi / 2;
    std::vector<MapPoint> points;
    points.reserve(static_cast<size_t>(steps) + 1);
    // The course's own end points are used, not recomputed ones, so adjacent paths meet exactly.
    points.push_back(c.start);
    for (int i = 1; i < steps; ++i) {
        const double a = fromCentre + turn * c.delta * i / steps;
        // Azimuths run clockwise from north, so cos gives the north offset and sin the east.
        points.push_back({c.centre.north + c.radius * std::cos(a), c.centre.east + c.radius * std::sin(a)});
    }
    points.push_back(c.end);
    return points;
}

double DistanceToSegment(MapPoint p, MapPoint a, MapPoint b) {
    const double dn = b.north - a.north, de = b.east - a.east;
    const double length2 = dn * dn + de * de;
    // Projects p onto the segment and clamps the result to its ends; a zero-length segment
    // measures from its one point.
    double t = length2 > 0 ? ((p.north - a.north) * dn + (p.east - a.east) * de) / length2 : 0;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(p.north - (a.north + t * dn), p.east - (a.east + t * de));
}

void Grow(PlotExtent& e, MapPoint p) {
    if (e.empty) {
        e = {p.north, p.north, p.east, p.east, false};
        return;
    }
    e.minNorth = std::min(e.minNorth, p.north);
    e.maxNorth = std::max(e.maxNorth, p.north);
    e.minEast = std::min(e.minEast, p.east);
    e.maxEast = std::max(e.maxEast, p.east);
}

}  // namespace

MapPlot::MapPlot(const MapClosure& closure) {
    for (const MapCourse& c : closure.courses) {
        PlotPath path;
        path.row = c.row;
        path.curve = c.curve;
        path.points = c.curve ? CurvePoints(c) : std::vector<MapPoint>{c.start, c.end};
        for (const MapPoint& p : path.points) Grow(extent_, p);
        paths_.push_back(std::move(path));
    }
    if (!paths_.empty()) end_ = paths_.back().points.back();
    // A misclosure below 0.00005 counts as nought, as in the closure figures, and shows no gap.
    gap_ = closure.misclosure >= 0.00005;
    // The start point is included even when there are no courses.
    Grow(extent_, start_);
}

const PlotPath* MapPlot::PathOfRow(int row) const {
    for (const PlotPath& p : paths_)
        if (p.row == row) return &p;
    return nullptr;
}

MapPoint MapPlot::LabelPoint(const PlotPath& path) {
    if (path.points.empty()) return {};
    // An odd count has a true middle point, which CurvePoints gives every curve; a straight
    // course's two points give their midpoint.
    if (path.points.size() % 2 == 1) return path.points[path.points.size() / 2];
    const MapPoint& a = path.points[path.points.size() / 2 - 1];
    const MapPoint& b = path.points[path.points.size() / 2];
    return {(a.north + b.north) / 2, (a.east + b.east) / 2};
}

int MapPlot::RowAt(MapPoint p, double tolerance) const {
    int best = 0;
    // Starting at tolerance means segments farther away never match, so the result is 0 when none
    // is near. On equal distances the later segment wins because of <=.
    double bestDistance = tolerance;
    for (const PlotPath& path : paths_) {
        for (size_t i = 1; i < path.points.size(); ++i) {
            const double d = DistanceToSegment(p, path.points[i - 1], path.points[i]);
            if (d <= bestDistance) {
                bestDistance = d;
                best = path.row;
            }
        }
    }
    return best;
}

}  // namespace vk
