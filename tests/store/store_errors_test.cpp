// Every error number that a damaged file, a failed open, seek, read or write, or a wrong call can
// cause, each from a table of cases; and the store goes on serving its other files after each.

#include <gtest/gtest.h>

#include <functional>

#include "faulty_store_files.h"
#include "platform/bytes.h"
#include "store/node_view.h"
#include "store_fixture.h"

namespace vk::test {
namespace {

using Op = FaultyStoreFiles::Op;

// The cases below reach the fixture through a reference, so its members are public.
class StoreErrors : public testing::Test {
public:
    // A failure here leaves every test without a store, so it is asserted rather than expected.
    void SetUp() override {
        ASSERT_EQ(store.Initialise(6, 14, 8), kStoreOk);
        // A good pair: 300 keys in two levels, a record on the deleted chain.
        (void)MakePair(store, 1, 300, 1);
        // Taking a new record and releasing it leaves exactly one record on the deleted chain,
        // which the chain-damage and new-record cases depend on.
        ASSERT_EQ(store.ReleaseRecord(kData, store.NewRecord(kData)), kStoreOk);
        // Closing both files writes their headers with the update flag cleared, so the snapshot in
        // good opens without a not-closed-properly refusal.
        ASSERT_EQ(store.CloseFile(kData), kStoreOk);
        ASSERT_EQ(store.CloseFile(kIndex), kStoreOk);
        good = files.memory.files;
    }

    // Positions in the good index: the root and its first two leaves.
    uint32_t Root() { return GetU32(Bytes("i") + header_at::kRoot); }
    // Reads the 4-byte child position of entry i in a non-leaf node; entries are 14 bytes, a
    // 4-byte position followed by a 10-byte key.
    uint32_t Child(uint32_t node, int i) {
        return GetU32(Bytes("i") + node + kNodeHeaderSize + i * 14);
    }
    uint8_t* Bytes(const std::string& name) {
        return reinterpret_cast<uint8_t*>(files.memory.files[name].data());
    }

    // Opens data then index and stops at the first non-zero error, so on failure the data file may
    // be left open in its slot.
    int Open() {
        if (int e = store.OpenFile(kData, "d", 2)) return e;
        return store.OpenFile(kIndex, "i", 2);
    }
    // The loop body is empty: both the end of the keys and an error return 0, and ErrorNumber
    // tells the two apart.
    int WalkForward() {
        std::string key;
        for (uint32_t p = store.FirstKey(kIndex, key); p != 0; p = store.NextKey(kIndex, key)) {
        }
        return store.ErrorNumber();
    }
    int WalkBackward() {
        std::string key;
        for (uint32_t p = store.LastKey(kIndex, key); p != 0; p = store.PreviousKey(kIndex, key)) {
        }
        return store.ErrorNumber();
    }
    // After any failure the store serves a sound pair under other file numbers.
    void ExpectOtherFilesServed() {
        // Clears injected faults first so the sound pair is opened through a working file layer;
        // slots 5 and 6 and fresh names keep it apart from whatever the failed case left behind.
        files.Heal();
        files.memory.files["d2"] = good["d"];
        files.memory.files["i2"] = good["i"];
        ASSERT_EQ(store.OpenFile(5, "d2", 2), kStoreOk);
        ASSERT_EQ(store.OpenFile(6, "i2", 2), kStoreOk);
        // A lookup in the middle of the 300 keys proves the shared buffers still serve a whole
        // tree after the failure.
        EXPECT_NE(store.GetKey(6, IdKey(150)), 0u);
        EXPECT_EQ(store.CloseFile(5), kStoreOk);
        EXPECT_EQ(store.CloseFile(6), kStoreOk);
    }

