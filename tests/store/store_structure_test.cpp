// Pairs the store writes, checked by the independent implementation of the format
// (tests/data/store/check_pair.py): after many adds in random order with deletes and adds
// again, and as a deep tree built with the 6/7 split; the keys it lists must be those the store
// walks. Pairs of the independent writer, changed by the store on disk, are checked the same way.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <filesystem>
#include <numeric>
#include <random>

#include "store/store_dump.h"
#include "store_fixture.h"
#include "support/temp_dir.h"

namespace vk::test {
namespace {

struct Check {
    int status;
    std::string output;
};

// Runs the independent checker; with listing its output is the pair's keys in dump form.
Check RunChecker(const TempDir& dir, const std::string& data, const std::string& index,
                 bool listing) {
    const std::string out = dir.File("check.out");
    const std::string command = "python3 '" + DataFile("store/check_pair.py") + "' '" + data +
                                "' '" + index + "'" + (listing ? " --listing" : "") + " >'" + out +
                                "' 2>&1";
    const int raw = std::system(command.c_str());
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, TempDir::Read(out)};
}

// The big cases keep their files in memory and write them out for the checker; the pairs of
// the independent writer are changed on disk through the real files.
class StoreStructure : public testing::Test {
protected:
    void Start(StoreFileSystem& files, int sectors = 8) {
        store = std::make_unique<IndexedStore>(files);
        ASSERT_EQ(store->Initialise(6, 14, sectors), kStoreOk);
    }
    void Create(int recordLength, int keyLength) {
        ASSERT_EQ(store->CreateDataFile(kData, data, recordLength, 1024, 2), kStoreOk);
        ASSERT_EQ(store->CreateIndexFile(kIndex, index, keyLength, 0, 0, 0, 2048, 2), kStoreOk);
    }
    // Adds a record and its key; 0 when the key was refused (addError says why).
    uint32_t Add(const std::string& key, int splitMode) {
        const uint32_t position = store->NewRecord(kData);
        EXPECT_EQ(
            store->WriteRecord(kData, position, RecordFor(key, store->Header(kData)->recordLength)),
            kStoreOk);
        addError = store->AddKey(kIndex, key, position, splitMode);
        if (addError == kStoreOk) return position;
        EXPECT_EQ(store->ReleaseRecord(kData, position), kStoreOk);
        return 0;
    }
    // Closes the pair, checks it and compares its listing with the store's walk of it.
    void CloseAndCheck() {
        ASSERT_EQ(store->CloseFile(kData), kStoreOk);
        ASSERT_EQ(store->CloseFile(kIndex), kStoreOk);
        for (const std::string& name : {data, index})
            if (memory.files.count(name))
                dir.Write(std::filesystem::path(name).filename().string(), memory.files[name]);
        const Check check = RunChecker(dir, data, index, true);
        ASSERT_EQ(check.status, 0) << check.output.substr(0, 2000);
        ASSERT_EQ(store->OpenFile(kData, data, 2), kStoreOk);
        ASSERT_EQ(store->OpenFile(kIndex, index, 2), kStoreOk);
        std::string dump;
        EXPECT_EQ(
            WalkPair(*store, kData, kIndex,
                     [&](std::string_view key, uint32_t position, std::span<const uint8_t> record) {
                         dump += DumpLine(key, position, record);
                     }),
            kStoreOk);
        EXPECT_EQ(dump, check.output);
    }

