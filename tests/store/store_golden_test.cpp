// Pairs written by an independent implementation of the format (tests/data/store/storefmt.py,
// cases made by make_cases.py): nodes and records out of order, deleted records on the chain,
// emptied leaves, loose bounds, nine levels, duplicates and key type 1. The store reads every
// key back in order with its record, both ways, and finds each by lookup.

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "store/store_dump.h"
#include "store_fixture.h"
#include "support/temp_dir.h"

namespace vk::test {
namespace {

namespace fs = std::filesystem;

struct Line {
    std::string key;  // bytes
    uint32_t position;
};

std::string FromHex(const std::string& hex) {
    std::string bytes;
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
    return bytes;
}

std::vector<Line> Keys(const std::string& listing) {
    std::vector<Line> lines;
    std::istringstream in(listing);
    std::string key, position, record;
    while (std::getline(in, key, '\t') && std::getline(in, position, '\t') &&
           std::getline(in, record))
        lines.push_back({FromHex(key), static_cast<uint32_t>(std::stoul(position))});
    return lines;
}

std::vector<fs::path> Cases() {
    std::vector<fs::path> cases;
    for (const auto& entry : fs::directory_iterator(DataFile("store")))
        if (entry.is_directory()) cases.push_back(entry.path());
    std::sort(cases.begin(), cases.end());
    return cases;
}

class StoreGolden : public testing::TestWithParam<fs::path> {
protected:
    void SetUp() override {
        files.files["d"] = TempDir::Read((GetParam() / "data.dat").string());
        files.files["i"] = TempDir::Read((GetParam() / "index.idx").string());
        listing = TempDir::Read((GetParam() / "listing.txt").string());
        ASSERT_EQ(store.Initialise(6, 14, 8), kStoreOk);
        ASSERT_EQ(store.OpenFile(kData, "d", 2), kStoreOk);
        ASSERT_EQ(store.OpenFile(kIndex, "i", 2), kStoreOk);
    }
    MemoryStoreFiles files;
    IndexedStore store{files};
    std::string listing;
};

TEST_P(StoreGolden, EveryKeyComesBackInOrderWithItsRecord) {
    std::string dump;
    EXPECT_EQ(
        WalkPair(store, kData, kIndex,
                 [&](std::string_view key, uint32_t position, std::span<const uint8_t> record) {
                     dump += DumpLine(key, position, record);
                 }),
        kStoreOk);
    EXPECT_EQ(dump, listing);
}

TEST_P(StoreGolden, WalksBackwardsAndByLookups) {
    const std::vector<Line> keys = Keys(listing);
    std::string found;
    // Backwards with last and previous key.
    size_t i = keys.size();
    for (uint32_t p = store.LastKey(kIndex, found); p != 0; p = store.PreviousKey(kIndex, found)) {
        ASSERT_GT(i, 0u);
        --i;
        ASSERT_EQ(found, keys[i].key);
        ASSERT_EQ(p, keys[i].position);
    }
    EXPECT_EQ(i, 0u);
    EXPECT_EQ(store.ErrorNumber(), kStoreOk);
    // As the program walks: get greater with the last key seen, and get less.
    std::string last;
    size_t n = 0;
    for (uint32_t p = store.FirstKey(kIndex, last); p != 0;
         p = store.GetGreater(kIndex, last, last))
        ++n;
    EXPECT_EQ(n, keys.size());
    n = 0;
    for (uint32_t p = store.LastKey(kIndex, last); p != 0; p = store.GetLess(kIndex, last, last))
        ++n;
    EXPECT_EQ(n, keys.size());
    EXPECT_EQ(store.ErrorNumber(), kStoreOk);
    // With duplicates a lookup finds the first record of the key (the part before the position).
    const bool duplicates = store.Header(kIndex)->duplicates != 0;
    for (size_t k = 0; k < keys.size(); ++k) {
        size_t first = k;
        while (duplicates && first > 0 &&
               keys[first - 1].key.substr(0, keys[k].key.size() - 4) ==
                   keys[k].key.substr(0, keys[k].key.size() - 4))
            --first;
        EXPECT_EQ(store.GetKey(kIndex, keys[k].key), keys[first].position);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, StoreGolden, testing::ValuesIn(Cases()),
                         [](const testing::TestParamInfo<fs::path>& info) {
                             return info.param.filename().string();
                         });

}  // namespace
}  // namespace vk::test
