#pragma once
// Whole-file reading and safe replacement of a file.

#include <string>
#include <string_view>

namespace vk {

// Reads the whole file into bytes; on failure returns false and a reason in error.
[[nodiscard]] bool ReadWholeFile(const std::string& path, std::string& bytes, std::string& error);

// Writes bytes to a temporary file in the target's folder and renames it over the target, so
// the old file stays untouched unless the new one was written completely. On failure returns
// false with a reason and removes the temporary file.
[[nodiscard]] bool ReplaceFileContents(const std::string& path, std::string_view bytes,
                                       std::string& error);

[[nodiscard]] bool FileExists(const std::string& path);

}  // namespace vk
