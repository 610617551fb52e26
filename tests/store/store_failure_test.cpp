// Writes that fail half-way: the pair left behind is either read back whole (the structural
// check finds nothing, and it holds exactly the keys whose operations succeeded) or refused
// with an error number when opened. A node that cannot be written back marks its file as
// damaged without stopping the other files. Non-permanent files are closed for the moment
// when too many are open, and reopened when used.

#include <gtest/gtest.h>

#include <map>

#include "faulty_store_files.h"
#include "store/store_check.h"
#include "store_fixture.h"

namespace vk::test {
namespace {

using Op = FaultyStoreFiles::Op;

class StoreFailure : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(store.Initialise(6, 14, 8), kStoreOk);
        model = MakePair(store, 1, 599, 2);
        ASSERT_EQ(store.CloseFile(kData), kStoreOk);
        ASSERT_EQ(store.CloseFile(kIndex), kStoreOk);
        good = files.memory.files;
    }

    // Adds keys among the others (splitting leaves) and deletes some, going on after failures
    // as the program does; the model follows what succeeded. Records that could be neither
    // keyed nor released stay as records without a key.
    void Scenario(std::map<std::string, uint32_t>& keys, int& loose) {
        // Opening writes the first bytes back: it may fail already.
        if (store.OpenFile(kData, "d", 2) != kStoreOk ||
            store.OpenFile(kIndex, "i", 2) != kStoreOk) {
            (void)store.CloseFile(kData);
            return;
        }
        for (int i = 0; i < 200; ++i) {
            const std::string key = IdKey(i * 7919 % 1200 + 1);
            const uint32_t p = store.NewRecord(kData);
            if (p == 0) continue;
            if (store.WriteRecord(kData, p, RecordFor(key)) == kStoreOk &&
                store.AddKey(kIndex, key, p, i % 3) == kStoreOk) {
                keys[key] = p;
                continue;
            }
            if (store.ReleaseRecord(kData, p) != kStoreOk) ++loose;
        }
        for (int id = 3; id <= 600; id += 10) {
            const auto it = keys.find(IdKey(id));
            if (it == keys.end() || store.DeleteKey(kIndex, it->first, it->second) != kStoreOk)
                continue;
            if (store.ReleaseRecord(kData, it->second) != kStoreOk) ++loose;
            keys.erase(it);
        }
        (void)store.CloseFile(kData);
        (void)store.CloseFile(kIndex);
    }

    // Either refused when opened, or whole with exactly the keys of the model.
    // Returns true when the pair was whole.
    bool ExpectWholeOrRefused(const std::map<std::string, uint32_t>& keys, int loose) {
        files.Heal();
        const int data = store.OpenFile(kData, "d", 2);
        const int index = store.OpenFile(kIndex, "i", 2);
        (void)store.CloseFile(kData);
        (void)store.CloseFile(kIndex);
        if (data != kStoreOk || index != kStoreOk) {
            EXPECT_TRUE(data == kStoreOk || data == kStoreNotClosedProperly) << data;
            EXPECT_TRUE(index == kStoreOk || index == kStoreNotClosedProperly) << index;
            return false;
        }
        StoreCheckReport report;
        std::string error;
        EXPECT_TRUE(CheckStorePair(files, "d", "i", report, error));
        for (const std::string& problem : report.problems) {
            if (loose > 0 && problem.rfind("pair:", 0) == 0)
                continue;  // the records left without a key
            ADD_FAILURE() << problem;
        }
        EXPECT_EQ(report.records, report.keys + static_cast<uint64_t>(loose));
        EXPECT_NO_FATAL_FAILURE(ExpectKeys(keys));
        return true;
    }

    void ExpectKeys(const std::map<std::string, uint32_t>& keys) {
        ASSERT_EQ(store.OpenFile(kIndex, "i", 2), kStoreOk);
        auto it = keys.begin();
        std::string key;
        for (uint32_t p = store.FirstKey(kIndex, key); p != 0;
             p = store.NextKey(kIndex, key), ++it) {
            ASSERT_NE(it, keys.end());
            ASSERT_EQ(key, it->first);
            ASSERT_EQ(p, it->second);
        }
        EXPECT_EQ(it, keys.end());
        EXPECT_EQ(store.CloseFile(kIndex), kStoreOk);
    }

    FaultyStoreFiles files;
    IndexedStore store{files};
    std::map<std::string, std::string> good;
    std::map<std::string, uint32_t> model;
};

