#pragma once
// A coordinate file: a data file of point records and an index keyed by point ID, both in the
// indexed record store. The context keeps what the reader knows of an open pair; the program
// has three contexts (store file numbers 1/2, 3/4, 5/6), held by the application state, and
// point selection uses the first.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "coords/coord_layout.h"
#include "coords/point.h"

namespace vk {

class IndexedStore;
struct AppState;

// What a new coordinate file takes from the settings.
struct CoordFileDefaults {
    int version = 3;
    int descLength = 20;
    uint8_t optionFlag = 0;
};

struct CoordFile {
    std::string directory;  // with its trailing separator, or empty
    std::string baseName;   // upper case
    std::string dataExtension, indexExtension;
    int dataFile = 1, indexFile = 2;
    IndexedStore* store = nullptr;  // while the pair is open
    bool readOnly = false;
    uint32_t headerPosition = 0;
    CoordHeader header;
    CoordLayout layout = CoordLayoutOf(3);

    [[nodiscard]] bool IsOpen() const { return store != nullptr; }
    [[nodiscard]] std::string DataName() const { return directory + baseName + dataExtension; }
    [[nodiscard]] std::string IndexName() const { return directory + baseName + indexExtension; }
};

// The program's three contexts, made on first need in the application state.
struct CoordFileContexts {
    std::array<CoordFile, 3> files;
};
[[nodiscard]] CoordFile& CoordContext(AppState& app, int index);

// Points the context at a file by its path (any extension case): ".crd" and ".vkc" pair with
// ".idx" and ".vki"; without an extension the default version chooses. False for any other
// extension.
[[nodiscard]] bool NameCoordFile(CoordFile& file, const std::string& path, int defaultVersion);

// Opens the named pair and reads its header record: 0, or -1 when a file cannot be opened,
// the header record is missing or does not fit the files. readOnly opens both files only for
// reading. With create, makes a new pair of the defaults' version instead (0 or -1).
[[nodiscard]] int OpenCoordFile(IndexedStore& store, CoordFile& file, bool create,
                                bool readOnly = false, const CoordFileDefaults& defaults = {});
// Closes both files; the context forgets the pair.
void CloseCoordFile(CoordFile& file);

// The point after the header record: 0 found, 1 not.
[[nodiscard]] int ReadFirstPoint(CoordFile& file, Point& point);
// The point whose ID follows id (right-justified to the ID width): 1 found, 0 at the end
// (point untouched), -1 on a store error. foundKey, when given, receives the point's key, from
// which a walk goes on (a record whose ID field disagrees with its key cannot turn it back).
[[nodiscard]] int ReadNextPoint(CoordFile& file, const std::string& id, Point& point,
                                std::string* foundKey = nullptr);
// The point that follows the one the last read of this file found, whose key is `key`: the
// index is stepped on from where that read left it, which costs less than a lookup. Returns as
// ReadNextPoint; key receives the point's key. An index that does not step forward (damaged)
// is looked up after key instead, so that a walk always moves on. record is scratch room.
[[nodiscard]] int ReadFollowingPoint(CoordFile& file, std::string& key, Point& point,
                                     std::vector<uint8_t>& record);
// The most points the data file can hold: its active records, at most as many as fit in it.
[[nodiscard]] uint32_t CoordRecordCapacity(const CoordFile& file);
// The point of an ID: 0 found, 1 not found (point blanked), -2 an ID the version refuses,
// -1 a store error.
[[nodiscard]] int ReadPointById(CoordFile& file, const std::string& id, Point& point);
// Rewrites the header record from the context: 0, or -1 on a store error. A header record of
// the context's version keeps every byte but its point count.
[[nodiscard]] int WriteCoordHeader(CoordFile& file);
// Adds a point (a new record, its key, the count and highest ID in the header): 0, -2 for an
// ID the version refuses or one already there, -1 on a store error.
[[nodiscard]] int AddCoordPoint(CoordFile& file, const Point& point);

// A point with blanks in its texts at the file's widths, north and east 0, no elevation.
[[nodiscard]] Point BlankCoordPoint(const CoordFile& file);

}  // namespace vk
