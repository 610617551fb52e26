#pragma once
// Access to one index node held in a buffer: its header fields and its key entries, numbered
// from 0 here. A non-leaf entry is a child position followed by the key; a leaf entry is a
// record position followed by the key, or in an index with duplicates the key alone, whose last
// four bytes hold the record position most significant byte first.
//
// The view trusts the node: the store checks every node as it is read (CheckNode) and keeps
// the counts within the buffer, which holds a node plus room for one more entry.

#include <cstdint>
#include <cstring>

#include "platform/bytes.h"
#include "store/store_format.h"

namespace vk {

// 0 when a node read from a file may be used with this layout, else the inconsistency found.
[[nodiscard]] int CheckNode(const uint8_t* node, const IndexLayout& layout);

class NodeView {
public:
    NodeView(uint8_t* bytes, const IndexLayout& layout) : p_(bytes), l_(&layout) {}

    [[nodiscard]] uint8_t* Bytes() const { return p_; }
    [[nodiscard]] bool Leaf() const { return p_[node_at::kLeaf] == 1; }
    [[nodiscard]] int Count() const { return GetU16(p_ + node_at::kKeyCount); }
    [[nodiscard]] uint32_t Right() const { return GetU32(p_ + node_at::kRight); }
    [[nodiscard]] uint32_t Left() const { return GetU32(p_ + node_at::kLeft); }
    void SetRight(uint32_t position) { PutU32(p_ + node_at::kRight, position); }
    void SetLeft(uint32_t position) { PutU32(p_ + node_at::kLeft, position); }

    // Starts an empty node of the given kind.
    void Format(bool leaf) {
        std::memset(p_, 0, static_cast<size_t>(l_->nodeSize));
        p_[node_at::kLeaf] = leaf ? 1 : 0;
    }

    [[nodiscard]] int EntrySize() const { return Leaf() ? l_->leafEntry : l_->nodeEntry; }
    [[nodiscard]] int MaxKeys() const { return Leaf() ? l_->leafMax : l_->nodeMax; }
    [[nodiscard]] bool HasPointerField() const { return !(Leaf() && l_->duplicates); }

    [[nodiscard]] uint8_t* Entry(int i) const { return p_ + kNodeHeaderSize + i * EntrySize(); }
    [[nodiscard]] const uint8_t* Key(int i) const { return Entry(i) + (HasPointerField() ? 4 : 0); }
    [[nodiscard]] uint32_t Pointer(int i) const {
        if (HasPointerField()) return GetU32(Entry(i));
        const uint8_t* k = Entry(i) + l_->width - 4;
        return (uint32_t{k[0]} << 24) | (uint32_t{k[1]} << 16) | (uint32_t{k[2]} << 8) | k[3];
    }
    void SetPointer(int i, uint32_t position) {
        if (HasPointerField()) PutU32(Entry(i), position);
    }
    void SetKey(int i, const uint8_t* key) {
        std::memcpy(Entry(i) + (HasPointerField() ? 4 : 0), key, static_cast<size_t>(l_->width));
    }

    // The first entry whose key is >= the target (Count() when every key is smaller).
    [[nodiscard]] int LowerBound(const uint8_t* target) const {
        int low = 0, high = Count();
        while (low < high) {
            const int mid = (low + high) / 2;
            if (Compare(Key(mid), target) < 0)
                low = mid + 1;
            else
                high = mid;
        }
        return low;
    }
    [[nodiscard]] int Compare(const uint8_t* a, const uint8_t* b) const {
        if (l_->keyType == 0) return std::memcmp(a, b, static_cast<size_t>(l_->width));
        return CompareStoreKeys(a, b, l_->width, l_->keyType);
    }

    // Puts an entry in at i, moving the later ones up; the buffer has room for one entry more
    // than a node holds.
    void Insert(int i, const uint8_t* key, uint32_t pointer) {
        const int size = EntrySize();
        const int count = Count();
        std::memmove(Entry(i + 1), Entry(i), static_cast<size_t>((count - i) * size));
        SetCount(count + 1);
        SetPointer(i, pointer);
        SetKey(i, key);
    }
    void Remove(int i) {
        const int size = EntrySize();
        const int count = Count();
        std::memmove(Entry(i), Entry(i + 1), static_cast<size_t>((count - i - 1) * size));
        SetCount(count - 1);
    }
    // Sets the key count and the bytes of the key area in use with it.
    void SetCount(int count) {
        PutU16(p_ + node_at::kKeyCount, static_cast<uint16_t>(count));
        PutU16(p_ + node_at::kBytesInUse, static_cast<uint16_t>(count * EntrySize()));
    }

private:
    uint8_t* p_;
    const IndexLayout* l_;
};

}  // namespace vk
