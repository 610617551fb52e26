#pragma once
// A temporary folder for one test, removed with everything in it when the test ends.

#include <string>

namespace vk::test {

class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    [[nodiscard]] const std::string& Path() const { return path_; }
    // The path of a file in the folder.
    [[nodiscard]] std::string File(const std::string& name) const;
    // Writes bytes to a file in the folder and returns its path.
    std::string Write(const std::string& name, const std::string& bytes) const;
    // Reads a file of the folder (or any path) whole; empty when missing.
    [[nodiscard]] static std::string Read(const std::string& path);

private:
    std::string path_;
};

// The path of a file under tests/data.
[[nodiscard]] std::string DataFile(const std::string& relative);

}  // namespace vk::test
