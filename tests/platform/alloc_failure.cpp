/*
 * Replaces every global operator new and delete so that all allocations pass through one
 * countdown. FailAllocationAfter arms it, each successful allocation lowers it, and the allocation
 * that finds it at zero throws std::bad_alloc, sets the failed flag and disarms. AllocationFailed
 * reads that flag. Memory comes from malloc or aligned_alloc, and every delete form returns it
 * with free.
 */
#include "platform/alloc_failure.h"

#include <cstdlib>
#include <new>

namespace {

// -1 means disarmed, and a positive value counts the allocations still allowed to succeed.
long countdown = -1;
bool failed = false;

void* Allocate(std::size_t size) {
    if (countdown == 0) {
        countdown = -1;
        failed = true;
        throw std::bad_alloc();
    }
    if (countdown > 0) --countdown;
    // A zero size asks for one byte, so a null from malloc always means failure.
    void* p = std::malloc(size ? size : 1);
    if (!p) throw std::bad_alloc();
    return p;
}

void* AllocateAligned(std::size_t size, std::align_val_t align) {
    const auto a = static_cast<std::size_t>(align);
    // A zero-size Allocate takes the aligned form's turn of the countdown, so an armed failure can
    // land here too. The probe block is freed at once.
    void* p = Allocate(0);  // counts as an allocation like any other
    std::free(p);
    // The size is rounded up to a multiple of the alignment: 20 bytes at alignment 16 become 32.
    p = std::aligned_alloc(a, (size + a - 1) / a * a);
    if (!p) throw std::bad_alloc();
    return p;
}

}  // namespace

namespace vk::test {

void FailAllocationAfter(long count) {
    countdown = count;
    failed = false;
}

bool AllocationFailed() { return failed; }

}  // namespace vk::test

// Every form of the global operator new and delete, so that memory from one is never given
// back through another's allocator.
void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
// The nothrow form returns null for the armed failure, and the failed flag is still set.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return Allocate(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
void* operator new(std::size_t size, std::align_val_t align) { return AllocateAligned(size, align); }
void* operator new[](std::size_t size, std::align_val_t align) { return AllocateAligned(size, align); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
