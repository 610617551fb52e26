/*
 * Opens, creates, reads and extends coordinate file pairs: a data file of fixed-length point
 * records and an index from padded point keys to record positions, both reached through an
 * IndexedStore. NameCoordFile fills in a context's names, OpenCoordFile then opens or creates the
 * pair and loads the header record, and the read and add functions go through the index to a
 * record position and unpack the record with the layout helpers. Every reader checks file.store
 * first, so calls on a closed context fail without touching the store. The header record is found
 * by its own key and rewritten after each added point, so its count and highest ID stay current on
 * disk.
 */
#include "coords/coord_file.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "coords/point_loader.h"
#include "core/text_util.h"
#include "platform/app_state.h"
#include "platform/paths.h"
#include "store/app_store.h"
#include "store/indexed_store.h"
#include "store/store_errors.h"

namespace vk {

namespace {

// The header record's key: all zero bytes, before every point.
const std::string kHeaderKey(kPointIdWidth, '\0');

std::string Lower(std::string s) {
    // Each byte goes through unsigned char, since tolower and toupper on a negative char value are
    // undefined.
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

std::string Upper(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// Closes what the context has open and reports failure; it only closes anything once file.store is
// set, since CloseCoordFile does nothing without it.
int Fail(CoordFile& file) {
    CloseCoordFile(file);
    return -1;
}

// Reads the record a key lookup found into record and unpacks it.
bool ReadPointAt(CoordFile& file, uint32_t position, Point& point, std::vector<uint8_t>& record) {
    // The record length comes from the layout and the header's description length, so the header
    // must be read before any point can be.
    record.resize(static_cast<size_t>(file.layout.RecordLength(file.header.descLength)));
    if (file.store->ReadRecord(file.dataFile, position, record) != kStoreOk) return false;
    DecodeCoordPoint(file.layout, file.header.descLength, record, point);
    return true;
}

// Builds the header from the defaults, creates both files, and stores the header as the data
// file's first new record under the header key. Numeric layouts get the highest ID "0" and no
// version text; text layouts get an empty highest ID and a version text such as "VER 3".
int CreatePair(IndexedStore& store, CoordFile& file, const CoordFileDefaults& defaults) {
    file.header = CoordHeader{};
    file.header.version = defaults.version;
    file.header.descLength = defaults.descLength;
    file.header.optionFlag = defaults.optionFlag;
    file.header.highestId = file.layout.Numeric() ? "0" : std::string();
    file.header.versionText =
        file.layout.Numeric() ? std::string() : "VER " + std::to_string(defaults.version);
    const int length = file.layout.RecordLength(defaults.descLength);
    if (store.CreateDataFile(file.dataFile, file.DataName(), length, kProgramDataExtension,
                             kProgramFileMode) != kStoreOk)
        return -1;
    if (store.CreateIndexFile(file.indexFile, file.IndexName(), file.layout.idWidth, 0, 0, 0,
                              kProgramIndexExtension, kProgramFileMode) != kStoreOk) {
        (void)store.CloseFile(file.dataFile);
        std::remove(file.DataName().c_str());
        return -1;
    }
    // The store is set before the header is written, so that Fail can close both files on any
    // later error.
    file.store = &store;
    file.readOnly = false;
    file.headerPosition = store.NewRecord(file.dataFile);
    std::vector<uint8_t> record(static_cast<size_t>(length));
    EncodeCoordHeader(file.header, record);
    // NewRecord gives 0 when it cannot make a record, and that is tested together with the write
    // and the key.
    if (file.headerPosition == 0 ||
        store.WriteRecord(file.dataFile, file.headerPosition, record) != kStoreOk ||
        store.AddKey(file.indexFile, kHeaderKey, file.headerPosition, kSplitAscending) != kStoreOk)
        return Fail(file);
    return 0;
}

}  // namespace

// Makes all three contexts together on the first call, each with its own pair of store file
// numbers from kCoordFileNumbers; an index outside 0 to 2 gives the first context.
CoordFile& CoordContext(AppState& app, int index) {
    if (!app.coordFiles) {
        auto contexts = std::make_shared<CoordFileContexts>();
        for (size_t i = 0; i < contexts->files.size(); ++i) {
            contexts->files[i].dataFile = kCoordFileNumbers[i][0];
            contexts->files[i].indexFile = kCoordFileNumbers[i][1];
        }
        app.coordFiles = contexts;
    }
    return app.coordFiles->files[static_cast<size_t>(index >= 0 && index < 3 ? index : 0)];
}

bool NameCoordFile(CoordFile& file, const std::string& path, int defaultVersion) {
    // The extension picks the version: "Job.VKC" gives version 3 and keeps ".VKC" as written,
    // while "job" takes defaultVersion and the layout's own data extension. Any version of 2 or
    // above uses layout 3's extensions; every other version uses layout 0's.
    const std::string extension = Lower(ExtensionOf(path));
    int version = defaultVersion;
    if (extension == ".crd") {
        version = 0;
    } else if (extension == ".vkc") {
        version = 3;
    } else if (!extension.empty()) {
        return false;
    }
    const CoordLayout& layout = CoordLayoutOf(version >= 2 ? 3 : 0);
    file.directory = FolderOf(path);
    file.baseName = Upper(BaseNameOf(path));
    // The index's extension is written in the case of the data file's (".VKC" pairs with ".VKI").
    const std::string written = ExtensionOf(path);
    // True when the written extension has any upper-case letter, as in ".Vkc".
    const bool upper = !written.empty() && written != Lower(written);
    file.dataExtension = extension.empty() ? layout.DataExtension() : written;
    file.indexExtension = upper ? Upper(layout.IndexExtension()) : layout.IndexExtension();
    return true;
}

int OpenCoordFile(IndexedStore& store, CoordFile& file, bool create, bool readOnly,
                  const CoordFileDefaults& defaults) {
    // Reusing a context closes the pair it held before anything else happens.
    CloseCoordFile(file);
    // The defaults' layout serves creation; for an opened file it is replaced once the header
    // record is read.
    file.layout = CoordLayoutOf(defaults.version);
    if (create) return CreatePair(store, file, defaults);

    // The suite writes its names in upper case; a file spelt otherwise is found too.
    const std::string dataName = MatchNameCase(file.DataName());
    const std::string indexName = MatchNameCase(file.IndexName());
    const int mode = kProgramFileMode | (readOnly ? kStoreModeReadOnly : 0);
    if (store.OpenFile(file.dataFile, dataName, mode) != kStoreOk) return -1;
    // If the index will not open, the data file opened just before is closed, so the context holds
    // no open file.
    if (store.OpenFile(file.indexFile, indexName, mode) != kStoreOk) {
        (void)store.CloseFile(file.dataFile);
        return -1;
    }
    file.store = &store;
    file.readOnly = readOnly;
    // GetKey gives 0 when the header key is absent, which fails the open below.
    file.headerPosition = store.GetKey(file.indexFile, kHeaderKey);
    const StoreHeader* data = store.Header(file.dataFile);
    const StoreHeader* index = store.Header(file.indexFile);
    if (file.headerPosition == 0 || !data || !index) return Fail(file);
    std::vector<uint8_t> record(data->recordLength);
    if (store.ReadRecord(file.dataFile, file.headerPosition, record) != kStoreOk ||
        !DecodeCoordHeader(record, file.header))
        return Fail(file);
    // The index must key the version's IDs, or no lookup would find a point.
    file.layout = CoordLayoutOf(file.header.version);
    if (index->keyLength != file.layout.idWidth) return Fail(file);
    return 0;
}

void CloseCoordFile(CoordFile& file) {
    // A closed context is left alone, so closing twice does nothing more.
    if (!file.store) return;
    (void)file.store->CloseFile(file.dataFile);
    (void)file.store->CloseFile(file.indexFile);
    file.store = nullptr;
    file.headerPosition = 0;
}

Point BlankCoordPoint(const CoordFile& file) {
    return BlankPoint(static_cast<size_t>(file.layout.idWidth),
                      static_cast<size_t>(file.layout.CodeWidth()),
                      static_cast<size_t>(file.header.descLength));
}

int ReadFirstPoint(CoordFile& file, Point& point) {
    if (!file.store) return 1;
    // ReadNextPoint's 1 (found) becomes 0 here; its end and error results both become 1.
    return ReadNextPoint(file, kHeaderKey, point) == 1 ? 0 : 1;
}

int ReadNextPoint(CoordFile& file, const std::string& id, Point& point, std::string* foundKey) {
    if (!file.store) return -1;
    std::string key;
    // The header key is passed on as it is; any other ID is right-justified to the ID width so it
    // compares with keys as the index stores them, e.g. "12" at width 5 becomes "   12".
    if (id == kHeaderKey) {
        key = id;
    } else {
        AppendRight(key, id, static_cast<size_t>(file.layout.idWidth));
    }
    std::string found;
    const uint32_t position = file.store->GetGreater(file.indexFile, key, found);
    // A position of 0 is the end of the index only when the store reports no error.
    if (position == 0) return file.store->ErrorNumber() == kStoreOk ? 0 : -1;
    if (foundKey) *foundKey = found;
    std::vector<uint8_t> record;
    return ReadPointAt(file, position, point, record) ? 1 : -1;
}

int ReadFollowingPoint(CoordFile& file, std::string& key, Point& point, std::vector<uint8_t>& record) {
    if (!file.store) return -1;
    std::string found;
    // NextKey steps on from where the last index call left off. If it yields a key not after key,
    // or fails with an error, the index is asked afresh for the key after key, so a walk neither
    // repeats nor stalls. NextKey giving 0 without an error is the end.
    uint32_t position = file.store->NextKey(file.indexFile, found);
    if ((position != 0 && found <= key) || (position == 0 && file.store->ErrorNumber() != kStoreOk))
        position = file.store->GetGreater(file.indexFile, key, found);
    if (position == 0) return file.store->ErrorNumber() == kStoreOk ? 0 : -1;
    // key changes only on success, so after an end or an error it still names the last point read.
    key = std::move(found);
    return ReadPointAt(file, position, point, record) ? 1 : -1;
}

uint32_t CoordRecordCapacity(const CoordFile& file) {
    const StoreHeader* header = file.store ? file.store->Header(file.dataFile) : nullptr;
    const int length = file.layout.RecordLength(file.header.descLength);
    if (!header || length <= 0) return 0;
    // Example: a logical end of 5000 bytes with 50-byte records fits 100 records; with 120 active
    // records the result is 100, with 80 it is 80.
    return std::min<uint32_t>(header->activeCount, header->logicalEnd / static_cast<uint32_t>(length));
}

int ReadPointById(CoordFile& file, const std::string& id, Point& point) {
    std::string key;
    // A refused ID gives -2 even on a closed context, because it is checked before the store.
    if (!CoordKeyOf(file.layout, id, key)) return -2;
    if (!file.store) return -1;
    const uint32_t position = file.store->GetKey(file.indexFile, key);
    if (position == 0) {
        if (file.store->ErrorNumber() != kStoreOk) return -1;
        // Not found is not an error: the caller gets a point blanked at the file's widths and 1.
        point = BlankCoordPoint(file);
        return 1;
    }
    std::vector<uint8_t> record;
    return ReadPointAt(file, position, point, record) ? 0 : -1;
}

int WriteCoordHeader(CoordFile& file) {
    if (!file.store || file.headerPosition == 0) return -1;
    std::vector<uint8_t> record(
        static_cast<size_t>(file.layout.RecordLength(file.header.descLength)));
    // An existing header record keeps every byte but the fields the context holds.
    if (file.store->ReadRecord(file.dataFile, file.headerPosition, record) != kStoreOk) return -1;
    // When the record on disk is already of the context's version, only the count is patched and
    // every other byte stays as the file has it; otherwise the whole header is encoded anew over
    // the record.
    if (CoordVersionOf(record) == file.header.version) {
        EncodeCoordCount(file.layout, file.header.count, record);
    } else {
        EncodeCoordHeader(file.header, record);
    }
    return file.store->WriteRecord(file.dataFile, file.headerPosition, record) == kStoreOk ? 0 : -1;
}

int AddCoordPoint(CoordFile& file, const Point& point) {
    std::string key;
    if (!CoordKeyOf(file.layout, point.id, key)) return -2;
    if (!file.store) return -1;
    // A key already in the index is a duplicate, reported as -2 like a refused ID.
    if (file.store->GetKey(file.indexFile, key) != 0) return -2;
    const uint32_t position = file.store->NewRecord(file.dataFile);
    if (position == 0) return -1;
    std::vector<uint8_t> record(
        static_cast<size_t>(file.layout.RecordLength(file.header.descLength)));
    // The stored copy carries the key as its ID, so the record's ID field matches its index key.
    Point stored = point;
    stored.id = key;
    EncodeCoordPoint(file.layout, file.header.descLength, stored, record);
    std::string highest;
    // A highest ID the layout refuses counts as none. A new numeric file's "0" is refused, since
    // IDs start at 1, so its first point counts as ascending.
    if (!file.header.highestId.empty() && !CoordKeyOf(file.layout, file.header.highestId, highest))
        highest.clear();
    // Keys share one width and are right-justified, so string order follows numeric order: at
    // width 5, "   99" sorts before "  100" because a blank sorts before a digit. A rising key
    // gets kSplitAscending, any other kSplitHalf.
    const bool ascending = key > highest;
    if (file.store->WriteRecord(file.dataFile, position, record) != kStoreOk ||
        file.store->AddKey(file.indexFile, key, position,
                           ascending ? kSplitAscending : kSplitHalf) != kStoreOk)
        return -1;
    ++file.header.count;
    // highestId is kept without padding and moves only on rising keys.
    if (ascending) file.header.highestId = Trimmed(key);
    // The header is encoded into a fresh buffer the size of a point record and written back on
    // every add, so the count and highest ID on disk follow each point.
    std::vector<uint8_t> header(record.size());
    EncodeCoordHeader(file.header, header);
    return file.store->WriteRecord(file.dataFile, file.headerPosition, header) == kStoreOk ? 0 : -1;
}

}  // namespace vk
