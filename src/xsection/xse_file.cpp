/*
 * Implements XseFile over an IndexedStore. Each point's 48-byte record lives in the data file, and
 * its 30-byte station-and-offset key in the index points at that record's position. Open must
 * succeed first: it seeds the context's last station and offset and lastKey_ from the index's last
 * key, and Write keeps these current so that keys added in order skip a lookup and use ascending
 * splits. Every lookup ends in Found and Take, which read the record, note its position in the
 * context and tell absence (error 0) from failure.
 */
#include "xsection/xse_file.h"

#include <algorithm>
#include <array>

#include "store/indexed_store.h"
#include "xsection/xse_key.h"

namespace vk {

namespace {

// Creation values of the pair; every file is created and opened with mode 2 (permanent).
constexpr int kMode = 2;
constexpr int kDataExtension = 1024;
constexpr int kIndexExtension = 2048;
// The index is closed with mode 1, as the suite closes it.
constexpr int kCloseMode = 1;

}  // namespace

int XseFile::Open(const std::string& dataName, const std::string& indexName, bool create) {
    // A second Open on an open context is refused, and the files already in its slots are left
    // alone.
    if (context_.open) return error_ = kStoreSlotInUse;
    const int data = context_.dataFile, index = context_.indexFile;
    if (create) {
        error_ = store_.CreateDataFile(data, dataName, kXseRecordLength, kDataExtension, kMode);
        if (error_ == kStoreOk)
            error_ = store_.CreateIndexFile(index, indexName, kXseKeyLength, 0, 0, 0, kIndexExtension, kMode);
    } else {
        error_ = store_.OpenFile(data, dataName, kMode);
        if (error_ == kStoreOk) error_ = store_.OpenFile(index, indexName, kMode);
    }
    if (error_ != kStoreOk) {
        // After a failure such as the index create, the data file is closed again unless the store
        // reports its slot state as 'n'. Nothing is removed.
        if (store_.SlotState(data) != 'n') (void)store_.CloseFile(data, kCloseMode);
        return error_;
    }
    // Reset before Last, so an empty file leaves lastKey_ empty, and every real key sorts after an
    // empty key.
    context_.lastStation = context_.lastOffset = kXseNoLast;
    lastKey_.clear();
    XsePoint last;
    // Last runs before open is set because it needs only the file numbers. On an empty index it
    // gives false with error 0, which is not a failure.
    if (Last(last)) {
        context_.lastStation = last.record.station;
        context_.lastOffset = last.record.offset;
        lastKey_ = last.key;
    } else if (error_ != kStoreOk) {
        // Only a real failure of Last undoes the open: both files are closed and Last's error is
        // returned.
        const int error = error_;
        (void)store_.CloseFile(index, kCloseMode);
        (void)store_.CloseFile(data, kCloseMode);
        return error_ = error;
    }
    context_.open = 1;
    context_.state = 1;
    return error_ = kStoreOk;
}

int XseFile::Close() {
    if (!context_.open) return kStoreOk;
    // Both closes run even when the first fails. The data file's error takes precedence over the
    // index's.
    const int data = store_.CloseFile(context_.dataFile, kCloseMode);
    const int index = store_.CloseFile(context_.indexFile, kCloseMode);
    context_.open = 0;
    return error_ = data != kStoreOk ? data : index;
}

bool XseFile::Take(uint32_t position, const std::string& key, XsePoint& point) {
    std::array<uint8_t, kXseRecordLength> bytes{};
    error_ = store_.ReadRecord(context_.dataFile, position, bytes);
    if (error_ != kStoreOk) return false;
    point.key = key;
    point.position = position;
    point.record = XseFileRecord::DecodeFrom(bytes.data());
    context_.position = static_cast<int32_t>(position);
    return true;
}

bool XseFile::Found(uint32_t position, const std::string& key, XsePoint& point) {
    // A zero position is the store's "nothing found". Taking its error number first lets Error()
    // tell a failed lookup from an absent key.
    error_ = store_.ErrorNumber();
    if (position == 0) return false;
    return Take(position, key, point);
}

bool XseFile::Find(double station, double offset, XsePoint& point) {
    // Rounding as Write does means that 12.499999999 finds the point stored under 12.50000.
    const std::string key = XseKey(RoundTo5(station), RoundTo5(offset));
    return Found(store_.GetKey(context_.indexFile, key), key, point);
}

bool XseFile::First(XsePoint& point) {
    std::string key;
    const uint32_t position = store_.FirstKey(context_.indexFile, key);
    return Found(position, key, point);
}

bool XseFile::Last(XsePoint& point) {
    std::string key;
    const uint32_t position = store_.LastKey(context_.indexFile, key);
    return Found(position, key, point);
}

bool XseFile::Next(XsePoint& point) {
    std::string key;
    const uint32_t position = store_.GetGreater(context_.indexFile, point.key, key);
    // Keys come in ascending order; anything else is a damaged index, which must not make a
    // walk go round for ever.
    if (position != 0 && !(key > point.key)) {
        error_ = kStoreFatalBadTree;
        return false;
    }
    return Found(position, key, point);
}

bool XseFile::Walk(XsePoint& point) {
    std::string key;
    const uint32_t position = store_.NextKey(context_.indexFile, key);
    // A NextKey result that is not above point.key counts as a damaged index, as in Next.
    if (position != 0 && !(key > point.key)) {
        error_ = kStoreFatalBadTree;
        return false;
    }
    return Found(position, key, point);
}

uint32_t XseFile::PointCount() const {
    const StoreHeader* header = store_.Header(context_.dataFile);
    if (!header) return 0;
    // For example, activeCount 12 with logicalEnd 480 gives 10, the number of records 480 bytes
    // can hold.
    return std::min<uint32_t>(header->activeCount, header->logicalEnd / kXseRecordLength);
}

bool XseFile::NextOfStation(XsePoint& point) {
    XsePoint next = point;
    // Works on a copy, so point is unchanged when nothing follows or the next key belongs to
    // another station.
    if (!Next(next) || !SameKeyStation(next.key, point.key)) return false;
    point = std::move(next);
    return true;
}

bool XseFile::FirstOfStation(double station, XsePoint& point) {
    // The first possible key's offset part lies below every stored offset, so the lookup lands on
    // the station's lowest offset or on a later station.
    const std::string from = XseStationFirstKey(RoundTo5(station));
    std::string key;
    XsePoint found;
    if (!Found(store_.GetGreaterOrEqual(context_.indexFile, from, key), key, found)) return false;
    // A later station's key means this station has no points, so the result is false with error 0.
    if (!SameKeyStation(found.key, from)) return false;
    point = std::move(found);
    return true;
}

bool XseFile::FirstOfNextStation(double station, XsePoint& point) {
    std::string key;
    // Strictly above this station's last possible key lies the next station's first point, whether
    // or not this station has points.
    const uint32_t position = store_.GetGreater(context_.indexFile, XseStationLastKey(RoundTo5(station)), key);
    return Found(position, key, point);
}

bool XseFile::FirstOfPreviousStation(double station, XsePoint& point) {
    // Below the first point of the station (or of the next one) lies the previous station.
    XsePoint here;
    if (!FirstOfStation(station, here) && !FirstOfNextStation(station, here)) {
        if (error_ != kStoreOk) return false;
        // No station from this one on: the previous one is the last station of the file.
        XsePoint last;
        return Last(last) && FirstOfStation(last.record.station, point);
    }
    std::string key;
    XsePoint below;
    // GetLess from the first key at or after the station gives the previous station's last point.
    // With nothing below, the result is false with error 0.
    if (!Found(store_.GetLess(context_.indexFile, here.key, key), key, below)) return false;
    return FirstOfStation(below.record.station, point);
}

int XseFile::Write(XseFileRecord record) {
    record.station = RoundTo5(record.station);
    record.offset = RoundTo5(record.offset);
    const std::string key = XseKey(record.station, record.offset);
    std::array<uint8_t, kXseRecordLength> bytes{};
    record.EncodeTo(bytes.data());
    const int data = context_.dataFile, index = context_.indexFile;
    // Points written in key order (as a save writes them) are each beyond the last key.
    if (key <= lastKey_) {
        // A key at or below the greatest key may already exist; if so, its record is overwritten
        // in place and no key is added.
        if (const uint32_t position = store_.GetKey(index, key); position != 0) {
            context_.position = static_cast<int32_t>(position);
            return error_ = store_.WriteRecord(data, position, bytes);
        }
        // GetKey's zero means either absence, which goes on to a new record, or a failure, which
        // is returned here.
        if ((error_ = store_.ErrorNumber()) != kStoreOk) return error_;
    }
    const uint32_t position = store_.NewRecord(data);
    if (position == 0) return error_ = store_.ErrorNumber();
    // The comparison is numeric. For example, with last 10/5, writing 10/6 is beyond and uses an
    // ascending split, while writing 10/2 goes through the lookup above and then a half split.
    const bool beyond = record.station > context_.lastStation ||
                        (record.station == context_.lastStation && record.offset > context_.lastOffset);
    error_ = store_.WriteRecord(data, position, bytes);
    if (error_ == kStoreOk) error_ = store_.AddKey(index, key, position, beyond ? kSplitAscending : kSplitHalf);
    if (error_ != kStoreOk) {
        // The record goes back on the deleted chain, so nothing is left without a key.
        const int error = error_;
        (void)store_.ReleaseRecord(data, position);
        return error_ = error;
    }
    context_.position = static_cast<int32_t>(position);
    if (key > lastKey_) lastKey_ = key;
    if (beyond) {
        context_.lastStation = record.station;
        context_.lastOffset = record.offset;
    }
    return kStoreOk;
}

int XseFile::DeletePoint(double station, double offset) {
    XsePoint point;
    // An absent point reports kStoreKeyNotFound, while a failed lookup keeps its own error.
    if (!Find(station, offset, point)) return error_ != kStoreOk ? error_ : error_ = kStoreKeyNotFound;
    error_ = store_.ReleaseRecord(context_.dataFile, point.position);
    if (error_ == kStoreOk) error_ = store_.DeleteKey(context_.indexFile, point.key, point.position);
    return error_;
}

int XseFile::DeleteStation(double station) {
    XsePoint point;
    // Each pass deletes the station's lowest remaining point, until FirstOfStation finds none. The
    // result is then 0, or a lookup's failure.
    while (FirstOfStation(station, point)) {
        error_ = store_.ReleaseRecord(context_.dataFile, point.position);
        if (error_ == kStoreOk) error_ = store_.DeleteKey(context_.indexFile, point.key, point.position);
        if (error_ != kStoreOk) return error_;
    }
    return error_;
}

}  // namespace vk
