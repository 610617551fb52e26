/*
 * Replaces the global operator new and delete so that each block comes from malloc. Its usable
 * size is added to an atomic in-use count, and an atomic peak is raised to match; the vk::bench
 * functions read and reset these counts.
 */
#include "support/alloc_counter.h"

#include <atomic>
#include <cstdlib>
#include <malloc.h>
#include <new>

namespace {

std::atomic<size_t> inUse{0};
std::atomic<size_t> peak{0};

void* Allocate(size_t size) {
    // A zero-byte request still gets a distinct block.
    void* p = std::malloc(size ? size : 1);
    if (!p) throw std::bad_alloc();
    size_t now = inUse.fetch_add(malloc_usable_size(p)) + malloc_usable_size(p);
    size_t old = peak.load();
    // On failure, compare_exchange_weak reloads old, so the loop stops once the peak is at least
    // now.
    while (now > old && !peak.compare_exchange_weak(old, now)) {
    }
    return p;
}

void Release(void* p) {
    if (!p) return;
    inUse.fetch_sub(malloc_usable_size(p));
    std::free(p);
}

}  // namespace

void* operator new(size_t size) { return Allocate(size); }
void* operator new[](size_t size) { return Allocate(size); }
void operator delete(void* p) noexcept { Release(p); }
void operator delete[](void* p) noexcept { Release(p); }
void operator delete(void* p, size_t) noexcept { Release(p); }
void operator delete[](void* p, size_t) noexcept { Release(p); }

namespace vk::bench {

size_t HeapInUse() { return inUse.load(); }
void ResetHeapPeak() { peak.store(inUse.load()); }
size_t HeapPeak() { return peak.load(); }

}  // namespace vk::bench
