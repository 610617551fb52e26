/*
 * Builds the map check settings dialog from one entry per source: entry 0 comes from the user
 * defaults, and each later entry comes from an open map check document. Getters read the selected
 * entry through Current(). Setters edit it through Mutable() and pass the touched group to
 * Changed. When the file-information group is copied from the defaults into a file entry, the copy
 * takes today's date if "today" is set, and its description length is raised to the file's longest
 * description. Apply hands each file entry to its document, then stores every group of entry 0 in
 * the user defaults.
 */
#include "settings/map_file_settings_dialog.h"

#include <algorithm>

#include "platform/app_state.h"
#include "platform/clock.h"
#include "settings/setting_captions.h"

namespace vk {

namespace {

using Values = MapSettingsValues;

// Maps a text field to the string member that holds it. Because it is templated on the settings
// type, one switch serves both const and mutable access and returns the matching pointer type. A
// value outside the enum falls back to the job text.
template <class F>
auto* TextOf(F& f, MapText field) {
    switch (field) {
        case MapText::Job: return &f.job;
        case MapText::Operator: return &f.operatorName;
        case MapText::Date: return &f.date;
        case MapText::Note: return &f.note;
        case MapText::DescTable: return &f.descTable;
    }
    return &f.job;
}

// A MapOption's enumerator index is its bit position in the options mask, so DistUnit (index 3)
// gives 1 << 3 = 8.
int Bit(MapOption which) { return 1 << static_cast<int>(which); }

}  // namespace

// Only the members of one group are copied, so version and dateToday are never taken from another
// entry. descLen travels with the file information here, not with the edit options. An unknown
// group copies nothing.
void MapSettingsValues::CopyGroup(int group, const MapSettingsValues& from) {
    switch (group) {
        case kFileInfo:
            file.job = from.file.job;
            file.operatorName = from.file.operatorName;
            file.date = from.file.date;
            file.note = from.file.note;
            file.descLen = from.file.descLen;
            break;
        case kMeasurement: file.options = from.file.options; break;
        case kEditOptions:
            file.editCode = from.file.editCode;
            file.editDesc = from.file.editDesc;
            file.descFilter = from.file.descFilter;
            file.descTable = from.file.descTable;
            break;
        default: break;
    }
}

// User defaults carry no version text, so a fixed version string is set.
MapSettingsValues MapSettingsValues::FromDefaults(const UserDefaults& d) {
    Values v;
    v.file.job = d.mapJob;
    v.file.operatorName = d.mapOperator;
    v.file.date = d.mapDate;
    v.file.note = d.mapNote;
    v.file.version = "VER 1.0";
    v.file.descLen = d.mapDescLen;
    v.file.options = d.mapOptions;
    v.file.editCode = d.mapEditCode;
    v.file.editDesc = d.mapEditDesc;
    v.file.descFilter = d.mapDescFilter;
    v.file.descTable = d.descTableFile;
    v.dateToday = d.dateToday;
    return v;
}

// Entries are laid out as the defaults at index 0, then one per document in document order, so
// documents_[i] is entry i + 1. minDescLength_ follows the same indexing, and 0 puts no lower
// bound on the defaults' length. titles holds only the documents' names.
MapFileSettingsDialog::MapFileSettingsDialog(AppState& app, Ui& ui, const Clock& clock,
                                             std::vector<MapSettingsDocument*> documents,
                                             const std::string& startTitle)
    : EntrySettingsDialog(ui, Values::kGroupCount), app_(app), clock_(clock), documents_(std::move(documents)) {
    std::vector<std::string> titles;
    AddValues(Values::FromDefaults(app_.defaults));
    minDescLength_.push_back(0);
    for (MapSettingsDocument* doc : documents_) {
        titles.push_back(doc->Title());
        // dateToday is false for file entries, because only entry 0 can show and set it.
        AddValues(Values{doc->Settings(), false});
        minDescLength_.push_back(doc->LongestDescription());
    }
    InitEntries(titles, startTitle);
}

// Maximum text lengths that SetText checks; an unknown field gives 0.
size_t MapFileSettingsDialog::Limit(MapText field) {
    switch (field) {
        case MapText::Job: return 15;
        case MapText::Operator: return 20;
        case MapText::Date: return 8;
        case MapText::Note: return 80;
        case MapText::DescTable: return 259;
    }
    return 0;
}

const std::string& MapFileSettingsDialog::Text(MapText field) const { return *TextOf(Current().file, field); }

// Text over the field's limit is refused with false and leaves the entry untouched. Equal text
// returns true without calling Changed. The description table path belongs to the edit-options
// group, and every other text belongs to the file information.
bool MapFileSettingsDialog::SetText(MapText field, const std::string& text) {
    if (!FitsLimit(text, Limit(field))) return false;
    std::string& value = *TextOf(Mutable().file, field);
    if (value == text) return true;
    value = text;
    Changed(field == MapText::DescTable ? Values::kEditOptions : Values::kFileInfo);
    return true;
}

// Ignored unless the defaults entry is selected, since "today" exists only in the defaults; an
// unchanged value reports nothing.
void MapFileSettingsDialog::SetToday(bool today) {
    if (!DefaultSelected() || Mutable().dateToday == today) return;
    Mutable().dateToday = today;
    Changed(Values::kFileInfo);
}

// Reads one bit of the selected entry's mask as 0 or 1; with the default mask 63, all six options
// read 1.
int MapFileSettingsDialog::Option(MapOption which) const { return (Current().file.options & Bit(which)) ? 1 : 0; }

// The first five MapOptions map by index onto FileSetting captions. CurveDef, at index 5, has its
// own caption function, so it is handled before indexing the five-element array.
const char* MapFileSettingsDialog::OptionCaption(MapOption which) const {
    static constexpr FileSetting kSetting[] = {kAngleUnit, kDirection, kAzimDirection, kDistUnit, kFootDef};
    if (which == MapOption::CurveDef) return CurveDefinitionCaption(Option(which));
    return FileSettingCaption(kSetting[static_cast<size_t>(which)], Option(which));
}

// On the defaults entry every option is editable. On a file entry, AzimDirection can change only
// while Direction is 0, and FootDef only while DistUnit is 1.
bool MapFileSettingsDialog::OptionEnabled(MapOption which) const {
    if (DefaultSelected()) return true;
    if (which == MapOption::AzimDirection) return Option(MapOption::Direction) == 0;
    if (which == MapOption::FootDef) return Option(MapOption::DistUnit) == 1;
    return true;
}

// XOR flips just the chosen bit: with mask 63, toggling Direction (bit 1, value 2) gives 61.
void MapFileSettingsDialog::ToggleOption(MapOption which) {
    if (!OptionEnabled(which)) return;
    Mutable().file.options ^= Bit(which);
    Changed(Values::kMeasurement);
}

// CodeOff and DescriptionOff are reported inverted, so the switch reads on when editing of that
// column is off.
bool MapFileSettingsDialog::Switch(MapSwitch which) const {
    const MapFileSettings& f = Current().file;
    switch (which) {
        case MapSwitch::CodeOff: return !f.editCode;
        case MapSwitch::DescriptionOff: return !f.editDesc;
        case MapSwitch::Translate: return f.descFilter;
    }
    return false;
}

// Returning early when nothing changes keeps the edit-options group from being marked changed.
void MapFileSettingsDialog::SetSwitch(MapSwitch which, bool on) {
    if (Switch(which) == on) return;
    MapFileSettings& f = Mutable().file;
    switch (which) {
        case MapSwitch::CodeOff: f.editCode = !on; break;
        case MapSwitch::DescriptionOff: f.editDesc = !on; break;
        case MapSwitch::Translate: f.descFilter = on; break;
    }
    Changed(Values::kEditOptions);
}

// ReadDescLength parses the text against the selected entry's minimum, which is the file's longest
// description, or 0 for the defaults. A rejected text returns false and leaves the length as it
// was.
bool MapFileSettingsDialog::SetDescLengthText(const std::string& text) {
    const std::optional<int> length = ReadDescLength(text, MinDescLength());
    if (!length) return false;
    if (*length != DescLength()) {
        Mutable().file.descLen = *length;
        Changed(Values::kFileInfo);
    }
    return true;
}

// Returns false when the picker gives no path or the path is longer than 259 characters.
bool MapFileSettingsDialog::ChooseDescTable() {
    std::optional<std::string> path = AskDescTable(Text(MapText::DescTable));
    return path && SetText(MapText::DescTable, *path);
}

// After the base copy, only a file-information copy from the defaults into a file entry is
// adjusted. For example, with a default length of 20 and a file whose longest description is 32,
// the entry keeps 32.
void MapFileSettingsDialog::CopyGroup(int group, int from, int to) {
    EntrySettingsDialog::CopyGroup(group, from, to);
    if (from != 0 || to == 0 || group != Values::kFileInfo) return;
    MapFileSettings& f = MutableEntry(to).file;
    if (EntryValues(0).dateToday) f.date = clock_.Today();
    f.descLen = std::max(f.descLen, minDescLength_.at(static_cast<size_t>(to)));
}

// Writes one group of entry 0 back into the user defaults, mirroring FromDefaults; the version is
// not stored.
void MapFileSettingsDialog::StoreDefaultGroup(int group) {
    const Values& v = EntryValues(0);
    UserDefaults& d = app_.defaults;
    switch (group) {
        case Values::kFileInfo:
            d.mapJob = v.file.job;
            d.mapOperator = v.file.operatorName;
            d.mapDate = v.file.date;
            d.mapNote = v.file.note;
            d.mapDescLen = v.file.descLen;
            d.dateToday = v.dateToday;
            break;
        case Values::kMeasurement: d.mapOptions = v.file.options; break;
        case Values::kEditOptions:
            d.mapEditCode = v.file.editCode;
            d.mapEditDesc = v.file.editDesc;
            d.mapDescFilter = v.file.descFilter;
            d.descTableFile = v.file.descTable;
            break;
        default: break;
    }
}

// Entry i + 1 goes to documents_[i]. The defaults are stored afterwards for every group, and the
// result is always true.
bool MapFileSettingsDialog::Apply() {
    for (size_t i = 0; i < documents_.size(); ++i)
        documents_[i]->ApplySettings(EntryValues(static_cast<int>(i) + 1).file);
    for (int group = 0; group < Values::kGroupCount; ++group) StoreDefaultGroup(group);
    return true;
}

}  // namespace vk
