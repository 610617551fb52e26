/*
 * Splits paths at their last separator to get the folder, file name, base name and extension, and
 * joins a folder and a name with the native separator. The remaining functions wrap
 * std::filesystem calls that take an error code, so a failure becomes a return value rather than
 * an exception. AbsolutePath anchors a relative path at the given folder and cleans it lexically.
 * It resolves links only when the cleaned spelling would name a different file.
 * FindFileIgnoringCase reuses FolderOf and FileNameOf to scan the file's folder for a name that
 * differs only in case.
 */
#include "platform/paths.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

namespace vk {

namespace {

// On Windows a drive colon also counts, so "C:a.vkr" splits into folder "C:" and name "a.vkr".
bool IsSeparator(char c) {
#if defined(_WIN32)
    return c == '/' || c == '\\' || c == ':';
#else
    return c == '/';
#endif
}

// Index just past the last separator, or 0 when there is none: for "/x/a.vkr" it is 3, so FolderOf
// gives "/x/" and FileNameOf gives "a.vkr".
size_t NameStart(const std::string& path) {
    size_t i = path.size();
    while (i > 0 && !IsSeparator(path[i - 1])) --i;
    return i;
}

}  // namespace

std::string FolderOf(const std::string& path) { return path.substr(0, NameStart(path)); }

std::string FileNameOf(const std::string& path) { return path.substr(NameStart(path)); }

std::string BaseNameOf(const std::string& path) {
    std::string name = FileNameOf(path);
    // Searches the file name only, so a dot in a folder never counts: "a.tar.gz" gives "a.tar"
    // here and ".gz" as its extension.
    size_t dot = name.rfind('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

std::string ExtensionOf(const std::string& path) {
    std::string name = FileNameOf(path);
    size_t dot = name.rfind('.');
    return dot == std::string::npos ? std::string() : name.substr(dot);
}

std::string JoinPath(const std::string& folder, const std::string& name) {
#if defined(_WIN32)
    const char sep = '\\';
#else
    const char sep = '/';
#endif
    std::string joined = folder;
    // An empty folder adds no separator, so the name stays as given.
    if (!joined.empty()) joined += sep;
    joined += name;
    std::string out;
    out.reserve(joined.size());
    for (char c : joined) {
        bool s = c == '/' || c == '\\';
        // Both slash kinds become sep, and a separator right after a sep is dropped, so "/data/"
        // joined with "a" gives "/data/a".
        if (s && !out.empty() && out.back() == sep) continue;
        out += s ? sep : c;
    }
    return out;
}

std::string AbsolutePath(const std::string& path, const std::string& folder) {
    namespace fs = std::filesystem;
    if (path.empty()) return {};
    fs::path joined(path);
    // With no folder, a relative path is anchored at the root "/".
    if (joined.is_relative()) joined = fs::path(folder.empty() ? std::string(1, '/') : folder) / joined;
    fs::path cleaned = joined.lexically_normal();
    // "link/.." is the link target's parent to the file system, not the link's folder: when the
    // plain spelling names another file than the one meant, the links are resolved instead.
    std::error_code error;
    // equivalent returns false when it fails, for example when the cleaned spelling names nothing;
    // such a path is then resolved through its links too. weakly_canonical resets error on
    // success, so only its own failure keeps the lexical spelling.
    if (fs::exists(joined, error) && !fs::equivalent(joined, cleaned, error)) {
        const fs::path resolved = fs::weakly_canonical(joined, error);
        if (!error) cleaned = resolved;
    }
    std::string text = cleaned.string();
    // A folder named with a trailing separator keeps none ("/data/" is "/data").
    while (text.size() > 1 && text.back() == '/') text.pop_back();
    return text;
}

bool SameFile(const std::string& a, const std::string& b) {
    std::error_code error;
    const bool same = std::filesystem::equivalent(a, b, error);
    // When either path cannot be checked, only an identical spelling counts as the same.
    return error ? a == b : same;
}

bool SameNameIgnoringCase(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // Each char is cast to unsigned char first, because tolower takes only non-negative
               // values or EOF.
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

bool IsRegularFile(const std::string& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

std::string FindFileIgnoringCase(const std::string& path) {
    if (IsRegularFile(path)) return path;
    const std::string folder = FolderOf(path);
    const std::string name = FileNameOf(path);
    std::error_code error;
    // A listing error ends the search quietly and path is returned unchanged.
    for (std::filesystem::directory_iterator it(folder.empty() ? "." : folder, error), end; !error && it != end;
         it.increment(error)) {
        const std::string candidate = it->path().filename().string();
        // The first match listed wins, and the listing order is up to the file system.
        if (SameNameIgnoringCase(candidate, name) && IsRegularFile(folder + candidate)) return folder + candidate;
    }
    return path;
}

bool RemoveRegularFile(const std::string& path) {
    std::error_code error;
    std::filesystem::remove(path, error);
    // Success is judged by what is left afterwards, so a path that named no file also returns
    // true.
    return !IsRegularFile(path);
}

bool RenamePath(const std::string& from, const std::string& to) {
    std::error_code error;
    std::filesystem::rename(from, to, error);
    return !error;
}

}  // namespace vk
