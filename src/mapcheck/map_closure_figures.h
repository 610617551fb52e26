#pragma once
// The closure of a map check boundary as texts: the figures `vktool mapcheck` prints, one a
// line, and the map check panel shows with their units.

#include <string>
#include <vector>

#include "mapcheck/map_options.h"

namespace vk {

struct MapClosure;

struct MapClosureFigures {
    // Four decimals in the file's unit.
    std::string perimeter, north, east, misclosure;
    // The direction of the misclosure as the grid shows directions, or "none".
    std::string direction;
    // The whole number n of "1:n", or "none" while the misclosure is nought (below 0.00005).
    std::string precision;
    // Square units of the file, four decimals; and in acres or hectares.
    std::string area, largeArea;
    std::string lengthUnit;  // "ft" or "m"
    std::string areaUnit;    // "sq ft" or "sq m"
    std::string largeUnit;   // "acres" or "ha"
    int curves = 0;
};

[[nodiscard]] MapClosureFigures ClosureFigures(const MapClosure& closure, const MapFileOptions& options);

// The lines the map check panel shows, label and value: the figures with their units, the
// curves counted, and one line for every course that could not be laid out.
struct MapPanelLine {
    std::string label;
    std::string value;
    bool problem = false;
};
[[nodiscard]] std::vector<MapPanelLine> ClosurePanelLines(const MapClosure& closure, const MapFileOptions& options);

// The lines `vktool mapcheck` prints:
//   Perimeter: P / Misclosure north: N / Misclosure east: E / Misclosure: M /
//   Misclosure direction: D / Precision: 1:n / Area: A
[[nodiscard]] std::string ClosureReport(const MapClosureFigures& figures);

}  // namespace vk
