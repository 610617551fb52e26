// The editing commands of the raw data view and the handling of in-cell edits.

#include <algorithm>

#include "core/raw_doc.h"
#include "editing/clipboard_commands.h"
#include "editing/command_ids.h"
#include "editing/coords_from_file.h"
#include "editing/raw_grid.h"
#include "editing/raw_view.h"
#include "platform/app_state.h"
#include "settings/raw_file_settings_dialog.h"
#include "settings/record_color_dialog.h"

namespace vk {

namespace {

// Links one Add and one Insert command id to the record type they create. A type of 0 is worked
// out when the command runs, from instrumentPoint and the document's distance component.
struct TypeCommand {
    int addId;
    int insertId;
    int type;  // 0: an observation, by the file's distance component
    bool instrumentPoint;
};

// FindTypeCommand searches this table in order, so if an id appeared twice, only its first entry
// could ever be reached.
constexpr TypeCommand kTypeCommands[] = {
    {cmd::kAddInstrumentPoint, cmd::kInsertInstrumentPoint, 0, true},
    {cmd::kAddForesight, cmd::kInsertForesight, 0, false},
    {cmd::kAddForesightTie, cmd::kInsertForesightTie, RawType::kForesightTie, false},
    {cmd::kAddReferenceBearing, cmd::kInsertReferenceBearing, RawType::kReferenceBearing, false},
    {cmd::kAddCoordinateValue, cmd::kInsertCoordinateValue, RawType::kCoordinateValue, false},
    {cmd::kAddStandardError, cmd::kInsertStandardError, RawType::kStandardError, false},
    {cmd::kAddElevation, cmd::kInsertElevation, RawType::kElevation, false},
    {cmd::kAddScale, cmd::kInsertScale, RawType::kScale, false},
    {cmd::kAddLoopTraverse, cmd::kInsertLoopTraverse, RawType::kLoopTraverse, false},
    {cmd::kAddClosedTraverse, cmd::kInsertClosedTraverse, RawType::kClosedTraverse, false},
    {cmd::kAddOpenTraverse, cmd::kInsertOpenTraverse, RawType::kOpenTraverse, false},
    {cmd::kAddEndOfTraverse, cmd::kInsertEndOfTraverse, RawType::kEndOfTraverse, false},
    {cmd::kAddComment, cmd::kInsertComment, RawType::kComment, false},
};

// insert tells the caller which of the two ids matched. When no entry matches, the result is null
// and insert is left as it was, so callers set it to false beforehand.
const TypeCommand* FindTypeCommand(int id, bool& insert) {
    for (const TypeCommand& c : kTypeCommands) {
        if (c.addId == id || c.insertId == id) {
            insert = c.insertId == id;
            return &c;
        }
    }
    return nullptr;
}

}  // namespace

// True for each Add or Insert record command in the table and for the other ids listed here.
bool IsRawOnlyCommand(int id) {
    bool insert = false;
    return FindTypeCommand(id, insert) || id == cmd::kAddToolbar || id == cmd::kInsertToolbar ||
           id == cmd::kValidateRawRecords || id == cmd::kChangePointId || id == cmd::kChangeHeight ||
           id == cmd::kCoordsFromFile;
}

// ---- Command routing -------------------------------------------------------------------

bool CRawView::OnCommand(int id) {
    // Tool commands are tried first, so any id they handle never reaches the cases below.
    if (OnToolCommand(id)) return true;
    bool insert = false;
    if (const TypeCommand* c = FindTypeCommand(id, insert)) {
        if (c->type == 0)
            AddObservation(c->instrumentPoint, insert);
        else if (insert)
            Insert(c->type);
        else
            Add(c->type);
        return true;
    }
    UserDefaults& d = App().defaults;
    switch (id) {
        case cmd::kUndo: UndoCommand(); return true;
        case cmd::kRedo: RedoCommand(); return true;
        case cmd::kDelete: DeleteSelection(); return true;
        case cmd::kClear: ClearSelection(); return true;
        case cmd::kCut: Cut(); return true;
        case cmd::kCopy: Copy(); return true;
        case cmd::kCoordsFromFile: CoordsFromFile(*this); return true;
        // The toolbar toggles flip the application defaults, not any state held by the view.
        case cmd::kAddToolbar: d.tbRawAdd = !d.tbRawAdd; return true;
        case cmd::kInsertToolbar: d.tbRawInsert = !d.tbRawInsert; return true;
        case cmd::kValidateRawRecords: doc_.validateRecords = !doc_.validateRecords; return true;
        case cmd::kFileSettings: EditFileSettings(); return true;
        case cmd::kRecordColor: (void)EditRecordColours(*this); return true;
        default: return false;
    }
}

bool CRawView::OnUpdateCommand(int id, CommandState& state) {
    if (OnUpdateToolCommand(id, state)) return true;
    bool insert = false;
    // For type commands the state is left exactly as the caller passed it.
    if (FindTypeCommand(id, insert)) return true;
    const bool editing = grid_->IsEditActive();
    // A selection only counts when the document has at least one data row.
    const bool selected = grid_->GetSelection().IsValid() && DataRowCount() > 0;
    switch (id) {
        // Undo stays enabled during an in-cell edit even when the history is empty; UndoCommand
        // commits the edit before undoing.
        case cmd::kUndo: state.enabled = history_.CanUndo() || editing; return true;
        case cmd::kRedo: state.enabled = history_.CanRedo(); return true;
        case cmd::kDelete:
        case cmd::kClear:
        case cmd::kCut:
        // While a cell is being edited these four commands stay enabled, so that the keys reach
        // the cell editor.
        case cmd::kCopy: state.enabled = editing || selected; return true;
        case cmd::kAddToolbar: state.checked = App().defaults.tbRawAdd; return true;
        case cmd::kInsertToolbar: state.checked = App().defaults.tbRawInsert; return true;
        case cmd::kValidateRawRecords: state.checked = doc_.validateRecords; return true;
        case cmd::kFileSettings:
        case cmd::kRecordColor: return true;
        case cmd::kCoordsFromFile: state.enabled = true; return true;
        default: return false;
    }
}

void CRawView::EditFileSettings() { (void)EditRawFileSettings(*this); }

UndoStep* CRawView::RecordStep(std::unique_ptr<UndoStep> step, bool execute) {
    return history_.RecordStep(std::move(step), execute);
}

// Ends an open edit with the same arguments as a Tab, Enter or arrow key end in OnEndEditKey, not
// the Escape form.
void CRawView::CommitEdit() {
    if (grid_->IsEditActive()) grid_->EndEdit(true, false);
}

// ---- Add, insert, delete, clear --------------------------------------------------------

void CRawView::Add(int type) {
    // Committing first records the pending edit as its own step, before the new record's step.
    CommitEdit();
    if (!AcceptsAdd(type)) return;
    RecordStep(std::make_unique<AddRecordStep>(*this, type), true);
}

void CRawView::Insert(int type) {
    CommitEdit();
    // An empty document has no row to insert before, so Insert falls back to Add.
    if (DataRowCount() == 0) {
        Add(type);
        return;
    }
    RecordList records;
    records.push_back(CreateRecord(type));
    const int row = InsertionRow();
    if (!AcceptsInsert(row, records)) return;
    RecordStep(std::make_unique<InsertRowsStep>(*this, row, std::move(records)), true);
}

// The selection's top row clamped into the data rows, or row 1. E.g. a top of 0 (the header) gives
// 1, and a top of 40 with 25 rows gives 25.
int CRawView::InsertionRow() const {
    if (DataRowCount() == 0) return 1;
    const CellRange sel = grid_->GetSelection();
    return sel.IsValid() ? std::clamp(sel.top, 1, DataRowCount()) : 1;
}

void CRawView::AddObservation(bool instrumentPoint, bool insert) {
    // The same command therefore yields the observation type that suits the file's distance
    // component.
    const int type = ObservationType(instrumentPoint, doc_.distComponent);
    if (insert)
        Insert(type);
    else
        Add(type);
}

// Clips the selection to rows 1..DataRowCount and columns 1..LastColumn. E.g. rows 0..3 and
// columns 0..20, with 10 rows and last column 12, give 1..3 and 1..12. False when no data cell
// remains.
bool CRawView::SelectedData(int& top, int& left, int& bottom, int& right) const {
    const CellRange sel = grid_->GetSelection();
    if (!sel.IsValid() || DataRowCount() == 0) return false;
    top = std::max(sel.top, 1);
    left = std::max(sel.left, 1);
    bottom = std::min(sel.bottom, DataRowCount());
    right = std::min(sel.right, LastColumn());
    return top <= bottom && left <= right;
}

// Only the columns are checked: the selection must reach from column 1 or further left to the last
// column.
bool CRawView::WholeRowsSelected() const {
    const CellRange sel = grid_->GetSelection();
    return sel.IsValid() && sel.left <= 1 && sel.right >= LastColumn();
}

void CRawView::DeleteSelection() {
    // While a cell is being edited, Delete works inside the editor (the shell sends it there).
    if (grid_->IsEditActive()) return;
    int top, left, bottom, right;
    if (!SelectedData(top, left, bottom, right)) return;
    if (WholeRowsSelected()) {
        // DeletionEnd may widen the range. The clamp keeps the end from falling before the
        // selected bottom or going past the last row: top 3, bottom 4 and a result of 7 with 5
        // rows give 5, while a result of 2 gives 4.
        bottom = std::clamp(DeletionEnd(top, bottom), bottom, DataRowCount());
        RecordStep(std::make_unique<DeleteRowsStep>(*this, top, bottom - top + 1), true);
    } else {
        // A selection of part of the rows only empties cells; no rows are removed.
        ClearSelection();
    }
}

// Builds one step that sets every editable, non-empty cell of the clipped selection to empty text,
// so a single undo restores them all. When no such cell exists, nothing is recorded.
void CRawView::ClearSelection() {
    if (grid_->IsEditActive()) return;
    int top, left, bottom, right;
    if (!SelectedData(top, left, bottom, right)) return;
    std::vector<CellItem> items;
    // The product is formed in size_t so it cannot overflow int.
    items.reserve(static_cast<size_t>(bottom - top + 1) * static_cast<size_t>(right - left + 1));
    for (int row = top; row <= bottom; ++row) {
        for (int col = left; col <= right; ++col) {
            if (IsCellEditable(row, col) && !GetFieldText(row, col).empty()) items.push_back({row, col, {}});
        }
    }
    if (items.empty()) return;
    RecordStep(std::make_unique<CellChangeStep>(*this, std::move(items)), true);
    grid_->RedrawAll();
}

void CRawView::Cut() {
    if (grid_->IsEditActive()) return;
    // Cells are deleted or cleared only after a successful copy.
    if (Copy()) DeleteSelection();
}

bool CRawView::Copy() {
    if (grid_->IsEditActive()) return false;
    return CopySelection(*this);
}

void CRawView::UndoCommand() {
    CommitEdit();
    history_.Undo();
}

void CRawView::RedoCommand() {
    CommitEdit();
    history_.Redo();
}

// ---- In-cell editing -------------------------------------------------------------------

void CRawView::OnGridEditEnded(int /*controlId*/) {
    // Cancelled edits, edits of header row 0, cells without a field and unchanged text record
    // nothing. Any other edit becomes a one-cell step.
    const EditResult& edit = grid_->LastEdit();
    if (edit.cancelled) return;
    const int row = edit.cell.row;
    const int col = edit.cell.col;
    if (row < 1 || !HasField(row, col)) return;
    // Leaving a cell unchanged is not a change of the document.
    if (edit.text == GetFieldText(row, col)) return;
    RecordStep(std::make_unique<CellChangeStep>(*this, std::vector<CellItem>{{row, col, edit.text}}), true);
}

void CRawView::OnGridNotify(int /*controlId*/, int /*code*/) { grid_->RedrawCaptions(); }

// Rows outside the data are ignored, so Up on row 1 and Down or Enter on the last row leave the
// cell where it is. The column is clamped.
void CRawView::MoveTo(int row, int col) {
    if (row < 1 || row > DataRowCount()) return;
    grid_->SetCurrentCell(row, std::clamp(col, 1, LastColumn()));
}

void CRawView::OnEndEditKey() {
    const COXCellEdit* edit = grid_->GetCellEdit();
    if (!edit) return;
    const GridKey key = edit->EndKey();
    // The current cell is read before EndEdit, so the move starts from the cell that was edited.
    const CellPos at = grid_->GetCurrentCell();
    if (key == GridKey::Escape) {
        grid_->EndEdit(true, true);
        return;
    }
    grid_->EndEdit(true, false);
    switch (key) {
        // The grid picks the next column, and the Shift state is passed on to it.
        case GridKey::Tab: MoveTo(at.row, grid_->NextTabColumn(at.row, at.col, edit->IsShiftDown())); break;
        case GridKey::Up: MoveTo(at.row - 1, at.col); break;
        case GridKey::Enter:
        case GridKey::Down: MoveTo(at.row + 1, at.col); break;
        default: break;
    }
}

bool CRawView::OnGridKey(int key, bool shift, bool ctrl) {
    const GridKey k = static_cast<GridKey>(key);
    // Returning false leaves every other key, including Down or Enter with Shift or Ctrl, to the
    // grid.
    if ((k != GridKey::Down && k != GridKey::Enter) || shift || ctrl) return false;
    // Enter or Down on the last row, in its first editable column and with nothing typed,
    // finishes an untouched observation: a Foresight becomes an Instrument Point, an Instrument
    // Point is removed. (After typing, Enter only stores the text.)
    if (const int type = IsLastRowIncomplete()) {
        CompleteLastRow(type);
        return true;
    }
    return false;
}

// Returns the record type, or 0 for no, so the result works both as a flag and as the type passed
// to CompleteLastRow. It requires the cursor to be in the last row's first editable column on an
// observation.
int CRawView::IsLastRowIncomplete() const {
    const int last = DataRowCount();
    const CellPos at = grid_->GetCurrentCell();
    if (last < 1 || at.row != last) return 0;
    const CRawRecord* r = RawRecordAt(last);
    if (!r || !IsObservationType(r->type) || at.col != FirstEditColumn(r->type)) return 0;
    // IsValid runs on a copy, so the stored record stays as it is.
    CRawRecord probe(*r);
    const bool incomplete = probe.IsValid(true, doc_.Header()->settings[kCoordOrder]) != 0 ||
                            (IsForesightType(r->type) && probe[RawField::Angle].empty());
    return incomplete ? r->type : 0;
}

void CRawView::CompleteLastRow(int type) {
    const int last = DataRowCount();
    // The type is checked again, so a last row that has since changed is left alone.
    if (last < 1 || GetRecordType(last) != type) return;
    if (IsForesightType(type)) {
        // The record is replaced with a new record of type + 1 as one undoable step, and the
        // cursor moves to that type's first editable column.
        RecordStep(std::make_unique<ReplaceRecordStep>(*this, last, CreateRecord(type + 1)), true);
        GoToRecordCell(last, FirstEditColumn(type + 1), true);
    } else if (IsInstrumentType(type)) {
        // An untouched instrument row is deleted as a single undoable step. Other types do
        // nothing.
        RecordStep(std::make_unique<DeleteRowsStep>(*this, last, 1), true);
    }
}

}  // namespace vk
