#pragma once
// The section plot as a model: what the plot beside the grid draws for the current station (or
// template) of a cross-section document, in world units, and which row lies under a point of
// the picture. The Qt widget only maps it onto pixels and paints it.
//
// The station is the one the current row belongs to: the station row at or above it. Its
// point rows with a number in both Offset and Elevation are drawn as a profile across the
// alignment, offset to the right and elevation up, joined in order of offset. The vertical
// scale is the horizontal one times the exaggeration (1: equal scales).

#include <string>
#include <vector>

namespace vk {

class CXseDoc;

struct XsePlotPoint {
    int row;  // the point row of the document
    double offset;
    double elevation;
};

// How world units map onto a rectangle of pixels: offsets across (increasing to the right),
// elevations up (increasing upwards), the vertical scale exaggerated.
struct XsePlotFrame {
    double left = 0, top = 0, width = 0, height = 0;  // the plot area, in pixels
    double minOffset = 0, maxOffset = 1;              // what the area shows, in world units
    double minElevation = 0, maxElevation = 1;
    double scale = 1;         // pixels per unit across
    double exaggeration = 1;  // vertical scale over horizontal scale

    [[nodiscard]] double X(double offset) const { return left + (offset - minOffset) * scale; }
    [[nodiscard]] double Y(double elevation) const {
        return top + height - (elevation - minElevation) * scale * exaggeration;
    }
};

class XseSectionPlot {
public:
    // Takes the station (template) that row belongs to, with its points.
    void Build(const CXseDoc& doc, int row);

    // The points in order of offset: the profile.
    [[nodiscard]] const std::vector<XsePlotPoint>& Points() const { return points_; }
    // The station row; 0 when the row belongs to no station (or there are no rows).
    [[nodiscard]] int StationRow() const { return stationRow_; }
    // "Station 12.50000", "Template 3"; empty without a station.
    [[nodiscard]] const std::string& Title() const { return title_; }
    // The point of the current row; -1 when the current row is not a drawn point.
    [[nodiscard]] int Highlighted() const { return highlighted_; }

    // The frame that shows every point in a plot area of the given pixels with a margin of
    // a twentieth of the range on each side, centred, at the given exaggeration. An empty
    // range (one point, a level line) is given a width of one unit.
    [[nodiscard]] XsePlotFrame Fit(double left, double top, double width, double height, double exaggeration) const;
    // The row of the point nearest to a pixel within tolerance pixels; 0 when none is.
    [[nodiscard]] int RowAt(const XsePlotFrame& frame, double x, double y, double tolerance) const;

    // The station row the plot steps to from row: the next one (direction 1) or the one before
    // the current station (-1); row's own station when there is none further.
    [[nodiscard]] static int StepStation(const CXseDoc& doc, int row, int direction);
    // Axis ticks: round values (1, 2 or 5 times a power of ten apart) between min and max, at
    // most `most` of them, and the decimals their labels need.
    [[nodiscard]] static std::vector<double> Ticks(double min, double max, int most, int* decimals = nullptr);

private:
    std::vector<XsePlotPoint> points_;
    int stationRow_ = 0;
    int highlighted_ = -1;
    std::string title_;
};

}  // namespace vk
