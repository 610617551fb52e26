#pragma once
// Splitting paths into the parts the program records (folder, file name, base name), and the
// one absolute spelling a document keeps of the file it was opened from.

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

// The absolute, cleaned spelling of path, relative ones taken from folder (the working
// folder they were named in): no "." parts, no runs of separators, no ".." (a ".." after a
// symbolic link is resolved the way the file system resolves it). Empty path, empty result.
[[nodiscard]] std::string AbsolutePath(const std::string& path, const std::string& folder);
// Whether two paths name the same existing file (through links and any spelling); paths that
// name no existing file are the same only when spelled the same.
[[nodiscard]] bool SameFile(const std::string& a, const std::string& b);

// Whether two file names are the same but for the case of their letters.
[[nodiscard]] bool SameNameIgnoringCase(const std::string& a, const std::string& b);
// Whether path names a regular file.
[[nodiscard]] bool IsRegularFile(const std::string& path);
// path when it names a regular file; otherwise the regular file in the same folder whose name
// differs from path's only in case (the suite names its files in upper case, other programs
// copy them in lower case), or path itself when there is none.
[[nodiscard]] std::string FindFileIgnoringCase(const std::string& path);
// Removes the file at path; true when no regular file is left there.
bool RemoveRegularFile(const std::string& path);
// Renames a file; false when the system refused.
[[nodiscard]] bool RenamePath(const std::string& from, const std::string& to);

}  // namespace vk
