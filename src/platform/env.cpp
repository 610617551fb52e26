/*
 * Implements the real environment over getenv and std::filesystem, and the in-memory fake over its
 * maps. Failures come back as nullopt, false or an empty string, never as exceptions.
 */
#include "platform/env.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace vk {

std::optional<std::string> SystemEnv::GetVar(const std::string& name) const {
    const char* value = std::getenv(name.c_str());
    if (!value) return std::nullopt;
    return std::string(value);
}

bool SystemEnv::ChangeDir(const std::string& path) {
    // An empty path is refused before the filesystem call.
    if (path.empty()) return false;
    std::error_code ec;
    std::filesystem::current_path(path, ec);
    return !ec;
}

std::string SystemEnv::CurrentDir() const {
    std::error_code ec;
    std::filesystem::path dir = std::filesystem::current_path(ec);
    return ec ? std::string() : dir.string();
}

std::optional<std::string> FakeEnv::GetVar(const std::string& name) const {
    auto it = vars.find(name);
    if (it == vars.end()) return std::nullopt;
    return it->second;
}

bool FakeEnv::ChangeDir(const std::string& path) {
    // The fake refuses an empty path too, so both behave alike.
    if (path.empty() || missingDirs.count(path)) return false;
    currentDir = path;
    return true;
}

}  // namespace vk
