/*
 * Implements XseFiles on the system's file calls and on a MemoryStoreFiles. The system version
 * remembers the folder of the last rename target, so that Sync with an empty path flushes that
 * folder's names after a swap.
 */
#include "xsection/xse_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>

#include "platform/paths.h"
#include "store/store_file.h"

namespace vk {

namespace {

class SystemXseFiles : public XseFiles {
public:
    bool Exists(const std::string& path) const override { return IsRegularFile(path); }

    std::string Resolve(const std::string& path) const override { return FindFileIgnoringCase(path); }

    bool Remove(const std::string& path) override { return RemoveRegularFile(path); }

    bool Rename(const std::string& from, const std::string& to) override {
        // Sync("") later flushes this folder.
        lastFolder_ = FolderOf(to);
        return RenamePath(from, to);
    }

    bool IsReadOnly(const std::string& path) const override {
        struct stat info {};
        if (::stat(path.c_str(), &info) != 0) return false;
        // A file that cannot be stat'ed is not read-only. An existing file is read-only when
        // nobody has write permission or this process may not write it.
        return (info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || ::access(path.c_str(), W_OK) != 0;
    }

    void CopyMode(const std::string& from, const std::string& to) override {
        struct stat info {};
        // Only the permission, set-id and sticky bits are copied. A failed stat leaves the new
        // file unchanged.
        if (::stat(from.c_str(), &info) == 0) (void)::chmod(to.c_str(), info.st_mode & 07777);
    }

    void Sync(const std::string& path) override {
        const std::string target = path.empty() ? (lastFolder_.empty() ? "." : lastFolder_) : path;
        const int fd = ::open(target.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) return;
        (void)::fsync(fd);  // some file systems cannot sync a folder; the data is synced already
        ::close(fd);
    }

private:
    std::string lastFolder_;
};

}  // namespace

XseFiles& RealXseFiles() {
    static SystemXseFiles files;
    return files;
}

bool MemoryXseFiles::Exists(const std::string& path) const { return files_.files.count(path) != 0; }

std::string MemoryXseFiles::Resolve(const std::string& path) const { return files_.FindIgnoringCase(path); }

bool MemoryXseFiles::Remove(const std::string& path) {
    files_.files.erase(path);
    return true;
}

bool MemoryXseFiles::Rename(const std::string& from, const std::string& to) {
    // The counter rises before the check, so failingRenames {2} fails the second rename made on
    // this object.
    if (failingRenames.count(++renames)) return false;
    return files_.Rename(from, to);
}

}  // namespace vk
