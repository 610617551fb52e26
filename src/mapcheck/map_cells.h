#pragma once
// What each cell of the map check grid is: its kind, the keystroke filter that guards typing
// into it and the value check that runs when an edit is committed. The filters and checks are
// those of the raw data cells, read under the map file's options; the Distance column adds
// the curve marker ("C" or "R") of a non-tangent curve.

#include <map>
#include <string>

#include "editing/raw_cells.h"
#include "mapcheck/map_options.h"
#include "platform/file_settings.h"

namespace vk {

struct MapCell {
    CellKind kind = CellKind::None;
    KeyFilter filter;
    ValueCheck check;
    bool curveMarker = false;  // the Distance column: "C" or "R" besides a distance
};

// The cell of a data column (1 to 8); an empty cell for any other column.
[[nodiscard]] MapCell MapCellAt(int column);

// The raw file settings the map options stand for (angle unit, direction, azimuth origin,
// distance unit, foot definition), for the raw filters and checks.
[[nodiscard]] FileSettings RawSettingsOfMap(const MapFileOptions& options);

// Whether c may be typed into a cell whose editor holds text with selStart..selEnd selected.
// In the Distance column c, C, r and R are taken only when they replace the whole text.
[[nodiscard]] bool FilterMapKey(const MapCell& cell, char c, const std::string& text, int selStart, int selEnd,
                                int descLength, const MapFileOptions& options);

// What the value checks of a map check file know of it.
[[nodiscard]] CheckContext MapCheckContext(const MapFileOptions& options, int descLength,
                                           const std::map<std::string, std::string>* descTable);

// Runs a cell's value check: brings text to its normal form and returns whether it is valid.
// A Distance text starting with "c" or "C" becomes "C", one starting with "r" or "R" "R".
[[nodiscard]] bool CheckMapValue(const MapCell& cell, std::string& text, const CheckContext& context,
                                 std::string* code);

}  // namespace vk
