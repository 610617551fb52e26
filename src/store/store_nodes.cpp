// Index nodes through the buffer pool: every node is checked as it comes from the file, and a
// changed node goes back to the file when its buffer is taken for another node or its file is
// closed.

#include <cstring>

#include "store/node_view.h"
#include "store/store_slot.h"

namespace vk {
namespace {

// 0 when a node of the index can start at the position.
int CheckNodePosition(const IndexedStore::Slot& slot, uint32_t position) {
    if (position == 0) return kStoreFatalZeroNode;
    const uint64_t size = static_cast<uint64_t>(slot.layout.nodeSize);
    if (position < slot.headerArea || position % size != 0 ||
        position + size - 1 > slot.header.logicalEnd)
        return kStoreFatalNodePosition;
    return kStoreOk;
}

}  // namespace

uint32_t IndexedStore::NodeCount(const Slot& slot) const {
    return static_cast<uint32_t>((uint64_t{slot.header.logicalEnd} + 1) /
                                 static_cast<uint64_t>(slot.layout.nodeSize));
}

int IndexedStore::FetchNode(Slot& slot, uint32_t position, int& buffer) {
    if (int error = CheckNodePosition(slot, position)) return error;
    buffer = pool_.Find(slot.number, position);
    if (buffer >= 0) return kStoreOk;
    if (int error = TakeBuffer(buffer)) return error;
    if (slot.damage) return slot.damage;
    uint8_t* bytes = pool_.Bytes(buffer);
    int error = ReadAt(slot, position, bytes, static_cast<size_t>(slot.layout.nodeSize));
    if (error == kStoreOk) error = CheckNode(bytes, slot.layout);
    if (error) {
        pool_.Clear(buffer);
        return error;
    }
    pool_.Assign(buffer, slot.number, position);
    return kStoreOk;
}

int IndexedStore::InstallNode(Slot& slot, uint32_t position, const uint8_t* image) {
    if (int error = CheckNodePosition(slot, position)) return error;
    int buffer = pool_.Find(slot.number, position);
    if (buffer < 0) {
        if (int error = TakeBuffer(buffer)) return error;
        if (slot.damage) return slot.damage;
        pool_.Assign(buffer, slot.number, position);
    }
    std::memcpy(pool_.Bytes(buffer), image, static_cast<size_t>(slot.layout.nodeSize));
    MarkDirty(buffer);
    return kStoreOk;
}

// The least recently used buffer, written back first when it holds a change. A change that
// cannot be written is dropped and its file marked as damaged (see WriteBack), so one failing
// file never blocks the pool for the others.
int IndexedStore::TakeBuffer(int& buffer) {
    buffer = pool_.Victim();
    if (pool_.At(buffer).dirty) (void)WriteBack(buffer);
    return kStoreOk;
}

// Writes a changed node to its file. On failure the node is dropped and the file marked as
// damaged: every later operation on it fails, and closing it leaves the update flag set, so
// the file is refused when opened again instead of being read with a change missing.
int IndexedStore::WriteBack(int buffer) {
    NodePool::Buffer& b = pool_.At(buffer);
    Slot& slot = *slots_[static_cast<size_t>(b.file)];
    int error = slot.flagOnDisk ? kStoreOk : kStoreFatalDirtyBuffer;
    if (error == kStoreOk && slot.state == 'v') error = Reopen(slot);
    if (error == kStoreOk)
        error = WriteAt(slot, b.position, pool_.Bytes(buffer),
                        static_cast<size_t>(slot.layout.nodeSize));
    if (error == kStoreOk) {
        b.dirty = false;
        return kStoreOk;
    }
    if (!slot.damage) slot.damage = error;
    pool_.Clear(buffer);
    return error;
}

int IndexedStore::WriteBackFile(Slot& slot) {
    for (int b = 0; b < pool_.Count(); ++b) {
        if (pool_.At(b).file != slot.number || !pool_.At(b).dirty) continue;
        if (int error = WriteBack(b)) return error;
    }
    return slot.damage;
}

void IndexedStore::DropBuffers(const Slot& slot) {
    for (int b = 0; b < pool_.Count(); ++b)
        if (pool_.At(b).file == slot.number) pool_.Clear(b);
}

}  // namespace vk