    FaultyStoreFiles files;
    IndexedStore store{files};
    std::map<std::string, std::string> good;
};

TEST_F(StoreErrors, DamagedHeadersAreRefusedAtOpenAndTheSlotStaysFree) {
    struct Case {
        const char* file;
        int offset;
        std::vector<uint8_t> bytes;
        int expected;
    };
    const Case cases[] = {
        {"d", header_at::kFileType, {7, 0}, kStoreUnknownFileType},
        {"i", header_at::kNodeSize, {0, 8}, kStoreNodeTooLarge},  // 2048 > the store's 1024
        {"d", header_at::kVersion, {96, 0}, kStoreBadVersion},
        {"i", header_at::kKeyLength, {65, 0}, kStoreKeyLength},
        {"i", header_at::kKeyLength, {0, 0}, kStoreKeyLength},
        {"d", header_at::kUpdateFlag, {'c'}, kStoreCompacted},
        {"i", header_at::kUpdateFlag, {1}, kStoreNotClosedProperly},
        {"d", header_at::kFileType, {2, 0}, kStoreVariableLength},
        {"i", header_at::kKeyType, {2}, kStoreKeyTypeUnsupported},
        {"i", header_at::kKeyType, {4}, kStoreKeyTypeUnsupported},  // compressed nodes
        {"d", header_at::kRecordLength, {4, 0}, kStoreRecordTooShort},
        {"i", header_at::kNodeSize, {50, 0}, kStoreNodeTooSmall},  // two 10-byte keys a node
        {"d", header_at::kLogicalEnd, {200, 0, 0, 0}, kStoreFatalBadHeader},  // between records
        {"d",
         header_at::kPhysicalEnd,
         {0, 1, 0, 0},
         kStoreFatalBadHeader},  // before the logical end
        {"d", header_at::kDeletedTop, {1, 1, 0, 0}, kStoreFatalBadHeader},  // not a record
        {"i", header_at::kLogicalEnd, {0, 2, 0, 0}, kStoreFatalBadHeader},  // between nodes
        {"i", header_at::kRoot, {0, 0, 0, 1}, kStoreFatalBadHeader},        // past the end
        {"i",
         header_at::kLogicalEnd,
         {255, 255, 15, 0},
         kStoreFatalBadHeader},          // past the file's end
        {"d", 0, {}, kStoreReadFailed},  // cut to 30 bytes, below
    };
    // Each case restores the good pair, patches one header field byte by byte (multi-byte fields
    // are little-endian: {0, 8} is 2048), and expects the open to fail with the case's code.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.file << " at " << c.offset << " expects " << c.expected);
        files.memory.files = good;
        // An empty byte list means truncation instead: 30 bytes is too few to read a header, so
        // the read itself fails.
        if (c.bytes.empty()) files.memory.files[c.file].resize(30);
        for (size_t k = 0; k < c.bytes.size(); ++k)
            Bytes(c.file)[c.offset + static_cast<int>(k)] = c.bytes[k];
        // The first letter of the name picks the slot, so data and index damage land in their
        // usual slots.
        const int fileNo = *c.file == 'd' ? kData : kIndex;
        EXPECT_EQ(store.OpenFile(fileNo, c.file, 2), c.expected);
        EXPECT_EQ(store.ErrorNumber(), c.expected);
        // The failed open must leave the slot in state 'n' so it can be reused; the next restored
        // case opens the same slot.
        EXPECT_EQ(store.SlotState(fileNo), 'n');
        ExpectOtherFilesServed();
    }
}

// This damage is inside nodes or on the deleted chain and is not seen at open, so Open must
// succeed and only the run meets it.
TEST_F(StoreErrors, DamagedNodesAndChainsFailTheOperationThatMeetsThem) {
    struct Case {
        const char* what;
        std::function<void(StoreErrors&)> damage;
        std::function<int(StoreErrors&)> run;
        int expected;
    };
    auto walk = [](StoreErrors& t) { return t.WalkForward(); };
    auto back = [](StoreErrors& t) { return t.WalkBackward(); };
    // Adding key 1000 after the 300 keys forces a descent from the root, which reaches the damaged
    // root before any key is written.
    auto add = [](StoreErrors& t) { return t.store.AddKey(kIndex, IdKey(1000), 144, kSplitHalf); };
    auto node = [](StoreErrors& t, uint32_t at, int field) { return t.Bytes("i") + at + field; };
    const Case cases[] = {
        {"member number", [&](StoreErrors& t) { *node(t, t.Root(), node_at::kMember) = 3; }, walk,
         kStoreFatalMember},
        {"leaf flag", [&](StoreErrors& t) { *node(t, t.Root(), node_at::kLeaf) = 2; }, add,
         kStoreFatalNodeLayout},
        {"key count", [&](StoreErrors& t) { PutU16(node(t, t.Root(), node_at::kKeyCount), 73); },
         walk, kStoreFatalNodeLayout},
        {"bytes in use",
         [&](StoreErrors& t) { PutU16(node(t, t.Root(), node_at::kBytesInUse), 3); }, back,
         kStoreFatalNodeLayout},
        {"child 0", [&](StoreErrors& t) { PutU32(node(t, t.Root(), kNodeHeaderSize), 0); }, walk,
         kStoreFatalZeroNode},
        {"child between nodes",
         [&](StoreErrors& t) { PutU32(node(t, t.Root(), kNodeHeaderSize), 1500); }, walk,
         kStoreFatalNodePosition},
        {"child past the end",
         [&](StoreErrors& t) { PutU32(node(t, t.Root(), kNodeHeaderSize), 1u << 20); },
         [](StoreErrors& t) {
             // The comma expression discards GetKey's result and returns the error number it left
             // behind.
             return (void)t.store.GetKey(kIndex, IdKey(1)), t.store.ErrorNumber();
         },
         kStoreFatalNodePosition},
        {"child is its parent",
         [&](StoreErrors& t) { PutU32(node(t, t.Root(), kNodeHeaderSize), t.Root()); }, walk,
         kStoreFatalTooDeep},
        {"leaf chain loops",
         [&](StoreErrors& t) {
             // Points the first leaf's right link back at itself, so a forward walk meets the same
             // leaf twice.
             PutU32(node(t, t.Child(t.Root(), 0), node_at::kRight), t.Child(t.Root(), 0));
         },
         walk, kStoreFatalChainLoop},
        {"leaves linked in a circle",
         [&](StoreErrors& t) {
             // Links the second leaf back to the first, a cycle longer than one node; this is
             // reported as a bad tree, not as the single-node chain loop above.
             PutU32(node(t, t.Child(t.Root(), 1), node_at::kRight), t.Child(t.Root(), 0));
         },
         walk, kStoreFatalBadTree},
        {"leaf beside a non-leaf",
         [&](StoreErrors& t) { PutU32(node(t, t.Child(t.Root(), 0), node_at::kRight), t.Root()); },
         walk, kStoreFatalBadTree},
        {"left link disagrees",
         [&](StoreErrors& t) {
             // Sets the second leaf's left link to the third leaf instead of the first, so a
             // backward walk finds siblings whose links disagree.
             PutU32(node(t, t.Child(t.Root(), 1), node_at::kLeft), t.Child(t.Root(), 2));
         },
         back, kStoreSiblingsDisagree},
        {"deleted record unmarked",
         [&](StoreErrors& t) { t.Bytes("d")[GetU32(t.Bytes("d") + header_at::kDeletedTop)] = 0; },
         [](StoreErrors& t) { return (void)t.store.NewRecord(kData), t.store.ErrorNumber(); },
         kStoreBadDeletedChain},
        {"deleted link between records",
         [&](StoreErrors& t) {
             // Sets the chain link of the top deleted record to 150, which is not at a record
             // boundary; NewRecord follows that link when it takes the record.
             PutU32(t.Bytes("d") + GetU32(t.Bytes("d") + header_at::kDeletedTop) + 1, 150);
         },
         [](StoreErrors& t) { return (void)t.store.NewRecord(kData), t.store.ErrorNumber(); },
         kStoreBadDeletedChain},
    };
    // Each case restores the good pair, then closes both slots afterwards, ignoring the result, so
    // the next case can open them again.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        files.memory.files = good;
        c.damage(*this);
        ASSERT_EQ(Open(), kStoreOk);
        EXPECT_EQ(c.run(*this), c.expected);
        ExpectOtherFilesServed();
        (void)store.CloseFile(kData);
        (void)store.CloseFile(kIndex);
    }
}

