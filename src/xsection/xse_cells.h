#pragma once
// What each cell of the cross-section grid is: every cell is numeric; a station row edits
// columns 1 to 3, a point row columns 4 and 5. The checks are the raw data distance check of
// width 10, read under the document's own unit switches: a value typed with a trailing "*" is
// converted from the other unit. Stations and slopes refuse negative values, offsets and
// elevations take them; a zero slope is left empty, a zero station, offset or elevation is
// kept. In a template document column 1 holds a template number: digits only.

#include <string>

#include "editing/raw_cells.h"

namespace vk {

// The units typed values are converted into.
struct XseUnits {
    bool metres = false;  // else feet
    bool usFoot = true;   // else the international foot
};

// The key filter and the value check of a column (1 to 5); KeyFilterKind::None for others.
[[nodiscard]] KeyFilter XseKeyFilter(int column);
[[nodiscard]] ValueCheck XseValueCheck(int column);

// Whether c may be typed into a cell of the column whose editor holds text with
// selStart..selEnd selected. templateDoc: column 1 takes digits only.
[[nodiscard]] bool FilterXseKey(int column, bool templateDoc, char c, const std::string& text, int selStart,
                                int selEnd);
// Checks a value committed into a cell of the column and brings it to its normal form.
[[nodiscard]] bool CheckXseValue(int column, bool templateDoc, const XseUnits& units, std::string& text);

// A grid column's caption: "Station" ("Template" in a template document), "Left Slope",
// "Right Slope", "Offset", "Elevation"; empty for other columns.
[[nodiscard]] const char* XseColumnCaption(int column, bool templateDoc);

}  // namespace vk
