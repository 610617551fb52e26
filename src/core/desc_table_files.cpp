/*
 * Two TableFiles implementations: one over the system's files, kept as a single static instance,
 * and one over the file map of a MemoryStoreFiles. The memory one counts its renames and removes
 * so that chosen calls can be made to fail.
 */
#include "core/desc_table_files.h"

#include <algorithm>
#include <cctype>
#include <fstream>

#include "platform/file_io.h"
#include "platform/paths.h"
#include "store/store_file.h"

namespace vk {

namespace {

class SystemTableFiles : public TableFiles {
public:
    bool Exists(const std::string& path) const override { return IsRegularFile(path); }

    std::string Resolve(const std::string& path) const override { return FindFileIgnoringCase(path); }

    bool Remove(const std::string& path) override { return RemoveRegularFile(path); }

    bool Rename(const std::string& from, const std::string& to) override { return RenamePath(from, to); }

    bool Read(const std::string& path, std::string& bytes, size_t maxBytes) const override {
        // The default maxBytes has all bits set and reads the whole file. The reason text for a
        // failure is dropped.
        if (maxBytes == static_cast<size_t>(-1)) {
            std::string reason;
            return ReadWholeFile(path, bytes, reason);
        }
        if (!Exists(path)) return false;
        std::ifstream in(path, std::ios::binary);
        if (!in) return false;
        // The buffer is filled to maxBytes and then shrunk to what was read. A 10-byte file read
        // with maxBytes 64 leaves `bytes` 10 long. Reaching the end of the file is not a failure;
        // only a bad stream is.
        bytes.assign(maxBytes, '\0');
        in.read(bytes.data(), static_cast<std::streamsize>(maxBytes));
        bytes.resize(static_cast<size_t>(in.gcount()));
        return !in.bad();
    }

    bool CreateEmpty(const std::string& path) override {
        if (Exists(path)) return true;
        // Append mode creates the file without truncating it if it appears between the check and
        // the open.
        std::ofstream out(path, std::ios::binary | std::ios::app);
        return static_cast<bool>(out);
    }
};

}  // namespace

TableFiles& RealTableFiles() {
    static SystemTableFiles files;
    return files;
}

bool MemoryTableFiles::Exists(const std::string& path) const { return files_.files.count(path) != 0; }

std::string MemoryTableFiles::Resolve(const std::string& path) const { return files_.FindIgnoringCase(path); }

bool MemoryTableFiles::Remove(const std::string& path) {
    // The counter rises on every call, so failingRemoves {2} fails the second remove. A failed
    // remove still reports true when no file of the path is there, as the interface's rule asks.
    if (failingRemoves.count(++removes)) return !Exists(path);
    files_.files.erase(path);
    return true;
}

bool MemoryTableFiles::Rename(const std::string& from, const std::string& to) {
    if (failingRenames.count(++renames)) return false;
    return files_.Rename(from, to);
}

bool MemoryTableFiles::Read(const std::string& path, std::string& bytes, size_t maxBytes) const {
    auto it = files_.files.find(path);
    if (it == files_.files.end()) return false;
    // substr keeps the whole text when maxBytes exceeds its length.
    bytes = it->second.substr(0, maxBytes);
    return true;
}

bool MemoryTableFiles::CreateEmpty(const std::string& path) {
    // emplace leaves an existing file's bytes untouched.
    files_.files.emplace(path, std::string());
    return true;
}

}  // namespace vk
