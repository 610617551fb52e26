// The structural check: sound on every pair of the independent writer, and each kind of damage
// reported.

#include "store/store_check.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>

#include "platform/bytes.h"
#include "store/store_file.h"
#include "support/temp_dir.h"

namespace vk::test {
namespace {

namespace fs = std::filesystem;

// Wraps CheckStorePair for the damage cases: EXPECT_TRUE means damage must come back as problems
// in the report rather than as a refused pair, and the report is returned even when the call
// fails.
StoreCheckReport Check(MemoryStoreFiles& files) {
    StoreCheckReport report;
    std::string error;
    EXPECT_TRUE(CheckStorePair(files, "d", "i", report, error)) << error;
    return report;
}

// Builds an in-memory pair under the names "d" and "i" from a stored fixture directory, so each
// check reads the same bytes the independent writer produced.
MemoryStoreFiles Load(const std::string& name) {
    MemoryStoreFiles files;
    files.files["d"] = TempDir::Read(DataFile("store/" + name + "/data.dat"));
    files.files["i"] = TempDir::Read(DataFile("store/" + name + "/index.idx"));
    return files;
}

TEST(StoreCheck, PairsOfTheIndependentWriterAreSound) {
    const struct {
        const char* name;
        int depth;
        uint64_t keys;
    } cases[] = {{"single_leaf", 1, 5},    {"shuffled", 3, 500},   {"deleted_keys", 3, 640},
                 {"deep", 9, 600},         {"duplicates", 3, 117}, {"key_type_1", 4, 300},
                 {"empty_index", 0, 0},    {"all_deleted", 3, 0},  {"binary_keys", 4, 56},
                 {"short_records", 1, 100}};
    // Every live record is reached through exactly one key in these fixtures, so the record count
    // must equal the key count; "empty_index" and "all_deleted" check that zero keys still yields
    // a sound report.
    for (const auto& c : cases) {
        MemoryStoreFiles files = Load(c.name);
        const StoreCheckReport report = Check(files);
        // gtest evaluates the streamed message only when the expectation fails, so front() is
        // reached only when problems is non-empty.
        EXPECT_TRUE(report.problems.empty()) << c.name << ": " << report.problems.front();
        EXPECT_EQ(report.depth, c.depth) << c.name;
        EXPECT_EQ(report.keys, c.keys) << c.name;
        EXPECT_EQ(report.records, c.keys) << c.name;
    }
}

TEST(StoreCheck, EachKindOfDamageIsReported) {
    // Returns a writable byte pointer into the named in-memory file, so a case can patch single
    // bytes or 32-bit fields at any offset.
    auto at = [](MemoryStoreFiles& f, const char* file, uint32_t offset) {
        return reinterpret_cast<uint8_t*>(f.files[file].data()) + offset;
    };
    auto root = [&](MemoryStoreFiles& f) { return GetU32(at(f, "i", header_at::kRoot)); };
    // Follows the first child pointer down from the root until a node's leaf flag is non-zero. In
    // a non-leaf node, the first 4 bytes after the node header hold that child's position.
    auto firstChild = [&](MemoryStoreFiles& f) {  // the first leaf
        uint32_t node = root(f);
        while (*at(f, "i", node + node_at::kLeaf) == 0)
            node = GetU32(at(f, "i", node + kNodeHeaderSize));
        return node;
    };
    // Each case damages one field of a fresh "shuffled" pair and names a phrase that must appear
    // among the reported problems.
    const struct {
        const char* what;
        std::function<void(MemoryStoreFiles&)> damage;
        const char* reported;
    } cases[] = {
        {"update flag", [&](MemoryStoreFiles& f) { *at(f, "i", header_at::kUpdateFlag) = 1; },
         "not closed properly"},
        {"fill", [&](MemoryStoreFiles& f) { f.files["d"].back() = 0; },
         "past the logical end is not 0xFF"},
        {"short file", [&](MemoryStoreFiles& f) { f.files["i"].resize(f.files["i"].size() - 1); },
         "the file ends at"},
        {"key order",
         [&](MemoryStoreFiles& f) {
             // Leaf entries are 14 bytes: a 4-byte record position, then a 10-byte key. This
             // copies the second entry's key over the first so both keys are equal, which breaks
             // the strict ascending order.
             const uint32_t leaf = firstChild(f) + kNodeHeaderSize;
             std::memcpy(at(f, "i", leaf + 4), at(f, "i", leaf + 14 + 4), 10);
         },
         "not above the key before it"},
        {"sibling link",
         [&](MemoryStoreFiles& f) { PutU32(at(f, "i", firstChild(f) + node_at::kRight), 0); },
         "links to 0 on the right"},
        {"node layout",
         [&](MemoryStoreFiles& f) { *at(f, "i", firstChild(f) + node_at::kMember) = 1; },
         "member 1"},
        {"deleted mark",
         [&](MemoryStoreFiles& f) { *at(f, "d", GetU32(at(f, "d", header_at::kDeletedTop))) = 1; },
         "does not start with 0xFF"},
        {"active count", [&](MemoryStoreFiles& f) { PutU32(at(f, "d", header_at::kActive), 3); },
         "active count 3, but 500 live records"},
        {"orphan node",
         [&](MemoryStoreFiles& f) {
             // Moves the index's logical end 1024 bytes further without linking anything there, so
             // the file holds more node space than the tree reaches.
             PutU32(at(f, "i", header_at::kLogicalEnd),
                    GetU32(at(f, "i", header_at::kLogicalEnd)) + 1024);
         },
         "nodes in the file"},
        {"key on a deleted record",
         [&](MemoryStoreFiles& f) {
             // Points the first key of the first leaf at the record on top of the data file's
             // deleted chain.
             PutU32(at(f, "i", firstChild(f) + kNodeHeaderSize),
                    GetU32(at(f, "d", header_at::kDeletedTop)));
         },
         "points at deleted record"},
        {"chain loop",
         [&](MemoryStoreFiles& f) {
             // A deleted record has its mark in byte 0 and its chain link in bytes 1 to 4; linking
             // the top record to itself makes the chain cycle.
             const uint32_t top = GetU32(at(f, "d", header_at::kDeletedTop));
             PutU32(at(f, "d", top + 1), top);
         },
         "comes back to record"},
    };
    for (const auto& c : cases) {
        // Each case starts from an undamaged copy, so no two kinds of damage mix in one report.
        MemoryStoreFiles files = Load("shuffled");
        c.damage(files);
        const StoreCheckReport report = Check(files);
        std::string all;
        // Joins all problems so the expected phrase can be found in any of them, not only the
        // first.
        for (const std::string& p : report.problems) all += p + "\n";
        EXPECT_NE(all.find(c.reported), std::string::npos) << c.what << ":\n" << all;
    }
}

// With no files present the pair is refused outright; then a 5-byte data file is refused as too
// short for a header, before the index is examined.
TEST(StoreCheck, APairThatCannotBeReadIsRefused) {
    MemoryStoreFiles files;
    StoreCheckReport report;
    std::string error;
    EXPECT_FALSE(CheckStorePair(files, "d", "i", report, error));
    EXPECT_NE(error.find("d: cannot be opened"), std::string::npos);
    files.files["d"] = "short";
    files.files["i"] = std::string(100, '\0');
    EXPECT_FALSE(CheckStorePair(files, "d", "i", report, error));
    EXPECT_NE(error.find("d: shorter than a store header"), std::string::npos);
}

}  // namespace
}  // namespace vk::test
