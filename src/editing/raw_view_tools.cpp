// The Tools commands of the raw data view (Go To, Find, Find Next and Prev, Replace, the
// change tools, DescLen), Paste, and the parts of the view's interface the search engine, the
// change tools and the clipboard ask about cells and records.

#include <optional>

#include "core/raw_record.h"
#include "core/raw_types.h"
#include "editing/change_dialog.h"
#include "editing/clipboard_commands.h"
#include "editing/command_ids.h"
#include "editing/desc_len.h"
#include "editing/find_dialog.h"
#include "editing/go_to_dialog.h"
#include "editing/raw_grid.h"
#include "editing/raw_view.h"
#include "editing/search_engine.h"
#include "platform/app_state.h"
#include "platform/ui.h"

namespace vk {

namespace {

// The change command ids and their search modes.
int ChangeModeOf(int id) {
    switch (id) {
        case cmd::kChangePointId: return kPointIdMode;
        case cmd::kChangeHeight: return kHeightMode;
        case cmd::kChangeAngle: return kAngleMode;
        case cmd::kChangeDistance: return kDistanceMode;
        default: return -1;
    }
}

}  // namespace

bool CRawView::OnToolCommand(int id) {
    if (const int mode = ChangeModeOf(id); mode >= 0) {
        if (DataRowCount() > 0) RunChangeTool(*this, mode);
        return true;
    }
    switch (id) {
        case cmd::kGoTo: RunGoTo(*this); return true;
        case cmd::kFind:
            if (DataRowCount() > 0) RunFind(*this);
            return true;
        case cmd::kReplace:
            if (DataRowCount() > 0) RunReplace(*this);
            return true;
        case cmd::kFindNext: FindAgain(*this, false); return true;
        case cmd::kFindPrev: FindAgain(*this, true); return true;
        case cmd::kDescLen: RunDescLen(*this); return true;
        case cmd::kPaste: Paste(); return true;
        default: return false;
    }
}

bool CRawView::OnUpdateToolCommand(int id, CommandState& state) {
    const bool hasRows = DataRowCount() > 0;
    if (ChangeModeOf(id) >= 0) {
        state.enabled = hasRows;
        return true;
    }
    switch (id) {
        case cmd::kGoTo:
        case cmd::kFind:
        case cmd::kReplace: state.enabled = hasRows; return true;
        case cmd::kFindNext:
        case cmd::kFindPrev: state.enabled = hasRows && !App().search.findHistory.empty(); return true;
        case cmd::kDescLen: state.enabled = true; return true;
        case cmd::kPaste: {
            const std::optional<char> lead = ui_.ClipboardLead();
            state.enabled = grid_->IsEditActive() || lead.has_value();
            // While the clipboard holds records, Paste inserts them.
            state.text = lead == 'r' ? "Insert\tCtrl+V" : "Paste\tCtrl+V";
            return true;
        }
        default: return false;
    }
}

void CRawView::Paste() {
    // While a cell is being edited, Paste works inside the editor (the shell sends it there).
    if (grid_->IsEditActive()) return;
    PasteClipboard(*this);
}

bool CRawView::AcceptsSearchCell(int row, int col, int mode, int distanceForms) const {
    if (mode == kFindMode) return true;
    const int type = GetRecordType(row);
    switch (mode) {
        case kDistanceMode:
            return IsObservationType(type) &&
                   (distanceForms & (IsSlopeForm(type) ? kSlopeForm : kHorizontalForm)) != 0;
        case kAngleMode:
            // Column 7 holds a vertical angle only in the slope form; in the other form it is
            // a vertical distance, which angle arithmetic would spoil.
            return IsObservationType(type) && (col != 7 || IsSlopeForm(type));
        default: return IsObservationType(type);
    }
}

int CRawView::GetToolColumn(int mode, int box) const {
    switch (mode) {
        case kPointIdMode: return box == 0 ? 1 : box == 1 ? 3 : box == 2 ? 8 : 0;  // IP, BS, FS
        case kHeightMode: return box == 0 ? 2 : box == 1 ? 4 : 0;                  // Inst., Rod
        case kAngleMode: return box == 0 ? 7 : box == 1 ? 5 : 0;                   // Vert., Horz.
        case kDistanceMode: return box == 0 || box == 1 ? 6 : 0;                   // either form
        default: return 0;
    }
}

bool CRawView::IsDataRecord(const Record& record) const {
    const auto* raw = dynamic_cast<const CRawRecord*>(&record);
    return raw && raw->type != RawType::kInvalid && raw->type != RawType::kHeader &&
           raw->type != RawType::kEndOfFile;
}

}  // namespace vk
