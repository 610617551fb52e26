#include "platform/file_io.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <random>

#if !defined(_WIN32)
#include <fcntl.h>
#include <unistd.h>
#endif

namespace vk {

namespace {

std::string ErrnoText() { return std::strerror(errno); }

std::string TempNameBeside(const std::string& path) {
    static std::mt19937 rng{std::random_device{}()};
    std::filesystem::path target(path);
    std::string name = "." + target.filename().string() + ".vk" + std::to_string(rng() % 1000000);
    return (target.parent_path() / name).string();
}

}  // namespace

bool ReadWholeFile(const std::string& path, std::string& bytes, std::string& error) {
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) {
        error = "it is a folder";
        return false;
    }
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) {
        error = ErrnoText();
        return false;
    }
    // Read in one go when the size is known; keep reading past it in case the file grew.
    bytes.clear();
    std::error_code sizeError;
    auto size = std::filesystem::file_size(path, sizeError);
    if (!sizeError) bytes.resize(static_cast<size_t>(size));
    size_t got = bytes.empty() ? 0 : std::fread(bytes.data(), 1, bytes.size(), f);
    bytes.resize(got);
    char chunk[1 << 16];
    size_t n;
    while ((n = std::fread(chunk, 1, sizeof chunk, f)) > 0) bytes.append(chunk, n);
    bool failed = std::ferror(f) != 0;
    std::fclose(f);
    if (failed) {
        error = "read error";
        return false;
    }
    return true;
}

bool ReplaceFileContents(const std::string& path, std::string_view bytes, std::string& error) {
    std::string temp = TempNameBeside(path);
    std::FILE* f = std::fopen(temp.c_str(), "wb");
    if (!f) {
        error = ErrnoText();
        return false;
    }
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    if (ok) ok = std::fflush(f) == 0;
#if !defined(_WIN32)
    if (ok) ok = ::fsync(::fileno(f)) == 0;
#endif
    if (!ok) error = ErrnoText();
    if (std::fclose(f) != 0 && ok) {
        ok = false;
        error = ErrnoText();
    }
    if (ok) {
        std::error_code ec;
        std::filesystem::rename(temp, path, ec);
        if (ec) {
            ok = false;
            error = ec.message();
        }
    }
    if (!ok) std::remove(temp.c_str());
    return ok;
}

bool FileExists(const std::string& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

}  // namespace vk
