#pragma once
// A store over files in memory, started as the program starts it, with helpers for keys and
// records.

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "store/indexed_store.h"
#include "store/store_file.h"

namespace vk::test {

inline constexpr int kData = 1, kIndex = 2;

// A point identifier right-justified in the key width, as the coordinate files key them.
inline std::string IdKey(int id, size_t width = 10) {
    std::string text = std::to_string(id);
    return std::string(width - text.size(), ' ') + text;
}

// A record whose bytes follow from its key, so a record read back can be checked.
inline std::vector<uint8_t> RecordFor(const std::string& key, size_t length = 48) {
    std::vector<uint8_t> record(length);
    for (size_t i = 0; i < length; ++i) record[i] = static_cast<uint8_t>(key[i % key.size()] + i);
    record[0] = static_cast<uint8_t>(record[0] & 0x7F);  // a live record never starts with 0xFF
    return record;
}

// Takes a record, writes the key's record into it and adds the key; the record's position.
inline uint32_t InsertKey(IndexedStore& store, const std::string& key, int splitMode = kSplitHalf) {
    const uint32_t position = store.NewRecord(kData);
    EXPECT_NE(position, 0u) << "error " << store.ErrorNumber();
    const size_t length = store.Header(kData)->recordLength;
    EXPECT_EQ(store.WriteRecord(kData, position, RecordFor(key, length)), kStoreOk);
    EXPECT_EQ(store.AddKey(kIndex, key, position, splitMode), kStoreOk)
        << "error " << store.ErrorNumber();
    return position;
}

// Creates data file 1 "d" (48-byte records) and index 2 "i" (10-byte keys) holding the
// identifiers first, first + step, ... up to last, and leaves them open. The positions by key.
inline std::map<std::string, uint32_t> MakePair(IndexedStore& store, int first, int last,
                                                int step) {
    std::map<std::string, uint32_t> keys;
    EXPECT_EQ(store.CreateDataFile(kData, "d", 48, 1024, 2), kStoreOk);
    EXPECT_EQ(store.CreateIndexFile(kIndex, "i", 10, 0, 0, 0, 2048, 2), kStoreOk);
    for (int id = first; id <= last; id += step) keys[IdKey(id)] = InsertKey(store, IdKey(id));
    return keys;
}

class StoreTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(store.Initialise(6, 14, 8), kStoreOk); }

    // Creates data file 1 and index 2 with the program's extension sizes and mode.
    void CreatePair(int recordLength = 48, int keyLength = 10, int keyType = 0,
                    int duplicates = 0) {
        ASSERT_EQ(store.CreateDataFile(kData, "pair.dat", recordLength, 1024, 2), kStoreOk);
        ASSERT_EQ(
            store.CreateIndexFile(kIndex, "pair.idx", keyLength, keyType, duplicates, 0, 2048, 2),
            kStoreOk);
    }
    void ClosePair() {
        EXPECT_EQ(store.CloseFile(kData), kStoreOk);
        EXPECT_EQ(store.CloseFile(kIndex), kStoreOk);
    }
    void OpenPair() {
        ASSERT_EQ(store.OpenFile(kData, "pair.dat", 2), kStoreOk);
        ASSERT_EQ(store.OpenFile(kIndex, "pair.idx", 2), kStoreOk);
    }

    // Takes a record, writes it and adds its key; the record's position.
    uint32_t Insert(const std::string& key, int splitMode = kSplitHalf) {
        return InsertKey(store, key, splitMode);
    }

    // Every key of the index in order, walked with first and next key.
    std::vector<std::string> KeysForward() {
        std::vector<std::string> keys;
        std::string key;
        for (uint32_t p = store.FirstKey(kIndex, key); p != 0; p = store.NextKey(kIndex, key))
            keys.push_back(key);
        EXPECT_EQ(store.ErrorNumber(), kStoreOk);
        return keys;
    }

    MemoryStoreFiles files;
    IndexedStore store{files};
};

}  // namespace vk::test
