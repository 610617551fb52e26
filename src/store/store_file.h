#pragma once
// The store reaches its files only through this small interface, so that tests can keep files
// in memory and make any open, seek, read or write fail. RealStoreFiles() is the one over the
// operating system's files; MemoryStoreFiles keeps them in memory.

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace vk {

// One open file, positioned by Seek; Read and Write move the position on.
class StoreFile {
public:
    virtual ~StoreFile() = default;
    [[nodiscard]] virtual bool Seek(uint64_t offset) = 0;
    // The number of bytes transferred; fewer than asked is a failure (or, reading, the end).
    [[nodiscard]] virtual size_t Read(void* buffer, size_t size) = 0;
    [[nodiscard]] virtual size_t Write(const void* buffer, size_t size) = 0;
    // The file's size in bytes; 0 when it cannot be had.
    [[nodiscard]] virtual uint64_t Size() = 0;
    // Hands buffered data to the system so the file's new size is on disk.
    [[nodiscard]] virtual bool Flush() = 0;
    // False when the file could not be closed cleanly; the file is closed either way.
    [[nodiscard]] virtual bool Close() = 0;
};

class StoreFileSystem {
public:
    virtual ~StoreFileSystem() = default;
    // Opens an existing file for reading and writing; nullptr when it cannot be opened.
    [[nodiscard]] virtual std::unique_ptr<StoreFile> OpenForUpdate(const std::string& name) = 0;
    // Opens an existing file for reading only (writes fail); nullptr when it cannot be opened.
    [[nodiscard]] virtual std::unique_ptr<StoreFile> OpenForReading(const std::string& name) = 0;
    // Creates a new empty file for reading and writing; nullptr when it exists already or
    // cannot be created.
    [[nodiscard]] virtual std::unique_ptr<StoreFile> Create(const std::string& name) = 0;
};

// The operating system's files. It holds no state; every store may share it.
[[nodiscard]] StoreFileSystem& RealStoreFiles();

// Files kept in memory under their names, for tests and fuzzing.
class MemoryStoreFiles : public StoreFileSystem {
public:
    std::unique_ptr<StoreFile> OpenForUpdate(const std::string& name) override;
    std::unique_ptr<StoreFile> OpenForReading(const std::string& name) override;
    std::unique_ptr<StoreFile> Create(const std::string& name) override;

    // The name of the file that path names, or whose name differs from path's only in case
    // in the same folder; path itself when there is none.
    [[nodiscard]] std::string FindIgnoringCase(const std::string& path) const;
    // Moves a file's contents to another name, replacing what was there; false when from is
    // no file.
    [[nodiscard]] bool Rename(const std::string& from, const std::string& to);

    // The files' contents; a test may read, change or add them directly.
    std::map<std::string, std::string> files;
};

}  // namespace vk
