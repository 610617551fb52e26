#pragma once
// What description tables need of the file system beyond the indexed store: whether a file
// exists (found whatever the case of its name, as the suite names its tables in upper case),
// removing and renaming files, reading a text table or the layer file, and creating an empty
// text table. The real one works on the system's files; the memory one on the files of a
// MemoryStoreFiles, so that a store and its table files can live in memory together, and can
// be told to fail a chosen rename or remove.

#include <cstddef>
#include <set>
#include <string>

namespace vk {

class MemoryStoreFiles;

class TableFiles {
public:
    virtual ~TableFiles() = default;
    [[nodiscard]] virtual bool Exists(const std::string& path) const = 0;
    // An existing file whose name differs from the path's only in case, else the path itself.
    [[nodiscard]] virtual std::string Resolve(const std::string& path) const = 0;
    // True when no file of the path is left (also when there was none).
    virtual bool Remove(const std::string& path) = 0;
    // Gives a file another name; false when it could not.
    [[nodiscard]] virtual bool Rename(const std::string& from, const std::string& to) = 0;
    // Reads at most maxBytes of a file (all of it by default); false when it cannot be read.
    [[nodiscard]] virtual bool Read(const std::string& path, std::string& bytes,
                                    size_t maxBytes = static_cast<size_t>(-1)) const = 0;
    // Creates an empty file unless one exists; false when it cannot.
    [[nodiscard]] virtual bool CreateEmpty(const std::string& path) = 0;
};

// The system's files.
[[nodiscard]] TableFiles& RealTableFiles();

// The files of a MemoryStoreFiles.
class MemoryTableFiles : public TableFiles {
public:
    explicit MemoryTableFiles(MemoryStoreFiles& files) : files_(files) {}

    bool Exists(const std::string& path) const override;
    std::string Resolve(const std::string& path) const override;
    bool Remove(const std::string& path) override;
    bool Rename(const std::string& from, const std::string& to) override;
    bool Read(const std::string& path, std::string& bytes, size_t maxBytes) const override;
    bool CreateEmpty(const std::string& path) override;

    // Renames and removes counted from 1; those listed fail.
    std::set<int> failingRenames;
    std::set<int> failingRemoves;
    int renames = 0;
    int removes = 0;

private:
    MemoryStoreFiles& files_;
};

}  // namespace vk
