/*
 * Loads and saves the user defaults and the main window's placement through a SettingsStore. One
 * visitor list names every stored value with section, key and read rule; Loader walks it to read,
 * falling back to the value already held, while Saver walks it to write every entry whatever its
 * rule. With the suite's block attached, values marked kNoSuiteBlock are skipped by the loader and
 * taken from the block afterwards, so for those the block wins over the store. Numeric values
 * outside their range count as damaged and are replaced.
 */
#include "settings/user_defaults_io.h"

#include <array>
#include <string>

#include "platform/suite_block.h"

namespace vk {

namespace {

// Only Loader consults the rule; Saver ignores it, so kNever values are still written.
enum class ReadRule {
    kAlways,        // from the store
    kNoSuiteBlock,  // from the suite's block when attached, else from the store
    kNever,         // written only
};

// The values a numeric setting may hold; anything else is a damaged value.
struct Range {
    // Both bounds are inclusive.
    int32_t lo, hi;
};
constexpr Range kBinary{0, 1};
constexpr Range kTernary{0, 2};
// The upper bound equals SettingsDialogModel::kMaxDescLength.
constexpr Range kDescLenRange{0, 100};
// 0 to 63 holds any six-bit mask, the size of the mask MapOptionsFromBlock builds.
constexpr Range kMapOptionsRange{0, 63};

// E.g. Checked(3, kTernary, 1) gives 1, while Checked(2, kTernary, 1) gives 2.
int32_t Checked(int32_t value, Range range, int32_t fallback) {
    return value >= range.lo && value <= range.hi ? value : fallback;
}

// Registry names of the stored record colours, in RecordColour order (the foresight tie colour
// has no stored value).
constexpr std::array<const char*, kColourForesightTie> kColourKeys = {
    "IP", "FS",      "E",   "DR",    "C",     "S",      "LT",   "OT",    "CT",    "ET",
    "SE", "Comment", "Bad", "MapSL", "MapTC", "MapNTC", "EwXS", "EwXSP", "TmpTM", "TmpTMP"};

// The stored values of raw data files and records, with section, key and read rule.
template <class Defaults, class Visitor>
void VisitRawValues(Defaults& d, Visitor& v) {
    using enum ReadRule;
    // The File section's texts and the Today flag are read from the store even with the block
    // attached.
    v.Text("File", "Job", kAlways, d.job);
    v.Text("File", "Operator", kAlways, d.operatorName);
    v.Text("File", "Client", kAlways, d.client);
    v.Text("File", "Temper", kAlways, d.temperature);
    v.Text("File", "Press", kAlways, d.pressure);
    v.Text("File", "Book", kAlways, d.book);
    v.Text("File", "Page", kAlways, d.page);
    v.Text("File", "Note", kAlways, d.note);
    v.Text("File", "Date", kAlways, d.date);
    v.Flag("File", "DateToday", kAlways, d.dateToday);
    // Each kNoSuiteBlock value here is set by TakeFromSuiteBlock; a new kNoSuiteBlock value must
    // be added there too, or with the block attached it keeps its built-in default.
    v.Text("File", "CoordFileFilter", kNoSuiteBlock, d.coordFileFilter);
    v.Text("File", "DataPath", kNoSuiteBlock, d.dataPath);
    // Each file setting has its own key, and its range matches its value count: three only for
    // traverse angles and vertical reference.
    v.Int("File", "Angle", kNoSuiteBlock, d.fileSettings[kAngleUnit], kBinary);
    v.Int("File", "Direct", kNoSuiteBlock, d.fileSettings[kDirection], kBinary);
    v.Int("File", "TravAngles", kNoSuiteBlock, d.fileSettings[kTravAngles], kTernary);
    v.Int("File", "AzimDirect", kNoSuiteBlock, d.fileSettings[kAzimDirection], kBinary);
    v.Int("File", "Dist", kNoSuiteBlock, d.fileSettings[kDistUnit], kBinary);
    v.Int("File", "Foot", kNoSuiteBlock, d.fileSettings[kFootDef], kBinary);
    v.Int("File", "Coord", kNoSuiteBlock, d.fileSettings[kCoordOrder], kBinary);
    v.Int("File", "VertInput", kNoSuiteBlock, d.fileSettings[kVertRef], kTernary);
    v.Int("File", "DescLen", kNoSuiteBlock, d.descLen, kDescLenRange);

    v.Flag("Edit", "Elev", kNoSuiteBlock, d.editElev);
    v.Flag("Edit", "Code", kNoSuiteBlock, d.editCode);
    v.Flag("Edit", "Desc", kNoSuiteBlock, d.editDesc);
    v.Flag("Edit", "DescFltr", kNoSuiteBlock, d.descFilter);
    // kNever: written on save but never read, so it starts from the built-in default or, with the
    // block attached, from a non-empty suite description table.
    v.Text("Edit", "FileDesc", kNever, d.descTableFile);
    v.Int("Edit", "VertAngl", kNoSuiteBlock, d.distComponent, kBinary);

    // Also written only, so every load leaves it at the built-in default; the map's CheckRec below
    // works the same way.
    v.Flag("EditO", "CheckRec", kNever, d.checkRawRecords);
    v.Flag("EditO", "DefCode", kAlways, d.defCode);
    v.Flag("EditO", "DefDesc", kAlways, d.defDesc);
    v.Flag("EditO", "DefRH", kAlways, d.defRodHeight);
    v.Flag("EditO", "DefBS", kAlways, d.defBacksight);
    v.Flag("EditO", "DefHA", kAlways, d.defHorzAngle);
    v.Flag("EditO", "DefVA", kAlways, d.defVertAngle);
    v.Flag("EditO", "DefFS", kAlways, d.defForesight);
}

// The stored values of toolbars, map check files and record colours.
template <class Defaults, class Visitor>
void VisitOtherValues(Defaults& d, Visitor& v) {
    using enum ReadRule;
    v.Flag("TB", "RA", kAlways, d.tbRawAdd);
    v.Flag("TB", "RI", kAlways, d.tbRawInsert);
    v.Flag("TB", "M", kAlways, d.tbMap);
    v.Flag("TB", "X", kAlways, d.tbXsec);
    v.Flag("TB", "T", kAlways, d.tbTmp);

    v.Text("MapFile", "Job", kAlways, d.mapJob);
    v.Text("MapFile", "Client", kAlways, d.mapClient);
    v.Text("MapFile", "Operator", kAlways, d.mapOperator);
    v.Text("MapFile", "Date", kAlways, d.mapDate);
    v.Text("MapFile", "Note", kAlways, d.mapNote);
    v.Int("MapFile", "DescLen", kNoSuiteBlock, d.mapDescLen, kDescLenRange);
    v.Int("MapFile", "Settings", kNoSuiteBlock, d.mapOptions, kMapOptionsRange);

    v.Flag("EditM", "Code", kNoSuiteBlock, d.mapEditCode);
    v.Flag("EditM", "Desc", kNoSuiteBlock, d.mapEditDesc);
    v.Flag("EditM", "DescFltr", kNoSuiteBlock, d.mapDescFilter);
    v.Flag("EditM", "CheckRec", kNever, d.checkMapRecords);

    // Colours are read whatever the block says. Index i of colours goes with key i, so only the
    // settings before the foresight tie are stored, and that one keeps its built-in colour.
    for (size_t i = 0; i < kColourKeys.size(); ++i) v.Colour("Color", kColourKeys[i], d.colours[i]);
}

// Hands every stored value to `v`. Loading and saving both walk this one list, so a value is
// always read back from the key it was written to.
template <class Defaults, class Visitor>
void VisitStoredValues(Defaults& d, Visitor& v) {
    VisitRawValues(d, v);
    VisitOtherValues(d, v);
}

// Reads each value the rules allow, with the value already held (the built-in default) as
// the fallback for a missing or damaged one.
class Loader {
public:
    Loader(const SettingsStore& store, bool blockAttached)
        : store_(store), blockAttached_(blockAttached) {}

