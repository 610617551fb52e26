// The commands of the cross-section and template views: Add and Insert of stations (templates)
// and points, their toolbar, the record check and the units of typed values. Edit, search and
// window commands are the raw data view's; its record, toolbar and settings commands are not
// these views'.

#include "editing/command_ids.h"
#include "platform/app_state.h"
#include "xsection/xse_doc.h"
#include "xsection/xse_view.h"

namespace vk {

namespace {

// The row type and the insert flag of an Add or Insert command of the view's kind; false for
// any other command.
bool RowCommand(int id, bool templateDoc, int& type, bool& insert) {
    const int station = templateDoc ? cmd::kAddTemplate : cmd::kAddStation;
    const int insertStation = templateDoc ? cmd::kInsertTemplate : cmd::kInsertStation;
    insert = id == insertStation || id == cmd::kInsertPoint;
    type = id == station || id == insertStation ? XseType::kStation : XseType::kPoint;
    return id == station || id == insertStation || id == cmd::kAddPoint || id == cmd::kInsertPoint;
}

// Commands of these views that another view of the family has: a template view has no
// Station commands and a cross-section view no Template commands.
bool IsOtherKindsCommand(int id, bool templateDoc) {
    if (templateDoc) return id == cmd::kAddStation || id == cmd::kInsertStation || id == cmd::kValidateXseRecords;
    return id == cmd::kAddTemplate || id == cmd::kInsertTemplate || id == cmd::kValidateTmpRecords;
}

// Commands of the raw data view that mean nothing for these rows.
bool IsForeignCommand(int id) {
    return IsRawOnlyCommand(id) || id == cmd::kFileSettings || id == cmd::kDescLen || id == cmd::kChangePointId ||
           id == cmd::kChangeHeight || id == cmd::kChangeAngle || id == cmd::kChangeDistance;
}

}  // namespace

bool CXseView::OnCommand(int id) {
    const bool templateDoc = IsTemplate();
    int type = 0;
    bool insert = false;
    if (IsOtherKindsCommand(id, templateDoc) || IsForeignCommand(id)) return false;
    if (RowCommand(id, templateDoc, type, insert)) {
        AddRow(type, insert);
        return true;
    }
    UserDefaults& d = App().defaults;
    switch (id) {
        case cmd::kXseToolbar: {
            bool& shown = templateDoc ? d.tbTmp : d.tbXsec;
            shown = !shown;
            return true;
        }
        case cmd::kValidateXseRecords:
        case cmd::kValidateTmpRecords: xseDoc_.validateRecords = !xseDoc_.validateRecords; return true;
        case cmd::kUsFoot: xseDoc_.usFoot = 1; return true;
        case cmd::kIntlFoot: xseDoc_.usFoot = 0; return true;
        case cmd::kFeet: xseDoc_.metres = 0; return true;
        case cmd::kMeters: xseDoc_.metres = 1; return true;
        default: return CRawView::OnCommand(id);
    }
}

bool CXseView::OnUpdateCommand(int id, CommandState& state) {
    const bool templateDoc = IsTemplate();
    int type = 0;
    bool insert = false;
    if (IsOtherKindsCommand(id, templateDoc) || IsForeignCommand(id)) return false;
    if (RowCommand(id, templateDoc, type, insert)) return true;
    switch (id) {
        case cmd::kXseToolbar: state.checked = templateDoc ? App().defaults.tbTmp : App().defaults.tbXsec; return true;
        case cmd::kValidateXseRecords:
        case cmd::kValidateTmpRecords: state.checked = xseDoc_.validateRecords; return true;
        case cmd::kUsFoot: state.checked = xseDoc_.usFoot != 0; return true;
        case cmd::kIntlFoot: state.checked = xseDoc_.usFoot == 0; return true;
        case cmd::kFeet: state.checked = xseDoc_.metres == 0; return true;
        case cmd::kMeters: state.checked = xseDoc_.metres != 0; return true;
        default: return CRawView::OnUpdateCommand(id, state);
    }
}

}  // namespace vk