    TempDir dir;
    std::string data = dir.File("PAIR.DAT");
    std::string index = dir.File("PAIR.IDX");
    MemoryStoreFiles memory;
    std::unique_ptr<IndexedStore> store;
    int addError = 0;
};

TEST_F(StoreStructure, ManyKeysInRandomOrderWithDeletesAndAddsAgain) {
    Start(memory);
    Create(48, 10);
    std::vector<int> ids(100000);
    std::iota(ids.begin(), ids.end(), 1);
    std::mt19937 rng(7);
    std::shuffle(ids.begin(), ids.end(), rng);
    for (int id : ids) ASSERT_NE(Add(IdKey(id), kSplitHalf), 0u);
    std::shuffle(ids.begin(), ids.end(), rng);
    for (size_t i = 0; i < 30000; ++i) {
        const std::string key = IdKey(ids[i]);
        const uint32_t position = store->GetKey(kIndex, key);
        ASSERT_EQ(store->DeleteKey(kIndex, key, position), kStoreOk);
        ASSERT_EQ(store->ReleaseRecord(kData, position), kStoreOk);
    }
    for (size_t i = 0; i < 30000; ++i) ASSERT_NE(Add(IdKey(ids[i]), kSplitHalf), 0u);
    CloseAndCheck();
    EXPECT_EQ(store->Header(kIndex)->activeCount, 100000u);
}

TEST_F(StoreStructure, ADeepTreeFromTheSixSeventhsSplitStopsAtNineLevels) {
    // 256-byte nodes of three 64-byte keys; keys in descending order with the split meant for
    // ascending ones leave nodes of one key, and the tree deepens fast.
    Start(memory, 2);
    Create(16, 64);
    int refused = 0, added = 0;
    for (int id = 99999; id > 0 && refused == 0; --id) {
        const std::string key = IdKey(id, 64);
        if (Add(key, kSplitAscending) != 0) {
            ++added;
            continue;
        }
        EXPECT_EQ(addError, kStoreFatalTooDeep);
        EXPECT_EQ(store->GetKey(kIndex, key), 0u);  // nothing of it stays
        ++refused;
    }
    ASSERT_EQ(refused, 1);
    EXPECT_EQ(store->Header(kIndex)->activeCount, static_cast<uint32_t>(added));
    CloseAndCheck();
    const Check check = RunChecker(dir, data, index, false);
    EXPECT_NE(check.output.find("depth 9"), std::string::npos) << check.output;
    // A key that needs no new root still goes in.
    EXPECT_NE(Add(IdKey(200000, 64), kSplitAscending), 0u);
}

TEST_F(StoreStructure, PairsOfTheIndependentWriterStayWholeWhenChanged) {
    Start(RealStoreFiles());
    for (const char* name :
         {"shuffled", "deleted_keys", "deep", "duplicates", "key_type_1", "all_deleted"}) {
        SCOPED_TRACE(name);
        const auto overwrite = std::filesystem::copy_options::overwrite_existing;
        std::filesystem::copy_file(DataFile(std::string("store/") + name + "/data.dat"), data,
                                   overwrite);
        std::filesystem::copy_file(DataFile(std::string("store/") + name + "/index.idx"), index,
                                   overwrite);
        ASSERT_EQ(store->OpenFile(kData, data, 2), kStoreOk);
        ASSERT_EQ(store->OpenFile(kIndex, index, 2), kStoreOk);
        const size_t keyLength = store->Header(kIndex)->keyLength;
        // Delete every third key, then add new ones among the old.
        std::vector<std::pair<std::string, uint32_t>> keys;
        std::string key;
        for (uint32_t p = store->FirstKey(kIndex, key); p != 0; p = store->NextKey(kIndex, key))
            keys.emplace_back(key, p);
        for (size_t i = 0; i < keys.size(); i += 3) {
            ASSERT_EQ(store->DeleteKey(kIndex, keys[i].first, keys[i].second), kStoreOk);
            ASSERT_EQ(store->ReleaseRecord(kData, keys[i].second), kStoreOk);
        }
        for (int id = 0; id < 300; ++id) {
            if (Add(IdKey(id * 37 + 5, keyLength), kSplitHalf) == 0) {
                EXPECT_TRUE(addError == kStoreKeyExists || addError == kStoreFatalTooDeep)
                    << addError;
            }
        }
        CloseAndCheck();
        ASSERT_EQ(store->CloseFile(kData), kStoreOk);
        ASSERT_EQ(store->CloseFile(kIndex), kStoreOk);
    }
}

}  // namespace
}  // namespace vk::test
