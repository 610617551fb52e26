/*
 * Maps a grid column number to its caption; only column 1 depends on the file options, reading
 * "Bearing" or "Azimuth" by direction form.
 */
#include "mapcheck/map_columns.h"

namespace vk {

std::string MapColumnCaption(int column, const MapFileOptions& options) {
    switch (column) {
        case 0: return "Set";
        case 1: return options.Bearings() ? "Bearing" : "Azimuth";
        case 2: return "Distance";
        case 3: return "Radius";
        case 4: return "Arc Length";
        case 5: return "Chord";
        case 6: return "Central Ang";
        case 7: return "Code";
        case 8: return "Description";
        default: return {};
    }
}

}  // namespace vk
