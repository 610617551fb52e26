// Store files kept in memory: each open file works on the string held under its name.

#include <algorithm>
#include <cstring>
#include <utility>

#include "platform/paths.h"
#include "store/store_file.h"

namespace vk {
namespace {

// Files in memory are limited to what a store file can address.
constexpr uint64_t kMaxMemoryFile = uint64_t{1} << 32;

// A stream over a string held by MemoryStoreFiles; it keeps a reference, so that string must
// outlive the stream.
class MemoryFile : public StoreFile {
public:
    MemoryFile(std::string& bytes, bool writable) : bytes_(bytes), writable_(writable) {}

    // Seeking past the end succeeds, as on disk; only offsets beyond 4 GiB fail.
    bool Seek(uint64_t offset) override {
        if (offset > kMaxMemoryFile) return false;
        position_ = offset;
        return true;
    }

    // Near the end it returns fewer bytes than asked, and 0 at or past the end; the store counts
    // any short read as a failure.
    size_t Read(void* buffer, size_t size) override {
        if (position_ >= bytes_.size()) return 0;
        const size_t n = std::min<uint64_t>(size, bytes_.size() - position_);
        std::memcpy(buffer, bytes_.data() + position_, n);
        position_ += n;
        return n;
    }

    // A read-only stream returns 0, which the store reports as a write failure. Writing 10 bytes
    // at position 5 of a 3-byte string grows it to 15 bytes, with bytes 3 and 4 zero.
    size_t Write(const void* buffer, size_t size) override {
        if (!writable_ || position_ + size > kMaxMemoryFile) return 0;
        if (position_ + size > bytes_.size()) bytes_.resize(position_ + size, '\0');
        std::memcpy(bytes_.data() + position_, buffer, size);
        position_ += size;
        return size;
    }

    uint64_t Size() override { return bytes_.size(); }
    // There is nothing to flush or close in memory.
    bool Flush() override { return true; }
    bool Close() override { return true; }

private:
    std::string& bytes_;
    bool writable_;
    uint64_t position_ = 0;
};

}  // namespace

// Opening needs a name that is already present.
std::unique_ptr<StoreFile> MemoryStoreFiles::OpenForUpdate(const std::string& name) {
    auto it = files.find(name);
    if (it == files.end()) return nullptr;
    return std::make_unique<MemoryFile>(it->second, true);
}

std::unique_ptr<StoreFile> MemoryStoreFiles::OpenForReading(const std::string& name) {
    auto it = files.find(name);
    if (it == files.end()) return nullptr;
    return std::make_unique<MemoryFile>(it->second, false);
}

// Fails on an existing name rather than emptying it.
std::unique_ptr<StoreFile> MemoryStoreFiles::Create(const std::string& name) {
    auto [it, added] = files.emplace(name, std::string());
    if (!added) return nullptr;
    return std::make_unique<MemoryFile>(it->second, true);
}

// The exact name wins; otherwise the first entry met in the same folder whose file name matches
// ignoring case; with no match the path comes back as given.
std::string MemoryStoreFiles::FindIgnoringCase(const std::string& path) const {
    if (files.count(path) != 0) return path;
    const std::string folder = FolderOf(path);
    for (const auto& entry : files)
        if (FolderOf(entry.first) == folder && SameNameIgnoringCase(FileNameOf(entry.first), FileNameOf(path)))
            return entry.first;
    return path;
}

// Any file already under the new name is replaced.
bool MemoryStoreFiles::Rename(const std::string& from, const std::string& to) {
    auto it = files.find(from);
    if (it == files.end()) return false;
    std::string bytes = std::move(it->second);
    files.erase(it);
    files[to] = std::move(bytes);
    return true;
}

}  // namespace vk
