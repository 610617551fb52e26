#pragma once
// The bytes of a file read whole, in one buffer that is not cleared before it is filled. A
// large buffer is placed and advised so that the system may back it with large pages: reading
// a file of a hundred megabytes then costs little more than copying it, where every small page
// would cost a fault of its own.

#include <cstddef>
#include <string_view>

namespace vk {

class FileBytes {
public:
    FileBytes() = default;
    // A copy of the bytes.
    explicit FileBytes(std::string_view bytes);
    FileBytes(FileBytes&& other) noexcept;
    FileBytes& operator=(FileBytes&& other) noexcept;
    FileBytes(const FileBytes&) = delete;
    FileBytes& operator=(const FileBytes&) = delete;
    ~FileBytes();

    // Makes room for at least capacity bytes, keeping those held; throws std::bad_alloc when
    // memory runs out.
    void Reserve(size_t capacity);
    // Sets the number of bytes held, within the capacity; new bytes are whatever was written
    // into data() beyond the old size.
    void Resize(size_t size);
    // Frees the buffer.
    void Clear();

    [[nodiscard]] char* data() { return data_; }
    [[nodiscard]] const char* data() const { return data_; }
    [[nodiscard]] size_t size() const { return size_; }
    [[nodiscard]] size_t capacity() const { return capacity_; }
    [[nodiscard]] bool empty() const { return size_ == 0; }
    [[nodiscard]] std::string_view View() const { return std::string_view(data_, size_); }

private:
    char* data_ = nullptr;
    size_t size_ = 0;
    size_t capacity_ = 0;
};

}  // namespace vk
