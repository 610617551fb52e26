/*
 * Manages FileBytes' single buffer, which is always released with free. Allocate gives large
 * requests (outside Windows) memory aligned to a large page, and gives the rest plain malloc.
 * Reserve grows the buffer by copying the held bytes into a fresh block. The move operations hand
 * the pointer over and leave the source empty.
 */
#include "platform/file_bytes.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>
#include <utility>

#if !defined(_WIN32)
#include <sys/mman.h>
#endif

namespace vk {

namespace {

// Buffers of this size or more start on a large-page boundary and are advised as such.
constexpr size_t kLargePage = size_t{2} << 20;

char* Allocate(size_t capacity, size_t& granted) {
    void* p = nullptr;
#if !defined(_WIN32)
    if (capacity >= kLargePage) {
        // Rounds up to whole large pages, since aligned_alloc needs a size that is a multiple of
        // the alignment: 3 MiB becomes 4 MiB.
        granted = (capacity + kLargePage - 1) / kLargePage * kLargePage;
        p = std::aligned_alloc(kLargePage, granted);
#if defined(MADV_HUGEPAGE)
        if (p) (void)::madvise(p, granted, MADV_HUGEPAGE);
#endif
    } else
#endif
    {
        // At least one byte is requested, so Reserve(0) still yields a non-null buffer.
        granted = std::max<size_t>(capacity, 1);
        p = std::malloc(granted);
    }
    if (!p) throw std::bad_alloc();
    return static_cast<char*>(p);
}

}  // namespace

FileBytes::FileBytes(std::string_view bytes) {
    Reserve(bytes.size());
    if (!bytes.empty()) std::memcpy(data_, bytes.data(), bytes.size());
    size_ = bytes.size();
}

FileBytes::FileBytes(FileBytes&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)),
      size_(std::exchange(other.size_, 0)),
      capacity_(std::exchange(other.capacity_, 0)) {}

FileBytes& FileBytes::operator=(FileBytes&& other) noexcept {
    if (this != &other) {
        Clear();
        data_ = std::exchange(other.data_, nullptr);
        size_ = std::exchange(other.size_, 0);
        capacity_ = std::exchange(other.capacity_, 0);
    }
    return *this;
}

FileBytes::~FileBytes() { Clear(); }

void FileBytes::Reserve(size_t capacity) {
    if (data_ && capacity <= capacity_) return;
    size_t granted = 0;
    char* grown = Allocate(capacity, granted);
    if (size_) std::memcpy(grown, data_, size_);
    std::free(data_);
    data_ = grown;
    capacity_ = granted;
}

// Sizes beyond the capacity are clipped: Resize(10) with capacity 8 gives 8.
void FileBytes::Resize(size_t size) { size_ = std::min(size, capacity_); }

void FileBytes::Clear() {
    std::free(data_);
    data_ = nullptr;
    size_ = capacity_ = 0;
}

}  // namespace vk
