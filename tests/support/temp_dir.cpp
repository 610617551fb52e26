/*
 * Creates a fresh, randomly named folder under the system temporary directory for one test and
 * deletes it with all its contents on destruction. In between, File builds paths inside it, and
 * Write and Read move whole files as raw bytes. Read is static, so it also reads files outside the
 * folder, such as the test data found through DataFile.
 */
#include "support/temp_dir.h"

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

namespace vk::test {

TempDir::TempDir() {
    std::random_device rd;
    auto base = std::filesystem::temp_directory_path();
    // Tries new random names until create_directory reports that it made a new folder; a name that
    // already exists returns false and is skipped.
    for (;;) {
        auto candidate = base / ("vktest-" + std::to_string(rd()));
        std::error_code ec;
        if (std::filesystem::create_directory(candidate, ec)) {
            path_ = candidate.string();
            return;
        }
    }
}

TempDir::~TempDir() {
    std::error_code ec;
    // The error_code form keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(path_, ec);
}

std::string TempDir::File(const std::string& name) const { return path_ + "/" + name; }

std::string TempDir::Write(const std::string& name, const std::string& bytes) const {
    std::string path = File(name);
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

std::string TempDir::Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::string DataFile(const std::string& relative) {
    return std::string(VK_TEST_DATA_DIR) + "/" + relative;
}

}  // namespace vk::test