TEST_F(StoreErrors, FailedOpensSeeksReadsAndWrites) {
    struct Case {
        const char* what;
        std::function<int(StoreErrors&)> run;  // on the good pair, open
        int expected;
    };
    // Arms a fault of the given kind in the faulty file layer before the call that should meet it.
    auto fail = [](StoreErrors& t, Op op, int n = 1) { t.files.Fail(op, n); };
    // 48 bytes is the record length of the good data file; the size checks in other cases compare
    // against it.
    std::vector<uint8_t> record(48);
    const Case cases[] = {
        {"open a missing file", [](StoreErrors& t) { return t.store.OpenFile(3, "missing", 2); },
         kStoreOpenFailed},
        {"open refused",
         [](StoreErrors& t) {
             t.files.failOpen = true;
             return t.store.OpenFile(3, "d", 2);
         },
         kStoreOpenFailed},
        {"open: seek",
         [&](StoreErrors& t) { return fail(t, Op::kSeek), t.store.OpenFile(3, "d", 2); },
         kStoreSeekFailed},
        {"open: header read short",
         [&](StoreErrors& t) { return fail(t, Op::kRead), t.store.OpenFile(3, "d", 2); },
         kStoreReadFailed},
        {"open: first bytes not written back",
         [&](StoreErrors& t) { return fail(t, Op::kWrite), t.store.OpenFile(3, "d", 2); },
         kStoreWriteFailed},
        {"create data: exists",
         [](StoreErrors& t) { return t.store.CreateDataFile(3, "i", 48, 1024, 2); },
         kStoreDataExists},
        {"create data: refused",
         [](StoreErrors& t) {
             t.files.failCreate = true;
             return t.store.CreateDataFile(3, "new", 48, 1024, 2);
         },
         kStoreCreateDataFailed},
        {"create data: header not written",
         [&](StoreErrors& t) {
             // The file is created but its header write fails, so the creation is reported as a
             // write failure.
             return fail(t, Op::kWrite), t.store.CreateDataFile(3, "new", 48, 1024, 2);
         },
         kStoreWriteFailed},
        {"create index: exists",
         [](StoreErrors& t) { return t.store.CreateIndexFile(3, "d", 10, 0, 0, 0, 2048, 2); },
         kStoreIndexExists},
        {"create index: refused",
         [](StoreErrors& t) {
             t.files.failCreate = true;
             return t.store.CreateIndexFile(3, "new", 10, 0, 0, 0, 2048, 2);
         },
         kStoreCreateIndexFailed},
        {"read record: seek",
         [&](StoreErrors& t) { return fail(t, Op::kSeek), t.store.ReadRecord(kData, 144, record); },
         kStoreSeekFailed},
        {"read record: short",
         [&](StoreErrors& t) { return fail(t, Op::kRead), t.store.ReadRecord(kData, 144, record); },
         kStoreReadFailed},
        {"write record: short",
         [&](StoreErrors& t) {
             return fail(t, Op::kWrite), t.store.WriteRecord(kData, 144, record);
         },
         kStoreWriteFailed},
        {"new record: update flag not written",
         [&](StoreErrors& t) {
             // NewRecord first writes the update flag into the header; failing the first write
             // stops it there.
             return fail(t, Op::kWrite), (void)t.store.NewRecord(kData), t.store.ErrorNumber();
         },
         kStoreWriteFailed},
        {"new record: deleted chain unread",
         [&](StoreErrors& t) {
             return fail(t, Op::kRead), (void)t.store.NewRecord(kData), t.store.ErrorNumber();
         },
         kStoreReadFailed},
        {"new record: growth not written",
         [&](StoreErrors& t) {
             (void)t.store.NewRecord(kData);  // the record on the chain
             // Takes the chain record, then up to 20 more until the preallocated space runs out,
             // so the next NewRecord must grow the file. The bound of 20 keeps the loop finite.
             for (uint32_t i = 0;
                  i < 20 && t.store.Header(kData)->logicalEnd < t.store.Header(kData)->physicalEnd;
                  ++i)
                 (void)t.store.NewRecord(kData);
             fail(t, Op::kWrite);
             const uint32_t end = t.store.Header(kData)->logicalEnd;
             (void)t.store.NewRecord(kData);
             // A failed growth must leave the logical end where it was, so no record position is
             // handed out.
             EXPECT_EQ(t.store.Header(kData)->logicalEnd, end);  // nothing taken
             return t.store.ErrorNumber();
         },
         kStoreWriteFailed},
        {"new record: grown file not flushed",
         [&](StoreErrors& t) {
             // Uses up all preallocated space so the next NewRecord has to extend the file, and
             // the injected flush failure hits that extension.
             while (t.store.Header(kData)->logicalEnd < t.store.Header(kData)->physicalEnd)
                 (void)t.store.NewRecord(kData);
             fail(t, Op::kFlush);
             return (void)t.store.NewRecord(kData), t.store.ErrorNumber();
         },
         kStoreExtendFailed},
        {"release record: not written",
         [&](StoreErrors& t) {
             (void)t.store.NewRecord(kData);
             fail(t, Op::kWrite);
             // A release whose write fails must not move the chain top to the unwritten record.
             const uint32_t top = t.store.Header(kData)->deletedTop;
             const int result = t.store.ReleaseRecord(kData, 144);
             EXPECT_EQ(t.store.Header(kData)->deletedTop, top);
             return result;
         },
         kStoreWriteFailed},
        {"add key: node unread",
         [&](StoreErrors& t) {
             fail(t, Op::kRead);
             const int result = t.store.AddKey(kIndex, IdKey(1000), 144, kSplitHalf);
             // After the failed add the key must be absent, so no half-inserted entry is visible.
             EXPECT_EQ(t.store.GetKey(kIndex, IdKey(1000)), 0u);
             return result;
         },
         kStoreReadFailed},
        {"get key: node seek",
         [&](StoreErrors& t) {
             return fail(t, Op::kSeek), (void)t.store.GetKey(kIndex, IdKey(5)),
                    t.store.ErrorNumber();
         },
         kStoreSeekFailed},
        {"close: stream",
         [&](StoreErrors& t) { return fail(t, Op::kClose), t.store.CloseFile(kData); },
         kStoreCloseFailed},
        {"close: final header not written",
         [&](StoreErrors& t) {
             (void)t.store.NewRecord(kData);
             // NewRecord has already set the update flag on disk, so when the final header write
             // fails the file keeps that flag. After Heal the reopen is refused instead of
             // trusting a stale header.
             t.files.Fail(Op::kWrite, 1, true);
             const int result = t.store.CloseFile(kData);
             t.files.Heal();
             EXPECT_EQ(t.store.OpenFile(kData, "d", 2),
                       kStoreNotClosedProperly);  // refused, not misread
             return result;
         },
         kStoreWriteFailed},
    };
    // Slot 3 is also closed after each case because the open and create cases may leave a file
    // there.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        files.memory.files = good;
        ASSERT_EQ(Open(), kStoreOk);
        EXPECT_EQ(c.run(*this), c.expected);
        files.failOpen = files.failCreate = false;
        ExpectOtherFilesServed();
        for (int f : {kData, kIndex, 3}) (void)store.CloseFile(f);
    }
}

