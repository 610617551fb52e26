// The commands of the map check view. Edit, search and window commands are the raw data
// view's; the raw data view's record, toolbar and settings commands are not the map view's.

#include "app/resources.h"
#include "editing/command_ids.h"
#include "mapcheck/map_doc.h"
#include "mapcheck/map_view.h"
#include "platform/app_state.h"

namespace vk {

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
