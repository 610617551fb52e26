/*
 * Implements the raw data view over its document: records live in the document, row n of the grid
 * shows record n, and record 0 sits behind the header row. Cell reads, writes, kinds, checks and
 * key filters all go through RawCellAt, which maps a record type and a column to a field and its
 * rules. Record insertions and removals change the document first and the grid's rows second, then
 * set the current cell and redraw. Column widths come from character counts, through RelayColumns
 * and LayColumns.
 */
#include "editing/raw_view.h"

#include <algorithm>

#include "core/raw_doc.h"
#include "editing/raw_columns.h"
#include "editing/raw_grid.h"
#include "platform/app_state.h"
#include "platform/ui.h"

namespace vk {

CRawView::CRawView(CRawDoc& doc, Ui& ui)
    : doc_(doc), ui_(ui), grid_(std::make_unique<CRawGrid>(ui, *this, std::max(doc.RecordCount(), 1))) {
    doc_.AddView(this);
    grid_->SetListener(this);
    // The view registers itself in the application's open views; the destructor takes it out
    // again.
    App().openViews.push_back(this);
}

CRawView::~CRawView() {
    // Steps refer to the view; they go first.
    history_.Clear();
    std::erase(App().openViews, static_cast<View*>(this));
    // The view detaches from the document only while a document is still attached.
    if (GetDocument()) doc_.RemoveView(this);
}

AppState& CRawView::App() const { return doc_.App(); }

void CRawView::OnInitialUpdate() {
    // The row count equals the record count: the header row plus one row per data record.
    grid_->SetRowCount(std::max(doc_.RecordCount(), 1));
    RelayColumns();
    // Only when a data row exists does the first record's first editable cell become current.
    if (DataRowCount() > 0) GoToRecordCell(1, FirstEditColumn(GetRecordType(1)), true);
    grid_->RedrawAll();
}

ToolbarRequest CRawView::OnSetFocus() const {
    const UserDefaults& d = App().defaults;
    ToolbarRequest request;
    request.rawAdd = d.tbRawAdd;
    request.rawInsert = d.tbRawInsert;
    return request;
}

// ---- Records and rows ------------------------------------------------------------------

CRawRecord* CRawView::RawRecordAt(int row) const { return row >= 1 ? doc_.GetRecord(row) : nullptr; }

// Record 0 is the header, so a document of 5 records has 4 data rows.
int CRawView::DataRowCount() const { return doc_.RecordCount() - 1; }

int CRawView::LastColumn() const { return grid_->GetColumnCount() - 1; }

int CRawView::GetRecordType(int row) const {
    const CRawRecord* r = RawRecordAt(row);
    return r ? r->type : 0;
}

std::string CRawView::GetRecordLine(int row) const {
    const CRawRecord* r = RawRecordAt(row);
    if (!r) return {};
    // FormatLine runs on a copy of the record, not on the stored one, using the file's description
    // length.
    CRawRecord copy(*r);
    return copy.FormatLine(false, GetDescLength());
}

int CRawView::GetAngleUnit() const { return doc_.Header()->settings[kAngleUnit]; }
int CRawView::GetDirection() const { return doc_.Header()->settings[kDirection]; }
std::string CRawView::GetHeaderText() const { return doc_.Header()->Str(RawField::Job); }

std::unique_ptr<Record> CRawView::ParseRecord(std::string_view line) const { return doc_.NewRecordFromLine(line); }

std::unique_ptr<Record> CRawView::CopyRecord(int row) const {
    const Record* r = doc_.RecordAt(row);
    // Null when no record stands at the row.
    return r ? doc_.CopyRecord(*r) : nullptr;
}

std::unique_ptr<Record> CRawView::CreateRecord(int type) const { return doc_.MakeNewRecord(type); }

std::unique_ptr<Record> CRawView::ReplaceRecord(int row, std::unique_ptr<Record> record) {
    auto old = doc_.ReplaceAt(row, std::move(record));
    // The row is repainted without moving the cursor. The captions are redrawn because the new
    // record's type may differ, and the captions follow the current row's type.
    FillRow(row, false);
    grid_->RedrawCaptions();
    return old;
}

void CRawView::InsertRecords(int row, TakenRows rows) {
    if (rows.Empty()) return;
    // The row is clamped to 1..RecordCount, where RecordCount appends after the last record: with
    // 5 records, row 9 becomes 5.
    row = std::clamp(row, 1, doc_.RecordCount());
    const int count = rows.Count();
    // The document takes the records before the grid gains rows, so the row counts agree when the
    // grid next asks for texts.
    DocInsertRecords(row, std::move(rows));
    grid_->InsertDataRows(row, count);
    // The first inserted row becomes current, at its type's first editable column.
    grid_->SetCurrentCell(row, FirstEditColumn(GetRecordType(row)));
    grid_->RedrawAll();
}

TakenRows CRawView::RemoveRecords(int row, int count) {
    // The header row, a count of zero or less, and a row past the last record remove nothing; an
    // empty TakenRows is returned.
    if (row < 1 || count <= 0 || row >= doc_.RecordCount()) return {};
    // The count is trimmed to the records from row to the end: with 5 records, row 3 and count 10
    // remove rows 3 and 4.
    count = std::min(count, doc_.RecordCount() - row);
    TakenRows removed = DocRemoveRecords(row, count);
    grid_->RemoveDataRows(row, count);
    if (DataRowCount() > 0) {
        // The cursor stays on the same row, or moves to the new last row when the removal reached
        // the end. It keeps its column, but at least column 1, so it never lands on the row
        // numbers.
        const int at = std::min(row, DataRowCount());
        const int col = std::max(grid_->GetCurrentCell().col, 1);
        grid_->SetCurrentCell(at, col);
    }
    grid_->RedrawAll();
    return removed;
}

void CRawView::DocInsertRecords(int row, TakenRows rows) { doc_.PutRows(row, std::move(rows)); }

TakenRows CRawView::DocRemoveRecords(int row, int count) { return doc_.TakeRows(row, count); }

void CRawView::NewRecordAtEnd(int type) {
    DocAppendRecord(type);
    // After the append, the new record is the last one, at RecordCount - 1.
    const int row = doc_.RecordCount() - 1;
    grid_->InsertDataRows(row, 1);
    FillRow(row, true);
}

void CRawView::DocAppendRecord(int type) { doc_.AppendNewRecord(type); }

// ---- Description length ----------------------------------------------------------------

int CRawView::GetLongestDescLength() const {
    int longest = 0;
    // The loop starts at row 1 to skip the header; a document with no data rows gives 0.
    for (int row = 1; row < doc_.RecordCount(); ++row) longest = std::max(longest, GetDescUsage(row, nullptr));
    return longest;
}

int CRawView::GetDescUsage(int row, int* column) const { return doc_.RecordDescriptionLength(row, column); }

int CRawView::GetDescLength() const { return doc_.Header()->descWidth; }

void CRawView::SetRecordWord(int row, int length) {
    // The length is narrowed to int16_t when stored.
    if (CRawRecord* r = RawRecordAt(row)) r->descWidth = static_cast<int16_t>(length);
}

void CRawView::SetDescLength(int length) {
    // The header's width is stored as int16_t. The document is marked modified, and the columns
    // are laid out again so the Description column follows the new length.
    doc_.Header()->descWidth = static_cast<int16_t>(length);
    doc_.SetModifiedFlag();
    RelayColumns();
}

std::string CRawView::GetDescTail(int row, int length) const {
    int column = 0;
    // Empty when the record uses no description or no column holds it.
    if (GetDescUsage(row, &column) <= 0 || column == 0) return {};
    const std::string text = GetFieldText(row, column);
    // Takes the last length characters, at most the whole text; a negative length gives empty. For
    // example, "BOUNDARY" with length 3 gives "ARY".
    const size_t n = std::min(text.size(), static_cast<size_t>(std::max(length, 0)));
    return text.substr(text.size() - n);
}

// A record line's fixed part is 87 characters, so a description length of 20 gives 107.
int CRawView::GetColumnWidthBase() const { return GetDescLength() + 87; }

// ---- Columns ---------------------------------------------------------------------------

void CRawView::ToggleCodeColumn() {
    doc_.editCode = !doc_.editCode;
    RelayColumns();
}

void CRawView::ToggleDescColumn() {
    doc_.editDesc = !doc_.editDesc;
    RelayColumns();
}

void CRawView::RelayColumns() {
    // Eight data columns of 11 characters each come first, then Code (column 9) and Description
    // (column 10); a width of 0 hides a column.
    std::vector<int> chars(8, 11);
    // The Code column also carries a Standard Error's "Azim (sec)": wide enough for it.
    chars.push_back(doc_.editCode ? 11 : 0);
    chars.push_back(doc_.editDesc ? DescriptionColumnChars() : 0);
    LayColumns(chars);
}

// For example, a length of 20 gives 21 characters, and a length of 8 gives the minimum of 12.
int CRawView::DescriptionColumnChars() const { return std::max(12, GetDescLength() + 1); }

void CRawView::LayColumns(const std::vector<int>& chars) {
    // A font reporting zero width is treated as 1, so widths never collapse to only the margins.
    const int charWidth = std::max(grid_->GetFont().avgCharWidth, 1);
    const int margin = 2 * grid_->GetCellMargin();
    // A column of n characters gets n average characters plus the margins on both sides; 0 stays
    // 0, so a hidden column takes no width.
    auto width = [&](int n) { return n > 0 ? n * charWidth + margin : 0; };
    // The row-number column gets one character more than the digits of the data row count, at
    // least 4: 12345 data rows give 6 characters.
    grid_->SetColumnWidth(0, width(std::max(4, static_cast<int>(std::to_string(DataRowCount()).size()) + 1)), false);
    // The loop stops at the grid's last column, so any extra widths are ignored.
    for (size_t i = 0; i < chars.size() && static_cast<int>(i) + 1 < grid_->GetColumnCount(); ++i)
        grid_->SetColumnWidth(static_cast<int>(i) + 1, width(chars[i]), false);
    // Widths are set without redrawing, then laid out and redrawn once.
    grid_->Layout();
    grid_->RedrawAll();
}

std::array<std::string, 10> CRawView::ShowCaptions(int type) const {
    return RawColumnCaptions(type, doc_.Header()->settings);
}

std::string CRawView::HeaderCaption(int col) const {
    // Only columns 1 to 10 have captions; column col reads index col - 1.
    if (col < 1 || col > 10) return {};
    const CellPos current = grid_->GetCurrentCell();
    const int row = current.row >= 1 ? current.row : 1;
    return ShowCaptions(GetRecordType(row))[static_cast<size_t>(col - 1)];
}

void CRawView::GoToRecordCell(int row, int column, bool select) {
    // Rows outside the data rows are ignored, and the column is clamped so it never falls on the
    // row-number column.
    if (row < 1 || row >= grid_->GetRowCount()) return;
    column = std::clamp(column, 1, grid_->GetColumnCount() - 1);
    if (select) {
        grid_->SetCurrentCell(row, column);
    } else {
        // Without select, the cell is only repainted and the current cell stays where it is.
        grid_->InvalidateCell(row, column);
    }
    grid_->RedrawCaptions();
}

int CRawView::FirstEditColumn(int type) const { return RawFirstEditColumn(type, doc_.editElev); }

// ---- Cells -----------------------------------------------------------------------------

RawCell CRawView::CellAt(int row, int col) const {
    const CRawRecord* r = RawRecordAt(row);
    return r ? RawCellAt(r->type, col, doc_.Header()->settings) : RawCell{};
}

std::optional<RawField> CRawView::GetFieldPtr(int row, int col) const { return CellAt(row, col).field; }

CellKind CRawView::GetCellKind(int row, int col) const { return CellAt(row, col).kind; }

bool CRawView::IsCellEditable(int row, int col) const {
    // A cell is editable exactly when its key filter is not None.
    return CellAt(row, col).filter.kind != KeyFilterKind::None;
}

std::string CRawView::GetFieldText(int row, int col) const {
    // The search walks every cell through here: the record is looked up once.
    const CRawRecord* r = RawRecordAt(row);
    if (!r) return {};
    const std::optional<RawField> field = RawCellAt(r->type, col, doc_.Header()->settings).field;
    // A column with no field behind it reads as empty.
    return field ? r->Str(*field) : std::string();
}

bool CRawView::SetFieldText(int row, int col, std::string_view text) {
    CRawRecord* r = RawRecordAt(row);
    const std::optional<RawField> field = GetFieldPtr(row, col);
    // Nothing is stored for the header row, a missing record or a column with no field.
    if (!r || !field) return false;
    r->Set(*field, text);
    return true;
}

std::string CRawView::FormatForDisplay(int row, int col, const std::string& stored) const {
    // The text is translated first; then, for Instrument Point types, the trailing spaces of
    // columns 9 and 10 are dropped.
    std::string shown = TranslatedText(row, col, stored);
    // The columns an Instrument Point carries from its file line keep their padding there.
    if (IsInstrumentType(GetRecordType(row)) && (col == 9 || col == 10))
        while (!shown.empty() && shown.back() == ' ') shown.pop_back();
    return shown;
}

std::string CRawView::TranslatedText(int row, int col, const std::string& stored) const {
    // Numbers recorded as descriptions read as the words the description table gives them. The
    // cells are a raw data file's; views of other kinds lay out their own.
    if (GetFileKind() != 0 || doc_.descTable.empty() || CellAt(row, col).check.kind != CheckKind::Description)
        return stored;
    // The code that TranslateDescription fills is not needed here and is discarded.
    std::string code;
    return TranslateDescription(stored, doc_.descTable, code);
}

std::string CRawView::GetSearchText(int row, int col) const {
    // Search compares translated descriptions, but without the padding trim that FormatForDisplay
    // applies.
    return TranslatedText(row, col, GetFieldText(row, col));
}

std::string CRawView::GetCellDisplayText(int row, int col) const {
    return FormatForDisplay(row, col, GetFieldText(row, col));
}

std::uint32_t CRawView::GetTypeColour(int type) const {
    const auto& c = App().defaults.colours;
    // Each record type takes its own colour entry from the user defaults; a slope form shares its
    // plain form's colour, and any unlisted type takes the comment colour.
    switch (type) {
        case RawType::kInstrumentPoint:
        case RawType::kInstrumentPointSlope: return c[kColourIP];
        case RawType::kForesight:
        case RawType::kForesightSlope: return c[kColourFS];
        case RawType::kReferenceBearing: return c[kColourDR];
        case RawType::kScale: return c[kColourS];
        case RawType::kCoordinateValue: return c[kColourC];
        case RawType::kElevation: return c[kColourE];
        case RawType::kLoopTraverse: return c[kColourLT];
        case RawType::kClosedTraverse: return c[kColourCT];
        case RawType::kOpenTraverse: return c[kColourOT];
        case RawType::kEndOfTraverse: return c[kColourET];
        case RawType::kStandardError: return c[kColourSE];
        case RawType::kBadRecord: return c[kColourBad];
        case RawType::kForesightTie: return c[kColourForesightTie];
        default: return c[kColourComment];
    }
}

// A full redraw is enough, because DrawCell asks GetTypeColour for every data cell.
void CRawView::ApplyRecordColours() { grid_->RedrawAll(); }

void CRawView::FillRow(int row, bool goToFirstEditable) {
    // Every column of the row is repainted, the row number included.
    for (int col = 0; col < grid_->GetColumnCount(); ++col) grid_->InvalidateCell(row, col);
    if (goToFirstEditable) GoToRecordCell(row, FirstEditColumn(GetRecordType(row)), true);
}

CheckContext CRawView::MakeCheckContext() const {
    CheckContext context;
    context.settings = doc_.Header()->settings;
    context.descLength = GetDescLength();
    // The context holds a pointer into the document's description table, so it is only valid while
    // the document lives.
    context.descTable = &doc_.descTable;
    return context;
}

bool CRawView::CheckCellValue(std::string& text, int row, int col, std::string* code) const {
    return CheckRawValue(CellAt(row, col).check, text, MakeCheckContext(), code);
}

bool CRawView::FilterKey(char c, const std::string& text, int selStart, int selEnd, int row, int col) const {
    return FilterRawKey(CellAt(row, col).filter, c, text, selStart, selEnd, GetDescLength(),
                        doc_.Header()->settings);
}

void CRawView::SetCellValue(int row, int col, const std::string& text, std::vector<CellItem>* extra) {
    // A cell with no field behind it is ignored.
    if (!HasField(row, col)) return;
    std::string value = text;
    std::string code;
    if (!CheckCellValue(value, row, col, &code)) {
        // A value that fails its check is kept, marked, so the record check finds it later.
        if (value.empty() || value.front() != '*') value.insert(value.begin(), '*');
        if (value.back() != '*') value.push_back('*');
        ui_.Beep();
    }
    // The value is stored whether or not it passed its check.
    StoreCellText(row, col, value);
    // A translated description supplies the Code of its row when that is still empty.
    const int type = GetRecordType(row);
    const bool hasCode = IsObservationType(type) || type == RawType::kElevation || type == RawType::kCoordinateValue;
    // Only column 10 of observations, Elevations and Coordinate Values qualifies, and only when
    // the check produced a code and column 9 is empty. The column's empty old text is pushed to
    // extra first; the nested call is for column 9, so it cannot recurse again.
    if (col == 10 && hasCode && !code.empty() && GetFieldText(row, 9).empty()) {
        if (extra) extra->push_back({row, 9, std::string()});
        SetCellValue(row, 9, code, nullptr);
    }
}

void CRawView::StoreCellText(int row, int col, const std::string& text) {
    // When no field was written, the document keeps its modified flag and nothing is repainted.
    if (!SetFieldText(row, col, text)) return;
    doc_.SetModifiedFlag();
    grid_->InvalidateCell(row, col);
    // OnCellChanged runs last, so overrides see the stored text and the repainted cell.
    OnCellChanged(row, col);
}

}  // namespace vk
