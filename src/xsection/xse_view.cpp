/*
 * Fits the raw data grid view to cross-section and template documents. Grid row n reads and writes
 * record n through RowAt, and each cell reaches its text through XseRecord::Field, so a cell
 * exists only where the row's type has that column. Every override that changes rows or follows a
 * move to another row ends in Changed, which raises the revision and calls the listener. A sort
 * clones the rows in their new order into an undo step, and OnWholeSet swaps that set with the
 * document's rows.
 */
#include "xsection/xse_view.h"

#include <algorithm>

#include "editing/raw_grid.h"
#include "editing/search_engine.h"
#include "grid/grid_types.h"
#include "platform/app_state.h"
#include "xsection/xse_cells.h"
#include "xsection/xse_doc.h"
#include "xsection/xse_sort.h"

namespace vk {

namespace {

// Characters of every data column: ten and a little room.
constexpr int kColumnChars = 11;

}  // namespace

CXseView::CXseView(CXseDoc& doc, Ui& ui) : CRawView(doc, ui), xseDoc_(doc) {
    // The grid gets one column beyond the five data columns, which are numbered from 1.
    grid_->SetColumnCount(kXseColumnCount + 1);
}

// Grid row 0 is the header row, which OnGridNotify tests for, so it has no record.
XseRecord* CXseView::RowAt(int row) const { return row >= 1 ? xseDoc_.Row(row) : nullptr; }

bool CXseView::IsTemplate() const { return xseDoc_.templateFlag != 0; }

void CXseView::Changed() {
    // The revision is raised before the listener runs, so the listener reads the new value.
    ++revision_;
    if (listener_) listener_();
}

void CXseView::OnInitialUpdate() {
    CRawView::OnInitialUpdate();
    Changed();
}

ToolbarRequest CXseView::OnSetFocus() const {
    ToolbarRequest request;
    if (IsTemplate())
        request.templates = App().defaults.tbTmp;
    else
        request.crossSection = App().defaults.tbXsec;
    return request;
}

void CXseView::OnCurrentRowChanged(int /*row*/) { Changed(); }

// ---- Document queries ------------------------------------------------------------------

int CXseView::GetFileKind() const { return IsTemplate() ? 3 : 2; }
int CXseView::GetViewKind() const { return IsTemplate() ? 3 : 2; }
int CXseView::GetColumnWidthBase() const { return kColumnChars; }

int CXseView::GetRecordType(int row) const {
    const XseRecord* r = RowAt(row);
    return r ? r->type : 0;
}

std::string CXseView::GetRecordLine(int row) const {
    const XseRecord* r = RowAt(row);
    return r ? XseRowLine(*r) : std::string();
}

std::string CXseView::GetHeaderText() const { return xseDoc_.GetPathName(); }

// ---- Records and rows ------------------------------------------------------------------

std::unique_ptr<Record> CXseView::CreateRecord(int type) const { return xseDoc_.MakeRow(type); }

std::unique_ptr<Record> CXseView::ReplaceRecord(int row, std::unique_ptr<Record> record) {
    auto old = CRawView::ReplaceRecord(row, std::move(record));
    Changed();
    return old;
}

void CXseView::InsertRecords(int row, TakenRows rows) {
    CRawView::InsertRecords(row, std::move(rows));
    Changed();
}

TakenRows CXseView::RemoveRecords(int row, int count) {
    TakenRows removed = CRawView::RemoveRecords(row, count);
    Changed();
    return removed;
}

void CXseView::DocAppendRecord(int type) {
    CRawView::DocAppendRecord(type);
    Changed();
}

void CXseView::AddObservation(bool station, bool insert) {
    AddRow(station ? XseType::kStation : XseType::kPoint, insert);
}

void CXseView::AddRow(int type, bool insert) {
    if (insert)
        Insert(type);
    else
        Add(type);
}

// RecordCount includes record 0, so a count above 1 means the document has at least one row.
bool CXseView::AcceptsAdd(int type) const {
    // A point needs a station above it.
    return type != XseType::kPoint || xseDoc_.RecordCount() > 1;
}

bool CXseView::AcceptsInsert(int row, const RecordList& records) const {
    // Only an insertion at row 1 or above is checked: there the first inserted record must be a
    // station row, so that no point comes before every station. An empty set, or any row below 1,
    // is accepted.
    if (records.empty() || row > 1) return true;
    const auto* first = dynamic_cast<const XseRecord*>(records.front().get());
    return first && first->IsStation();
}

int CXseView::DeletionEnd(int top, int bottom) const {
    // Rows below a deleted station row that are its points go with it, so that no point is
    // left under another station.
    bool station = false;
    // The scan stops at the first station row in the selection.
    for (int row = top; row <= bottom && !station; ++row) station = GetRecordType(row) == XseType::kStation;
    if (!station) return bottom;
    while (GetRecordType(bottom + 1) == XseType::kPoint) ++bottom;
    return bottom;
}

int CXseView::IsLastRowIncomplete() const {
    const int last = xseDoc_.RecordCount() - 1;
    const CellPos at = grid_->GetCurrentCell();
    const XseRecord* r = RowAt(last);
    // Only a blank last row counts, with the cursor on its first editable column; its type tells
    // CompleteLastRow what to do.
    if (!r || at.row != last || at.col != FirstEditColumn(r->type)) return 0;
    return r->IsBlank() ? r->type : 0;
}

void CXseView::CompleteLastRow(int type) {
    const int last = xseDoc_.RecordCount() - 1;
    // Nothing happens unless a last row exists and still has the reported type.
    if (last < 1 || GetRecordType(last) != type) return;
    if (type == XseType::kStation) {
        // A blank station row is removed as one undo step.
        RecordStep(std::make_unique<DeleteRowsStep>(*this, last, 1), true);
        return;
    }
    // Moving on past an empty point row starts the next station.
    RecordStep(std::make_unique<ReplaceRecordStep>(*this, last, CreateRecord(XseType::kStation)), true);
    // The cursor moves to the Station column of the replaced row, so typing goes on there.
    GoToRecordCell(last, FirstEditColumn(XseType::kStation), true);
}

// ---- Sorting ---------------------------------------------------------------------------

void CXseView::OnGridNotify(int controlId, int code) {
    CRawView::OnGridNotify(controlId, code);
    // A double click on the header cell of a column sorts by it.
    const CellPos pressed = grid_->PressedCell();
    if (code == kNotifyDoubleClick && pressed.IsValid() && pressed.row == 0) SortByColumn(pressed.col);
}

void CXseView::SortByColumn(int column) {
    // The open edit is committed first, so the sort sees the typed value.
    CommitEdit();
    if (column != kXseStation && column != kXseOffset) return;
    std::vector<const XseRecord*> rows;
    for (int row = 1; row < xseDoc_.RecordCount(); ++row) rows.push_back(RowAt(row));
    const std::vector<int> order = XseSortOrder(rows, column);
    // Rows already in order record no undo step.
    if (std::is_sorted(order.begin(), order.end())) return;
    RecordList sorted;
    sorted.reserve(order.size());
    // The step gets clones, so the document's rows stay as they are until the step is applied.
    for (int i : order) sorted.push_back(rows[static_cast<size_t>(i)]->Clone());
    RecordStep(std::make_unique<WholeSetStep>(*this, std::move(sorted), column), true);
}

void CXseView::OnWholeSet(WholeSetStep& step) {
    // The step's rows and the document's change places: the sorted order comes in, the order
    // before it goes into the step for Undo.
    const int count = static_cast<int>(step.records.size());
    // The step holds one clone per row, so the same count of rows is taken from row 1 on; because
    // the method swaps, applying it again puts the earlier order back.
    RecordList current = xseDoc_.TakeRecords(1, count);
    xseDoc_.InsertOwned(1, std::move(step.records));
    step.records = std::move(current);
    grid_->RedrawAll();
    Changed();
}

// ---- Columns and cells -----------------------------------------------------------------

void CXseView::RelayColumns() { LayColumns(std::vector<int>(kXseColumnCount, kColumnChars)); }

bool CXseView::CheckCellValue(std::string& text, int /*row*/, int col, std::string* code) const {
    if (code) code->clear();
    // The unit flags are read from the document on every check.
    return CheckXseValue(col, IsTemplate(), XseUnits{xseDoc_.metres != 0, xseDoc_.usFoot != 0}, text);
}

bool CXseView::FilterKey(char c, const std::string& text, int selStart, int selEnd, int /*row*/, int col) const {
    return FilterXseKey(col, IsTemplate(), c, text, selStart, selEnd);
}

CellKind CXseView::GetCellKind(int row, int col) const {
    // Every column from 1 to 5 of a row is numeric, even those its type leaves without a field.
    return RowAt(row) && col >= kXseStation && col <= kXseElevation ? CellKind::Numeric : CellKind::None;
}

bool CXseView::IsCellEditable(int row, int col) const { return HasField(row, col); }

bool CXseView::HasField(int row, int col) const {
    const XseRecord* r = RowAt(row);
    return r && r->Field(col);
}

std::uint32_t CXseView::GetTypeColour(int type) const {
    const auto& c = App().defaults.colours;
    const bool station = type == XseType::kStation;
    if (IsTemplate()) return c[station ? kColourTmpTM : kColourTmpTMP];
    return c[station ? kColourEwXS : kColourEwXSP];
}

std::string CXseView::GetFieldText(int row, int col) const {
    const XseRecord* r = RowAt(row);
    const std::string* field = r ? r->Field(col) : nullptr;
    return field ? *field : std::string();
}

bool CXseView::SetFieldText(int row, int col, std::string_view text) {
    XseRecord* r = RowAt(row);
    std::string* field = r ? r->Field(col) : nullptr;
    if (!field) return false;
    field->assign(text);
    return true;
}

std::string CXseView::GetEditStartText(int row, int col) const { return GetFieldText(row, col); }

void CXseView::OnCellChanged(int row, int col) {
    const XseRecord* station = RowAt(row);
    // Only the station columns of a station row are carried down.
    if (station && station->IsStation() && col <= kXseRightSlope) {
        // Point rows carry their station's values.
        for (int below = row + 1; XseRecord* point = RowAt(below); ++below) {
            // The copy stops at the first row that is not a point, so it reaches only this
            // station's run.
            if (!point->IsPoint()) break;
            point->station = station->station;
            point->leftSlope = station->leftSlope;
            point->rightSlope = station->rightSlope;
        }
    }
    Changed();
}

std::array<std::string, 10> CXseView::ShowCaptions(int /*type*/) const {
    std::array<std::string, 10> captions;
    for (int col = kXseStation; col <= kXseElevation; ++col)
        captions[static_cast<size_t>(col - 1)] = XseColumnCaption(col, IsTemplate());
    return captions;
}

std::string CXseView::HeaderCaption(int col) const { return XseColumnCaption(col, IsTemplate()); }

int CXseView::FirstEditColumn(int type) const { return type == XseType::kPoint ? kXseOffset : kXseStation; }

bool CXseView::AcceptsSearchCell(int row, int col, int mode, int /*distanceForms*/) const {
    // Find and Replace look at every value; the change tools have nothing to change here.
    return mode == kFindMode && HasField(row, col);
}

bool CXseView::IsDataRecord(const Record& record) const {
    const auto* row = dynamic_cast<const XseRecord*>(&record);
    // Only station and point rows count as data; another record class or row type does not.
    return row && (row->IsStation() || row->IsPoint());
}

}  // namespace vk
