// What the shared tools (search, replace, the change tools, the clipboard) ask of the map check
// view about its cells and records.

#include "editing/search_engine.h"
#include "mapcheck/map_record.h"
#include "mapcheck/map_view.h"

namespace vk {

bool CMapView::AcceptsSearchCell(int row, int col, int mode, int distanceForms) const {
    switch (mode) {
        case kFindMode: return true;
        // The distance of a line: a curve's marker is no distance.
        case kDistanceMode:
            return col == kMapDistance && GetRecordType(row) == MapType::kLine && (distanceForms & kHorizontalForm);
        // Azimuths: a bearing's quadrant digit takes no angle arithmetic.
        case kAngleMode: return col == kMapBearing && GetDirection() == 0;
        default: return false;
    }
}

int CMapView::GetToolColumn(int mode, int box) const {
    // Both tools' "Horizontal" box (box 1): the course's distance, or its azimuth.
    if (box != 1) return 0;
    if (mode == kDistanceMode) return kMapDistance;
    if (mode == kAngleMode) return kMapBearing;
    return 0;
}

bool CMapView::IsDataRecord(const Record& record) const {
    const auto* map = dynamic_cast<const MapCheckRecord*>(&record);
    return map && map->type >= MapType::kLine && map->type <= MapType::kNonTangentCurve;
}

}  // namespace vk
