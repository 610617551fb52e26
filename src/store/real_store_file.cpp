// Store files on disk. Each transfer goes to the system directly at the position last sought
// (positioned reads and writes), so there is no stream buffer to keep in step with seeks and
// nothing is held back when the file is closed.

#include <cerrno>

#include "store/store_file.h"

#if defined(_WIN32)
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace vk {
namespace {

#if defined(_WIN32)
// _O_BINARY stops newline translation, so node bytes are read and written unchanged.
int OpenFd(const std::string& name, int flags) {
    return ::_open(name.c_str(), flags | _O_BINARY, _S_IREAD | _S_IWRITE);
}
constexpr int kUpdateFlags = _O_RDWR;
constexpr int kReadFlags = _O_RDONLY;
constexpr int kCreateFlags = _O_RDWR | _O_CREAT | _O_EXCL;
// Seeks, then transfers at the shared file offset; the POSIX branch uses pread/pwrite, which leave
// that offset alone.
long long Transfer(int fd, void* buffer, size_t size, uint64_t at) {
    if (::_lseeki64(fd, static_cast<long long>(at), SEEK_SET) < 0) return -1;
    return ::_read(fd, buffer, static_cast<unsigned>(size));
}
long long Transfer(int fd, const void* buffer, size_t size, uint64_t at) {
    if (::_lseeki64(fd, static_cast<long long>(at), SEEK_SET) < 0) return -1;
    return ::_write(fd, buffer, static_cast<unsigned>(size));
}
int CloseFd(int fd) {
    return ::_close(fd);
}
bool IsRegularFile(int fd) {
    struct _stat64 info {};
    return ::_fstat64(fd, &info) == 0 && (info.st_mode & _S_IFREG) != 0;
}
uint64_t FileSize(int fd) {
    struct _stat64 info {};
    return ::_fstat64(fd, &info) == 0 ? static_cast<uint64_t>(info.st_size) : 0;
}
#else
int OpenFd(const std::string& name, int flags) {
    // O_CLOEXEC keeps the descriptor from being inherited across exec; 0666 is narrowed by the
    // process umask when a file is created.
    return ::open(name.c_str(), flags | O_CLOEXEC, 0666);
}
constexpr int kUpdateFlags = O_RDWR;
constexpr int kReadFlags = O_RDONLY;
constexpr int kCreateFlags = O_RDWR | O_CREAT | O_EXCL;
long long Transfer(int fd, void* buffer, size_t size, uint64_t at) {
    return ::pread(fd, buffer, size, static_cast<off_t>(at));
}
long long Transfer(int fd, const void* buffer, size_t size, uint64_t at) {
    return ::pwrite(fd, buffer, size, static_cast<off_t>(at));
}
int CloseFd(int fd) {
    return ::close(fd);
}
bool IsRegularFile(int fd) {
    struct stat info {};
    return ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
}
uint64_t FileSize(int fd) {
    struct stat info {};
    return ::fstat(fd, &info) == 0 ? static_cast<uint64_t>(info.st_size) : 0;
}
#endif

class RealFile : public StoreFile {
public:
    explicit RealFile(int fd) : fd_(fd) {}
    ~RealFile() override {
        if (fd_ >= 0) (void)CloseFd(fd_);
    }
    RealFile(const RealFile&) = delete;
    RealFile& operator=(const RealFile&) = delete;

    bool Seek(uint64_t offset) override {
        // Only records the position, without touching the descriptor; offsets past 2^40 bytes, or
        // any offset once closed, are refused.
        if (fd_ < 0 || offset > (uint64_t{1} << 40)) return false;
        position_ = offset;
        return true;
    }

    size_t Read(void* buffer, size_t size) override {
        return Move(static_cast<char*>(buffer), size);
    }
    size_t Write(const void* buffer, size_t size) override {
        return Move(static_cast<const char*>(buffer), size);
    }
    // Reports 0 both after Close and when fstat fails.
    uint64_t Size() override { return fd_ >= 0 ? FileSize(fd_) : 0; }
    // Transfers are never buffered here, so there is nothing to flush; the result only says
    // whether the file is open.
    bool Flush() override { return fd_ >= 0; }

    bool Close() override {
        // A second Close returns false, and because fd_ is set to -1 the destructor will not close
        // the descriptor again.
        if (fd_ < 0) return false;
        const int result = CloseFd(fd_);
        fd_ = -1;
        return result == 0;
    }

private:
    // Reads or writes until done, the end of the file or an error; interrupted calls repeat.
    template <typename Byte>
    size_t Move(Byte* buffer, size_t size) {
        if (fd_ < 0) return 0;
        size_t done = 0;
        while (done < size) {
            const long long n = Transfer(fd_, buffer + done, size - done, position_ + done);
            if (n < 0 && errno == EINTR) continue;
            // A count of 0 means the end of the file, and any other error stops the loop too, so
            // the caller sees a short count.
            if (n <= 0) break;
            done += static_cast<size_t>(n);
        }
        // The position advances only by the bytes actually moved, so a later call continues after
        // a partial transfer.
        position_ += done;
        return done;
    }

    int fd_;
    uint64_t position_ = 0;
};

class RealFiles : public StoreFileSystem {
public:
    std::unique_ptr<StoreFile> OpenForUpdate(const std::string& name) override {
        return Open(name, kUpdateFlags);
    }
    std::unique_ptr<StoreFile> OpenForReading(const std::string& name) override {
        return Open(name, kReadFlags);
    }
    // Exclusive creation: a file that appeared since the caller looked is never truncated.
    std::unique_ptr<StoreFile> Create(const std::string& name) override {
        return Open(name, kCreateFlags);
    }

private:
    static std::unique_ptr<StoreFile> Open(const std::string& name, int flags) {
        const int fd = OpenFd(name, flags);
        if (fd < 0) return nullptr;
        // Directories and devices are refused, and their descriptor is closed so it does not leak.
        if (!IsRegularFile(fd)) {
            (void)CloseFd(fd);
            return nullptr;
        }
        return std::make_unique<RealFile>(fd);
    }
};

}  // namespace

StoreFileSystem& RealStoreFiles() {
    // A function-local static: every caller shares one instance, built on the first call.
    static RealFiles files;
    return files;
}

}  // namespace vk
