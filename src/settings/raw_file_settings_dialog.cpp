/*
 * Builds the raw data settings dialog from one entry per source: entry 0 comes from the user
 * defaults, and each later entry comes from a raw data view's header record and edit flags.
 * Setters edit the selected entry and report its group: file information, measurement or edit
 * options. Apply first asks, file by file, whether to swap coordinates where the coordinate order
 * changed, and a Cancel aborts everything. It then writes changed entries into their documents,
 * records a new description length as an undo step and reloads the description table when its
 * inputs change. Last, it stores the defaults and, when measurement or length changed, updates the
 * settings given to new files.
 */
#include "settings/raw_file_settings_dialog.h"

#include <algorithm>
#include <memory>

#include "core/desc_table_doc.h"
#include "core/raw_doc.h"
#include "editing/raw_view.h"
#include "platform/app_state.h"
#include "platform/clock.h"
#include "settings/coord_order_swap.h"
#include "settings/open_views.h"
#include "settings/other_edit_options_dialog.h"
#include "settings/setting_captions.h"

namespace vk {

namespace {

using Values = RawFileSettingsValues;

// The header fields behind the file-information texts, in RawText order up to Note.
constexpr RawField kHeaderFields[] = {RawField::Job,  RawField::OperatorName, RawField::Client,
                                      RawField::Temperature, RawField::Pressure, RawField::Date,
                                      RawField::Book, RawField::Page, RawField::Note};

// Works like the map dialog's lookup, but over the values themselves. FromDocument and
// ApplyToDocument cast an index into kHeaderFields to RawText, which relies on the first nine
// RawText values following that array's order.
template <class V>
auto* InfoText(V& v, RawText field) {
    switch (field) {
        case RawText::Job: return &v.job;
        case RawText::Operator: return &v.operatorName;
        case RawText::Client: return &v.client;
        case RawText::Temperature: return &v.temperature;
        case RawText::Pressure: return &v.pressure;
        case RawText::Date: return &v.date;
        case RawText::Book: return &v.book;
        case RawText::Page: return &v.page;
        case RawText::Note: return &v.note;
        case RawText::DescTable: return &v.descTable;
    }
    return &v.job;
}

}  // namespace

// dateToday and version are saved before the copy and restored after it, so each entry keeps its
// own. Unlike the map dialog, descLen belongs to the edit-options group here.
void RawFileSettingsValues::CopyGroup(int group, const RawFileSettingsValues& from) {
    switch (group) {
        case kFileInfo: {
            const bool today = dateToday;
            const std::string ownVersion = version;
            job = from.job;
            operatorName = from.operatorName;
            client = from.client;
            temperature = from.temperature;
            pressure = from.pressure;
            date = from.date;
            book = from.book;
            page = from.page;
            note = from.note;
            dateToday = today;
            version = ownVersion;
            break;
        }
        case kMeasurement: measurement = from.measurement; break;
        case kEditOptions:
            editElev = from.editElev;
            editCode = from.editCode;
            editDesc = from.editDesc;
            descLen = from.descLen;
            descTable = from.descTable;
            descFilter = from.descFilter;
            distComponent = from.distComponent;
            break;
        default: break;
    }
}

// User defaults carry no version text, so a fixed version string is set.
RawFileSettingsValues RawFileSettingsValues::FromDefaults(const UserDefaults& d) {
    Values v;
    v.job = d.job;
    v.operatorName = d.operatorName;
    v.client = d.client;
    v.temperature = d.temperature;
    v.pressure = d.pressure;
    v.date = d.date;
    v.book = d.book;
    v.page = d.page;
    v.note = d.note;
    v.version = "VER 1.0";
    v.dateToday = d.dateToday;
    v.measurement = d.fileSettings;
    v.editElev = d.editElev;
    v.editCode = d.editCode;
    v.editDesc = d.editDesc;
    v.descLen = d.descLen;
    v.descTable = d.descTableFile;
    v.descFilter = d.descFilter;
    v.distComponent = d.distComponent;
    return v;
}

// The nine header texts are read by index, so kHeaderFields[i] fills RawText i. The description
// table path and the edit flags come from the document, while descLen comes from the header's
// descWidth.
RawFileSettingsValues RawFileSettingsValues::FromDocument(const CRawDoc& doc) {
    Values v;
    const CRawRecord& h = *doc.Header();
    for (size_t i = 0; i < std::size(kHeaderFields); ++i)
        *InfoText(v, static_cast<RawText>(i)) = h.Str(kHeaderFields[i]);
    v.version = h.Str(RawField::Version);
    v.measurement = h.settings;
    v.editElev = doc.editElev;
    v.editCode = doc.editCode;
    v.editDesc = doc.editDesc;
    v.descLen = h.descWidth;
    v.descTable = doc.descTablePath;
    v.descFilter = doc.descFilter;
    v.distComponent = doc.distComponent;
    return v;
}

// Entry i + 1 is views_[i]. minDescLength_ is kept parallel to the entries, with 0 for the
// defaults, so MinDescLengthOf can index it by entry.
RawFileSettingsDialog::RawFileSettingsDialog(AppState& app, Ui& ui, const Clock& clock,
                                             std::vector<CRawView*> views, const std::string& startTitle)
    : EntrySettingsDialog(ui, Values::kGroupCount), app_(app), clock_(clock), views_(std::move(views)) {
    std::vector<std::string> titles;
    AddValues(Values::FromDefaults(app_.defaults));
    minDescLength_.push_back(0);
    for (CRawView* view : views_) {
        titles.push_back(EntryTitleOf(*view));
        AddValues(Values::FromDocument(view->GetRawDoc()));
        minDescLength_.push_back(view->GetLongestDescLength());
    }
    InitEntries(titles, startTitle);
}

// Maximum text lengths that SetText checks; an unknown field gives 0.
size_t RawFileSettingsDialog::Limit(RawText field) {
    switch (field) {
        case RawText::Job: return 15;
        case RawText::Operator: return 20;
        case RawText::Client: return 25;
        case RawText::Temperature: return 6;
        case RawText::Pressure: return 7;
        case RawText::Date: return 8;
        case RawText::Book: return 10;
        case RawText::Page: return 10;
        case RawText::Note: return 80;
        case RawText::DescTable: return 259;
    }
    return 0;
}

std::string& RawFileSettingsDialog::TextRef(RawText field) { return *InfoText(Mutable(), field); }

const std::string& RawFileSettingsDialog::Text(RawText field) const {
    return *InfoText(Current(), field);
}

// Over-long text is refused with false. Equal text returns true without calling Changed. Only the
// description table path belongs to the edit options.
bool RawFileSettingsDialog::SetText(RawText field, const std::string& text) {
    if (!FitsLimit(text, Limit(field))) return false;
    std::string& value = TextRef(field);
    if (value == text) return true;
    value = text;
    Changed(field == RawText::DescTable ? Values::kEditOptions : Values::kFileInfo);
    return true;
}

// Only the defaults entry has "today"; an unchanged value reports nothing.
void RawFileSettingsDialog::SetToday(bool today) {
    if (!DefaultSelected() || Mutable().dateToday == today) return;
    Mutable().dateToday = today;
    Changed(Values::kFileInfo);
}

const char* RawFileSettingsDialog::SettingCaption(FileSetting which) const {
    return FileSettingCaption(which, Setting(which));
}

bool RawFileSettingsDialog::SettingEnabled(FileSetting which) const {
    if (DefaultSelected()) return true;
    // An azimuth's origin matters only with azimuths, the foot only with feet.
    if (which == kAzimDirection) return Setting(kDirection) == 0;
    if (which == kFootDef) return Setting(kDistUnit) == 1;
    return true;
}

// The range check comes before indexing measurement. NextFileSettingValue decides what the setting
// steps to next.
void RawFileSettingsDialog::ToggleSetting(FileSetting which) {
    if (which < 0 || which >= kFileSettingCount || !SettingEnabled(which)) return;
    int& value = Mutable().measurement[which];
    value = NextFileSettingValue(which, value);
    Changed(Values::kMeasurement);
}

// The three "Off" switches read inverted edit flags, so they are on when editing of that column is
// off.
bool RawFileSettingsDialog::Switch(RawSwitch which) const {
    const Values& v = Current();
    switch (which) {
        case RawSwitch::ElevationOff: return !v.editElev;
        case RawSwitch::CodeOff: return !v.editCode;
        case RawSwitch::DescriptionOff: return !v.editDesc;
        case RawSwitch::Translate: return v.descFilter;
    }
    return false;
}

void RawFileSettingsDialog::SetSwitch(RawSwitch which, bool on) {
    if (Switch(which) == on) return;
    Values& v = Mutable();
    switch (which) {
        case RawSwitch::ElevationOff: v.editElev = !on; break;
        case RawSwitch::CodeOff: v.editCode = !on; break;
        case RawSwitch::DescriptionOff: v.editDesc = !on; break;
        case RawSwitch::Translate: v.descFilter = on; break;
    }
    Changed(Values::kEditOptions);
}

const char* RawFileSettingsDialog::DistComponentText() const { return DistComponentCaption(DistComponent()); }

// 1 becomes 0, and any other value becomes 1.
void RawFileSettingsDialog::ToggleDistComponent() {
    Mutable().distComponent = DistComponent() == 1 ? 0 : 1;
    Changed(Values::kEditOptions);
}

int RawFileSettingsDialog::MinDescLengthOf(int entry) const {
    return minDescLength_.at(static_cast<size_t>(entry));
}

// Validated against the selected entry's longest description. The length is reported under the
// edit-options group, the same group CopyGroup moves it with.
bool RawFileSettingsDialog::SetDescLengthText(const std::string& text) {
    const std::optional<int> length = ReadDescLength(text, MinDescLength());
    if (!length) return false;
    if (*length != DescLength()) {
        Mutable().descLen = *length;
        Changed(Values::kEditOptions);
    }
    return true;
}

bool RawFileSettingsDialog::ChooseDescTable() {
    std::optional<std::string> path = AskDescTable(Text(RawText::DescTable));
    return path && SetText(RawText::DescTable, *path);
}

// The nested dialog runs on the same views, starting from the selected entry's title. Its result
// is not used here, because it applies on its own OK.
void RawFileSettingsDialog::OtherOptions() {
    OtherEditOptionsDialog dialog(app_, ui_, views_, EntryTitle(Selected()));
    (void)ui_.RunDialog(dialog);
}

void RawFileSettingsDialog::CopyGroup(int group, int from, int to) {
    EntrySettingsDialog::CopyGroup(group, from, to);
    // Only copies from the defaults into a file entry are adjusted. For example, a default length
    // of 20 copied to a file whose longest description is 35 gives 35.
    if (from != 0 || to == 0) return;
    Values& v = MutableEntry(to);
    // Defaults that say "today" give today's date; a default length never cuts descriptions.
    if (group == Values::kFileInfo && EntryValues(0).dateToday) v.date = clock_.Today();
    if (group == Values::kEditOptions) v.descLen = std::max(v.descLen, MinDescLengthOf(to));
}

// Writes one group of entry 0 into the user defaults, mirroring FromDefaults; the version is not
// stored.
void RawFileSettingsDialog::StoreDefaultGroup(int group) {
    const Values& v = EntryValues(0);
    UserDefaults& d = app_.defaults;
    switch (group) {
        case Values::kFileInfo:
            d.job = v.job;
            d.operatorName = v.operatorName;
            d.client = v.client;
            d.temperature = v.temperature;
            d.pressure = v.pressure;
            d.date = v.date;
            d.book = v.book;
            d.page = v.page;
            d.note = v.note;
            d.dateToday = v.dateToday;
            break;
        case Values::kMeasurement: d.fileSettings = v.measurement; break;
        case Values::kEditOptions:
            d.editElev = v.editElev;
            d.editCode = v.editCode;
            d.editDesc = v.editDesc;
            d.descLen = v.descLen;
            d.descTableFile = v.descTable;
            d.descFilter = v.descFilter;
            d.distComponent = v.distComponent;
            break;
        default: break;
    }
}

// swap is sized to views_, so swap[i] belongs to entry i + 1. A file is asked about only when its
// entry's coordinate order differs from its header and it holds coordinate records. Cancel returns
// false before anything is written, No sets the file's swap flag, and any other answer leaves it
// false.
bool RawFileSettingsDialog::AskCoordinateSwaps(std::vector<bool>& swap) {
    swap.assign(views_.size(), false);
    for (size_t i = 0; i < views_.size(); ++i) {
        const CRawDoc& doc = views_[i]->GetRawDoc();
        const int entry = static_cast<int>(i) + 1;
        if (EntryValues(entry).measurement[kCoordOrder] == doc.Header()->settings[kCoordOrder]) continue;
        if (!HasCoordinateRecords(doc)) continue;
        switch (AskCoordinateSwap(ui_, EntryTitle(entry))) {
            case MsgResult::Cancel: return false;
            case MsgResult::No: swap[i] = true; break;
            default: break;
        }
    }
    return true;
}

// The entry is compared with values read fresh from the document, so an unchanged file is neither
// written nor marked modified. The version is never written back.
void RawFileSettingsDialog::ApplyToDocument(int entry, bool swapCoordinates) {
    CRawView& view = *views_.at(static_cast<size_t>(entry - 1));
    CRawDoc& doc = view.GetRawDoc();
    const Values& v = EntryValues(entry);
    const Values before = Values::FromDocument(doc);
    if (v == before) return;

    CRawRecord& h = *doc.Header();
    for (size_t i = 0; i < std::size(kHeaderFields); ++i)
        h.Set(kHeaderFields[i], *InfoText(v, static_cast<RawText>(i)));
    // This runs while the header still holds the old measurement settings, because they are
    // assigned only on the next line.
    if (swapCoordinates) SwapNorthingEasting(view);
    h.settings = v.measurement;
    // The document's direction and traverse-angle modes are kept equal to the new measurement
    // values.
    doc.directionMode = v.measurement[kDirection];
    doc.travAngleMode = v.measurement[kTravAngles];
    doc.editElev = v.editElev;
    doc.editCode = v.editCode;
    doc.editDesc = v.editDesc;
    doc.descTablePath = v.descTable;
    doc.descFilter = v.descFilter;
    doc.distComponent = v.distComponent;
    doc.SetModifiedFlag();
    // The length is an undo step of the view, as the DescLen tool's is.
    if (v.descLen != before.descLen) (void)view.RecordStep(std::make_unique<DescLengthStep>(view, v.descLen), true);
    // The table is reloaded when its path, the translate filter or description editing changed;
    // the load result is ignored.
    if (v.descTable != before.descTable || v.descFilter != before.descFilter || v.editDesc != before.editDesc)
        (void)LoadDescriptionTable(doc);
    // Columns are laid out last, after every width and flag they depend on has been set.
    view.RelayColumns();
}

void RawFileSettingsDialog::ApplyToDefaults() {
    for (int group = 0; group < Values::kGroupCount; ++group) StoreDefaultGroup(group);
    // New files take the defaults once they have been changed here ("New File").
    const Values& now = EntryValues(0);
    const Values& before = Opening(0);
    // Entry 0 is compared with Opening(0); only a change in measurement or description length
    // copies them to the settings for new files.
    if (now.measurement != before.measurement || now.descLen != before.descLen) {
        app_.fileSettings = app_.defaults.fileSettings;
        app_.descLength = app_.defaults.descLen;
    }
}

// Every coordinate question is asked before any file is written, so a Cancel leaves all documents
// and defaults untouched. The swap vector holds one flag per view, matching entries 1 to
// EntryCount() - 1.
bool RawFileSettingsDialog::Apply() {
    std::vector<bool> swap;
    if (!AskCoordinateSwaps(swap)) return false;
    for (int entry = 1; entry < EntryCount(); ++entry) ApplyToDocument(entry, swap[static_cast<size_t>(entry - 1)]);
    ApplyToDefaults();
    return true;
}

// The view's edit is committed before the dialog reads the documents. The dialog covers every open
// raw data view (kind 0) and starts on this view's own file.
bool EditRawFileSettings(CRawView& view) {
    view.CommitEdit();
    RawFileSettingsDialog dialog(view.App(), view.GetUi(), view.GetRawDoc().GetClock(),
                                 OpenViewsOfKind(view.App(), 0), EntryTitleOf(view));
    return view.GetUi().RunDialog(dialog) == DialogResult::Ok;
}

}  // namespace vk
