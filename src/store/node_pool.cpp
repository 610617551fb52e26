/*
 * Keeps the bookkeeping for a fixed set of node buffers carved from one zeroed allocation: each
 * Buffer records the file and position it holds and sits in a doubly linked use order running from
 * newest_ to oldest_. Pools of more than kLinearSearchLimit buffers also link each assigned buffer
 * into one chain of a power-of-two table hashed from file and position, so Find need not look at
 * every buffer. Find, Assign and Clear move buffers within the use order, and Victim takes the
 * oldest end.
 */
#include "store/node_pool.h"

#include <new>

namespace vk {
namespace {

// Up to this many buffers a look at each is quicker than a map.
constexpr int kLinearSearchLimit = 16;

}  // namespace

bool NodePool::Allocate(int count, int bytesEach) {
    // Calling Allocate again first drops the old memory, table and use order.
    Release();
    const size_t total = static_cast<size_t>(count) * static_cast<size_t>(bytesEach);
    // The trailing () zeroes every byte; nothrow turns a failed allocation into a false return
    // instead of an exception.
    memory_.reset(new (std::nothrow) uint8_t[total]());
    if (!memory_) return false;
    bytesEach_ = static_cast<size_t>(bytesEach);
    buffers_.assign(static_cast<size_t>(count), Buffer{});
    useChains_ = count > kLinearSearchLimit;
    // Doubles to the smallest power of two at least twice count, because ChainOf masks with
    // size-1: count 20 gives 64. Small pools keep a single unused entry.
    size_t chains = 1;
    while (useChains_ && chains < 2 * static_cast<size_t>(count)) chains *= 2;
    chains_.assign(chains, -1);
    // Buffer 0 is linked first, so it ends oldest and is the first Victim.
    for (int i = 0; i < count; ++i) LinkNewest(i);
    return true;
}

void NodePool::Release() {
    memory_.reset();
    buffers_.clear();
    chains_.clear();
    newest_ = oldest_ = -1;
}

int NodePool::Find(int file, uint32_t position) {
    int found = -1;
    if (useChains_) {
        for (int b = chains_[ChainOf(file, position)]; b >= 0; b = At(b).chained) {
            if (At(b).file == file && At(b).position == position) {
                found = b;
                break;
            }
        }
    } else {
        for (int i = 0; i < Count(); ++i) {
            const Buffer& b = buffers_[static_cast<size_t>(i)];
            if (b.file == file && b.position == position) {
                found = i;
                break;
            }
        }
    }
    // A hit becomes the newest, so Victim returns the buffer found least recently.
    if (found >= 0 && found != newest_) {
        Unlink(found);
        LinkNewest(found);
    }
    return found;
}

void NodePool::Assign(int index, int file, uint32_t position) {
    Buffer& b = At(index);
    // Unchain hashes the current file and position, so it must run before they are overwritten;
    // file -1 means the buffer was never chained.
    if (useChains_ && b.file >= 0) Unchain(index);
    b.file = file;
    b.position = position;
    b.dirty = false;
    if (useChains_) Chain(index);
    Unlink(index);
    LinkNewest(index);
}

void NodePool::Clear(int index) {
    Buffer& b = At(index);
    if (useChains_ && b.file >= 0) Unchain(index);
    b.file = -1;
    b.position = 0;
    b.dirty = false;
    Unlink(index);
    // An emptied buffer goes to the oldest end, so Victim hands it out before any buffer that
    // holds a node.
    LinkOldest(index);
}

void NodePool::Chain(int index) {
    int& first = chains_[ChainOf(At(index).file, At(index).position)];
    At(index).chained = first;
    first = index;
}

void NodePool::Unchain(int index) {
    int* link = &chains_[ChainOf(At(index).file, At(index).position)];
    while (*link >= 0 && *link != index) link = &At(*link).chained;
    // When the walk reaches -1 without meeting index, the chain is left as it was.
    if (*link == index) *link = At(index).chained;
    At(index).chained = -1;
}

void NodePool::Unlink(int index) {
    Buffer& b = At(index);
    if (b.newer >= 0)
        At(b.newer).older = b.older;
    else
        newest_ = b.older;
    if (b.older >= 0)
        At(b.older).newer = b.newer;
    else
        oldest_ = b.newer;
    b.newer = b.older = -1;
}

void NodePool::LinkNewest(int index) {
    Buffer& b = At(index);
    b.newer = -1;
    b.older = newest_;
    if (newest_ >= 0) At(newest_).newer = index;
    newest_ = index;
    if (oldest_ < 0) oldest_ = index;
}

void NodePool::LinkOldest(int index) {
    Buffer& b = At(index);
    b.older = -1;
    b.newer = oldest_;
    if (oldest_ >= 0) At(oldest_).older = index;
    oldest_ = index;
    if (newest_ < 0) newest_ = index;
}

}  // namespace vk
