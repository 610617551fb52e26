/*
 * Builds the plot model of one station and fits it to a pixel area. Build finds the station row at
 * or above the given row and collects the unbroken run of point rows under it whose offset and
 * elevation are plain numbers. It sorts them by offset and notes which one is the given row. Fit
 * derives a frame from the collected points, and RowAt maps a pixel back to a row through such a
 * frame, so both read what the last Build left. StepStation and Ticks are static and read only the
 * document or their arguments.
 */
#include "xsection/xse_plot.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/units.h"
#include "xsection/xse_doc.h"

namespace vk {

namespace {

// The row of the station row at or above row; 0 when there is none.
int StationRowOf(const CXseDoc& doc, int row) {
    // The row is first clamped to the last record, then the walk goes upwards; it stops before row
    // 0, so a document without a station at or above the row yields 0.
    for (row = std::min(row, doc.RecordCount() - 1); row >= 1; --row)
        if (doc.Row(row)->IsStation()) return row;
    return 0;
}

}  // namespace

void XseSectionPlot::Build(const CXseDoc& doc, int row) {
    // Every result is cleared first, so a row without a station leaves an empty plot with no title
    // and no highlight.
    points_.clear();
    highlighted_ = -1;
    title_.clear();
    stationRow_ = StationRowOf(doc, row);
    if (stationRow_ == 0) return;
    const XseRecord& station = *doc.Row(stationRow_);
    title_ = std::string(doc.templateFlag ? "Template " : "Station ") + station.station;
    // Only the run of point rows right after the station belongs to it; the loop ends at the next
    // station row, at any other row type or at the end.
    for (int i = stationRow_ + 1; i < doc.RecordCount() && doc.Row(i)->IsPoint(); ++i) {
        const XseRecord& point = *doc.Row(i);
        // A point whose offset or elevation is empty, marked invalid or otherwise not a plain
        // number is not plotted, and the run goes on past it.
        if (!IsPlainNumber(point.offset) || !IsPlainNumber(point.elevation)) continue;
        points_.push_back({i, DecimalNumber(point.offset), DecimalNumber(point.elevation)});
    }
    // Stable, so points of equal offset keep their document order, and the profile joins them in
    // that order.
    std::stable_sort(points_.begin(), points_.end(),
                     [](const XsePlotPoint& a, const XsePlotPoint& b) { return a.offset < b.offset; });
    // Compares against the requested row, so when it is the station row itself or a skipped point,
    // highlighted_ stays -1.
    for (size_t i = 0; i < points_.size(); ++i)
        if (points_[i].row == row) highlighted_ = static_cast<int>(i);
}

XsePlotFrame XseSectionPlot::Fit(double left, double top, double width, double height, double exaggeration) const {
    XsePlotFrame f;
    f.left = left;
    f.top = top;
    // A width or height below one pixel is raised to one, so the scales below stay positive.
    f.width = std::max(width, 1.0);
    f.height = std::max(height, 1.0);
    f.exaggeration = exaggeration > 0 ? exaggeration : 1;
    // With no points both ranges are 0 to 1 before padding.
    double minX = 0, maxX = 1, minY = 0, maxY = 1;
    if (!points_.empty()) {
        const auto [lowX, highX] = std::minmax_element(points_.begin(), points_.end(),
                                                       [](const auto& a, const auto& b) { return a.offset < b.offset; });
        const auto [lowY, highY] = std::minmax_element(
            points_.begin(), points_.end(), [](const auto& a, const auto& b) { return a.elevation < b.elevation; });
        minX = lowX->offset;
        maxX = highX->offset;
        minY = lowY->elevation;
        maxY = highY->elevation;
    }
    // An empty range gets one unit, then every range a twentieth on each side.
    const auto widen = [](double& low, double& high) {
        // A single point at offset 3 gives 2.5 to 3.5, then a pad of 0.05 gives 2.45 to 3.55.
        if (high - low < 1e-9) {
            low -= 0.5;
            high += 0.5;
        }
        const double pad = (high - low) / 20;
        low -= pad;
        high += pad;
    };
    widen(minX, maxX);
    widen(minY, maxY);
    // The smaller scale lets both padded ranges fit. Example: width 400, height 200, offsets 0 to
    // 100, elevations 0 to 10, exaggeration 2: 400 / 100 = 4 and 200 / (10 * 2) = 10, so the scale
    // is 4.
    f.scale = std::min(f.width / (maxX - minX), f.height / ((maxY - minY) * f.exaggeration));
    // The other direction shows more than the points need, centred on them.
    const double spanX = f.width / f.scale, spanY = f.height / (f.scale * f.exaggeration);
    // Continuing the example: spanX is 100, so offsets show 0 to 100; spanY is 200 / (4 * 2) = 25,
    // so elevations show -7.5 to 17.5, centred on 0 to 10.
    f.minOffset = (minX + maxX - spanX) / 2;
    f.maxOffset = f.minOffset + spanX;
    f.minElevation = (minY + maxY - spanY) / 2;
    f.maxElevation = f.minElevation + spanY;
    return f;
}

int XseSectionPlot::RowAt(const XsePlotFrame& frame, double x, double y, double tolerance) const {
    int row = 0;
    // Starting from the squared tolerance admits only points within tolerance pixels; with <= a
    // later point at the same distance replaces an earlier one.
    double best = tolerance * tolerance;
    for (const XsePlotPoint& p : points_) {
        const double dx = frame.X(p.offset) - x, dy = frame.Y(p.elevation) - y;
        if (dx * dx + dy * dy <= best) {
            best = dx * dx + dy * dy;
            row = p.row;
        }
    }
    return row;
}

int XseSectionPlot::StepStation(const CXseDoc& doc, int row, int direction) {
    const int here = StationRowOf(doc, row);
    if (direction > 0) {
        // The search starts past both the row and its station, so from a point row it still finds
        // the next station. Without a later station it returns the current one, or 0 when the row
        // has none.
        for (int i = std::max(row, here) + 1; i < doc.RecordCount(); ++i)
            if (doc.Row(i)->IsStation()) return i;
        return here;
    }
    // The station at or above the row before the current station is the previous one; from the
    // first station, or with none, it falls back to here.
    const int before = here > 1 ? StationRowOf(doc, here - 1) : 0;
    return before ? before : here;
}

std::vector<double> XseSectionPlot::Ticks(double min, double max, int most, int* decimals) {
    std::vector<double> ticks;
    if (decimals) *decimals = 0;
    // A reversed, empty, infinite or NaN range, or a count below one, gives no ticks and 0
    // decimals.
    if (!(max > min) || most < 1 || !std::isfinite(max - min)) return ticks;
    // Example: 0 to 7 with at most 5 gives rough 1.4 and power 1; factor 1 is too small, so the
    // step is 2, and the ticks are 0, 2, 4 and 6.
    const double rough = (max - min) / most;
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    double step = power;
    for (double factor : {1.0, 2.0, 5.0, 10.0}) {
        step = factor * power;
        if (step >= rough) break;
    }
    // A step of 0.5 gives floor(log10) = -1, so 1 decimal. The small nudge keeps a step near 0.1,
    // computed through pow, from counting one decade lower.
    if (decimals) *decimals = std::max(0, static_cast<int>(-std::floor(std::log10(step) + 1e-9)));
    // The tolerances keep a bound that is a multiple of the step, up to rounding, among the ticks.
    const double first = std::ceil(min / step - 1e-9), last = std::floor(max / step + 1e-9);
    for (double k = first; k <= last && ticks.size() <= static_cast<size_t>(most); ++k)
        ticks.push_back(k == 0 ? 0.0 : k * step);
    return ticks;
}

}  // namespace vk
