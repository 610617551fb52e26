#pragma once
// The store's fixed pool of index node buffers with least-recently-used replacement. The pool
// only keeps the bookkeeping; reading, writing back and checking nodes is the store's business.

#include <cstdint>
#include <memory>
#include <vector>

namespace vk {

class NodePool {
public:
    struct Buffer {
        int file = -1;  // owning file number, -1 while empty
        uint32_t position = 0;
        bool dirty = false;
        int newer = -1;  // neighbours in the use order
        int older = -1;
        int chained = -1;  // the next buffer in the same chain of the node table
    };

    // Allocates count buffers of the given size; false when the memory cannot be had.
    [[nodiscard]] bool Allocate(int count, int bytesEach);
    void Release();

    // The buffer holding a file's node, made the most recently used; -1 when none does.
    [[nodiscard]] int Find(int file, uint32_t position);
    // The buffer to take for a node not held: an empty one, else the least recently used. The
    // caller writes it back when it is dirty, then calls Assign.
    [[nodiscard]] int Victim() const { return oldest_; }
    // Gives a buffer to a node and makes it the most recently used.
    void Assign(int index, int file, uint32_t position);
    // Empties a buffer and makes it the first to be taken.
    void Clear(int index);

    [[nodiscard]] Buffer& At(int index) { return buffers_[static_cast<size_t>(index)]; }
    [[nodiscard]] uint8_t* Bytes(int index) {
        return memory_.get() + static_cast<size_t>(index) * bytesEach_;
    }
    [[nodiscard]] int Count() const { return static_cast<int>(buffers_.size()); }
    [[nodiscard]] size_t BytesEach() const { return bytesEach_; }

private:
    void Unlink(int index);
    void LinkNewest(int index);
    void LinkOldest(int index);
    void Chain(int index);
    void Unchain(int index);
    [[nodiscard]] size_t ChainOf(int file, uint32_t position) const {
        const uint64_t key = (static_cast<uint64_t>(static_cast<uint32_t>(file)) << 32) | position;
        return static_cast<size_t>((key * 0x9E3779B97F4A7C15ull) >> 32) & (chains_.size() - 1);
    }

    std::unique_ptr<uint8_t[]> memory_;
    size_t bytesEach_ = 0;
    std::vector<Buffer> buffers_;
    // Large pools find nodes through a table of chains (the first buffer of each chain), small
    // ones by looking at every buffer.
    std::vector<int> chains_;
    bool useChains_ = false;
    int newest_ = -1;
    int oldest_ = -1;
};

}  // namespace vk
