#pragma once
// What a cross-section or template pair needs of the file system beyond the indexed store:
// finding a file whatever the case of its name (the suite names these files in upper case),
// renaming and removing files for the swap of a save, and what keeps a replaced pair as the
// old one was: its write permission and mode, and data brought to disk before the swap. The
// real one works on the system's files; the memory one on the files of a MemoryStoreFiles, so
// that a store and the pair's names live in memory together, and can be told to fail a chosen
// rename.

#include <set>
#include <string>

namespace vk {

class MemoryStoreFiles;

class XseFiles {
public:
    virtual ~XseFiles() = default;
    [[nodiscard]] virtual bool Exists(const std::string& path) const = 0;
    // An existing file whose name differs from the path's only in case, else the path itself.
    [[nodiscard]] virtual std::string Resolve(const std::string& path) const = 0;
    // True when no file of the path is left (also when there was none).
    virtual bool Remove(const std::string& path) = 0;
    // Gives a file another name (replacing a file of that name); false when it could not.
    [[nodiscard]] virtual bool Rename(const std::string& from, const std::string& to) = 0;
    // Whether an existing file must not be replaced: the user may not write it, or it has no
    // write permission at all (which protects it from the superuser too).
    [[nodiscard]] virtual bool IsReadOnly(const std::string& path) const = 0;
    // Gives a new file the permissions of the file it replaces.
    virtual void CopyMode(const std::string& from, const std::string& to) = 0;
    // Brings a file's data to disk; with an empty path, the names of the folder of the last
    // renames.
    virtual void Sync(const std::string& path) = 0;
};

// The system's files.
[[nodiscard]] XseFiles& RealXseFiles();

// The files of a MemoryStoreFiles.
class MemoryXseFiles : public XseFiles {
public:
    explicit MemoryXseFiles(MemoryStoreFiles& files) : files_(files) {}

    bool Exists(const std::string& path) const override;
    std::string Resolve(const std::string& path) const override;
    bool Remove(const std::string& path) override;
    bool Rename(const std::string& from, const std::string& to) override;
    bool IsReadOnly(const std::string& path) const override { return readOnly.count(path) != 0; }
    void CopyMode(const std::string& /*from*/, const std::string& /*to*/) override {}
    void Sync(const std::string& /*path*/) override {}

    // Renames counted from 1; those listed fail.
    std::set<int> failingRenames;
    int renames = 0;
    // Files that count as read-only.
    std::set<std::string> readOnly;

private:
    MemoryStoreFiles& files_;
};

}  // namespace vk
