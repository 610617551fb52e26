/*
 * Holds the table of known suite block fields and the accessors that read and write them in a
 * private copy of the block, plus the start-up and exit steps around that copy. The Info overloads
 * build kFields from the typed constants, and WellFormed checks the whole table at compile time.
 * Every Get and Put first checks the range with Inside and then hands the bytes to the helpers in
 * bytes.h. AttachSuiteBlock sets app.suiteBlockAttached, which both HandBackSuiteBlock and
 * EnterStartupDirectory consult, so it has to run before either of them.
 */
#include "platform/suite_block.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "platform/bytes.h"
#include "platform/env.h"
#include "platform/paths.h"

namespace vk {

namespace {

// Checks size before subtracting so that kSuiteBlockSize - size can never wrap, and never adds
// offset + size, so a huge offset cannot overflow. For example, offset 4344 with size 4 passes
// only when 4344 <= kSuiteBlockSize - 4.
constexpr bool Inside(size_t offset, size_t size) {
    return size <= kSuiteBlockSize && offset <= kSuiteBlockSize - size;
}

// The overload chosen by the field's type fixes its form and width: an int field is 4 bytes, a
// double field 8 bytes, and a text field takes its own size.
constexpr SuiteFieldInfo Info(SuiteIntField f, const char* meaning) {
    return {f.offset, SuiteForm::kInt, 4, meaning};
}
constexpr SuiteFieldInfo Info(SuiteDoubleField f, const char* meaning) {
    return {f.offset, SuiteForm::kDouble, 8, meaning};
}
constexpr SuiteFieldInfo Info(SuiteTextField f, const char* meaning) {
    return {f.offset, SuiteForm::kText, f.size, meaning};
}

// The element type is deduced as SuiteFieldInfo from the Info calls. The entries must stay in
// offset order, because WellFormed rejects any entry that starts before the previous one ends.
constexpr std::array kFields = {
    Info(suite::kCoordOrder, "coordinate order (0 East-North, else North-East)"),
    Info(suite::kDistComponent, "distance component"),
    Info(suite::kDistUnit, "distance unit"),
    Info(suite::kAngleUnit, "angular unit"),
    Info(suite::kDirection, "direction"),
    Info(suite::kAzimDirection, "azimuth direction"),
    Info(suite::kCurveDef, "map options bit 5 source"),
    Info(suite::kFootDef, "foot definition"),
    Info(suite::kVertRef, "vertical reference"),
    Info(suite::kTravAngles, "traverse angles"),
    Info(suite::kShowElev, "elevation column shown"),
    Info(suite::kShowDesc, "description column shown"),
    Info(suite::kShowCode, "code column shown"),
    Info(suite::kDescLen, "description length (raw fallback and map)"),
    Info(suite::kCoordFileFilter, "coordinate file filter"),
    Info(suite::kDataPath, "data folder"),
    Info(suite::kDescFilter, "description translation switch"),
    Info(suite::kDescTable, "description table name (without .tbl)"),
    Info(suite::kXseName, "cross-section file name"),
    Info(suite::kXseFolder, "cross-section file folder"),
    Info(suite::kXseLastStation, "cross-section last station"),
    Info(suite::kXseLastOffset, "cross-section last offset"),
    Info(suite::kXseTemplate, "cross-section template flag"),
    Info(suite::kXseOpen, "cross-section open flag"),
    Info(suite::kXseState, "cross-section second state flag"),
    Info(suite::kXseDataFile, "cross-section data file number"),
    Info(suite::kXseIndexFile, "cross-section index file number"),
    Info(suite::kXsePosition, "cross-section record position"),
    Info(suite::kRawDescLenOverride, "raw description length override flag"),
    Info(suite::kRawDescLen, "raw description length override value"),
    Info(suite::kMapName, "map check file name"),
    Info(suite::kMapFolder, "map check file folder"),
    Info(suite::kMapFlag, "map check file flag (0 when published)"),
    Info(suite::kMapPublished, "map check file published"),
};

// The table is in offset order, every field lies inside the block and none overlaps the next.
constexpr bool WellFormed() {
    for (size_t i = 0; i < kFields.size(); ++i) {
        if (!Inside(kFields[i].offset, kFields[i].size)) return false;
        // Fields that touch are allowed and only true overlaps fail. kXseName ends at 3384 + 144 =
        // 3528, which is exactly where kXseFolder starts.
        if (i > 0 && kFields[i - 1].offset + kFields[i - 1].size > kFields[i].offset) return false;
    }
    return true;
}
static_assert(WellFormed(), "suite block fields must be ordered, inside the block, disjoint");
// Ties the context bounds to the table: the context starts at the name field and ends one past the
// last position int, since 3708 + 4 = 3712.
static_assert(suite::kXseName.offset == suite::kXseContextStart &&
              suite::kXsePosition.offset + 4 == suite::kXseContextEnd);

}  // namespace

// The span views the namespace-scope array, so it stays valid for the whole run.
std::span<const SuiteFieldInfo> SuiteFields() {
    return kFields;
}

// Uses a linear search that matches only a field's exact start offset, so an offset that falls
// inside a field gives nullptr.
const SuiteFieldInfo* FindSuiteField(size_t offset) {
    auto it = std::find_if(kFields.begin(), kFields.end(),
                           [offset](const SuiteFieldInfo& f) { return f.offset == offset; });
    return it == kFields.end() ? nullptr : &*it;
}

int32_t GetSuiteInt(const SuiteBlockBytes& block, SuiteIntField field) {
    // A field outside the block reads as 0 without touching memory.
    return Inside(field.offset, 4) ? GetI32(block.data() + field.offset) : 0;
}

bool PutSuiteInt(SuiteBlockBytes& block, SuiteIntField field, int32_t value) {
    if (!Inside(field.offset, 4)) return false;
    PutI32(block.data() + field.offset, value);
    return true;
}

double GetSuiteDouble(const SuiteBlockBytes& block, SuiteDoubleField field) {
    return Inside(field.offset, 8) ? GetF64(block.data() + field.offset) : 0.0;
}

bool PutSuiteDouble(SuiteBlockBytes& block, SuiteDoubleField field, double value) {
    if (!Inside(field.offset, 8)) return false;
    PutF64(block.data() + field.offset, value);
    return true;
}

std::string GetSuiteText(const SuiteBlockBytes& block, SuiteTextField field) {
    if (!Inside(field.offset, field.size)) return std::string();
    return GetFixedText(block.data() + field.offset, field.size);
}

bool PutSuiteText(SuiteBlockBytes& block, SuiteTextField field, std::string_view text) {
    // A zero size is refused first because field.size - 1 would otherwise wrap. With a 144-byte
    // field, a 150-character text copies 143 bytes, puts the terminator at byte 143 and returns
    // false, while a 143-character text fits and returns true.
    if (field.size == 0 || !Inside(field.offset, field.size)) return false;
    size_t len = std::min(text.size(), field.size - 1);
    uint8_t* p = block.data() + field.offset;
    std::memcpy(p, text.data(), len);
    p[len] = 0;
    return len == text.size();
}

bool AttachSuiteBlock(SharedBlock& shared, AppState& app) {
    // The flag is cleared first so that every failure path leaves it false.
    app.suiteBlockAttached = false;
    if (!shared.Attach()) return false;
    // The block is read into a temporary, so a failed Read leaves app.suiteBlock with its built-in
    // bytes. Detaching on that failure keeps the block from staying mapped.
    SuiteBlockBytes copy{};
    if (!shared.Read(copy)) {
        shared.Detach();
        return false;
    }
    app.suiteBlock = copy;
    app.suiteBlockAttached = true;
    return true;
}

void HandBackSuiteBlock(SharedBlock& shared, AppState& app) {
    // The result of Write is ignored, and Detach runs whether or not a block was ever attached.
    if (app.suiteBlockAttached) (void)shared.Write(app.suiteBlock);
    shared.Detach();
    app.suiteBlockAttached = false;
}

bool EnterStartupDirectory(const AppState& app, Env& env) {
    if (app.suiteBlockAttached) {
        std::string dataPath = GetSuiteText(app.suiteBlock, suite::kDataPath);
        // When the block's data folder is set, the result of ChangeDir is returned as it is, and a
        // failed change does not go on to try the environment variable.
        if (!dataPath.empty()) return env.ChangeDir(dataPath);
    }
    std::optional<std::string> root = env.GetVar("VKSURVEY_ICADROOT");
    if (!root || root->empty()) return false;
    return env.ChangeDir(JoinPath(*root, "data"));
}

}  // namespace vk