// Every call in the table runs as the array is initialised, in order. fresh is a second store on
// the same files that is never started, because each of its Initialise calls is refused. The
// positions follow from records that start at 144 and are 48 bytes long: 48 is in the header, 150
// is between records, and 144 + 48 * 400 lies past the roughly 300 records in use.
TEST_F(StoreErrors, WrongCalls) {
    ASSERT_EQ(Open(), kStoreOk);
    std::vector<uint8_t> record(48), shortRecord(47);
    std::string key;
    struct Case {
        const char* what;
        int result;
        int expected;
    };
    IndexedStore fresh(files);
    const Case cases[] = {
        {"file number past the table", store.OpenFile(14, "d", 2), kStoreBadFileNumber},
        {"negative file number", store.NewRecord(-1) == 0 ? store.ErrorNumber() : 0,
         kStoreBadFileNumber},
        {"slot in use", store.OpenFile(kData, "i", 2), kStoreSlotInUse},
        {"slot in use, create", store.CreateIndexFile(kIndex, "x", 10, 0, 0, 0, 2048, 2),
         kStoreSlotInUse},
        {"file not open", store.CloseFile(9), kStoreFileNotOpen},
        {"store not started", fresh.OpenFile(1, "d", 2), kStoreNotInitialised},
        {"shut down before start", fresh.ShutDown(), kStoreNotInitialised},
        {"started twice", store.Initialise(6, 14, 8), kStoreInitialisedTwice},
        {"two buffers", fresh.Initialise(2, 14, 8), kStoreBadParameters},
        {"no sectors", fresh.Initialise(6, 14, 0), kStoreBadParameters},
        {"a terabyte of buffers", fresh.Initialise(1 << 30, 14, 8), kStoreNoMemory},
        {"key operation on a data file", store.FirstKey(kData, key) == 0 ? store.ErrorNumber() : 0,
         kStoreWrongFileType},
        {"record operation on an index", store.ReadRecord(kIndex, 1024, record),
         kStoreWrongFileType},
        {"record position 0", store.ReadRecord(kData, 0, record), kStoreZeroPosition},
        {"position in the header area", store.WriteRecord(kData, 48, record), kStoreZeroPosition},
        {"position between records", store.ReadRecord(kData, 150, record), kStoreZeroPosition},
        {"position past the end", store.ReadRecord(kData, 144 + 48 * 400, record), kStoreBeyondEnd},
        {"release past the end", store.ReleaseRecord(kData, 144 + 48 * 400), kStoreBeyondEnd},
        {"release position 0", store.ReleaseRecord(kData, 0), kStoreZeroPosition},
        {"buffer too short", store.ReadRecord(kData, 144, shortRecord), kStoreNullBuffer},
        {"no buffer", store.WriteRecord(kData, 144, std::span<const uint8_t>()), kStoreNullBuffer},
        {"key for record 0", store.AddKey(kIndex, IdKey(7), 0, 0), kStoreZeroKeyRecord},
        {"members", store.CreateIndexFile(3, "m", 10, 0, 0, 1, 2048, 2), kStoreBadMemberCount},
        {"members past 31", store.CreateIndexFile(3, "m", 10, 0, 0, 32, 2048, 2),
         kStoreBadMemberCount},
        {"variable-length data", store.CreateDataFile(3, "v", 48, 1024, 2 | 4),
         kStoreVariableLength},
        {"record of 4 bytes", store.CreateDataFile(3, "v", 4, 1024, 2), kStoreRecordTooShort},
        {"key of 65 bytes", store.CreateIndexFile(3, "k", 65, 0, 0, 0, 2048, 2), kStoreKeyLength},
        {"key type 3", store.CreateIndexFile(3, "k", 10, 3, 0, 0, 2048, 2),
         kStoreKeyTypeUnsupported},
        {"name of 144 characters", store.OpenFile(3, std::string(144, 'n'), 2), kStoreOpenFailed},
    };
    for (const Case& c : cases) EXPECT_EQ(c.result, c.expected) << c.what;

    IndexedStore small(files);
    // A store with smaller nodes: a 40-byte key does not fit twice in one node, and the good
    // index's larger nodes are refused at open.
    ASSERT_EQ(small.Initialise(3, 4, 1), kStoreOk);  // 128-byte nodes
    EXPECT_EQ(small.CreateIndexFile(1, "k", 40, 0, 0, 0, 2048, 2), kStoreNodeTooSmall);
    ASSERT_EQ(small.OpenFile(2, "i", 2), kStoreNodeTooLarge);  // the good index has 1024-byte nodes
}

