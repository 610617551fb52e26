#pragma once
// A compact store for the text fields of one record. The texts live in one buffer, inside the
// object while it is small, and each field is a (start, length) slot into it. Bytes once
// written are never changed, so several slots may share them: a record read from a file keeps
// its line whole and its fields are slots into that line, and trimming a field only narrows its
// slot. A new text is appended; the space old texts leave behind is reclaimed when the buffer
// would otherwise have to grow. A record holds at most kMaxBytes of live text (far more than
// any record line can carry); text beyond that is cut.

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
    static constexpr size_t kMaxBytes = 0xFFFF;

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
            slots_[field] = Slot{Offset(text.data()), static_cast<uint16_t>(text.size())};
        } else {
            slots_[field] = Slot{};  // the old text need not survive a compaction
            std::string_view stored = Append(text);
            slots_[field] = Slot{Offset(stored.data()), static_cast<uint16_t>(stored.size())};
        }
    }

    // Appends text that no field uses yet and returns where it now lies in the store.
    std::string_view Append(std::string_view text) {
        if (Holds(text)) return Append(std::string(text));
        if (text.size() > Room()) Reserve(text.size());
        const size_t length = std::min(text.size(), Room());
        char* at = Data() + size_;
        if (length) std::memcpy(at, text.data(), length);
        size_ = static_cast<uint16_t>(size_ + length);
        return std::string_view(at, length);
    }

    // Narrows a field to count characters of its text starting at from.
    void Keep(size_t field, size_t from, size_t count) {
        Slot& slot = slots_[field];
        if (from >= slot.length) from = count = 0;
        count = std::min<size_t>(count, slot.length - from);
        slot.start = static_cast<uint16_t>(slot.start + from);
        slot.length = static_cast<uint16_t>(count);
    }

    // Empties every field.
    void Clear() {
        slots_.fill(Slot{});
        size_ = 0;
    }

private:
    struct Slot {
        uint16_t start = 0;
        uint16_t length = 0;
    };

    char* Data() { return heap_ ? heap_.get() : inline_; }
    const char* Data() const { return heap_ ? heap_.get() : inline_; }

    [[nodiscard]] bool Holds(std::string_view text) const {
        return !text.empty() && text.data() >= Data() && text.data() < Data() + size_;
    }
    [[nodiscard]] size_t Room() const { return size_t{cap_} - size_t{size_}; }
    [[nodiscard]] uint16_t Offset(const char* p) const { return static_cast<uint16_t>(p - Data()); }

    // Makes room for `more` bytes at the end: packs the texts still in use together, in a
    // bigger buffer when they and the new text do not fit the present one.
    void Reserve(size_t more) {
        size_t live = 0;
        for (const Slot& s : slots_) live += s.length;
        const size_t needed = std::min(live + more, kMaxBytes);
        const size_t cap = needed > cap_ ? std::min(std::max(needed, 2 * size_t{cap_}), kMaxBytes) : cap_;
        std::unique_ptr<char[]> target(new char[cap]);
        size_t at = 0;
        for (Slot& s : slots_) {
            if (s.length) std::memcpy(target.get() + at, Data() + s.start, s.length);
            s.start = static_cast<uint16_t>(s.length ? at : 0);
            at += s.length;
        }
        if (cap > kInline) {
            heap_ = std::move(target);
        } else {
            std::memcpy(inline_, target.get(), at);
        }
        cap_ = static_cast<uint16_t>(cap);
        size_ = static_cast<uint16_t>(at);
    }

    void CopyFrom(const FieldTexts& other) {
        // A copy carries only the texts in use, packed.
        slots_ = other.slots_;
        size_t live = 0;
        for (const Slot& s : slots_) live += s.length;
        if (live > kInline) {
            cap_ = static_cast<uint16_t>(live);
            heap_.reset(new char[cap_]);
        }
        size_t at = 0;
        for (Slot& s : slots_) {
            if (s.length) std::memcpy(Data() + at, other.Data() + s.start, s.length);
            s.start = static_cast<uint16_t>(s.length ? at : 0);
            at += s.length;
        }
        size_ = static_cast<uint16_t>(at);
    }

    std::array<Slot, kFields> slots_{};
    std::unique_ptr<char[]> heap_;
    uint16_t size_ = 0;
    uint16_t cap_ = kInline;
    char inline_[kInline];
};

}  // namespace vk
