#pragma once
// The on-disk layout of the store's data and index files, shared by the suite: the 60-byte file
// header that both kinds start with, the index node header, the layout of key entries, and the
// key comparison. Fields are moved one by one through the little-endian helpers.

#include <array>
#include <cstdint>

namespace vk {

inline constexpr uint16_t kStoreVersion = 97;
inline constexpr int kStoreHeaderSize = 60;
// What the header area of a data file is rounded up from (whole records of at least this).
inline constexpr int kStoreDataHeaderArea = 128;
inline constexpr int kStoreMaxKeyLength = 64;
inline constexpr int kStoreMaxMembers = 31;
inline constexpr int kStoreMinKeysPerNode = 3;
inline constexpr int kStoreMaxDepth = 9;

// File types.
inline constexpr uint16_t kStoreFixedData = 0;
inline constexpr uint16_t kStoreIndex = 1;
inline constexpr uint16_t kStoreVariableData = 2;

// File mode bits.
inline constexpr int kStoreModeShared = 1;
inline constexpr int kStoreModePermanent = 2;
inline constexpr int kStoreModeVariable = 4;
inline constexpr int kStoreModeReadOnly = 8;

// Update flag values: 0 in a file that was closed properly; the store sets kStoreUpdating in
// the file while it changes it, so a file left behind half-written is refused when opened.
inline constexpr uint8_t kStoreUpdating = 1;
inline constexpr uint8_t kStoreCompactedFlag = 'c';

// Byte offsets of the file header's fields.
namespace header_at {
inline constexpr int kVersion = 0, kNodeSize = 2, kRecordLength = 4, kExtension = 6, kMode = 8,
                     kFileType = 10, kUnused12 = 12, kUpdateFlag = 16, kKeyType = 17,
                     kDuplicates = 18, kZero19 = 19, kActive = 20, kDeletedTop = 24,
                     kLogicalEnd = 28, kPhysicalEnd = 32, kSerial = 36, kRoot = 40, kUnused44 = 44,
                     kUnused48 = 48, kLastSlot = 50, kKeyArea = 52, kLeafMax = 54, kNodeMax = 56,
                     kKeyLength = 58;
}  // namespace header_at

struct StoreHeader {
    uint16_t version = kStoreVersion;
    uint16_t nodeSize = 0;      // index files
    uint16_t recordLength = 0;  // data files
    uint16_t extensionSize = 0;
    uint16_t mode = 0;
    uint16_t fileType = kStoreFixedData;
    uint8_t updateFlag = 0;
    uint8_t keyType = 0;
    uint8_t duplicates = 0;
    uint32_t activeCount = 0;
    uint32_t deletedTop = 0;
    uint32_t logicalEnd = 0;
    uint32_t physicalEnd = 0;
    uint32_t serial = 0;
    uint32_t root = 0;
    uint16_t lastSlotOffset = 0;
    uint16_t keyAreaSize = 0;
    uint16_t leafMaxKeys = 0;
    uint16_t nodeMaxKeys = 0;
    uint16_t keyLength = 0;
    // Bytes without a meaning here, kept as read so that rewriting a header changes only what
    // the store changed.
    std::array<uint8_t, 4> unused12{};
    uint8_t zero19 = 0;
    uint32_t unused44 = 0;
    uint16_t unused48 = 0;

    void EncodeTo(uint8_t* out) const;  // kStoreHeaderSize bytes
    [[nodiscard]] static StoreHeader DecodeFrom(const uint8_t* in);
};

// The index node header; the key area follows it.
inline constexpr int kNodeHeaderSize = 14;
namespace node_at {
inline constexpr int kRight = 0, kLeft = 4, kKeyCount = 8, kBytesInUse = 10, kLeaf = 12,
                     kMember = 13;
}  // namespace node_at

struct NodeHeader {
    uint32_t right = 0;
    uint32_t left = 0;
    uint16_t keyCount = 0;
    uint16_t bytesInUse = 0;
    uint8_t leaf = 0;
    uint8_t member = 0;

    void EncodeTo(uint8_t* out) const;  // kNodeHeaderSize bytes
    [[nodiscard]] static NodeHeader DecodeFrom(const uint8_t* in);
};

// What follows from an index's key length, key type, duplicates flag and node size.
struct IndexLayout {
    int nodeSize = 0;
    int width = 0;      // stored key width
    int keyArea = 0;    // node size - 14
    int nodeEntry = 0;  // bytes of a non-leaf entry: child position + key
    int leafEntry = 0;  // bytes of a leaf entry: record position + key, or the key alone
    bool duplicates = false;
    int nodeMax = 0;         // keys in a non-leaf node
    int leafMax = 0;         // keys in a leaf
    int lastSlotOffset = 0;  // offset of the last leaf slot's key in the key area
    int keyType = 0;
};

// The layout of an index; the widths grow by one byte for each of key-type bits 4 and 8.
[[nodiscard]] IndexLayout MakeIndexLayout(int nodeSize, int keyLength, int keyType,
                                          bool duplicates);

// Bytes of an index's header area: the whole nodes that hold 60 bytes per member plus one.
[[nodiscard]] uint32_t IndexHeaderArea(int nodeSize, int members);
// Bytes of a data file's header area: whole records covering 128 bytes.
[[nodiscard]] uint32_t DataHeaderArea(int recordLength);

// Compares two stored keys of an index: 0 when equal; for key type 0 (and the compressed kinds
// 4, 8 and 12) the 1-based index of the first differing byte with the sign of the unsigned
// byte difference; for key type 1, compared from the last byte, the difference of the first
// unequal pair. Other key types have no comparison: *ok is set false.
[[nodiscard]] int CompareStoreKeys(const uint8_t* a, const uint8_t* b, int length, int keyType,
                                   bool* ok = nullptr);

}  // namespace vk