TEST_F(StoreErrors, ReadOnlyFilesRefuseChanges) {
    // Mode bit 8 opens read-only; every change below must be refused while lookups still work.
    ASSERT_EQ(store.OpenFile(kData, "d", 2 | 8), kStoreOk);
    ASSERT_EQ(store.OpenFile(kIndex, "i", 2 | 8 | 1), kStoreOk);
    const std::vector<uint8_t> record(48, 1);
    EXPECT_EQ(store.NewRecord(kData), 0u);
    EXPECT_EQ(store.ErrorNumber(), kStoreReadOnly);
    EXPECT_EQ(store.WriteRecord(kData, 144, record), kStoreReadOnly);
    EXPECT_EQ(store.ReleaseRecord(kData, 144), kStoreReadOnly);
    EXPECT_EQ(store.AddKey(kIndex, IdKey(999), 144, 0), kStoreReadOnly);
    EXPECT_EQ(store.DeleteKey(kIndex, IdKey(1), 144), kStoreReadOnly);
    EXPECT_NE(store.GetKey(kIndex, IdKey(1)), 0u);
    // The index was opened with bit 1 as well, but the header shows only 2 | 8.
    EXPECT_EQ(store.Header(kIndex)->mode, 2 | 8);  // bit 1 goes with bit 8
    EXPECT_EQ(store.CloseFile(kData), kStoreOk);
    EXPECT_EQ(store.CloseFile(kIndex), kStoreOk);
    // Closing read-only files must not rewrite any byte, so the index equals its snapshot.
    EXPECT_EQ(files.memory.files["i"], good["i"]);  // the stored mode is not rewritten
}

