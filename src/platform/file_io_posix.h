#pragma once
// Small POSIX helpers shared by reading and replacing files (file_io*.cpp only).

#include <sys/stat.h>

#include <string>
#include <string_view>

namespace vk::posix {

// A file descriptor closed when it goes out of scope.
class UniqueFd {
public:
    UniqueFd() = default;
    explicit UniqueFd(int fd) : fd_(fd) {}
    ~UniqueFd() { Reset(); }
    UniqueFd(const UniqueFd&) = delete;
    UniqueFd& operator=(const UniqueFd&) = delete;
    UniqueFd(UniqueFd&& other) noexcept : fd_(other.Release()) {}
    UniqueFd& operator=(UniqueFd&& other) noexcept;

    [[nodiscard]] int Get() const { return fd_; }
    [[nodiscard]] bool IsOpen() const { return fd_ >= 0; }
    int Release();
    void Reset(int fd = -1);

private:
    int fd_ = -1;
};

// The C library's text for the current errno.
[[nodiscard]] std::string ErrnoText();

// Why a file system object that is not a regular file cannot be read or replaced as a
// document ("it is a folder", "it is a device, not a file", ...); empty for a regular file.
[[nodiscard]] std::string NotRegularReason(const struct stat& info);

// Writes all bytes at offset, retrying short writes; false with errno set on failure.
[[nodiscard]] bool WriteAllAt(int fd, std::string_view bytes, off_t offset);

// Copies the whole contents of one open file into another from offset 0 of both; false with
// errno set on failure.
[[nodiscard]] bool CopyContents(int from, int to);

}  // namespace vk::posix
