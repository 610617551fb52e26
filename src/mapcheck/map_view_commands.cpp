// The commands of the map check view. Edit, search and window commands are the raw data
// view's; the raw data view's record, toolbar and settings commands are not the map view's.

#include "app/resources.h"
#include "editing/command_ids.h"
#include "mapcheck/map_doc.h"
#include "mapcheck/map_view.h"
#include "platform/app_state.h"

namespace vk {

namespace {

// The commands only a raw data view has: adding and inserting its record types, its two
// toolbars and its record check switch, the change tools of point IDs and heights (courses
// have neither) and coordinates from a file.
bool IsRawOnlyCommand(int id) {
    return (id >= cmd::kAddForesight && id <= cmd::kInsertComment) || id == cmd::kAddForesightTie ||
           id == cmd::kInsertForesightTie || id == cmd::kAddStandardError || id == cmd::kInsertStandardError ||
           id == cmd::kAddToolbar || id == cmd::kInsertToolbar || id == cmd::kValidateRawRecords ||
           id == cmd::kChangePointId || id == cmd::kChangeHeight || id == cmd::kCoordsFromFile;
}

}  // namespace

bool CMapView::OnCommand(int id) {
    switch (id) {
        case cmd::kAddMapRecord: AddObservation(false, false); return true;
        case cmd::kInsertMapRecord: AddObservation(false, true); return true;
        case cmd::kMapToolbar: App().defaults.tbMap = !App().defaults.tbMap; return true;
        case cmd::kValidateMapRecords: mapDoc_.validateRecords = !mapDoc_.validateRecords; return true;
        default: return IsRawOnlyCommand(id) ? false : CRawView::OnCommand(id);
    }
}

bool CMapView::OnUpdateCommand(int id, CommandState& state) {
    switch (id) {
        case cmd::kAddMapRecord:
        case cmd::kInsertMapRecord: return true;
        case cmd::kMapToolbar: state.checked = App().defaults.tbMap; return true;
        case cmd::kValidateMapRecords: state.checked = mapDoc_.validateRecords; return true;
        default: return IsRawOnlyCommand(id) ? false : CRawView::OnUpdateCommand(id, state);
    }
}

}  // namespace vk
