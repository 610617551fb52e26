#pragma once
// The cross-section layer over the indexed record store: opening or creating a file pair,
// finding and walking points by station and offset, writing and deleting them. It works on
// the context's data and index file numbers. Operations return the store's way: 0 or an error
// number, or whether a point was found; when nothing is found, Error() tells a failure (its
// error number) from plain absence (0).

#include <cstdint>
#include <string>

#include "xsection/xse_context.h"
#include "xsection/xse_file_record.h"

namespace vk {

class IndexedStore;

// A point found in the file: its key, its record position and its record.
struct XsePoint {
    std::string key;
    uint32_t position = 0;
    XseFileRecord record;
};

class XseFile {
public:
    XseFile(IndexedStore& store, XseFileContext& context) : store_(store), context_(context) {}

    // Opens the pair, or creates it when create is set (data file: records of 48 bytes,
    // growing by 1024; index: keys of 30 bytes, no duplicates, growing by 2048). The last key
    // gives the last station and offset. Refused while the context is open. When the index
    // cannot be opened or created the data file is closed again (a data file just created is
    // left for the caller to remove).
    [[nodiscard]] int Open(const std::string& dataName, const std::string& indexName, bool create);
    // Closes both files when the pair is open; 0 or the first error.
    int Close();

    [[nodiscard]] bool Find(double station, double offset, XsePoint& point);
    [[nodiscard]] bool First(XsePoint& point);
    [[nodiscard]] bool Last(XsePoint& point);
    // The point after the given one in key order, of any station.
    [[nodiscard]] bool Next(XsePoint& point);
    // The point after the one the last lookup or step found, in key order: the walk through a
    // whole file, which needs no lookup of its own.
    [[nodiscard]] bool Walk(XsePoint& point);
    // The point after the given one when it belongs to the same station.
    [[nodiscard]] bool NextOfStation(XsePoint& point);
    [[nodiscard]] bool FirstOfStation(double station, XsePoint& point);
    [[nodiscard]] bool FirstOfNextStation(double station, XsePoint& point);
    // The first point of the station before the given one.
    [[nodiscard]] bool FirstOfPreviousStation(double station, XsePoint& point);

    // Writes a point under its station and offset (both rounded to 5 decimals): over the
    // record of the same key when there is one, else as a new record and key.
    [[nodiscard]] int Write(XseFileRecord record);
    [[nodiscard]] int DeletePoint(double station, double offset);
    // Deletes every point of the station.
    [[nodiscard]] int DeleteStation(double station);

    [[nodiscard]] int Error() const { return error_; }
    // The number of points the open data file holds by its header (no more than it has room
    // for).
    [[nodiscard]] uint32_t PointCount() const;

private:
    // Reads the record of a key found at position; false on a failed read.
    [[nodiscard]] bool Take(uint32_t position, const std::string& key, XsePoint& point);
    // A lookup's result: the record when one was found, else false.
    [[nodiscard]] bool Found(uint32_t position, const std::string& key, XsePoint& point);

    IndexedStore& store_;
    XseFileContext& context_;
    int error_ = 0;
    // The greatest key of the file: a key beyond it needs no lookup before it is added.
    std::string lastKey_;
};

}  // namespace vk