TEST_F(StoreErrors, SpaceAHeaderClaimsPastTheFilesEndIsNotUsed) {
    // Both headers claim a physical end near 4 GiB that the files don't have; the store must grow
    // them from their real sizes, not trust the claimed space.
    PutU32(Bytes("d") + header_at::kPhysicalEnd, 0xFFFFFFF0);
    PutU32(Bytes("i") + header_at::kPhysicalEnd, 0xFFFFFFF0);
    const size_t dataSize = files.memory.files["d"].size(),
                 indexSize = files.memory.files["i"].size();
    ASSERT_EQ(Open(), kStoreOk);
    for (int id = 1000; id < 1100; ++id) {
        const uint32_t p = store.NewRecord(kData);
        ASSERT_NE(p, 0u);
        ASSERT_EQ(store.WriteRecord(kData, p, RecordFor(IdKey(id))), kStoreOk);
        ASSERT_EQ(store.AddKey(kIndex, IdKey(id), p, kSplitAscending), kStoreOk);
    }
    ASSERT_EQ(store.CloseFile(kData), kStoreOk);
    ASSERT_EQ(store.CloseFile(kIndex), kStoreOk);
    // The files grew from their real ends, by their extension sizes.
    EXPECT_LE(files.memory.files["d"].size(), dataSize + 100 * 48 + 1024);
    EXPECT_LE(files.memory.files["i"].size(), indexSize + 4 * 2048);
    // Ends are stored as the position of the last byte, so after growth the physical end is the
    // file size minus one.
    EXPECT_EQ(GetU32(Bytes("d") + header_at::kPhysicalEnd) + 1, files.memory.files["d"].size());
}

