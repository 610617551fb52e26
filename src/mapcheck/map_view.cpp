/*
 * Shows a map check document's courses in the raw data grid by overriding CRawView's virtual
 * interface, reading and writing records through CMapDoc and MapCheckRecord::Field. Grid row n is
 * record n, and grid columns 1 to 8 are the record's field columns. Each change made through the
 * view (records added, replaced, removed, cells edited, description length or column layout
 * changed) first bumps revision_ through Changed, so the closure knows to compute again. Display,
 * captions, key filters and value checks all depend on the header's options, read afresh on each
 * call.
 */
#include "mapcheck/map_view.h"

#include <algorithm>

#include "editing/raw_grid.h"
#include "mapcheck/map_columns.h"
#include "mapcheck/map_display.h"
#include "mapcheck/map_doc.h"
#include "platform/app_state.h"
#include "settings/map_file_settings_dialog.h"

namespace vk {

CMapView::CMapView(CMapDoc& doc, Ui& ui) : CRawView(doc, ui), mapDoc_(doc) {
    // Grid columns 1 to 8 map directly onto record fields, so the count includes column 0.
    grid_->SetColumnCount(kMapColumnCount + 1);
}

// Row 0 never gives a record, even though the header is record 0.
MapCheckRecord* CMapView::RecordAt(int row) const { return row >= 1 ? mapDoc_.MapRecord(row) : nullptr; }

const MapFileOptions& CMapView::Options() const { return mapDoc_.MapHeader()->options; }

ToolbarRequest CMapView::OnSetFocus() const {
    ToolbarRequest request;
    request.mapCheck = App().defaults.tbMap;
    return request;
}

// ---- Document queries ------------------------------------------------------------------

int CMapView::GetDescLength() const { return mapDoc_.MapHeader()->descLength; }

void CMapView::SetRecordWord(int row, int length) {
    // Rows without a record are left alone.
    if (MapCheckRecord* r = RecordAt(row)) r->descLength = length;
}

void CMapView::SetDescLength(int length) {
    mapDoc_.MapHeader()->descLength = length;
    // RelayColumns bumps the revision again.
    mapDoc_.SetModifiedFlag();
    Changed();
    RelayColumns();
}

// For a description length of 40, the base is 104.
int CMapView::GetColumnWidthBase() const { return GetDescLength() + kMapFixedWidth; }

int CMapView::GetRecordType(int row) const {
    const MapCheckRecord* r = RecordAt(row);
    // A row without a record reports type 0 (invalid).
    return r ? r->type : 0;
}

std::string CMapView::GetRecordLine(int row) const {
    const MapCheckRecord* r = RecordAt(row);
    // The line is formatted with the header's description length, not the record's own descLength.
    return r ? r->FormatLine(GetDescLength()) : std::string();
}

int CMapView::GetAngleUnit() const { return Options().Degrees() ? 1 : 0; }
int CMapView::GetDirection() const { return Options().Bearings() ? 1 : 0; }
std::string CMapView::GetHeaderText() const { return mapDoc_.MapHeader()->job; }

// ---- Records and rows ------------------------------------------------------------------

std::unique_ptr<Record> CMapView::CreateRecord(int type) const { return mapDoc_.MakeNewMapRecord(type); }

std::unique_ptr<Record> CMapView::ReplaceRecord(int row, std::unique_ptr<Record> record) {
    // The revision is bumped before each structural change so the closure is recomputed.
    Changed();
    return CRawView::ReplaceRecord(row, std::move(record));
}

void CMapView::InsertRecords(int row, TakenRows rows) {
    Changed();
    CRawView::InsertRecords(row, std::move(rows));
}

TakenRows CMapView::RemoveRecords(int row, int count) {
    Changed();
    return CRawView::RemoveRecords(row, count);
}

void CMapView::DocAppendRecord(int type) {
    Changed();
    CRawView::DocAppendRecord(type);
}

void CMapView::AddObservation(bool /*instrumentPoint*/, bool insert) {
    // Both Add and Insert ignore the instrument point flag.
    if (insert)
        Insert(MapType::kTangentCurve);
    else
        Add(MapType::kTangentCurve);
}

void CMapView::EditFileSettings() { (void)EditMapFileSettings(*this); }

void CMapView::RelayColumns() {
    // The columns are laid out again after every change of the file settings.
    Changed();
    // Room for a bearing between its letters (N 45°30'20.0"E) and a central angle in degrees,
    // minutes and seconds. Code and Description stay visible while they are off: they are
    // shown greyed.
    std::vector<int> chars = {15, 11, 11, 11, 11, 13, 6};
    // The description column's width comes last, for column 8.
    chars.push_back(DescriptionColumnChars());
    LayColumns(chars);
}

int CMapView::IsLastRowIncomplete() const {
    // Records are indexed with the header at 0, so the last course row is the count minus one.
    const int last = mapDoc_.RecordCount() - 1;
    const CellPos at = Grid().GetCurrentCell();
    const MapCheckRecord* r = RecordAt(last);
    // The row only counts while the cursor sits on that row in its first edit column.
    if (!r || at.row != last || at.col != FirstEditColumn(r->type)) return 0;
    return r->IsBlank() ? r->type : 0;
}

void CMapView::CompleteLastRow(int type) {
    const int last = mapDoc_.RecordCount() - 1;
    // The header row (0) is never deleted, and the row goes only when its type matches the one
    // reported.
    if (last >= 1 && GetRecordType(last) == type) RecordStep(std::make_unique<DeleteRowsStep>(*this, last, 1), true);
}

// ---- Cells -----------------------------------------------------------------------------

bool CMapView::CheckCellValue(std::string& text, int /*row*/, int col, std::string* code) const {
    return CheckMapValue(MapCellAt(col), text, GetCheckContext(), code);
}

CheckContext CMapView::GetCheckContext() const {
    return MapCheckContext(Options(), GetDescLength(), &mapDoc_.descTable);
}

bool CMapView::FilterKey(char c, const std::string& text, int selStart, int selEnd, int /*row*/, int col) const {
    return FilterMapKey(MapCellAt(col), c, text, selStart, selEnd, GetDescLength(), Options());
}

// Rows without a record have no cell kind.
CellKind CMapView::GetCellKind(int row, int col) const { return RecordAt(row) ? MapCellAt(col).kind : CellKind::None; }

// Only rows with a record, in columns 1 to 8, are editable.
bool CMapView::IsCellEditable(int row, int col) const { return HasField(row, col); }

bool CMapView::HasField(int row, int col) const {
    const MapCheckRecord* r = RecordAt(row);
    return r && r->Field(col);
}

std::uint32_t CMapView::GetTypeColour(int type) const {
    const auto& c = App().defaults.colours;
    switch (type) {
        case MapType::kLine: return c[kColourMapSL];
        case MapType::kNonTangentCurve: return c[kColourMapNTC];
        // Tangent curves and every other type share the tangent-curve colour.
        default: return c[kColourMapTC];
    }
}

std::string CMapView::GetFieldText(int row, int col) const {
    const MapCheckRecord* r = RecordAt(row);
    const std::string* field = r ? r->Field(col) : nullptr;
    return field ? *field : std::string();
}

bool CMapView::SetFieldText(int row, int col, std::string_view text) {
    MapCheckRecord* r = RecordAt(row);
    std::string* field = r ? r->Field(col) : nullptr;
    if (!field) return false;
    // The row is not re-typed here; OnCellChanged does that.
    field->assign(text);
    return true;
}

std::string CMapView::FormatForDisplay(int /*row*/, int col, const std::string& stored) const {
    const MapFileOptions& options = Options();
    // Stored text is changed only for display, and only in the option's mode.
    if (col == kMapBearing && options.Bearings()) return BearingDisplay(stored, options.Degrees());
    if (col == kMapCentralAngle && options.Degrees()) return DegreeDisplay(stored);
    return stored;
}

// Editing starts from the stored text, not the displayed form.
std::string CMapView::GetEditStartText(int row, int col) const { return GetFieldText(row, col); }

void CMapView::OnCellChanged(int row, int col) {
    Changed();
    MapCheckRecord* r = RecordAt(row);
    if (col != kMapDistance || !r) return;
    const int before = r->type;
    r->Classify();
    // Typing "C" into a line's distance, for example, makes a non-tangent curve, so the row is
    // refilled and recoloured; an edit that keeps the type does not refill the row.
    if (r->type != before) FillRow(row, false);
}

std::array<std::string, 10> CMapView::ShowCaptions(int /*type*/) const {
    std::array<std::string, 10> captions;
    // Only the first eight captions are filled; the last two stay empty.
    for (int col = 1; col <= kMapColumnCount; ++col)
        captions[static_cast<size_t>(col - 1)] = MapColumnCaption(col, Options());
    return captions;
}

std::string CMapView::HeaderCaption(int col) const { return MapColumnCaption(col, Options()); }

bool CMapView::IsColumnGreyed(int col) const {
    // Code and description are greyed while the document does not allow editing them.
    return (col == kMapCode && !mapDoc_.editCode) || (col == kMapDescription && !mapDoc_.editDesc);
}

int CMapView::FirstEditColumn(int /*type*/) const { return kMapBearing; }

}  // namespace vk