TEST_F(StoreFailure, AWriteFailingAnywhereLeavesAPairWholeOrRefused) {
    // Count the writes and flushes of the scenario, then fail each one in turn: once, and from
    // there on (a full disk).
    std::map<std::string, uint32_t> keys = model;
    int loose = 0;
    const int writes0 = files.Count(Op::kWrite), flushes0 = files.Count(Op::kFlush);
    Scenario(keys, loose);
    ASSERT_EQ(loose, 0);
    const int writes = files.Count(Op::kWrite) - writes0,
              flushes = files.Count(Op::kFlush) - flushes0;
    ASSERT_GT(writes, 100);
    int whole = 0, refused = 0;
    for (Op op : {Op::kWrite, Op::kFlush}) {
        for (bool andAfter : {false, true}) {
            for (int n = 1; n <= (op == Op::kWrite ? writes : flushes); ++n) {
                SCOPED_TRACE(testing::Message() << (op == Op::kWrite ? "write " : "flush ") << n
                                                << (andAfter ? " and after" : ""));
                files.memory.files = good;
                keys = model;
                loose = 0;
                files.Fail(op, n, andAfter);
                Scenario(keys, loose);
                (ExpectWholeOrRefused(keys, loose) ? whole : refused)++;
                if (HasFailure()) return;
            }
        }
    }
    EXPECT_GT(whole, 0);
    EXPECT_GT(refused, 0);
}

TEST_F(StoreFailure, ANodeThatCannotBeWrittenBackDamagesOnlyItsFile) {
    files.memory.files["d2"] = good["d"];
    files.memory.files["i2"] = good["i"];
    ASSERT_EQ(store.OpenFile(kData, "d", 2), kStoreOk);
    ASSERT_EQ(store.OpenFile(kIndex, "i", 2), kStoreOk);
    ASSERT_EQ(store.OpenFile(5, "d2", 2), kStoreOk);
    ASSERT_EQ(store.OpenFile(6, "i2", 2), kStoreOk);
    // Changed leaves of index 2 in the pool; then the disk fails and index 6 needs the buffers.
    for (int id = 2; id <= 600; id += 120)
        ASSERT_EQ(store.AddKey(kIndex, IdKey(id), 144, kSplitHalf), kStoreOk);
    files.Fail(Op::kWrite, 1, true);
    for (int id = 1; id <= 600; id += 50) EXPECT_NE(store.GetKey(6, IdKey(id)), 0u);
    EXPECT_EQ(store.GetKey(kIndex, IdKey(1)), 0u);
    EXPECT_EQ(store.ErrorNumber(), kStoreFatalDamaged);
    EXPECT_NE(store.CloseFile(kIndex), kStoreOk);
    files.Heal();
    EXPECT_NE(store.GetKey(6, IdKey(599)), 0u);
    EXPECT_EQ(store.OpenFile(kIndex, "i", 2), kStoreNotClosedProperly);
    EXPECT_EQ(store.CloseFile(6), kStoreOk);
}

TEST_F(StoreFailure, NonPermanentFilesAreClosedForTheMomentAndReopened) {
    store.SetStreamLimit(2);
    files.memory.files["d2"] = good["d"];
    ASSERT_EQ(store.OpenFile(kData, "d", 0), kStoreOk);
    ASSERT_EQ(store.OpenFile(kIndex, "i", 0), kStoreOk);
    ASSERT_EQ(store.AddKey(kIndex, IdKey(2), 144, kSplitHalf),
              kStoreOk);  // a changed node of file 2
    ASSERT_EQ(store.OpenFile(3, "d2", 0), kStoreOk);
    EXPECT_EQ(store.SlotState(kData), 'v');  // used longest ago, with nothing in the pool
    EXPECT_EQ(store.SlotState(kIndex), 'y');
    std::vector<uint8_t> record(48);
    EXPECT_EQ(store.ReadRecord(kData, 144, record), kStoreOk);
    EXPECT_EQ(store.SlotState(kData), 'y');
    EXPECT_EQ(store.SlotState(3), 'v');  // the index keeps its stream: it has a changed node
    // Permanent files do not count.
    ASSERT_EQ(store.OpenFile(4, "d2", 2), kStoreOk);
    EXPECT_EQ(store.SlotState(kData), 'y');
    // A file gone meanwhile cannot be reopened.
    files.memory.files.erase("d2");
    EXPECT_EQ(store.ReadRecord(3, 144, record), kStoreReopenFailed);
    EXPECT_EQ(store.CloseFile(kIndex), kStoreOk);
    ASSERT_EQ(store.OpenFile(kIndex, "i", 2), kStoreOk);
    EXPECT_EQ(store.GetKey(kIndex, IdKey(2)), 144u);
}

}  // namespace
}  // namespace vk::test
