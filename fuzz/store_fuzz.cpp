// Opens arbitrary bytes as a data/index pair of the indexed store, through files in memory:
// the structural check, walks in both directions and by lookups, adding and deleting keys,
// closing and opening again. The input is the data file's size (4 bytes, little-endian), the
// data file, then the index file.
//
// Nothing may crash, and no walk may go on for ever: each walk takes strictly ordered keys, so
// it cannot take more steps than the index file has room for keys.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/bytes.h"
#include "store/indexed_store.h"
#include "store/store_check.h"
#include "store/store_file.h"

namespace {

constexpr int kData = 1, kIndex = 2;

// Walks the index one way; traps if the walk outlasts the keys the file has room for.
std::vector<std::string> Walk(vk::IndexedStore& store, size_t indexSize, int how) {
    std::vector<std::string> keys;
    std::string key;
    size_t steps = 0;
    uint32_t p = how == 1 ? store.LastKey(kIndex, key) : store.FirstKey(kIndex, key);
    while (p != 0) {
        if (++steps > indexSize) __builtin_trap();
        if (keys.size() < 64) keys.push_back(key);
        switch (how) {
            case 0:
                p = store.NextKey(kIndex, key);
                break;
            case 1:
                p = store.PreviousKey(kIndex, key);
                break;
            default:
                p = store.GetGreater(kIndex, std::string(key), key);
                break;
        }
    }
    return keys;
}

void Exercise(vk::MemoryStoreFiles& files, vk::IndexedStore& store, const uint8_t* data,
              size_t size) {
    const size_t indexSize = files.files["i"].size();
    std::vector<std::string> keys;
    for (int how = 0; how < 3; ++how) {
        std::vector<std::string> walked = Walk(store, indexSize, how);
        if (how == 0) keys = std::move(walked);
    }
    const vk::StoreHeader* header = store.Header(kData);
    std::vector<uint8_t> record(header ? header->recordLength : 16, 0x41);
    for (const std::string& key : keys) {
        const uint32_t p = store.GetKey(kIndex, key);
        if (p != 0) (void)store.ReadRecord(kData, p, record);
        std::string found;
        (void)store.GetLess(kIndex, key, found);
        (void)store.GetGreaterOrEqual(kIndex, key, found);
    }
    // New keys made of the input's bytes, then some of the keys found deleted.
    for (size_t i = 0; i < 24 && i < size; ++i) {
        const std::string key(reinterpret_cast<const char*>(data) + i,
                              std::min<size_t>(size - i, 12));
        const uint32_t p = store.NewRecord(kData);
        if (p == 0) continue;
        (void)store.WriteRecord(kData, p, record);
        if (store.AddKey(kIndex, key, p, static_cast<int>(i % 3)) != vk::kStoreOk)
            (void)store.ReleaseRecord(kData, p);
    }
    for (size_t i = 0; i < keys.size(); i += 2) {
        const uint32_t p = store.GetKey(kIndex, keys[i]);
        if (p != 0 && store.DeleteKey(kIndex, keys[i], p) == vk::kStoreOk)
            (void)store.ReleaseRecord(kData, p);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 4) return 0;
    const size_t dataSize = std::min<size_t>(vk::GetU32(data), size - 4);
    vk::MemoryStoreFiles files;
    files.files["d"].assign(reinterpret_cast<const char*>(data) + 4, dataSize);
    files.files["i"].assign(reinterpret_cast<const char*>(data) + 4 + dataSize,
                            size - 4 - dataSize);
    vk::StoreCheckReport report;
    std::string error;
    (void)vk::CheckStorePair(files, "d", "i", report, error);

    vk::IndexedStore store(files);
    if (store.Initialise(3 + static_cast<int>(size % 5), 4, 8) != vk::kStoreOk) __builtin_trap();
    const int openedData = store.OpenFile(kData, "d", 2);
    const int openedIndex = store.OpenFile(kIndex, "i", 2);
    if (openedIndex == vk::kStoreOk) Exercise(files, store, data + 4, size - 4);
    if (openedData == vk::kStoreOk) {
        const uint32_t p = store.NewRecord(kData);
        if (p != 0) (void)store.ReleaseRecord(kData, p);
    }
    // What was written must open again or be refused, and walk without end either way.
    (void)store.CloseFile(kData);
    (void)store.CloseFile(kIndex);
    if (store.OpenFile(kIndex, "i", 2) == vk::kStoreOk)
        (void)Walk(store, files.files["i"].size(), 0);
    (void)store.ShutDown();
    return 0;
}
