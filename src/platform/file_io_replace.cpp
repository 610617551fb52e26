// Replacing a file's contents without harm. The new contents go to a temporary file beside the
// target, which then takes the target's name in one rename, so the old file stays whole until
// the new one is complete on disk. What the file system knew of the target is kept: its mode
// and (where allowed) its owner, a symbolic link pointing at it, and the other names of a file
// with hard links.

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <random>
#include <vector>

#include "platform/file_io.h"
#include "platform/file_io_posix.h"
#include "platform/paths.h"

namespace vk {

namespace {

using posix::ErrnoText;
using posix::UniqueFd;

constexpr int kMaxLinkHops = 40;
constexpr const char* kTempSuffix = ".tmp";

// The folder part of a path, usable as a prefix for names in it ("./" for a bare name).
std::string FolderPrefix(const std::string& path) {
    std::string folder = FolderOf(path);
    return folder.empty() ? "./" : folder;
}

// Follows symbolic links from path to the file they name, which need not exist yet: a save
// through a link writes the file it points at and leaves the link as it is.
bool ResolveLinks(const std::string& path, std::string& target, std::string& error) {
    target = path;
    for (int hop = 0; hop < kMaxLinkHops; ++hop) {
        struct stat info {};
        if (::lstat(target.c_str(), &info) != 0) {
            if (errno == ENOENT) return true;
            error = ErrnoText();
            return false;
        }
        if (!S_ISLNK(info.st_mode)) return true;
        std::vector<char> buffer(std::max<size_t>(static_cast<size_t>(info.st_size), 4096) + 1);
        ssize_t n = ::readlink(target.c_str(), buffer.data(), buffer.size());
        if (n < 0) {
            error = ErrnoText();
            return false;
        }
        std::string link(buffer.data(), static_cast<size_t>(n));
        target = !link.empty() && link.front() == '/' ? link : FolderOf(target) + link;
    }
    error = "too many levels of symbolic links";
    return false;
}

// Refuses a target that must not be replaced. A read-only file is one the user may not write,
// or one without any write permission at all: the second rule protects a file the surveyor
// marked read-only also from an editor run by the superuser, whom access() lets write anything.
bool CheckReplaceable(const std::string& target, const struct stat& info, std::string& error) {
    if (error = posix::NotRegularReason(info); !error.empty()) return false;
    if ((info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || ::access(target.c_str(), W_OK) != 0) {
        error = "the file is read-only";
        return false;
    }
    return true;
}

uint32_t NameHash(const std::string& name) {
    uint32_t hash = 2166136261u;  // FNV-1a
    for (unsigned char c : name) hash = (hash ^ c) * 16777619u;
    return hash;
}

std::string RandomHex() {
    static std::mt19937 random{std::random_device{}() ^ static_cast<unsigned>(::getpid())};
    char text[9];
    std::snprintf(text, sizeof text, "%08x", static_cast<unsigned>(random()));
    return text;
}

// A temporary file beside the target, created exclusively and locked for as long as it is open:
// the lock tells a later save that the file is still being written.
// It is removed when it goes out of scope, also when an exception (out of memory) passes,
// unless Keep() was called.
struct Temporary {
    Temporary() = default;
    Temporary(const Temporary&) = delete;
    Temporary& operator=(const Temporary&) = delete;
    ~Temporary() {
        if (fd.IsOpen() && !kept) ::unlink(path.c_str());
    }
    void Keep() { kept = true; }

    UniqueFd fd;
    std::string path;
    bool kept = false;
};

bool CreateTemporary(const std::string& target, Temporary& temp, std::string& error) {
    const std::string prefix = FolderPrefix(target) + SaveTemporaryPrefix(FileNameOf(target));
    for (int attempt = 0; attempt < 100; ++attempt) {
        temp.path = prefix + RandomHex() + kTempSuffix;
        temp.fd.Reset(::open(temp.path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
        if (!temp.fd.IsOpen()) {
            if (errno == EEXIST) continue;
            error = "cannot create a temporary file in " + FolderPrefix(target) + ": " + ErrnoText();
            return false;
        }
        while (::flock(temp.fd.Get(), LOCK_EX) != 0 && errno == EINTR) {
        }
        // A save cleaning up after a killed one may have taken the name before the lock was
        // held; the file is then no longer ours under that name.
        struct stat mine {}, named {};
        if (::fstat(temp.fd.Get(), &mine) == 0 && ::lstat(temp.path.c_str(), &named) == 0 &&
            mine.st_dev == named.st_dev && mine.st_ino == named.st_ino)
            return true;
    }
    temp.fd.Reset();
    error = "cannot create a temporary file in " + FolderPrefix(target);
    return false;
}

// Removes the temporary files that earlier saves of the target left behind when they were
// killed; one still locked belongs to a save that is running and stays.
void RemoveLeftTemporaries(const std::string& target) {
    const std::string prefix = SaveTemporaryPrefix(FileNameOf(target));
    DIR* folder = ::opendir(FolderPrefix(target).c_str());
    if (!folder) return;
    while (const dirent* entry = ::readdir(folder)) {
        std::string_view name(entry->d_name);
        if (!name.starts_with(prefix) || !name.ends_with(kTempSuffix)) continue;
        UniqueFd fd(::openat(::dirfd(folder), entry->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        struct stat info {};
        if (!fd.IsOpen() || ::fstat(fd.Get(), &info) != 0 || !S_ISREG(info.st_mode)) continue;
        if (::flock(fd.Get(), LOCK_EX | LOCK_NB) == 0) ::unlinkat(::dirfd(folder), entry->d_name, 0);
    }
    ::closedir(folder);
}

// Gives the temporary file the old file's owner (where the user may) and mode, before any
// data is written to it.
bool TakeOwnerAndMode(int fd, const struct stat& old, std::string& error) {
    if (::fchown(fd, old.st_uid, old.st_gid) != 0) {
        if (errno != EPERM) {
            error = ErrnoText();
            return false;
        }
        // Not allowed to give the file away: keep at least the group when we belong to it.
        if (::fchown(fd, static_cast<uid_t>(-1), old.st_gid) != 0 && errno != EPERM) {
            error = ErrnoText();
            return false;
        }
    }
    if (::fchmod(fd, old.st_mode & 07777) != 0) {
        error = ErrnoText();
        return false;
    }
    return true;
}

// Makes a rename or an unlink in the folder durable. Some file systems cannot sync a folder;
// the file's own data is synced already, so that is not an error. Needs no memory.
void SyncFolder(const std::string& folder) {
    UniqueFd fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.IsOpen()) (void)::fsync(fd.Get());
}

// Writes the pieces one after the other into an open file, keeping the first failure.
class FdSink : public FileSink {
public:
    explicit FdSink(int fd) : fd_(fd) {}
    bool Write(std::string_view bytes) override {
        if (failed_) return false;
        if (!posix::WriteAllAt(fd_, bytes, offset_)) {
            failed_ = true;
            reason_ = ErrnoText();
            return false;
        }
        offset_ += static_cast<off_t>(bytes.size());
        return true;
    }
    // Why the contents could not be written.
    [[nodiscard]] std::string Reason() const {
        return failed_ ? reason_ : std::string("the contents could not be made");
    }

private:
    int fd_;
    off_t offset_ = 0;
    bool failed_ = false;
    std::string reason_;
};

// Collects the pieces in memory.
class StringSink : public FileSink {
public:
    bool Write(std::string_view bytes) override {
        contents.append(bytes);
        return true;
    }
    std::string contents;
};

// Past the rename nothing may fail or need memory: the new contents are in place.
bool WriteAndRename(const std::string& target, const struct stat* old, const ContentWriter& write,
                    std::string& error) {
    const std::string folder = FolderPrefix(target);
    Temporary temp;
    if (!CreateTemporary(target, temp, error)) return false;
    if (old && !TakeOwnerAndMode(temp.fd.Get(), *old, error)) return false;
    FdSink sink(temp.fd.Get());
    if (!write(sink)) {
        error = sink.Reason();
        return false;
    }
    if (::fsync(temp.fd.Get()) != 0 || ::rename(temp.path.c_str(), target.c_str()) != 0) {
        error = ErrnoText();
        return false;
    }
    temp.Keep();  // it is the target now
    SyncFolder(folder);
    return true;
}

// A file with other names (hard links) is written in place, so every name shows the new
// contents; a rename would leave the other names on the old file. A copy of the old contents
// is kept in a temporary file until the new ones are synced, and is written back when writing
// fails half way.
bool RewriteInPlace(const std::string& target, const struct stat& old, std::string_view bytes,
                    std::string& error, bool& damaged) {
    const std::string folder = FolderPrefix(target);
    Temporary backup;
    if (!CreateTemporary(target, backup, error)) return false;
    UniqueFd file(::open(target.c_str(), O_RDWR | O_CLOEXEC));
    if (!file.IsOpen() || !TakeOwnerAndMode(backup.fd.Get(), old, error) ||
        !posix::CopyContents(file.Get(), backup.fd.Get()) || ::fsync(backup.fd.Get()) != 0) {
        if (error.empty()) error = ErrnoText();
        return false;
    }
    const off_t size = static_cast<off_t>(bytes.size());
    if (posix::WriteAllAt(file.Get(), bytes, 0) && ::ftruncate(file.Get(), size) == 0 &&
        ::fsync(file.Get()) == 0) {
        SyncFolder(folder);
        return true;
    }
    // The old contents go back before anything that needs memory is done.
    const int writeError = errno;
    if (!posix::CopyContents(backup.fd.Get(), file.Get()) || ::ftruncate(file.Get(), old.st_size) != 0 ||
        ::fsync(file.Get()) != 0) {
        backup.Keep();
        damaged = true;
    }
    errno = writeError;
    error = ErrnoText();
    if (damaged)
        error += ".\nThe file on disk may be damaged; its old contents are kept in \"" + backup.path + "\"";
    return false;
}

bool Replace(const std::string& path, const ContentWriter& write, std::string& error, bool& damaged) {
    std::string target;
    if (!ResolveLinks(path, target, error)) return false;
    struct stat old {};
    const bool exists = ::stat(target.c_str(), &old) == 0;
    if (!exists && errno != ENOENT) {
        error = ErrnoText();
        return false;
    }
    if (exists && !CheckReplaceable(target, old, error)) return false;
    RemoveLeftTemporaries(target);
    if (exists && old.st_nlink > 1) {
        // Written in place, the file is only touched once its new contents are complete.
        StringSink made;
        if (!write(made)) {
            error = "the contents could not be made";
            return false;
        }
        return RewriteInPlace(target, old, made.contents, error, damaged);
    }
    return WriteAndRename(target, exists ? &old : nullptr, write, error);
}

}  // namespace

std::string SaveTemporaryPrefix(const std::string& fileName) {
    char hash[16];
    std::snprintf(hash, sizeof hash, "%08x-", static_cast<unsigned>(NameHash(fileName)));
    return std::string(".vksave-") + hash;
}

bool ReplaceFileWith(const std::string& path, const ContentWriter& write, std::string& error) {
    error.clear();
    bool damaged = false;
    if (Replace(path, write, error, damaged)) return true;
    if (!damaged) error += ".\nThe file on disk was not changed";
    return false;
}

bool ReplaceFileContents(const std::string& path, std::string_view bytes, std::string& error) {
    return ReplaceFileWith(path, [bytes](FileSink& sink) { return sink.Write(bytes); }, error);
}

}  // namespace vk