TEST_F(StoreErrors, CountersThatWouldWrapAreRefused) {
    // The serial number at its end, and a data file whose next record would pass 4 GiB.
    PutU32(Bytes("d") + header_at::kSerial, 0xFFFFFFFF);
    ASSERT_EQ(Open(), kStoreOk);
    EXPECT_EQ(store.NewRecord(kData), 0u);
    EXPECT_EQ(store.ErrorNumber(), kStoreSerialOverflow);
    EXPECT_EQ(store.CloseFile(kData), kStoreOk);

    files.memory.files["d"] = good["d"];
    // claimedSize makes the layer report a 4 GiB file, so the header ends below pass the check
    // against the file's size.
    files.claimedSize = uint64_t{1} << 32;
    // (0xFFFFFFFF - 144) / 48 = 89478482 whole records; 144 + 48 * 89478482 - 1 = 4294967279 is
    // the last byte of the last one. One more record would end at 4294967327, past 4294967295.
    const uint32_t end =
        144 + 48 * ((0xFFFFFFFFu - 144) / 48) - 1;  // the last whole record below 4 GiB
    PutU32(Bytes("d") + header_at::kLogicalEnd, end);
    PutU32(Bytes("d") + header_at::kPhysicalEnd, end);
    // An empty deleted chain forces NewRecord to extend past the end instead of reusing a record.
    PutU32(Bytes("d") + header_at::kDeletedTop, 0);
    ASSERT_EQ(store.OpenFile(kData, "d", 2), kStoreOk);
    EXPECT_EQ(store.NewRecord(kData), 0u);
    EXPECT_EQ(store.ErrorNumber(), kStoreSizeOverflow);
}

}  // namespace
}  // namespace vk::test
