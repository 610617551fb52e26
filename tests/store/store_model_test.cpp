// Random adds and deletes checked against a std::map after every batch: walks both ways and
// lookups at random keys, over small nodes (many levels and splits) in every split mode, and
// again after the pair was closed and opened.

#include <gtest/gtest.h>

#include <iterator>
#include <map>
#include <random>

#include "store_fixture.h"

namespace vk::test {
namespace {

// Each case sets the buffer count and node size given to Initialise, the split mode used by every
// AddKey and the key width of the index.
struct ModelCase {
    int sectors;  // node size / 128
    int buffers;
    int splitMode;
    int keyLength;
};

class StoreModel : public testing::TestWithParam<ModelCase> {
protected:
    void SetUp() override {
        const ModelCase& c = GetParam();
        ASSERT_EQ(store.Initialise(c.buffers, 14, c.sectors), kStoreOk);
        ASSERT_EQ(store.CreateDataFile(kData, "m.dat", 16, 1024, 2), kStoreOk);
        // The data file's 16-byte records match the RecordFor(key, 16) written in Add.
        ASSERT_EQ(store.CreateIndexFile(kIndex, "m.idx", c.keyLength, 0, 0, 0, 2048, 2), kStoreOk);
    }

    std::string RandomKey() {
        // The range keeps the identifier within the key width, since IdKey pads by width minus
        // digit count: a 4-byte key holds at most 9999.
        const int range = GetParam().keyLength >= 5 ? 20000 : 10000;
        return IdKey(static_cast<int>(rng() % static_cast<unsigned>(range)),
                     static_cast<size_t>(GetParam().keyLength));
    }

    // A record is always taken and written before AddKey. When the model already has the key, the
    // store must refuse it and the record is released, so the data file's active count stays equal
    // to the model's size, as checked after reopening.
    void Add(const std::string& key) {
        const uint32_t position = store.NewRecord(kData);
        ASSERT_NE(position, 0u);
        ASSERT_EQ(store.WriteRecord(kData, position, RecordFor(key, 16)), kStoreOk);
        const int result = store.AddKey(kIndex, key, position, GetParam().splitMode);
        if (model.count(key)) {
            ASSERT_EQ(result, kStoreKeyExists);
            ASSERT_EQ(store.ReleaseRecord(kData, position), kStoreOk);
            return;
        }
        ASSERT_EQ(result, kStoreOk) << key;
        model[key] = position;
    }

    // A key missing from the model is deleted with the dummy position 999 and must come back as
    // not found. A present key is deleted with its real position, and then its record is released.
    void Remove(const std::string& key) {
        auto it = model.find(key);
        const int result = store.DeleteKey(kIndex, key, it == model.end() ? 999 : it->second);
        if (it == model.end()) {
            ASSERT_EQ(result, kStoreKeyNotFound);
            return;
        }
        ASSERT_EQ(result, kStoreOk);
        ASSERT_EQ(store.ReleaseRecord(kData, it->second), kStoreOk);
        model.erase(it);
    }

