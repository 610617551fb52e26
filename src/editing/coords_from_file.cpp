#include "editing/coords_from_file.h"

#include <cstdio>
#include <memory>

#include "coords/point.h"
#include "coords/select_points_dialog.h"
#include "core/raw_doc.h"
#include "core/raw_record.h"
#include "core/text_util.h"
#include "core/units.h"
#include "editing/raw_view.h"
#include "editing/standard_error_dialog.h"
#include "platform/app_state.h"
#include "platform/paths.h"
#include "platform/settings_store.h"

namespace vk {

namespace {

std::string Printed(double value) {
    char buffer[400];  // room for the widest double in fixed form
    std::snprintf(buffer, sizeof buffer, "%f", value);
    return buffer;
}

// The point ID as an identifier cell keeps it: upper case; one the suite would refuse is kept
// between asterisks, so that the record check at saving shows it.
std::string PointIdText(const std::string& id) {
    std::string text = Trimmed(id);
    std::string checked = text;
    if (CheckPointId(checked) == kPointIdOk) return checked;
    return "*" + text + "*";
}

std::unique_ptr<CRawRecord> StandardErrorRecord(int descWidth) {
    return std::make_unique<CRawRecord>(RawType::kStandardError, descWidth);
}

std::string ColumnKey(size_t column) {
    return "Col" + std::to_string(column);
}

}  // namespace

RecordList MakeCoordinateRecords(const std::vector<Point>& points,
                                 const GroupStandardErrors& errors, int descWidth) {
    RecordList records;
    records.reserve(points.size() + 2);
    auto opening = StandardErrorRecord(descWidth);
    // Standard errors are kept as X (easting), Y (northing), Z (elevation).
    opening->Set(SeField(kSeY), NormaliseStandardError(kSeY, errors.northing));
    opening->Set(SeField(kSeX), NormaliseStandardError(kSeX, errors.easting));
    opening->Set(SeField(kSeZ), NormaliseStandardError(kSeZ, errors.elevation));
    records.push_back(std::move(opening));
    for (const Point& p : points) {
        auto record = std::make_unique<CRawRecord>(RawType::kCoordinateValue, descWidth);
        record->Set(RawField::Point, PointIdText(p.id));
        record->Set(RawField::North, Printed(p.north));
        record->Set(RawField::East, Printed(p.east));
        // A point without an elevation leaves the cell empty rather than writing the marker value.
        record->Set(RawField::Elevation, p.HasElevation() ? Printed(p.elevation) : std::string());
        record->Set(RawField::Code, Trimmed(p.code));
        record->Set(RawField::Text, Trimmed(p.description));
        records.push_back(std::move(record));
    }
    auto closing = StandardErrorRecord(descWidth);
    for (int i = 0; i < kSeCount; ++i) closing->Set(SeField(i), "*");
    records.push_back(std::move(closing));
    return records;
}

void CoordsFromFile(CRawView& view) {
    view.CommitEdit();
    AppState& app = view.App();
    Ui& ui = view.GetUi();
    const int coordOrder = view.GetRawDoc().Header()->settings[kCoordOrder];

    SelectPointsSetup setup;
    setup.fileName = Trimmed(view.coordFilePath);
    // Until a file was used, the file dialog starts beside the raw data file.
    setup.startFolder = FolderOf(view.GetRawDoc().GetPathName());
    setup.type =
        app.defaults.coordFileFilter == "*.vkc" ? PointSourceType::Vkc : PointSourceType::Crd;
    setup.coordOrder = coordOrder;
    setup.descLength = view.GetDescLength();
    for (size_t c = 0; c < setup.widths.size(); ++c)
        setup.widths[c] = app.settings ? app.settings->GetInt(kPointsListSection, ColumnKey(c),
                                                              setup.defaultWidths[c])
                                       : setup.defaultWidths[c];

    SelectPointsDialog select(app, ui, setup);
    const DialogResult result = ui.RunDialog(select);
    if (app.settings)
        for (size_t c = 0; c < setup.widths.size(); ++c)
            app.settings->WriteInt(kPointsListSection, ColumnKey(c), select.ColumnWidths()[c]);
    if (!select.LoadedPath().empty()) {
        view.coordFilePath = select.LoadedPath();
        if (IsCoordinateFile(select.SourceType()))
            app.defaults.coordFileFilter = SourceInfo(select.SourceType()).pattern;
    }
    if (result != DialogResult::Ok || select.Result().empty()) return;

    StandardErrorDialog errors(ui, coordOrder);
    if (ui.RunDialog(errors) != DialogResult::Ok) {
        ui.Tell("Coordinate records were not added.");
        return;
    }
    // "Inserting Coordinates from File": the whole group is one step.
    RecordList records = MakeCoordinateRecords(
        select.Result(),
        {errors.Value(StandardErrorDialog::kNorthing), errors.Value(StandardErrorDialog::kEasting),
         errors.Value(StandardErrorDialog::kElevation)},
        view.GetDescLength());
    view.RecordStep(std::make_unique<InsertRowsStep>(view, view.InsertionRow(), std::move(records)),
                    true);
}

}  // namespace vk
