#include "platform/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>

#include "platform/file_bytes.h"
#include "platform/file_io_posix.h"

namespace vk {

namespace posix {

UniqueFd& UniqueFd::operator=(UniqueFd&& other) noexcept {
    if (this != &other) Reset(other.Release());
    return *this;
}

int UniqueFd::Release() {
    int fd = fd_;
    fd_ = -1;
    return fd;
}

void UniqueFd::Reset(int fd) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = fd;
}

std::string ErrnoText() { return std::strerror(errno); }

std::string NotRegularReason(const struct stat& info) {
    if (S_ISREG(info.st_mode)) return {};
    if (S_ISDIR(info.st_mode)) return "it is a folder";
    if (S_ISFIFO(info.st_mode)) return "it is a pipe, not a file";
    if (S_ISCHR(info.st_mode) || S_ISBLK(info.st_mode)) return "it is a device, not a file";
    if (S_ISSOCK(info.st_mode)) return "it is a socket, not a file";
    return "it is not a regular file";
}

bool WriteAllAt(int fd, std::string_view bytes, off_t offset) {
    while (!bytes.empty()) {
        ssize_t n = ::pwrite(fd, bytes.data(), bytes.size(), offset);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<size_t>(n));
        offset += n;
    }
    return true;
}

bool CopyContents(int from, int to) {
    char chunk[1 << 16];
    off_t offset = 0;
    for (;;) {
        ssize_t n = ::pread(from, chunk, sizeof chunk, offset);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) return true;
        if (!WriteAllAt(to, std::string_view(chunk, static_cast<size_t>(n)), offset)) return false;
        offset += n;
    }
}

}  // namespace posix

namespace {

// Reads until size bytes are in or the file ends; the number read, or -1 with errno set.
ssize_t ReadUpTo(int fd, char* into, size_t size) {
    size_t got = 0;
    while (got < size) {
        ssize_t n = ::read(fd, into + got, size - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return -1;
        if (n == 0) break;
        got += static_cast<size_t>(n);
    }
    return static_cast<ssize_t>(got);
}

}  // namespace

bool ReadWholeFile(const std::string& path, FileBytes& bytes, std::string& error) {
    // Only regular files are read: a device such as /dev/zero never ends and a pipe would
    // block the editor. The name is checked before opening (opening some devices already does
    // something) and what was opened is checked again, in case the name changed meanwhile;
    // O_NONBLOCK keeps the open itself from waiting on a pipe.
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        error = posix::ErrnoText();
        return false;
    }
    if (error = posix::NotRegularReason(info); !error.empty()) return false;
    posix::UniqueFd fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!fd.IsOpen() || ::fstat(fd.Get(), &info) != 0) {
        error = posix::ErrnoText();
        return false;
    }
    if (error = posix::NotRegularReason(info); !error.empty()) return false;

    // Read in one go when the size is known; keep reading past it in case the file grew (or
    // says it is empty, as files under /proc do).
    bytes.Clear();
    bytes.Reserve(static_cast<size_t>(info.st_size) + 1);
    for (;;) {
        if (bytes.size() == bytes.capacity()) bytes.Reserve(std::max<size_t>(2 * bytes.capacity(), 1 << 16));
        const ssize_t got = ReadUpTo(fd.Get(), bytes.data() + bytes.size(), bytes.capacity() - bytes.size());
        if (got < 0) {
            error = posix::ErrnoText();
            bytes.Clear();
            return false;
        }
        if (got == 0) return true;
        bytes.Resize(bytes.size() + static_cast<size_t>(got));
    }
}

bool ReadWholeFile(const std::string& path, std::string& bytes, std::string& error) {
    FileBytes whole;
    if (!ReadWholeFile(path, whole, error)) return false;
    bytes.assign(whole.View());
    return true;
}

bool FileExists(const std::string& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

}  // namespace vk
