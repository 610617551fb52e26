/*
 * Converts store and node headers between their structs and byte layouts, derives an index's node
 * layout from its header settings, sizes the header areas of both files and compares keys.
 * EncodeTo and DecodeFrom write and read the same fields at the same offsets.
 */
#include "store/store_format.h"

#include "platform/bytes.h"

namespace vk {

void StoreHeader::EncodeTo(uint8_t* out) const {
    using namespace header_at;
    PutU16(out + kVersion, version);
    PutU16(out + kNodeSize, nodeSize);
    PutU16(out + kRecordLength, recordLength);
    PutU16(out + kExtension, extensionSize);
    PutU16(out + kMode, mode);
    PutU16(out + kFileType, fileType);
    for (int i = 0; i < 4; ++i) out[kUnused12 + i] = unused12[static_cast<size_t>(i)];
    out[kUpdateFlag] = updateFlag;
    out[kKeyType] = keyType;
    out[kDuplicates] = duplicates;
    out[kZero19] = zero19;
    PutU32(out + kActive, activeCount);
    PutU32(out + kDeletedTop, deletedTop);
    PutU32(out + kLogicalEnd, logicalEnd);
    PutU32(out + kPhysicalEnd, physicalEnd);
    PutU32(out + kSerial, serial);
    PutU32(out + kRoot, root);
    PutU32(out + kUnused44, unused44);
    PutU16(out + kUnused48, unused48);
    PutU16(out + kLastSlot, lastSlotOffset);
    PutU16(out + kKeyArea, keyAreaSize);
    PutU16(out + kLeafMax, leafMaxKeys);
    PutU16(out + kNodeMax, nodeMaxKeys);
    PutU16(out + kKeyLength, keyLength);
}

StoreHeader StoreHeader::DecodeFrom(const uint8_t* in) {
    using namespace header_at;
    StoreHeader h;
    h.version = GetU16(in + kVersion);
    h.nodeSize = GetU16(in + kNodeSize);
    h.recordLength = GetU16(in + kRecordLength);
    h.extensionSize = GetU16(in + kExtension);
    h.mode = GetU16(in + kMode);
    h.fileType = GetU16(in + kFileType);
    for (int i = 0; i < 4; ++i) h.unused12[static_cast<size_t>(i)] = in[kUnused12 + i];
    h.updateFlag = in[kUpdateFlag];
    h.keyType = in[kKeyType];
    h.duplicates = in[kDuplicates];
    h.zero19 = in[kZero19];
    h.activeCount = GetU32(in + kActive);
    h.deletedTop = GetU32(in + kDeletedTop);
    h.logicalEnd = GetU32(in + kLogicalEnd);
    h.physicalEnd = GetU32(in + kPhysicalEnd);
    h.serial = GetU32(in + kSerial);
    h.root = GetU32(in + kRoot);
    h.unused44 = GetU32(in + kUnused44);
    h.unused48 = GetU16(in + kUnused48);
    h.lastSlotOffset = GetU16(in + kLastSlot);
    h.keyAreaSize = GetU16(in + kKeyArea);
    h.leafMaxKeys = GetU16(in + kLeafMax);
    h.nodeMaxKeys = GetU16(in + kNodeMax);
    h.keyLength = GetU16(in + kKeyLength);
    return h;
}

void NodeHeader::EncodeTo(uint8_t* out) const {
    using namespace node_at;
    PutU32(out + kRight, right);
    PutU32(out + kLeft, left);
    PutU16(out + kKeyCount, keyCount);
    PutU16(out + kBytesInUse, bytesInUse);
    out[kLeaf] = leaf;
    out[kMember] = member;
}

NodeHeader NodeHeader::DecodeFrom(const uint8_t* in) {
    using namespace node_at;
    NodeHeader n;
    n.right = GetU32(in + kRight);
    n.left = GetU32(in + kLeft);
    n.keyCount = GetU16(in + kKeyCount);
    n.bytesInUse = GetU16(in + kBytesInUse);
    n.leaf = in[kLeaf];
    n.member = in[kMember];
    return n;
}

IndexLayout MakeIndexLayout(int nodeSize, int keyLength, int keyType, bool duplicates) {
    IndexLayout l;
    l.nodeSize = nodeSize;
    l.keyType = keyType;
    l.duplicates = duplicates;
    // Key types with the 4 or 8 bit set add one byte each, so a 10-byte key of type 12 is 12 bytes
    // wide.
    l.width = keyLength + ((keyType & 4) ? 1 : 0) + ((keyType & 8) ? 1 : 0);
    l.keyArea = nodeSize - kNodeHeaderSize;
    l.nodeEntry = l.width + 4;
    // A non-leaf entry is a key and a four-byte link: a 500-byte key area with 10-byte type-0 keys
    // gives entries of 14 and nodeMax 35.
    l.nodeMax = l.keyArea > 0 ? l.keyArea / l.nodeEntry : 0;
    if (duplicates) {
        l.leafEntry = l.width;
        l.leafMax = l.width > 0 && l.keyArea > 0 ? l.keyArea / l.width : 0;
        // With duplicates a leaf entry is the key alone: that area holds 50 keys, the last
        // starting at 49 × 10 = 490.
        l.lastSlotOffset = (l.leafMax - 1) * l.width;
    } else {
        l.leafEntry = l.nodeEntry;
        l.leafMax = l.nodeMax;
        // Leaves use non-leaf entries, so the last key starts one width before the filled end: 14
        // × 35 − 10 = 480.
        l.lastSlotOffset = l.nodeEntry * l.nodeMax - l.width;
    }
    return l;
}

uint32_t IndexHeaderArea(int nodeSize, int members) {
    const uint32_t size = static_cast<uint32_t>(nodeSize);
    // The node count is the ceiling of members + 1 headers over the node size, so with no members
    // and a header no larger than a node the area is one node.
    const uint32_t nodes =
        (size + kStoreHeaderSize * static_cast<uint32_t>(members) + kStoreHeaderSize - 1) / size;
    return nodes * size;
}

uint32_t DataHeaderArea(int recordLength) {
    const uint32_t length = static_cast<uint32_t>(recordLength);
    return (kStoreDataHeaderArea + length - 1) / length * length;
}

int CompareStoreKeys(const uint8_t* a, const uint8_t* b, int length, int keyType, bool* ok) {
    if (ok) *ok = true;
    switch (keyType) {
        case 0:
        case 4:
        case 8:
        case 12:
            for (int i = 0; i < length; ++i)
                if (a[i] != b[i]) return a[i] < b[i] ? -(i + 1) : i + 1;
            return 0;
        case 1:
            // Compares from the last byte backwards and returns the byte difference, so the same
            // keys give 3 − 0 = 3.
            for (int i = length - 1; i >= 0; --i)
                if (a[i] != b[i]) return static_cast<int>(a[i]) - static_cast<int>(b[i]);
            return 0;
        default:
            // An unknown type compares equal; only ok, when given, tells this from a real tie.
            if (ok) *ok = false;
            return 0;
    }
}

}  // namespace vk
