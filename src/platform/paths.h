#pragma once
// Splitting paths into the parts the program records: folder, file name, base name.

#include <string>

namespace vk {

// The folder of a path with its trailing separator ("/data/job/" for "/data/job/a.vkr"),
// empty when the path has no folder.
[[nodiscard]] std::string FolderOf(const std::string& path);
// The file name without its folder.
[[nodiscard]] std::string FileNameOf(const std::string& path);
// The file name without folder and without its last extension ("a" for "/x/a.vkr").
[[nodiscard]] std::string BaseNameOf(const std::string& path);
// The last extension with its dot, as written (".vkr"), or empty.
[[nodiscard]] std::string ExtensionOf(const std::string& path);
// Joins a folder and a name with the native separator, collapsing runs of separators.
[[nodiscard]] std::string JoinPath(const std::string& folder, const std::string& name);

}  // namespace vk
