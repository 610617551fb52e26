#include "platform/paths.h"

namespace vk {

namespace {

bool IsSeparator(char c) {
#if defined(_WIN32)
    return c == '/' || c == '\\' || c == ':';
#else
    return c == '/';
#endif
}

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
    if (!joined.empty()) joined += sep;
    joined += name;
    std::string out;
    out.reserve(joined.size());
    for (char c : joined) {
        bool s = c == '/' || c == '\\';
        if (s && !out.empty() && out.back() == sep) continue;
        out += s ? sep : c;
    }
    return out;
}

}  // namespace vk