    // Checks the forward walk for keys and positions and the backward walk for keys, then the
    // index's active count. Then 50 random probes are compared with lower_bound and upper_bound.
    // With keys 5 and 9 and probe 7: greater-or-equal and greater both give 9, less gives 5, and
    // GetKey gives 0.
    void Verify() {
        std::string found;
        auto it = model.begin();
        for (uint32_t p = store.FirstKey(kIndex, found); p != 0;
             p = store.NextKey(kIndex, found), ++it) {
            ASSERT_NE(it, model.end());
            ASSERT_EQ(found, it->first);
            ASSERT_EQ(p, it->second);
        }
        ASSERT_EQ(store.ErrorNumber(), kStoreOk);
        ASSERT_EQ(it, model.end());
        auto back = model.rbegin();
        for (uint32_t p = store.LastKey(kIndex, found); p != 0;
             p = store.PreviousKey(kIndex, found), ++back) {
            ASSERT_NE(back, model.rend());
            ASSERT_EQ(found, back->first);
        }
        ASSERT_EQ(store.ErrorNumber(), kStoreOk);
        ASSERT_EQ(back, model.rend());
        ASSERT_EQ(store.Header(kIndex)->activeCount, model.size());
        for (int i = 0; i < 50; ++i) {
            const std::string probe = RandomKey();
            auto ge = model.lower_bound(probe);
            auto gt = model.upper_bound(probe);
            ASSERT_EQ(store.GetGreaterOrEqual(kIndex, probe, found),
                      ge == model.end() ? 0 : ge->second);
            ASSERT_EQ(found, ge == model.end() ? "" : ge->first);
            ASSERT_EQ(store.GetGreater(kIndex, probe, found), gt == model.end() ? 0 : gt->second);
            // Walking on from a lookup continues in order.
            if (gt != model.end() && std::next(gt) != model.end()) {
                ASSERT_NE(store.NextKey(kIndex, found), 0u);
                ASSERT_EQ(found, std::next(gt)->first);
            }
            const uint32_t less = store.GetLess(kIndex, probe, found);
            // GetLess is strictly below the probe: the entry before lower_bound, or 0 when the
            // probe is at or below the first key.
            ASSERT_EQ(less, ge == model.begin() ? 0 : std::prev(ge)->second);
            // model[probe] is only reached when count is nonzero, so the lookup never adds to the
            // map.
            ASSERT_EQ(store.GetKey(kIndex, probe), model.count(probe) ? model[probe] : 0);
            ASSERT_EQ(store.ErrorNumber(), kStoreOk);
        }
    }

    MemoryStoreFiles files;
    IndexedStore store{files};
    std::map<std::string, uint32_t> model;
    std::mt19937 rng{12345};
};

TEST_P(StoreModel, AddsAndDeletesKeepTheIndexInOrder) {
    for (int batch = 0; batch < 12; ++batch) {
        // Grow for a while, then shrink, then grow again.
        const int addPercent = batch < 5 ? 80 : batch < 9 ? 25 : 70;
        for (int i = 0; i < 300; ++i) {
            const std::string key = RandomKey();
            // When a removal is chosen, an existing key is picked three times in four. The random
            // key, which is often absent, is picked otherwise or when the model is empty.
            if (static_cast<int>(rng() % 100) < addPercent)
                Add(key);
            else
                Remove(model.empty() || rng() % 4 == 0
                           ? key
                           : std::next(model.begin(), rng() % model.size())->first);
            // ASSERT in a helper only returns from that helper, so the test has to stop here
            // itself.
            if (HasFatalFailure()) return;
        }
        Verify();
        if (HasFatalFailure()) return;
    }
    // Closing and reopening checks that the walk, the counts and the lookups hold from what was
    // written to the files.
    ASSERT_EQ(store.CloseFile(kData), kStoreOk);
    ASSERT_EQ(store.CloseFile(kIndex), kStoreOk);
    ASSERT_EQ(store.OpenFile(kData, "m.dat", 2), kStoreOk);
    ASSERT_EQ(store.OpenFile(kIndex, "m.idx", 2), kStoreOk);
    Verify();
    EXPECT_EQ(store.Header(kData)->activeCount, model.size());
}

INSTANTIATE_TEST_SUITE_P(
    NodesAndSplits, StoreModel,
    testing::Values(ModelCase{1, 3, kSplitHalf, 10}, ModelCase{2, 3, kSplitAscending, 10},
                    ModelCase{2, 4, kSplitDescending, 10}, ModelCase{8, 6, kSplitHalf, 30},
                    ModelCase{1, 40, kSplitHalf, 4}, ModelCase{8, 6, kSplitAscending, 64}),
    [](const testing::TestParamInfo<ModelCase>& info) {
        // Node size is sectors × 128, so 8 sectors is named node1024.
        const ModelCase& c = info.param;
        return "node" + std::to_string(c.sectors * 128) + "_buffers" + std::to_string(c.buffers) +
               "_mode" + std::to_string(c.splitMode) + "_key" + std::to_string(c.keyLength);
    });

}  // namespace
}  // namespace vk::test
