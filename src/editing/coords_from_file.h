#pragma once
// Coords From File (Insert menu, Ctrl+Alt+F): points picked in the Select Points dialog from a
// coordinate file or a text point file become Coordinate Value records, framed by a Standard
// Error record holding the group's standard errors and a closing Standard Error record whose
// values are all "*". The records go in before the row where Insert puts a record (the top of
// the selection, row 1 without one), as one undo step.

#include <string>
#include <vector>

#include "editing/undo_steps.h"

namespace vk {

class CRawView;
struct Point;

// Where the point list's column widths are remembered: this section, values "Col0" to "Col5".
inline constexpr const char* kPointsListSection = "Points List";

// The group's standard errors as the Standard Error dialog returns them.
struct GroupStandardErrors {
    std::string northing, easting, elevation;
};

// The records for a group of points: the opening Standard Error record, one Coordinate Value
// per point in the given order (ID, "%f" coordinates, code and description without padding),
// the closing Standard Error record. descWidth is the document's description length.
[[nodiscard]] RecordList MakeCoordinateRecords(const std::vector<Point>& points,
                                               const GroupStandardErrors& errors, int descWidth);

// Runs the command on a view: the Select Points dialog, then the Standard Error dialog, then
// the insertion.
void CoordsFromFile(CRawView& view);

}  // namespace vk
