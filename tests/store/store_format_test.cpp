// The header and node encodings against the format's offsets, the layout figures and the key
// comparison.

#include "store/store_format.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <numeric>

#include "platform/bytes.h"

namespace vk {
namespace {

TEST(StoreFormat, HeaderFieldsSitAtTheirOffsetsAndRoundTripEveryByte) {
    std::array<uint8_t, kStoreHeaderSize> bytes{};
    std::iota(bytes.begin(), bytes.end(), uint8_t{7});
    const StoreHeader h = StoreHeader::DecodeFrom(bytes.data());
    EXPECT_EQ(h.version, GetU16(&bytes[0]));
    EXPECT_EQ(h.recordLength, GetU16(&bytes[4]));
    EXPECT_EQ(h.fileType, GetU16(&bytes[10]));
    EXPECT_EQ(h.updateFlag, bytes[16]);
    EXPECT_EQ(h.duplicates, bytes[18]);
    EXPECT_EQ(h.deletedTop, GetU32(&bytes[24]));
    EXPECT_EQ(h.root, GetU32(&bytes[40]));
    EXPECT_EQ(h.keyLength, GetU16(&bytes[58]));
    std::array<uint8_t, kStoreHeaderSize> again{};
    h.EncodeTo(again.data());
    EXPECT_EQ(again, bytes);  // the unused bytes too
}

TEST(StoreFormat, NodeHeaderRoundTrips) {
    std::array<uint8_t, kNodeHeaderSize> bytes{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 1, 0};
    const NodeHeader n = NodeHeader::DecodeFrom(bytes.data());
    EXPECT_EQ(n.right, 0x04030201u);
    EXPECT_EQ(n.left, 0x08070605u);
    EXPECT_EQ(n.keyCount, 0x0A09);
    EXPECT_EQ(n.bytesInUse, 0x0C0B);
    EXPECT_EQ(n.leaf, 1);
    std::array<uint8_t, kNodeHeaderSize> again{};
    n.EncodeTo(again.data());
    EXPECT_EQ(again, bytes);
}

TEST(StoreFormat, LayoutFollowsNodeSizeKeyWidthAndDuplicates) {
    // The program's cross-section index: 1024-byte nodes, 30-byte keys.
    IndexLayout l = MakeIndexLayout(1024, 30, 0, false);
    EXPECT_EQ(l.keyArea, 1010);
    EXPECT_EQ(l.nodeMax, 29);
    EXPECT_EQ(l.leafMax, 29);
    EXPECT_EQ(l.lastSlotOffset, 34 * 29 - 30);
    // Duplicates: leaf entries are the key alone.
    l = MakeIndexLayout(1024, 12, 0, true);
    EXPECT_EQ(l.nodeMax, 1010 / 16);
    EXPECT_EQ(l.leafMax, 1010 / 12);
    EXPECT_EQ(l.lastSlotOffset, (1010 / 12 - 1) * 12);
    // Key types with bits 4 and 8 add a byte each to the stored width.
    EXPECT_EQ(MakeIndexLayout(1024, 10, 12, false).width, 12);
}

TEST(StoreFormat, HeaderAreas) {
    EXPECT_EQ(DataHeaderArea(48), 144u);  // the first record of a 48-byte file is at 144
    EXPECT_EQ(DataHeaderArea(128), 128u);
    EXPECT_EQ(DataHeaderArea(5), 130u);
    EXPECT_EQ(DataHeaderArea(300), 300u);
    EXPECT_EQ(IndexHeaderArea(1024, 0), 1024u);
    EXPECT_EQ(IndexHeaderArea(40, 0), 80u);
    EXPECT_EQ(IndexHeaderArea(128, 2), 256u);
}

TEST(StoreFormat, KeyComparison) {
    struct Case {
        const char* a;
        const char* b;
        int type;
        int expected;
    };
    const Case cases[] = {
        {"abc", "abc", 0, 0},
        {"abc", "abd", 0, -3},  // 1-based index of the first difference, with its sign
        {"b\x01", "a\xff", 0, 1},
        {"\x80", "\x7f", 0, 1},      // bytes compare unsigned
        {"10", "9 ", 0, -1},         // left-justified 10 sorts before 9
        {"ab", "ba", 1, 'b' - 'a'},  // key type 1 from the last byte: the difference of the pair
        {"za", "ab", 1, 'a' - 'b'},
        {"abc", "abd", 4, -3},  // the compressed kinds compare as type 0
    };
    for (const Case& c : cases) {
        bool ok = false;
        EXPECT_EQ(CompareStoreKeys(reinterpret_cast<const uint8_t*>(c.a),
                                   reinterpret_cast<const uint8_t*>(c.b),
                                   static_cast<int>(std::strlen(c.a)), c.type, &ok),
                  c.expected)
            << c.a << " " << c.b << " type " << c.type;
        EXPECT_TRUE(ok);
    }
    bool ok = true;
    (void)CompareStoreKeys(reinterpret_cast<const uint8_t*>("a"),
                           reinterpret_cast<const uint8_t*>("b"), 1, 2, &ok);
    EXPECT_FALSE(ok);
}

}  // namespace
}  // namespace vk
