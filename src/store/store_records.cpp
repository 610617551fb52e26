// Records of a data file: taking a new one (from the deleted-record chain or the end of the
// file), releasing one onto the chain, and moving a record's bytes.

#include "platform/bytes.h"
#include "store/store_slot.h"

namespace vk {
namespace {

// A deleted record: 0xFF, then the position of the next deleted record.
constexpr uint8_t kDeletedMark = 0xFF;
constexpr size_t kDeletedLink = 5;

}  // namespace

// 0 when a record of the file can start at the position: past the header area, on a record
// boundary, and wholly before the logical end.
int IndexedStore::CheckRecordPosition(const Slot& slot, uint32_t position) const {
    const uint32_t length = slot.header.recordLength;
    if (position == 0 || position < slot.headerArea || (position - slot.headerArea) % length != 0)
        return kStoreZeroPosition;
    if (uint64_t{position} + length - 1 > slot.header.logicalEnd) return kStoreBeyondEnd;
    return kStoreOk;
}

uint32_t IndexedStore::NewRecord(int fileNo) {
    Slot* slot = nullptr;
    if (int error = UseFile(fileNo, kStoreFixedData, slot)) return Position(0, error);
    if (slot->readOnly) return Position(0, kStoreReadOnly);
    StoreHeader& h = slot->header;
    if (h.serial + 1 == 0) return Position(0, kStoreSerialOverflow);
    if (int error = BeginUpdate(*slot)) return Position(0, error);
    uint32_t position = 0;
    if (h.deletedTop != 0) {
        uint8_t link[kDeletedLink];
        if (int error = ReadAt(*slot, h.deletedTop, link, sizeof link)) return Position(0, error);
        const uint32_t next = GetU32(link + 1);
        if (link[0] != kDeletedMark || (next != 0 && CheckRecordPosition(*slot, next) != kStoreOk))
            return Position(0, kStoreBadDeletedChain);
        position = h.deletedTop;
        h.deletedTop = next;
    } else if (int error = Extend(*slot, h.recordLength, position)) {
        return Position(0, error);
    }
    ++h.activeCount;
    ++h.serial;
    return Position(position, kStoreOk);
}

int IndexedStore::ReleaseRecord(int fileNo, uint32_t position) {
    Slot* slot = nullptr;
    if (int error = UseFile(fileNo, kStoreFixedData, slot)) return Done(error);
    if (slot->readOnly) return Done(kStoreReadOnly);
    if (int error = CheckRecordPosition(*slot, position)) return Done(error);
    StoreHeader& h = slot->header;
    if (position == h.deletedTop) return Done(kStoreReleasedTwice);
    if (int error = BeginUpdate(*slot)) return Done(error);
    uint8_t link[kDeletedLink];
    link[0] = kDeletedMark;
    PutU32(link + 1, h.deletedTop);
    if (int error = WriteAt(*slot, position, link, sizeof link)) return Done(error);
    h.deletedTop = position;
    if (h.activeCount > 0) --h.activeCount;
    return Done(kStoreOk);
}

int IndexedStore::ReadRecord(int fileNo, uint32_t position, std::span<uint8_t> buffer) {
    Slot* slot = nullptr;
    if (int error = UseFile(fileNo, kStoreFixedData, slot)) return Done(error);
    if (int error = CheckRecordPosition(*slot, position)) return Done(error);
    if (buffer.data() == nullptr || buffer.size() < slot->header.recordLength)
        return Done(kStoreNullBuffer);
    return Done(ReadAt(*slot, position, buffer.data(), slot->header.recordLength));
}

int IndexedStore::WriteRecord(int fileNo, uint32_t position, std::span<const uint8_t> buffer) {
    Slot* slot = nullptr;
    if (int error = UseFile(fileNo, kStoreFixedData, slot)) return Done(error);
    if (slot->readOnly) return Done(kStoreReadOnly);
    if (int error = CheckRecordPosition(*slot, position)) return Done(error);
    if (buffer.data() == nullptr || buffer.size() < slot->header.recordLength)
        return Done(kStoreNullBuffer);
    return Done(WriteAt(*slot, position, buffer.data(), slot->header.recordLength));
}

}  // namespace vk
