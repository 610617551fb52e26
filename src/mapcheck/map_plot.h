#pragma once
// What the map check plot draws, in world units (the file's length unit, north and east from
// the point of beginning): each course as a line of points (a curve as a run of short chords),
// where the boundary starts and where it ends (apart when it does not close), a label point
// for each course, and which course lies under a point. The widget only scales and paints it.

#include <vector>

#include "mapcheck/map_closure.h"

namespace vk {

struct PlotPath {
    int row = 0;
    bool curve = false;
    std::vector<MapPoint> points;
};

struct PlotExtent {
    double minNorth = 0, maxNorth = 0, minEast = 0, maxEast = 0;
    bool empty = true;
};

class MapPlot {
public:
    explicit MapPlot(const MapClosure& closure);

    [[nodiscard]] const std::vector<PlotPath>& Paths() const { return paths_; }
    [[nodiscard]] MapPoint Start() const { return start_; }
    [[nodiscard]] MapPoint End() const { return end_; }
    // Whether the boundary fails to close: the plot shows the gap between End and Start.
    [[nodiscard]] bool HasGap() const { return gap_; }
    // The box holding every point of every path.
    [[nodiscard]] const PlotExtent& Extent() const { return extent_; }
    // The path of a row's course, or null.
    [[nodiscard]] const PlotPath* PathOfRow(int row) const;
    // The middle of a path, where its label goes.
    [[nodiscard]] static MapPoint LabelPoint(const PlotPath& path);
    // The row whose course passes nearest to p, within tolerance (world units); 0 when none.
    [[nodiscard]] int RowAt(MapPoint p, double tolerance) const;

private:
    std::vector<PlotPath> paths_;
    MapPoint start_, end_;
    bool gap_ = false;
    PlotExtent extent_;
};

}  // namespace vk
