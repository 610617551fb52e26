#pragma once
// The store's control block of one file slot, and the small records its key operations pass
// around. Only the store's own sources include this.

#include <cstdint>
#include <memory>
#include <string>

#include "store/indexed_store.h"
#include "store/store_file.h"

namespace vk {

struct IndexedStore::Slot {
    int number = 0;
    char state = 'n';  // 'n' free, 'y' open, 'v' stream closed for the moment
    std::string name;
    std::unique_ptr<StoreFile> file;
    StoreHeader header;
    IndexLayout layout;       // index files only
    uint32_t headerArea = 0;  // bytes before the first record or node
    bool permanent = true;    // opened with mode bit 2
    bool readOnly = false;    // opened with mode bit 8
    bool flagOnDisk = false;  // the update flag has been written to the file
    int damage = 0;           // set when a change failed half-way: the error it failed with
    Cursor cursor;
    uint64_t lastUse = 0;

    [[nodiscard]] bool IsIndex() const { return header.fileType == kStoreIndex; }
};

// One level of the way down an index to a leaf: the node, the entry followed and whether the
// target was above every key of the node (so the entry's key must be raised to it on insertion).
struct IndexedStore::PathStep {
    uint32_t node = 0;
    int slot = 0;
    int count = 0;
    bool raise = false;
};

// A place in the leaves: a key (found, with its bytes and record position) or the gap before
// the slot.
struct IndexedStore::Found {
    uint32_t node = 0;
    int slot = 0;
    bool found = false;
    uint32_t pointer = 0;
    uint8_t key[kStoreMaxKeyLength + 2] = {};
};

}  // namespace vk
