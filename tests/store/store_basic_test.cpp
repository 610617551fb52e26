// Data files, index files and the key operations on small pairs: the layout the store writes,
// the deleted-record chain and the lookups.

#include <gtest/gtest.h>

#include "platform/bytes.h"
#include "store/store_format.h"
#include "store_fixture.h"

namespace vk::test {
namespace {

// Lets StoreHeader and GetU32 read the file text as bytes. The pointer is valid only while that
// string stays unchanged.
const uint8_t* Bytes(const std::string& file) {
    return reinterpret_cast<const uint8_t*>(file.data());
}

// Record length 48 and key length 10. The data file is only its header area, and the index file is
// one 1024-byte node.
TEST_F(StoreTest, ANewPairHasTheHeadersOfTheFormat) {
    CreatePair(48, 10);
    ClosePair();
    const std::string& data = files.files["pair.dat"];
    ASSERT_EQ(data.size(), 144u);  // the header area: three 48-byte records
    const StoreHeader d = StoreHeader::DecodeFrom(Bytes(data));
    EXPECT_EQ(d.version, 97);
    EXPECT_EQ(d.recordLength, 48);
    EXPECT_EQ(d.extensionSize, 1024);
    EXPECT_EQ(d.mode, 2);
    EXPECT_EQ(d.fileType, 0);
    EXPECT_EQ(d.duplicates, 1);
    // The ends are offsets of the last byte: 144 - 1 = 143.
    EXPECT_EQ(d.logicalEnd, 143u);
    EXPECT_EQ(d.physicalEnd, 143u);
    EXPECT_EQ(d.updateFlag, 0);

    const std::string& index = files.files["pair.idx"];
    ASSERT_EQ(index.size(), 1024u);
    const StoreHeader x = StoreHeader::DecodeFrom(Bytes(index));
    EXPECT_EQ(x.nodeSize, 1024);
    EXPECT_EQ(x.fileType, 1);
    EXPECT_EQ(x.keyLength, 10);
    // The expected numbers fit 14-byte slots for a 10-byte key: 1010 / 14 gives 72 whole slots,
    // and 14 * 72 - 10 = 998.
    EXPECT_EQ(x.keyAreaSize, 1010);
    EXPECT_EQ(x.nodeMaxKeys, 72);
    EXPECT_EQ(x.leafMaxKeys, 72);
    EXPECT_EQ(x.lastSlotOffset, 14 * 72 - 10);
    EXPECT_EQ(x.logicalEnd, 1023u);
    // A root of 0 means an empty tree.
    EXPECT_EQ(x.root, 0u);
}

// The first record starts after the 128-byte header, rounded up to whole records. The second comes
// 48 bytes later.
TEST_F(StoreTest, RecordsComeFromTheEndThenFromTheDeletedChain) {
    CreatePair(48, 10);
    const uint32_t first = store.NewRecord(kData);
    EXPECT_EQ(first, 144u);  // ceil(128 / 48) * 48
    EXPECT_EQ(store.NewRecord(kData), 192u);
    // The file grew by its extension size, the new space 0xFF.
    const std::string& data = files.files["pair.dat"];
    ASSERT_EQ(data.size(), 1024u);
    // Even the two new records stay 0xFF, because NewRecord does not write them.
    EXPECT_EQ(data.find_first_not_of('\xff', 144), std::string::npos);

    EXPECT_EQ(store.ReleaseRecord(kData, first), kStoreOk);
    // A second release of the same record is detected and reported, not chained twice.
    EXPECT_EQ(store.ReleaseRecord(kData, first), kStoreReleasedTwice);
    // The released record is marked with 0xFF, and the next four bytes hold the previous chain
    // top, which was 0 here.
    EXPECT_EQ(static_cast<uint8_t>(data[144]), 0xFF);
    EXPECT_EQ(GetU32(Bytes(data) + 145), 0u);  // the chain was empty before
    EXPECT_EQ(store.NewRecord(kData), first);  // the released record is taken again
    // Three NewRecord calls leave serial at 3. Two records are taken, and the release does not
    // lower serial.
    EXPECT_EQ(store.Header(kData)->activeCount, 2u);
    EXPECT_EQ(store.Header(kData)->serial, 3u);

    const std::vector<uint8_t> record = RecordFor("abc");
    EXPECT_EQ(store.WriteRecord(kData, first, record), kStoreOk);
    std::vector<uint8_t> back(48);
    EXPECT_EQ(store.ReadRecord(kData, first, back), kStoreOk);
    EXPECT_EQ(back, record);
    ClosePair();
    // The header reached the file when it was closed.
    const StoreHeader h = StoreHeader::DecodeFrom(Bytes(files.files["pair.dat"]));
    EXPECT_EQ(h.activeCount, 2u);
    // 192 + 48 - 1 = 239 is the last byte of the second record. The physical end is the grown
    // file's last byte, and the chain is empty again because the released record was taken back.
    EXPECT_EQ(h.logicalEnd, 239u);
    EXPECT_EQ(h.physicalEnd, 1023u);
    EXPECT_EQ(h.deletedTop, 0u);
}

// Byte 16 of each header is the update flag. It is 0 after creation, 1 once an insert has changed
// the files, and back to 0 when they are closed.
TEST_F(StoreTest, TheUpdateFlagIsOnDiskWhileTheFileChanges) {
    CreatePair();
    EXPECT_EQ(files.files["pair.dat"][16], 0);
    Insert(IdKey(1));
    EXPECT_EQ(files.files["pair.dat"][16], 1);
    EXPECT_EQ(files.files["pair.idx"][16], 1);
    ClosePair();
    EXPECT_EQ(files.files["pair.dat"][16], 0);
    EXPECT_EQ(files.files["pair.idx"][16], 0);
    // Reading alone leaves the files as they were.
    const std::string before = files.files["pair.idx"];
    OpenPair();
    std::string key;
    // The lookups return a record position, and 0 means nothing was found.
    EXPECT_NE(store.FirstKey(kIndex, key), 0u);
    ClosePair();
    EXPECT_EQ(files.files["pair.idx"], before);
}

// The keys are inserted out of order: 5, 1, 9, 3, 7.
TEST_F(StoreTest, LookupsFindKeysAndFindingNothingIsNoError) {
    CreatePair();
    for (int id : {5, 1, 9, 3, 7}) Insert(IdKey(id));
    std::string found;
    EXPECT_NE(store.GetKey(kIndex, IdKey(3)), 0u);
    EXPECT_EQ(store.GetKey(kIndex, IdKey(4)), 0u);
    EXPECT_EQ(store.ErrorNumber(), kStoreOk);

    // 4 is missing, so the next key, 5, is returned. GetGreater(5) gives 7 and GetLess(5) gives 3.
    EXPECT_NE(store.GetGreaterOrEqual(kIndex, IdKey(4), found), 0u);
    EXPECT_EQ(found, IdKey(5));
    EXPECT_NE(store.GetGreater(kIndex, IdKey(5), found), 0u);
    EXPECT_EQ(found, IdKey(7));
    EXPECT_NE(store.GetLess(kIndex, IdKey(5), found), 0u);
    EXPECT_EQ(found, IdKey(3));
    // Nothing lies below 1, so 0 is returned and `found` is emptied.
    EXPECT_EQ(store.GetLess(kIndex, IdKey(1), found), 0u);
    EXPECT_EQ(found, "");

    // Get greater than the last key: 0, an empty key, error number 0.
    found = "x";
    EXPECT_EQ(store.GetGreater(kIndex, IdKey(9), found), 0u);
    EXPECT_EQ(found, "");
    EXPECT_EQ(store.ErrorNumber(), kStoreOk);
    // The position stays at the end; the previous key is the last one.
    EXPECT_NE(store.PreviousKey(kIndex, found), 0u);
    EXPECT_EQ(found, IdKey(9));

    EXPECT_NE(store.LastKey(kIndex, found), 0u);
    EXPECT_EQ(found, IdKey(9));
    std::vector<std::string> backwards;
    // LastKey starts the walk, and PreviousKey continues until it returns 0.
    for (uint32_t p = store.LastKey(kIndex, found); p != 0; p = store.PreviousKey(kIndex, found))
        backwards.push_back(found);
    EXPECT_EQ(backwards,
              (std::vector<std::string>{IdKey(9), IdKey(7), IdKey(5), IdKey(3), IdKey(1)}));
}

// The refused add leaves the count at 1 and the key still pointing at its first record. A record
// position of 0 is refused even for a new key.
TEST_F(StoreTest, AnExistingKeyIsRefusedAndNothingChanges) {
    CreatePair();
    const uint32_t position = Insert(IdKey(5));
    // A real record, so the duplicate key is the only reason for refusal.
    const uint32_t other = store.NewRecord(kData);
    EXPECT_EQ(store.AddKey(kIndex, IdKey(5), other, kSplitHalf), kStoreKeyExists);
    EXPECT_EQ(store.Header(kIndex)->activeCount, 1u);
    EXPECT_EQ(store.GetKey(kIndex, IdKey(5)), position);
    EXPECT_EQ(store.AddKey(kIndex, IdKey(6), 0, kSplitHalf), kStoreZeroKeyRecord);
}

TEST_F(StoreTest, KeysSortAsBytes) {
    CreatePair();
    // The all-zero key of a coordinate file's header record comes first; left-justified
    // numbers sort as text.
    const std::string zero(10, '\0');
    for (const std::string& key :
         {std::string("9         "), std::string("10        "), zero, IdKey(2)})
        Insert(key);
    EXPECT_EQ(KeysForward(),
              (std::vector<std::string>{zero, IdKey(2), "10        ", "9         "}));
}

// A 2-byte key in a 4-byte pair is stored padded with two zero bytes, and the lookup uses that
// padded form.
TEST_F(StoreTest, ShortKeysArePaddedWithZeroBytes) {
    CreatePair(48, 4);
    Insert(std::string("ab", 2));
    std::string found;
    EXPECT_NE(store.FirstKey(kIndex, found), 0u);
    EXPECT_EQ(found, std::string("ab\0\0", 4));
    EXPECT_NE(store.GetKey(kIndex, std::string("ab\0\0", 4)), 0u);
}

// Deleting needs both the key and its record. The wrong record gives KeyOtherRecord, and a second
// delete of the same pair gives KeyNotFound.
TEST_F(StoreTest, DeleteKeyChecksTheRecordPosition) {
    CreatePair();
    const uint32_t a = Insert(IdKey(1));
    const uint32_t b = Insert(IdKey(2));
    EXPECT_EQ(store.DeleteKey(kIndex, IdKey(1), b), kStoreKeyOtherRecord);
    EXPECT_EQ(store.DeleteKey(kIndex, IdKey(3), a), kStoreKeyNotFound);
    EXPECT_EQ(store.DeleteKey(kIndex, IdKey(1), a), kStoreOk);
    EXPECT_EQ(store.DeleteKey(kIndex, IdKey(1), a), kStoreKeyNotFound);
    EXPECT_EQ(KeysForward(), std::vector<std::string>{IdKey(2)});
    EXPECT_EQ(store.Header(kIndex)->activeCount, 1u);
}

TEST_F(StoreTest, DuplicateKeysSortByRecordPosition) {
    // With a fourth argument of 1, one key can be inserted three times, each with its own record.
    CreatePair(48, 8, 0, 1);
    const std::string key("KEY4\0\0\0\0", 8);
    const uint32_t a = Insert(key), b = Insert(key), c = Insert(key);
    // GetKey returns the first duplicate, the one with the lowest record position.
    EXPECT_EQ(store.GetKey(kIndex, key), a);
    std::string found;
    std::vector<uint32_t> order;
    for (uint32_t p = store.FirstKey(kIndex, found); p != 0; p = store.NextKey(kIndex, found))
        order.push_back(p);
    EXPECT_EQ(order, (std::vector<uint32_t>{a, b, c}));
    // Running past the last key leaves `found` empty.
    EXPECT_EQ(found, "");
    EXPECT_EQ(store.DeleteKey(kIndex, key, b), kStoreOk);
    // Once b is gone, the key still exists for a and c, so deleting b again gives KeyOtherRecord,
    // not KeyNotFound.
    EXPECT_EQ(store.DeleteKey(kIndex, key, b),
              kStoreKeyOtherRecord);  // still there with other records
    EXPECT_EQ(store.DeleteKey(kIndex, std::string("KEY5\0\0\0\0", 8), b), kStoreKeyNotFound);
}

// All last bytes are blank, so the second bytes a, b, c and z decide the order: ba, zb, cc, az.
TEST_F(StoreTest, KeyTypeOneComparesFromTheLastByte) {
    CreatePair(48, 3, 1);
    for (const char* key : {"az", "zb", "ba", "cc"}) Insert(std::string(key) + " ");
    // Ordered by the last byte first (all blanks), then the second, then the first.
    EXPECT_EQ(KeysForward(), (std::vector<std::string>{"ba ", "zb ", "cc ", "az "}));
}

TEST_F(StoreTest, ClosedPairsOpenAgainWithTheirKeys) {
    CreatePair();
    // 7 and 500 share no factor, so id * 7 % 500 + 1 is a permutation that inserts every key from
    // 1 to 500 once, out of order. For example, id 1 gives 8 and id 72 gives 5.
    for (int id = 1; id <= 500; ++id) Insert(IdKey(id * 7 % 500 + 1));
    ClosePair();
    OpenPair();
    const std::vector<std::string> keys = KeysForward();
    ASSERT_EQ(keys.size(), 500u);
    for (int id = 1; id <= 500; ++id) EXPECT_EQ(keys[static_cast<size_t>(id - 1)], IdKey(id));
    std::vector<uint8_t> record(48);
    const uint32_t position = store.GetKey(kIndex, IdKey(321));
    ASSERT_EQ(store.ReadRecord(kData, position, record), kStoreOk);
    // The record found by key after reopening holds the contents Insert wrote for that key.
    EXPECT_EQ(record, RecordFor(IdKey(321)));
}

}  // namespace
}  // namespace vk::test