    // The held value is passed as the store's fallback, so a missing key keeps it.
    void Text(const char* section, const char* key, ReadRule rule, std::string& value) {
        if (Reads(rule)) value = store_.GetText(section, key, value);
    }
    void Flag(const char* section, const char* key, ReadRule rule, bool& value) {
        // Any non-zero stored integer reads as true.
        if (Reads(rule)) value = store_.GetInt(section, key, value ? 1 : 0) != 0;
    }
    template <class T>
    void Int(const char* section, const char* key, ReadRule rule, T& value, Range range) {
        // A value outside the range is replaced by the held one; e.g. Angle stored as 5 keeps the
        // built-in angle unit.
        if (Reads(rule)) value = Checked(store_.GetInt(section, key, value), range, value);
    }
    void Colour(const char* section, const char* key, uint32_t& value) {
        // No range check: the stored integer's bits are taken back as unsigned, so a colour
        // written through the int32 cast reads back unchanged.
        value = static_cast<uint32_t>(store_.GetInt(section, key, static_cast<int32_t>(value)));
    }

private:
    bool Reads(ReadRule rule) const {
        // kNever never reads; kNoSuiteBlock reads only while no block is attached.
        return rule == ReadRule::kAlways || (rule == ReadRule::kNoSuiteBlock && !blockAttached_);
    }

