/*
 * Turns a computed closure into display strings. ClosureFigures formats each figure to four
 * decimals in the file's units, and both the panel lines and the text report are built from those
 * figures. A misclosure below kNought counts as closed, and then the direction and the precision
 * read "none" instead of being computed.
 */
#include "mapcheck/map_closure_figures.h"

#include <cmath>

#include "core/units.h"
#include "mapcheck/map_closure.h"
#include "mapcheck/map_course.h"
#include "mapcheck/map_display.h"

namespace vk {

namespace {

// Below this the figures print as nought, and the boundary counts as closed.
constexpr double kNought = 0.00005;
constexpr double kSquareFeetPerAcre = 43560;
constexpr double kSquareMetresPerHectare = 10000;

// A value smaller than kNought in size is printed as 0, so a misclosure north of -0.00003 prints
// as nought.
std::string Fixed4(double value) { return PrintFixed(std::fabs(value) < kNought ? 0.0 : value, 4); }

// The azimuth is first written in the file's stored form, then shown as a bearing or in degrees; a
// direction in other angle units is shown as stored.
std::string DirectionDisplay(double azimuth, const MapFileOptions& options) {
    const std::string stored = MapDirectionText(azimuth, options);
    if (options.Bearings()) return BearingDisplay(stored, options.Degrees());
    return options.Degrees() ? DegreeDisplay(stored) : stored;
}

}  // namespace

MapClosureFigures ClosureFigures(const MapClosure& closure, const MapFileOptions& options) {
    MapClosureFigures f;
    f.perimeter = Fixed4(closure.perimeter);
    f.north = Fixed4(closure.misclosureNorth);
    f.east = Fixed4(closure.misclosureEast);
    f.misclosure = Fixed4(closure.misclosure);
    // Deciding closed before dividing keeps perimeter / misclosure from dividing by zero or a
    // near-zero value.
    const bool closed = closure.misclosure < kNought;
    f.direction = closed ? "none" : DirectionDisplay(closure.misclosureAzimuth, options);
    // The precision is the perimeter over the misclosure, rounded down: 1000 over 0.3 gives 3333.
    f.precision = closed ? "none" : PrintFixed(std::floor(closure.perimeter / closure.misclosure), 0);
    f.area = Fixed4(closure.area);
    const bool feet = options.Feet();
    f.lengthUnit = feet ? "ft" : "m";
    f.areaUnit = feet ? "sq ft" : "sq m";
    f.largeUnit = feet ? "acres" : "ha";
    // The large area is in acres or hectares: 87120 sq ft is 2 acres, and 25000 sq m is 2.5 ha.
    f.largeArea = Fixed4(closure.area / (feet ? kSquareFeetPerAcre : kSquareMetresPerHectare));
    f.curves = closure.curves;
    return f;
}

std::vector<MapPanelLine> ClosurePanelLines(const MapClosure& closure, const MapFileOptions& options) {
    const MapClosureFigures f = ClosureFigures(closure, options);
    const std::string unit = " " + f.lengthUnit;
    // The Precision line recognises "none" by its text. The unnamed line puts the large area under
    // Area.
    std::vector<MapPanelLine> lines = {
        {"Total length", f.perimeter + unit},
        {"Misclosure north", f.north + unit},
        {"Misclosure east", f.east + unit},
        {"Misclosure", f.misclosure + unit},
        {"Direction", f.direction},
        {"Precision", f.precision == "none" ? "none: the boundary closes" : "1 : " + f.precision},
        {"Area", f.area + " " + f.areaUnit},
        {"", f.largeArea + " " + f.largeUnit},
        {"Curves", std::to_string(f.curves)},
    };
    // Each unreadable row adds a line flagged true after the figures.
    for (const MapCourseProblem& p : closure.problems)
        lines.push_back({"Row " + std::to_string(p.row), "not used: " + p.message, true});
    return lines;
}

std::string ClosureReport(const MapClosureFigures& f) {
    // The report carries no units, and it leaves out the large area and the curve count.
    return "Perimeter: " + f.perimeter + "\nMisclosure north: " + f.north + "\nMisclosure east: " + f.east +
           "\nMisclosure: " + f.misclosure + "\nMisclosure direction: " + f.direction + "\nPrecision: 1:" +
           f.precision + "\nArea: " + f.area + "\n";
}

}  // namespace vk
