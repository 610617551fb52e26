// The Select Points dialog: loading, the method and its fields, the two lists, OK and Cancel.
// Checking and completing the input fields is in select_points_inputs.cpp.

#include "coords/select_points_dialog.h"

#include <algorithm>
#include <numeric>

#include "coords/expression.h"
#include "coords/point_loader.h"
#include "coords/point_order.h"
#include "core/text_util.h"
#include "platform/paths.h"

namespace vk {

namespace {

// Paths longer than this show only their file name in the title.
constexpr size_t kTitlePathLimit = 50;

}  // namespace

SelectPointsDialog::SelectPointsDialog(AppState& app, Ui& ui, SelectPointsSetup setup)
    : app_(app), ui_(ui), setup_(std::move(setup)) {
    // Only the file name field is seeded here, cut to the same limit as typed text. The file is
    // not read until OnInitDialog.
    fields_[static_cast<size_t>(SpControl::FileName)] = setup_.fileName.substr(0, kMaxPathLength);
}

// ---- Opening, loading ------------------------------------------------------------------

void SelectPointsDialog::OnInitDialog() {
    // SetMethod clears fields from index 1 on, so the file name seeded by the constructor
    // survives.
    SetMethod(SelectMethod::All);
    include_ = true;
    // A name of only blanks loads nothing.
    if (!Trimmed(setup_.fileName).empty()) Load(setup_.fileName);
}

void SelectPointsDialog::OnFile() {
    FileDialogOptions opts;
    opts.caption = "Open Coordinate File";
    for (const PointSourceInfo& s : PointSources())
        opts.filters.emplace_back(s.filterName, s.pattern);
    const std::string& field = FieldText(SpControl::FileName);
    // The dialog starts from the typed name, else the last loaded path, else the caller's start
    // folder.
    opts.initialPath = Trimmed(field).empty() ? loadedPath_ : field;
    if (Trimmed(opts.initialPath).empty()) opts.initialPath = setup_.startFolder;
    // Filter indices equal enum values because PointSources lists the kinds in enum order.
    opts.initialFilter = static_cast<int>(setup_.type);
    int chosen = -1;
    opts.chosenFilter = &chosen;
    const std::optional<std::string> name = ui_.AskOpenFileName(opts);
    if (!name) return;
    // Kind and field text are saved so that a refused or cancelled load restores both. Any other
    // load result returns true and keeps the new name.
    const PointSourceType before = setup_.type;
    // This is a copy because field refers into fields_, which the next assignment overwrites.
    const std::string fieldBefore = field;
    // The filter the user chose decides between the two kinds that share ".dat".
    if (chosen >= 0 && chosen < kPointSourceCount)
        setup_.type = static_cast<PointSourceType>(chosen);
    fields_[static_cast<size_t>(SpControl::FileName)] = name->substr(0, kMaxPathLength);
    if (!Load(*name)) {
        setup_.type = before;
        fields_[static_cast<size_t>(SpControl::FileName)] = fieldBefore;
    }
}

void SelectPointsDialog::OnOpen() {
    focus_ = SpControl::None;
    const std::string name = FieldText(SpControl::FileName);
    if (Trimmed(name).empty()) {
        OnFile();
        return;
    }
    Load(name);
}

bool SelectPointsDialog::Load(const std::string& name) {
    // The resolved kind may differ from the one in use. It and the path are stored only once the
    // load is known not to be cancelled.
    const std::optional<PointSourceFile> source = ResolvePointSource(name, setup_.type, ui_);
    if (!source) return false;
    std::vector<Point> read;
    const PointLoadStatus status =
        LoadPoints(app_, ui_, *source, setup_.descLength, progress, read);
    // A cancelled load leaves the dialog as it was before.
    if (status == PointLoadStatus::Cancelled) return false;
    // The old points go only after the new read is in hand. Every loaded point then starts
    // available in load order (0, 1, 2, ...), and the picked list starts empty.
    ReleasePoints();
    points_ = std::move(read);
    available_.resize(points_.size());
    std::iota(available_.begin(), available_.end(), 0u);
    setup_.type = source->type;
    loadedPath_ = source->path;
    return true;
}

void SelectPointsDialog::ReleasePoints() {
    points_.clear();
    // shrink_to_fit asks the vectors to give their memory back as well as emptying them, since a
    // loaded file can be large.
    points_.shrink_to_fit();
    available_.clear();
    available_.shrink_to_fit();
    rows_.clear();
    rows_.shrink_to_fit();
}

// ---- Method and fields -----------------------------------------------------------------

void SelectPointsDialog::SetMethod(SelectMethod method) {
    method_ = method;
    // Index 0 is the file name, which a method change keeps.
    for (int i = 1; i < kSpFieldCount; ++i) {
        fields_[static_cast<size_t>(i)].clear();
        dirty_[static_cast<size_t>(i)] = false;
    }
    // The check boxes go back to their defaults: compare as numbers on, match case and whole word
    // off.
    numbers_ = true;
    matchCase_ = false;
    wholeWord_ = false;
    // The surveyor goes on typing in the method's first field (All has none).
    focus_ = FirstField(method);
}

SpControl SelectPointsDialog::FirstField(SelectMethod method) {
    switch (method) {
        case SelectMethod::Block:
            return SpControl::BlockStart;
        case SelectMethod::Desc:
        case SelectMethod::Code:
            return SpControl::Text;
        case SelectMethod::Elev:
            return SpControl::LowId;
        case SelectMethod::Circle:
            return SpControl::CentreId;
        case SelectMethod::Rect:
            return SpControl::CornerId;
        case SelectMethod::All:
            break;
    }
    return SpControl::None;
}

std::string SelectPointsDialog::GroupCaption() const {
    switch (method_) {
        case SelectMethod::All:
            return {};
        case SelectMethod::Block:
            return "Define  Block";
        case SelectMethod::Desc:
            return "Specify  Description";
        case SelectMethod::Code:
            return "Specify  Code";
        case SelectMethod::Elev:
            return "Specify  Elevation";
        case SelectMethod::Circle:
            return "Define  Circle";
        case SelectMethod::Rect:
            return "Define  Rectangle";
    }
    return {};
}

// Controls outside the method groups fall to default and are always shown, so only None is never
// shown.
bool SelectPointsDialog::IsShown(SpControl c) const {
    using C = SpControl;
    switch (c) {
        case C::BlockStart:
        case C::BlockEnd:
        case C::Numbers:
            return method_ == SelectMethod::Block;
        case C::Text:
        case C::MatchCase:
        case C::WholeWord:
            return method_ == SelectMethod::Desc || method_ == SelectMethod::Code;
        case C::LowId:
        case C::LowElev:
        case C::HighId:
        case C::HighElev:
            return method_ == SelectMethod::Elev;
        case C::CentreId:
        case C::CentreNorth:
        case C::CentreEast:
        case C::Radius:
            return method_ == SelectMethod::Circle;
        case C::CornerId:
        case C::CornerNorth:
        case C::CornerEast:
        case C::OppositeId:
        case C::OppositeNorth:
        case C::OppositeEast:
            return method_ == SelectMethod::Rect;
        case C::None:
            return false;
        default:
            return true;
    }
}

std::string SelectPointsDialog::Label(SpControl field) const {
    using C = SpControl;
    switch (field) {
        case C::BlockStart:
            return "Start Point ID";
        case C::BlockEnd:
            return "End Point ID";
        case C::LowId:
            return "Low Point ID";
        case C::HighId:
            return "High Point ID";
        case C::LowElev:
        case C::HighElev:
            return "Elevation";
        case C::CentreId:
            return "Centre Point ID";
        case C::CentreNorth:
            return "North";
        case C::CentreEast:
            return "East";
        case C::Radius:
            return "Radius";
        case C::CornerId:
            return "Start Corner Point ID";
        case C::OppositeId:
            return "Opposite Corner Point ID";
        case C::CornerNorth:
        case C::OppositeNorth:
            return "N";
        case C::CornerEast:
        case C::OppositeEast:
            return "E";
        default:
            return {};
    }
}

// None and the buttons lie past the input fields, so they get a shared empty string instead of
// indexing past fields_.
const std::string& SelectPointsDialog::FieldText(SpControl field) const {
    static const std::string kNone;
    const int i = static_cast<int>(field);
    return i >= 0 && i < kSpFieldCount ? fields_[static_cast<size_t>(i)] : kNone;
}

size_t SelectPointsDialog::FieldLimit(SpControl field) {
    using C = SpControl;
    switch (field) {
        case C::FileName:
            return kMaxPathLength;
        case C::BlockStart:
        case C::BlockEnd:
        case C::LowId:
        case C::HighId:
        case C::CentreId:
        case C::CornerId:
        case C::OppositeId:
            // 21 is a 10-character ID, a hyphen and another 10-character ID, as a block range can
            // hold.
            return 21;  // two IDs joined by a hyphen
        default:
            // Text, coordinates, elevations and expressions take up to 100 characters.
            return 100;
    }
}

// ---- Lists -----------------------------------------------------------------------------

PointField SelectPointsDialog::ColumnField(int column) const {
    // Columns are 0 ID, 1 and 2 coordinates, 3 elevation, 4 code; any other column sorts by
    // description.
    switch (column) {
        case 0:
            return PointField::Id;
        // With north first, column 1 gives (true != false), so North, and column 2 gives East.
        // With east first both flip, in step with CellText and ColumnCaption.
        case 1:
        case 2:
            // Each column by the coordinate it shows.
            return (column == 1) != EastFirst() ? PointField::North : PointField::East;
        case 3:
            return PointField::Elevation;
        case 4:
            return PointField::Code;
        default:
            return PointField::Description;
    }
}

bool SelectPointsDialog::RowOrder::operator()(uint32_t a, uint32_t b) const {
    // The two indices are compared through the points they name, by the field of the column, so
    // std::merge can order index vectors.
    return PointBefore(dialog->points_[a], dialog->points_[b], dialog->ColumnField(column));
}

void SelectPointsDialog::SortRows(std::vector<uint32_t>& rows, int column) const {
    SortPointRows(points_, rows, ColumnField(column));
}

void SelectPointsDialog::SortBy(int column) {
    // Out-of-range columns are pinned: 9 becomes 5 and -1 becomes 0.
    sortColumn_ = std::clamp(column, 0, kPointColumnCount - 1);
    SortRows(rows_, sortColumn_);
}

std::string SelectPointsDialog::CellText(size_t row, int column) const {
    // A row past the picked list shows an empty cell.
    if (row >= rows_.size()) return {};
    const Point& p = RowPoint(row);
    switch (column) {
        case 0:
            return Trimmed(p.id);
        case 1:
            return FormatCoordinate(EastFirst() ? p.east : p.north);
        case 2:
            return FormatCoordinate(EastFirst() ? p.north : p.east);
        case 3:
            // A point without elevation shows an empty cell, not a number.
            return p.HasElevation() ? FormatCoordinate(p.elevation) : std::string();
        case 4:
            return Trimmed(p.code);
        case 5:
            // Only trailing blanks of the description are dropped.
            return std::string(TrimmedRightView(p.description));
        default:
            return {};
    }
}

std::string SelectPointsDialog::ColumnCaption(int column) const {
    switch (column) {
        case 0:
            return "ID";
        case 1:
            return EastFirst() ? "Easting" : "Northing";
        case 2:
            return EastFirst() ? "Northing" : "Easting";
        case 3:
            return "Elevation";
        case 4:
            return "Code";
        case 5:
            return "Description";
        default:
            return {};
    }
}

int SelectPointsDialog::ColumnAlignment(int column) {
    // Coordinates and elevation align right, code centres, and ID, description and any other
    // column align left.
    if (column >= 1 && column <= 3) return 1;
    return column == 4 ? 0 : -1;
}

void SelectPointsDialog::SetColumnWidth(int column, int width) {
    // Unknown columns are ignored, and a negative width is stored as 0.
    if (column >= 0 && column < kPointColumnCount)
        setup_.widths[static_cast<size_t>(column)] = std::max(width, 0);
}

std::string SelectPointsDialog::Title() const {
    if (loadedPath_.empty()) return kBaseTitle;
    // A 60-character path shows only its file name; a path of 50 characters or fewer shows whole.
    const std::string shown =
        loadedPath_.size() > kTitlePathLimit ? FileNameOf(loadedPath_) : loadedPath_;
    return std::string(kBaseTitle) + " from: " + shown;
}

// ---- Closing ---------------------------------------------------------------------------

bool SelectPointsDialog::OnOk() {
    focus_ = SpControl::None;
    // The refusal keeps every point loaded so the user can go on picking.
    if (rows_.empty()) {
        ui_.Tell("No points were selected.", MsgIcon::Exclamation);
        return false;
    }
    result_.clear();
    // rows_ and available_ share out the indices of points_ between them, so equal counts mean
    // every point was picked.
    if (rows_.size() == points_.size()) {
        // Every point was picked: they go in the order of the file.
        result_ = std::move(points_);
    } else {
        // Sorting by column 0 gives the ID order. rows_ is released right after, so the changed
        // sort never shows.
        SortRows(rows_, 0);
        result_.reserve(rows_.size());
        // Points are moved out, not copied; ReleasePoints then drops the moved-from shells.
        for (uint32_t i : rows_) result_.push_back(std::move(points_[i]));
    }
    ReleasePoints();
    return true;
}

void SelectPointsDialog::OnCancel() {
    // Cancel also empties Result().
    ReleasePoints();
    result_.clear();
}

}  // namespace vk