    const SettingsStore& store_;
    bool blockAttached_;
};

class Saver {
public:
    explicit Saver(SettingsStore& store) : store_(store) {}

    void Text(const char* section, const char* key, ReadRule, const std::string& value) {
        store_.WriteText(section, key, value);
    }
    void Flag(const char* section, const char* key, ReadRule, bool value) {
        store_.WriteInt(section, key, value ? 1 : 0);
    }
    template <class T>
    void Int(const char* section, const char* key, ReadRule, const T& value, Range) {
        // No range check on saving; the value is written as it stands.
        store_.WriteInt(section, key, static_cast<int32_t>(value));
    }
    void Colour(const char* section, const char* key, uint32_t value) {
        store_.WriteInt(section, key, static_cast<int32_t>(value));
    }

private:
    SettingsStore& store_;
};

// The map options mask the suite's settings imply, bit 0 first: angular unit, direction,
// azimuth direction, distance unit, foot definition, curve definition. Bit 0 is set by any
// non-zero angular unit, the others only by positive values.
int32_t MapOptionsFromBlock(const SuiteBlockBytes& b) {
    // positiveBits[k] supplies bit k + 1 of the mask.
    const SuiteIntField positiveBits[] = {suite::kDirection, suite::kAzimDirection,
                                          suite::kDistUnit, suite::kFootDef, suite::kCurveDef};
    // E.g. angle unit 1, distance unit 1 and the rest 0 give the mask 1 | 8 = 9.
    int32_t mask = GetSuiteInt(b, suite::kAngleUnit) != 0 ? 1 : 0;
    for (int bit = 1; bit <= 5; ++bit)
        if (GetSuiteInt(b, positiveBits[bit - 1]) > 0) mask |= 1 << bit;
    return mask;
}

// The values marked kNoSuiteBlock, as the suite publishes them.
void TakeFromSuiteBlock(const SuiteBlockBytes& b, UserDefaults& d) {
    // The fallbacks come from a default-constructed UserDefaults, not from what the store gave.
    const UserDefaults builtIn;
    auto setting = [&](FileSetting which, SuiteIntField field, Range range) {
        d.fileSettings[which] = Checked(GetSuiteInt(b, field), range, builtIn.fileSettings[which]);
    };
    d.coordFileFilter = GetSuiteText(b, suite::kCoordFileFilter);
    d.dataPath = GetSuiteText(b, suite::kDataPath);
    setting(kAngleUnit, suite::kAngleUnit, kBinary);
    setting(kDirection, suite::kDirection, kBinary);
    setting(kTravAngles, suite::kTravAngles, kTernary);
    setting(kAzimDirection, suite::kAzimDirection, kBinary);
    setting(kDistUnit, suite::kDistUnit, kBinary);
    setting(kFootDef, suite::kFootDef, kBinary);
    setting(kVertRef, suite::kVertRef, kTernary);
    // The suite counts the order the other way round: its 0 is the editor's East-North.
    d.fileSettings[kCoordOrder] = GetSuiteInt(b, suite::kCoordOrder) == 0 ? 1 : 0;

    // The raw-specific length counts only when its override flag is set; e.g. override 1, raw
    // length 40, general length 20 gives 40. A result outside 0 to 100 falls back to the built-in
    // length.
    int32_t rawDescLen = GetSuiteInt(b, suite::kRawDescLenOverride) != 0
                             ? GetSuiteInt(b, suite::kRawDescLen)
                             : GetSuiteInt(b, suite::kDescLen);
    d.descLen = Checked(rawDescLen, kDescLenRange, builtIn.descLen);
    // Each show switch is true for any non-zero field.
    d.editElev = GetSuiteInt(b, suite::kShowElev) != 0;
    d.editCode = GetSuiteInt(b, suite::kShowCode) != 0;
    d.editDesc = GetSuiteInt(b, suite::kShowDesc) != 0;
    d.descFilter = GetSuiteInt(b, suite::kDescFilter) != 0;
    d.distComponent =
        Checked(GetSuiteInt(b, suite::kDistComponent), kBinary, builtIn.distComponent);

    // Map files always take the general length, never the raw override.
    d.mapDescLen = Checked(GetSuiteInt(b, suite::kDescLen), kDescLenRange, builtIn.mapDescLen);
    d.mapOptions = MapOptionsFromBlock(b);
    // The map's edit switches read the same suite fields as the raw ones, so both agree with the
    // block.
    d.mapEditCode = GetSuiteInt(b, suite::kShowCode) != 0;
    d.mapEditDesc = GetSuiteInt(b, suite::kShowDesc) != 0;
    d.mapDescFilter = GetSuiteInt(b, suite::kDescFilter) != 0;

    // An empty name leaves descTableFile at its built-in default; otherwise the suite's name gets
    // the .tbl extension.
    std::string table = GetSuiteText(b, suite::kDescTable);
    if (!table.empty()) d.descTableFile = table + ".tbl";
}

}  // namespace

void LoadUserDefaults(const SettingsStore& store, const SuiteBlockBytes& block, bool blockAttached,
                      UserDefaults& defaults) {
    // Without this reset a second load would fall back to the first load's values.
    defaults = UserDefaults{};  // every fallback is the built-in default; checking starts on
    Loader loader(store, blockAttached);
    VisitStoredValues(defaults, loader);
    // Applied after the store, so the block overwrites only what the loader skipped, plus the
    // description table when the suite names one.
    if (blockAttached) TakeFromSuiteBlock(block, defaults);
}

void LoadUserDefaults(const SettingsStore& store, AppState& app) {
    LoadUserDefaults(store, app.suiteBlock, app.suiteBlockAttached, app.defaults);
}

void SaveUserDefaults(SettingsStore& store, const UserDefaults& defaults) {
    Saver saver(store);
    // Every value is written, including those the block supplied, so after a save the store holds
    // the block's values too.
    VisitStoredValues(defaults, saver);
}

WindowPlacement LoadWindowPlacement(const SettingsStore& store, int32_t screenWidth,
                                    int32_t screenHeight) {
    WindowPlacement p;
    p.x = store.GetInt("MainWindow", "X", 0);
    p.y = store.GetInt("MainWindow", "Y", 0);
    // The 64-bit product keeps width * 2 from overflowing; e.g. a 1920 by 1080 screen gives 1280
    // by 720.
    const int32_t defaultCx = static_cast<int32_t>(int64_t{screenWidth} * 2 / 3);
    const int32_t defaultCy = static_cast<int32_t>(int64_t{screenHeight} * 2 / 3);
    p.cx = store.GetInt("MainWindow", "CX", defaultCx);
    p.cy = store.GetInt("MainWindow", "CY", defaultCy);
    // A stored size of zero or less falls back to two thirds of the screen; X and Y are taken as
    // stored.
    if (p.cx <= 0) p.cx = defaultCx;
    if (p.cy <= 0) p.cy = defaultCy;
    return p;
}

void SaveWindowPlacement(SettingsStore& store, const WindowPlacement& placement) {
    store.WriteInt("MainWindow", "X", placement.x);
    store.WriteInt("MainWindow", "Y", placement.y);
    store.WriteInt("MainWindow", "CX", placement.cx);
    store.WriteInt("MainWindow", "CY", placement.cy);
    // SHOW is written here but LoadWindowPlacement does not read it.
    store.WriteInt("MainWindow", "SHOW", placement.show);
}

}  // namespace vk
