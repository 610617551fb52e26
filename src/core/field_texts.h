#pragma once
// A compact store for the text fields of one record. The texts live in one buffer, inside the
// object while it is small, and each field is a (start, length) slot into it. Bytes once
// written are never changed, so several slots may share them: a record read from a file keeps
// its line whole and its fields are slots into that line, and trimming a field only narrows its
// slot. A new text is appended; the space old texts leave behind is reclaimed when the buffer
// would otherwise have to grow, and bytes that several fields share stay shared then. Slots
// are 32 bits wide, so a record holds lines of any length up to kMaxBytes (4 GiB); beyond that
// a text is cut.

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

namespace vk {

template <size_t kFields, size_t kInline>
class FieldTexts {
public:
    static constexpr size_t kMaxBytes = UINT32_MAX;

    FieldTexts() = default;
    FieldTexts(const FieldTexts& other) { CopyFrom(other); }
    FieldTexts& operator=(const FieldTexts& other) {
        if (this != &other) {
            heap_.reset();
            cap_ = kInline;
            CopyFrom(other);
        }
        return *this;
    }
    ~FieldTexts() = default;

    [[nodiscard]] std::string_view Get(size_t field) const {
        const Slot& s = slots_[field];
        return std::string_view(Data() + s.start, s.length);
    }

    // Gives a field a text. A text that already lies in this store is shared, not copied.
    // Appending may move the buffer: views obtained earlier are then no longer valid.
    void Set(size_t field, std::string_view text) {
        if (text.empty()) {
            slots_[field] = Slot{};
        } else if (Holds(text)) {
            slots_[field] = Slot{Offset(text.data()), static_cast<uint32_t>(text.size())};
        } else {
            slots_[field] = Slot{};  // the old text need not survive a compaction
            std::string_view stored = Append(text);
            slots_[field] = Slot{Offset(stored.data()), static_cast<uint32_t>(stored.size())};
        }
    }

    // Appends text that no field uses yet and returns where it now lies in the store.
    std::string_view Append(std::string_view text) {
        if (Holds(text)) return Append(std::string(text));
        if (text.size() > Room()) Reserve(text.size());
        const size_t length = std::min(text.size(), Room());
        char* at = Data() + size_;
        if (length) std::memcpy(at, text.data(), length);
        size_ = static_cast<uint32_t>(size_ + length);
        return std::string_view(at, length);
    }

    // Narrows a field to count characters of its text starting at from.
    void Keep(size_t field, size_t from, size_t count) {
        Slot& slot = slots_[field];
        if (from >= slot.length) from = count = 0;
        count = std::min<size_t>(count, slot.length - from);
        slot.start = static_cast<uint32_t>(slot.start + from);
        slot.length = static_cast<uint32_t>(count);
    }

    // Empties every field. The buffer is kept for the texts to come.
    void Clear() {
        slots_.fill(Slot{});
        size_ = 0;
    }

    // Bytes the store holds on the heap (0 while its texts fit inside the object).
    [[nodiscard]] size_t HeapBytes() const { return heap_ ? cap_ : 0; }

private:
    struct Slot {
        uint32_t start = 0;
        uint32_t length = 0;
    };
    using Slots = std::array<Slot, kFields>;

    char* Data() { return heap_ ? heap_.get() : inline_; }
    const char* Data() const { return heap_ ? heap_.get() : inline_; }

    [[nodiscard]] bool Holds(std::string_view text) const {
        return !text.empty() && text.data() >= Data() && text.data() < Data() + size_;
    }
    [[nodiscard]] size_t Room() const { return size_t{cap_} - size_t{size_}; }
    [[nodiscard]] uint32_t Offset(const char* p) const { return static_cast<uint32_t>(p - Data()); }

    // The fields in use, by where their texts start.
    static size_t InUseByStart(const Slots& table, std::array<uint8_t, kFields>& order) {
        static_assert(kFields <= 256);
        size_t n = 0;
        for (size_t i = 0; i < kFields; ++i)
            if (table[i].length) order[n++] = static_cast<uint8_t>(i);
        std::sort(order.begin(), order.begin() + static_cast<std::ptrdiff_t>(n),
                  [&](uint8_t a, uint8_t b) { return table[a].start < table[b].start; });
        return n;
    }

    // Copies the bytes the slots use from `from` to `to` (when to is not null), each byte once
    // however many fields share it, and moves the slots to their new places. Returns the number
    // of bytes the texts in use take. Texts only move towards the start, so `to` may be `from`.
    static size_t Pack(Slots& table, const char* from, char* to) {
        std::array<uint8_t, kFields> order;
        const size_t n = InUseByStart(table, order);
        size_t packed = 0;
        size_t k = 0;
        while (k < n) {
            // One run of overlapping or touching texts, copied as one piece.
            const size_t runStart = table[order[k]].start;
            size_t runEnd = runStart;
            const size_t runAt = packed;
            for (; k < n && table[order[k]].start <= runEnd; ++k) {
                Slot& s = table[order[k]];
                runEnd = std::max(runEnd, size_t{s.start} + s.length);
                if (to) s.start = static_cast<uint32_t>(runAt + (s.start - runStart));
            }
            if (to) std::memmove(to + runAt, from + runStart, runEnd - runStart);
            packed += runEnd - runStart;
        }
        return packed;
    }

    // Makes room for `more` bytes at the end: packs the texts still in use together, in a
    // bigger buffer when they and the new text do not fit the present one.
    void Reserve(size_t more) {
        Slots probe = slots_;
        const size_t live = Pack(probe, Data(), nullptr);
        const size_t needed = std::min(live + more, kMaxBytes);
        if (needed <= cap_) {
            // Packing moves texts only towards the start, so it can be done in place.
            size_ = static_cast<uint32_t>(Pack(slots_, Data(), Data()));
            return;
        }
        const size_t cap = std::min(std::max(needed, 2 * size_t{cap_}), kMaxBytes);
        std::unique_ptr<char[]> grown(new char[cap]);
        size_ = static_cast<uint32_t>(Pack(slots_, Data(), grown.get()));
        heap_ = std::move(grown);
        cap_ = static_cast<uint32_t>(cap);
    }

    void CopyFrom(const FieldTexts& other) {
        // A copy carries only the texts in use, packed.
        slots_ = other.slots_;
        Slots probe = slots_;
        const size_t live = Pack(probe, other.Data(), nullptr);
        if (live > kInline) {
            cap_ = static_cast<uint32_t>(live);
            heap_.reset(new char[cap_]);
        }
        size_ = static_cast<uint32_t>(Pack(slots_, other.Data(), Data()));
    }

    Slots slots_{};
    std::unique_ptr<char[]> heap_;
    uint32_t size_ = 0;
    uint32_t cap_ = kInline;
    char inline_[kInline];
};

}  // namespace vk
