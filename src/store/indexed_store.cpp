// The store's life cycle, its file slots, and the transfers and growth shared by both file
// kinds. Opening and creating files is in store_open.cpp, records in store_records.cpp, nodes
// in store_nodes.cpp and keys in store_search.cpp and store_change.cpp.

#include "store/indexed_store.h"

#include <algorithm>
#include <new>

#include "store/store_slot.h"

namespace vk {
namespace {

// Room in each node buffer past the node for one more entry, so that an insertion can be made
// in place before the node is split.
constexpr int kNodeSlack = kStoreMaxKeyLength + 4;
// Node sizes are 16-bit header fields.
constexpr int kMaxSectors = 0xFFFF / 128;
// What the store may take for its buffers and slot table at most.
constexpr uint64_t kMaxStoreMemory = uint64_t{1} << 30;
constexpr uint64_t kSlotBytes = 256;

}  // namespace

IndexedStore::IndexedStore(StoreFileSystem& files) : files_(files) {}

IndexedStore::~IndexedStore() {
    if (initialised_) ShutDown();
}

int IndexedStore::Initialise(int buffers, int slots, int sectors) {
    if (initialised_) return Done(kStoreInitialisedTwice);
    if (buffers < 3 || slots < 0 || sectors < 1 || sectors > kMaxSectors)
        return Done(kStoreBadParameters);
    const int nodeSize = sectors * 128;
    const uint64_t memory =
        static_cast<uint64_t>(buffers) * static_cast<uint64_t>(nodeSize + kNodeSlack) +
        static_cast<uint64_t>(slots) * kSlotBytes;
    if (memory > kMaxStoreMemory) return Done(kStoreNoMemory);
    if (!pool_.Allocate(buffers, nodeSize + kNodeSlack)) return Done(kStoreNoMemory);
    slots_.clear();
    slots_.reserve(static_cast<size_t>(slots));
    for (int i = 0; i < slots; ++i) {
        auto slot = std::unique_ptr<Slot>(new (std::nothrow) Slot);
        if (!slot) {
            slots_.clear();
            pool_.Release();
            return Done(kStoreNoMemory);
        }
        slot->number = i;
        slots_.push_back(std::move(slot));
    }
    nodeSize_ = nodeSize;
    openStreams_ = 0;
    initialised_ = true;
    return Done(kStoreOk);
}

int IndexedStore::ShutDown() {
    if (!initialised_) return Done(kStoreNotInitialised);
    int first = kStoreOk;
    for (auto& slot : slots_) {
        if (slot->state == 'n') continue;
        const int result = CloseSlot(*slot);
        if (first == kStoreOk) first = result;
    }
    slots_.clear();
    pool_.Release();
    initialised_ = false;
    nodeSize_ = 0;
    openStreams_ = 0;
    return Done(first);
}

const StoreHeader* IndexedStore::Header(int fileNo) const {
    if (!initialised_ || fileNo < 0 || fileNo >= static_cast<int>(slots_.size())) return nullptr;
    const Slot& slot = *slots_[static_cast<size_t>(fileNo)];
    return slot.state == 'n' ? nullptr : &slot.header;
}

char IndexedStore::SlotState(int fileNo) const {
    if (!initialised_ || fileNo < 0 || fileNo >= static_cast<int>(slots_.size())) return 'n';
    return slots_[static_cast<size_t>(fileNo)]->state;
}

// ---- Slots ------------------------------------------------------------------------------

int IndexedStore::FreeSlotFor(int fileNo) const {
    if (!initialised_) return kStoreNotInitialised;
    if (fileNo < 0 || fileNo >= static_cast<int>(slots_.size())) return kStoreBadFileNumber;
    if (slots_[static_cast<size_t>(fileNo)]->state != 'n') return kStoreSlotInUse;
    return kStoreOk;
}

int IndexedStore::UseSlot(int fileNo, Slot*& slot) {
    if (!initialised_) return kStoreNotInitialised;
    if (fileNo < 0 || fileNo >= static_cast<int>(slots_.size())) return kStoreBadFileNumber;
    slot = slots_[static_cast<size_t>(fileNo)].get();
    if (slot->state == 'n') return kStoreFileNotOpen;
    slot->lastUse = ++useClock_;
    if (slot->state == 'v') {
        if (int error = Reopen(*slot)) return error;
    }
    if (slot->damage) return kStoreFatalDamaged;
    return kStoreOk;
}

int IndexedStore::UseFile(int fileNo, uint16_t fileType, Slot*& slot) {
    if (int error = UseSlot(fileNo, slot)) return error;
    return slot->header.fileType == fileType ? kStoreOk : kStoreWrongFileType;
}

// Keeps the number of open non-permanent streams below the limit by closing, for the moment,
// the one used longest ago that has no changed nodes in the pool.
void IndexedStore::MakeRoomForStream(const Slot* keep) {
    while (openStreams_ >= streamLimit_) {
        Slot* oldest = nullptr;
        for (auto& slot : slots_) {
            if (slot.get() == keep || slot->state != 'y' || slot->permanent) continue;
            if (oldest && slot->lastUse >= oldest->lastUse) continue;
            bool dirty = false;
            for (int b = 0; b < pool_.Count() && !dirty; ++b)
                dirty = pool_.At(b).file == slot->number && pool_.At(b).dirty;
            if (!dirty) oldest = slot.get();
        }
        if (!oldest) return;
        (void)oldest->file->Close();
        oldest->file.reset();
        oldest->state = 'v';
        --openStreams_;
    }
}

int IndexedStore::Reopen(Slot& slot) {
    MakeRoomForStream(&slot);
    slot.file = slot.readOnly ? files_.OpenForReading(slot.name) : files_.OpenForUpdate(slot.name);
    if (!slot.file) return kStoreReopenFailed;
    slot.state = 'y';
    ++openStreams_;
    return kStoreOk;
}

int IndexedStore::CloseSlot(Slot& slot) {
    int error = kStoreOk;
    if (slot.state == 'v') error = Reopen(slot);
    if (error == kStoreOk && slot.IsIndex()) error = WriteBackFile(slot);
    if (error == kStoreOk) error = FinishUpdate(slot);
    DropBuffers(slot);
    if (slot.file) {
        if (!slot.file->Close() && error == kStoreOk) error = kStoreCloseFailed;
        slot.file.reset();
        if (!slot.permanent) --openStreams_;
    }
    const int number = slot.number;
    slot = Slot{};
    slot.number = number;
    return error;
}

int IndexedStore::CloseFile(int fileNo, int /*mode*/) {
    if (!initialised_) return Done(kStoreNotInitialised);
    if (fileNo < 0 || fileNo >= static_cast<int>(slots_.size())) return Done(kStoreBadFileNumber);
    Slot& slot = *slots_[static_cast<size_t>(fileNo)];
    if (slot.state == 'n') return Done(kStoreFileNotOpen);
    return Done(CloseSlot(slot));
}

// ---- Transfers --------------------------------------------------------------------------

int IndexedStore::ReadAt(Slot& slot, uint64_t at, void* bytes, size_t size) {
    if (!slot.file->Seek(at)) return kStoreSeekFailed;
    return slot.file->Read(bytes, size) == size ? kStoreOk : kStoreReadFailed;
}

int IndexedStore::WriteAt(Slot& slot, uint64_t at, const void* bytes, size_t size) {
    if (!slot.file->Seek(at)) return kStoreSeekFailed;
    return slot.file->Write(bytes, size) == size ? kStoreOk : kStoreWriteFailed;
}

// Marks the file on disk as being changed before its first change. The header's counters are
// then kept in memory and written when the file is closed: until then the flag says that the
// file on disk is not whole.
int IndexedStore::BeginUpdate(Slot& slot) {
    if (slot.flagOnDisk) return kStoreOk;
    const uint8_t flag = kStoreUpdating;
    if (int error = WriteAt(slot, header_at::kUpdateFlag, &flag, 1)) return error;
    slot.header.updateFlag = kStoreUpdating;
    slot.flagOnDisk = true;
    return kStoreOk;
}

// Writes the final header while the flag is still set, then clears the flag with a one-byte
// write, so a header cut short on its way to disk leaves the file refused rather than wrong.
int IndexedStore::FinishUpdate(Slot& slot) {
    if (!slot.flagOnDisk) return kStoreOk;
    if (slot.damage) return kStoreFatalDamaged;
    uint8_t bytes[kStoreHeaderSize];
    slot.header.updateFlag = kStoreUpdating;
    slot.header.EncodeTo(bytes);
    if (int error = WriteAt(slot, 0, bytes, sizeof bytes)) return error;
    if (!slot.file->Flush()) return kStoreWriteFailed;
    const uint8_t clear = 0;
    if (int error = WriteAt(slot, header_at::kUpdateFlag, &clear, 1)) return error;
    slot.header.updateFlag = 0;
    slot.flagOnDisk = false;
    return slot.file->Flush() ? kStoreOk : kStoreWriteFailed;
}

// Takes length bytes at the logical end of the file. When that passes the physical end the file
// grows by its extension size, the new space filled with 0xFF, and is flushed so the new size is
// on disk. Nothing in the header changes unless the growth succeeded.
int IndexedStore::Extend(Slot& slot, uint32_t length, uint32_t& position) {
    if (int error = BeginUpdate(slot)) return error;
    StoreHeader& h = slot.header;
    const uint64_t logical = uint64_t{h.logicalEnd} + length;
    if (logical > 0xFFFFFFFFu) return kStoreSizeOverflow;
    uint64_t physical = h.physicalEnd;
    if (logical > physical) {
        const uint64_t extension = h.extensionSize;
        if (extension <= length) {
            physical = logical;
        } else {
            while (physical < logical)
                physical = physical < extension - 1 ? extension - 1 : physical + extension;
        }
        if (physical > 0xFFFFFFFFu) return kStoreSizeOverflow;
        uint8_t fill[512];
        std::fill(std::begin(fill), std::end(fill), uint8_t{0xFF});
        uint64_t at = uint64_t{h.physicalEnd} + 1;
        while (at <= physical) {
            const size_t n =
                static_cast<size_t>(std::min<uint64_t>(sizeof fill, physical + 1 - at));
            if (int error = WriteAt(slot, at, fill, n)) return error;
            at += n;
        }
        if (!slot.file->Flush()) return kStoreExtendFailed;
        h.physicalEnd = static_cast<uint32_t>(physical);
    }
    position = h.logicalEnd + 1;
    h.logicalEnd = static_cast<uint32_t>(logical);
    return kStoreOk;
}

}  // namespace vk
