/*
 * Opens, creates, reads and writes description tables by coordinating the indexed store (data file
 * plus index), the file helper, the dialogs and the shared AppState (current base path, open flag,
 * suite location). OpenDescriptionTable closes any open table, settles on a base path, recovers an
 * interrupted swap, asks to create or pick a missing table, opens the pair and rebuilds an old
 * one. Creation runs CreateAsked, then CreateDescriptionTable, which seeds records from the layer
 * file through PutTableRecord. LoadDescriptionTable reads ".tba" text tables directly and sends
 * other paths to LoadIndexedTable, which sets the current base path only while it opens the table.
 */
#include "core/desc_table.h"

#include <algorithm>
#include <vector>

#include "core/desc_table_files.h"
#include "core/desc_table_swap.h"
#include "core/text_util.h"
#include "platform/app_state.h"
#include "platform/env.h"
#include "platform/paths.h"
#include "platform/settings_store.h"
#include "platform/ui.h"
#include "store/app_store.h"
#include "store/indexed_store.h"

namespace vk {

namespace {

constexpr const char* kSuiteCaption = "VKSurvey";
constexpr const char* kDefaultTableName = "VK_DESC";
constexpr const char* kLayerFileName = "DC_LAYER";

// Only the first "%s" is replaced, and text without one comes back unchanged; e.g. "%s\n\nPath
// name too long." with "D:\\x" gives "D:\\x\n\nPath name too long.".
std::string Replace(std::string text, const std::string& with) {
    const size_t at = text.find("%s");
    if (at != std::string::npos) text.replace(at, 2, with);
    return text;
}

// The comparison is case-sensitive, so a path ending in ".TBA" does not match ".tba".
bool EndsWith(const std::string& text, const std::string& tail) {
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

}  // namespace

std::string TableBaseOf(const std::string& path) {
    // Only the name's extension goes: folders may hold dots.
    const std::string folder = FolderOf(path);
    const std::string name = FileNameOf(path);
    // The name is cut at its first dot, so "T.OLD.TBL" gives a base ending in "T". A name without
    // a dot is kept whole, because find returns npos.
    return folder + name.substr(0, name.find('.'));
}

std::string SuiteLocation(const SettingsStore& settings, const Env& env) {
    // A directory in the settings store wins over the environment variable. The result is empty
    // when neither is set.
    std::string location = settings.SuiteInstallDirectory();
    if (location.empty()) location = env.GetVar("VKSURVEY_ICADROOT").value_or("");
    return location;
}

DescTables::DescTables(IndexedStore& store, TableFiles& files, Ui& ui, AppState& app)
    : store_(store), files_(files), ui_(ui), app_(app) {}

std::optional<std::string> DescTables::FindSuiteFile(const std::string& relative, bool directory) {
    if (app_.suiteLocation.empty()) {
        ui_.ShowMessage(Message{"The name of the VKSurvey installation directory was not found in the Windows Registry.\n"
                                "This value is set when VKSurvey for Windows is installed.\n\n"
                                "Please re-install VKSurvey for Windows or call Technical Support.",
                                "VKSurvey Initialization", MsgButtons::Ok, MsgIcon::Stop});
        return std::nullopt;
    }
    std::string path = JoinPath(app_.suiteLocation, relative);
    // Joining an empty last part turns the result into a folder path.
    if (directory) path = JoinPath(path, "");
    return path;
}

bool DescTables::ChooseFolder(const std::string& prompt, int maxLength, std::string& folder) {
    std::optional<std::string> chosen = ui_.AskFolder(prompt);
    if (!chosen) return false;
    // The size is compared as long long, so no size wraps around. In CreateAsked, "VK_DESC.TBL"
    // (11 characters) gives maxLength 132, so the folder may have at most 131 characters.
    if (static_cast<long long>(chosen->size()) >= maxLength) {
        ui_.ShowMessage(Message{Replace("%s\n\nPath name too long.", *chosen), kSuiteCaption, MsgButtons::Ok,
                                MsgIcon::Exclamation});
        return false;
    }
    folder = *chosen;
    return true;
}

bool DescTables::ChooseDescriptionTable() {
    FileDialogOptions options;
    options.caption = "Choose a description table";
    options.filters = {{"Desc. Table (*.TBL)", "*.TBL"}};
    const std::string current = files_.Resolve(app_.descTableBase + ".TBL");
    // The dialog starts at the current table only when a base path is set and its ".TBL" exists.
    if (!app_.descTableBase.empty() && files_.Exists(current)) options.initialPath = current;
    std::optional<std::string> chosen = ui_.AskOpenFileName(options);
    if (!chosen) return false;
    app_.descTableBase = TableBaseOf(*chosen);
    return true;
}

void DescTables::CloseDescriptionTable() {
    // Files are closed only when the flag says they are open, and the flag is cleared afterwards
    // so a second call does nothing.
    if (!app_.descTableOpen) return;
    (void)store_.CloseFile(kTableIndexFile);
    (void)store_.CloseFile(kTableDataFile);
    app_.descTableOpen = false;
}

int DescTables::OpenDescriptionTable() {
    // Any open pair is closed first, so the store's file slots are free before the new pair is
    // opened.
    CloseDescriptionTable();
    std::string base = app_.descTableBase;
    if (base.empty()) {
        std::optional<std::string> inSuite = FindSuiteFile(kDefaultTableName, false);
        // When the suite location is unknown, FindSuiteFile has already shown its message.
        if (!inSuite) return kTableCancelled;
        base = *inSuite;
    }
    // The swap is recovered before the existence check, so a rebuild that was cut short has left a
    // whole ".TBL" in place before the code decides whether the table is missing.
    RecoverTableSwap(files_, base);
    std::string data = files_.Resolve(base + ".TBL");
    std::string index = files_.Resolve(base + ".TBX");
    if (!files_.Exists(data)) {
        const std::string question =
            "The description table:\n\n%s\n\ncould not be found.\n\nDo you wish to create it?\n\n"
            "(If you answer no you will be asked to pick the description table.)";
        switch (ui_.ShowMessage(Message{Replace(question, data), kSuiteCaption, MsgButtons::YesNoCancel,
                                        MsgIcon::Question})) {
            case MsgResult::Yes: return CreateAsked(data);
            // A picked table is not checked for existence. If its data file cannot be opened,
            // OpenPair reports kTableCancelled.
            case MsgResult::No:
                if (!ChooseDescriptionTable()) return kTableCancelled;
                base = app_.descTableBase;
                RecoverTableSwap(files_, base);
                data = files_.Resolve(base + ".TBL");
                index = files_.Resolve(base + ".TBX");
                break;
            default: return kTableCancelled;
        }
    }
    const int opened = OpenPair(data, index);
    // Only a table that opened is checked for the older form.
    if (opened == kTableOpen) RebuildIfOld(base);
    return opened;
}

int DescTables::CreateAsked(const std::string& dataPath) {
    const std::string name = FileNameOf(dataPath);
    std::string folder;
    // Folder, separator and name must together stay under 144 characters.
    const int limit = 144 - static_cast<int>(name.size()) - 1;
    if (!ChooseFolder(Replace("Choose the directory for the new description table: %s", name), limit, folder))
        return kTableAbandoned;
    const std::string newData = files_.Resolve(JoinPath(folder, name));
    if (files_.Exists(newData)) {
        const MsgResult overwrite = ui_.ShowMessage(Message{
            Replace("The file %s exists.\nDo you want to overwrite it?", newData), kSuiteCaption,
            MsgButtons::YesNo, MsgIcon::Question});
        // A refusal, or a file that cannot be removed, abandons the creation.
        if (overwrite != MsgResult::Yes || !files_.Remove(newData)) return kTableAbandoned;
    }
    const std::string base = TableBaseOf(JoinPath(folder, name));
    app_.descTableBase = base;
    (void)files_.Remove(files_.Resolve(base + ".TBX"));
    std::optional<std::string> layer;
    // The layer file is looked up only when the suite location is known, so FindSuiteFile shows no
    // message here. Without it the table is created with no records.
    if (!app_.suiteLocation.empty()) layer = FindSuiteFile(kLayerFileName, false);
    return CreateDescriptionTable(base, layer.value_or(""));
}

int DescTables::CreateDescriptionTable(const std::string& base, const std::string& layerFile) {
    CloseDescriptionTable();
    const std::string data = base + ".TBL";
    const std::string index = base + ".TBX";
    if (store_.CreateDataFile(kTableDataFile, data, kTableRecordLength, kProgramDataExtension, kProgramFileMode) != 0)
        return kTableAbandoned;
    // Index creation takes no duplicate keys.
    if (store_.CreateIndexFile(kTableIndexFile, index, kTableKeyLength, 0, 0, 0, kProgramIndexExtension,
                               kProgramFileMode) != 0) {
        (void)store_.CloseFile(kTableDataFile);
        // A data file without its index could never be opened: it goes too.
        (void)files_.Remove(data);
        return kTableIndexNotCreated;
    }
    app_.descTableOpen = true;
    Seed(layerFile);
    app_.descTableBase = base;
    return kTableOpen;
}

int DescTables::OpenPair(const std::string& data, const std::string& index) {
    // A data file that fails to open gives kTableCancelled. An index that fails closes the data
    // file again, so no half-open pair remains.
    if (store_.OpenFile(kTableDataFile, data, kProgramFileMode) != 0) return kTableCancelled;
    if (store_.OpenFile(kTableIndexFile, index, kProgramFileMode) != 0) {
        (void)store_.CloseFile(kTableDataFile);
        return kTableIndexNotOpened;
    }
    app_.descTableOpen = true;
    return kTableOpen;
}

void DescTables::Seed(const std::string& layerFile) {
    std::string bytes;
    // A layer file that is missing, unreadable or shorter than kLayerFileSize seeds nothing, not
    // even its leading entries.
    if (layerFile.empty() || !files_.Read(layerFile, bytes, kLayerFileSize) || bytes.size() < kLayerFileSize)
        return;
    const auto* entries = reinterpret_cast<const uint8_t*>(bytes.data());
    // Entry i starts at i * kLayerEntrySize. Results are ignored, so entries PutTableRecord
    // rejects (number out of range, blank description) are skipped.
    for (int i = 0; i < kLayerEntryCount; ++i)
        (void)PutTableRecord(RecordFromLayerEntry(entries + static_cast<size_t>(i) * kLayerEntrySize, i));
}

int DescTables::PutTableRecord(const TableRecord& record) {
    const int number = record.Number();
    if (number < kTableFirstNumber || number > kTableLastNumber || TrimmedLeftView(record.description).empty())
        return -1;
    TableRecord stored = record;
    // The key is rebuilt from the number, so whatever key the caller's record holds is ignored.
    stored.key = TableKey(number);
    std::vector<uint8_t> image(kTableRecordLength);
    stored.EncodeTo(image.data());
    // A position of 0 means no key. ErrorNumber tells "not found", which leads to a new record,
    // apart from a store failure.
    uint32_t position = store_.GetKey(kTableIndexFile, stored.key);
    if (position != 0) return store_.WriteRecord(kTableDataFile, position, image);
    if (store_.ErrorNumber() != 0) return store_.ErrorNumber();
    position = store_.NewRecord(kTableDataFile);
    if (position == 0) return store_.ErrorNumber();
    if (const int error = store_.WriteRecord(kTableDataFile, position, image)) return error;
    return store_.AddKey(kTableIndexFile, stored.key, position, 0);
}

bool DescTables::ReadDescriptionTable(DescriptionMap& map) {
    map.clear();
    const StoreHeader* header = store_.Header(kTableDataFile);
    if (!app_.descTableOpen || !header) return false;
    const size_t length = header->recordLength;
    // Records are decoded with the header's record length, which may differ from
    // kTableRecordLength. The buffer is sized for the larger of the two.
    std::vector<uint8_t> buffer(std::max<size_t>(length, kTableRecordLength));
    std::string key;
    for (uint32_t at = store_.FirstKey(kTableIndexFile, key); at != 0; at = store_.NextKey(kTableIndexFile, key)) {
        // A failed read ends the walk, and the ErrorNumber check below then empties the map.
        if (store_.ReadRecord(kTableDataFile, at, buffer) != 0) break;
        const TableRecord record = TableRecord::DecodeFrom(buffer.data(), length);
        const int number = record.Number();
        // Numbers outside the table's range are dropped. For repeated numbers, the later record in
        // key order wins.
        if (number >= kTableFirstNumber && number <= kTableLastNumber) map[std::to_string(number)] = record.description;
    }
    if (store_.ErrorNumber() == 0) return true;
    map.clear();
    return false;
}

std::optional<std::string> DescTables::LoadIndexedTable(const std::string& path, DescriptionMap& map) {
    map.clear();
    const std::string remembered = app_.descTableBase;
    // The path is made the current base only so that OpenDescriptionTable opens it. The remembered
    // base is put back once the table is open.
    app_.descTableBase = TableBaseOf(path);
    if (OpenDescriptionTable() != kTableOpen) return std::nullopt;
    const std::string opened = app_.descTableBase;
    app_.descTableBase = remembered;
    const bool read = ReadDescriptionTable(map);
    CloseDescriptionTable();
    if (!read) return std::nullopt;
    // When the user created or picked another table, the path of that table's ".TBL" is returned
    // in place of path.
    return opened == TableBaseOf(path) ? path : opened + ".TBL";
}

bool LoadDescriptionTable(DescTables* tables, TableFiles& files, bool editDesc, bool filter, const std::string& path,
                          DescriptionMap& map, std::string* loadedPath) {
    map.clear();
    // When translation is off or no path is named, the result is false with an empty map.
    if (!editDesc || !filter || path.empty()) return false;
    if (EndsWith(path, ".tba")) {
        std::string text;
        // The file is created when missing, so a new ".tba" loads as an empty table.
        if (!files.CreateEmpty(path) || !files.Read(path, text)) return false;
        if (!ParseTextTable(text, map)) return false;
        if (loadedPath) *loadedPath = path;
        return true;
    }
    if (!tables) return false;
    std::optional<std::string> loaded = tables->LoadIndexedTable(path, map);
    if (loaded && loadedPath) *loadedPath = *loaded;
    return loaded.has_value();
}

}  // namespace vk
