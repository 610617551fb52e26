#pragma once
// Whole-file reading and safe replacement of a file.

#include <functional>
#include <string>
#include <string_view>

namespace vk {

class FileBytes;

// Reads the whole file into bytes; on failure returns false and a reason in error. Only a
// regular file is read: a folder, a device or a pipe is refused with a reason, and opening
// never waits. Running out of memory for a huge file throws std::bad_alloc (the document's
// open catches it).
[[nodiscard]] bool ReadWholeFile(const std::string& path, FileBytes& bytes, std::string& error);
// The same into a string, for the small files (tables, settings, point lists) read as text.
[[nodiscard]] bool ReadWholeFile(const std::string& path, std::string& bytes, std::string& error);

// Replaces the contents of the file at path with bytes so that the old contents stay whole
// until the new ones are on disk: they are written to a temporary file created exclusively in
// the target's folder, synced, and renamed over the target, and the folder is synced. A
// symbolic link is followed (the link stays, the file it names gets the new contents); the
// old file's mode and, where the user may, its owner are kept; a file with other hard links
// is written in place, keeping a copy of the old contents until the new ones are synced. A
// read-only file (one the user may not write, or one without any write permission) and
// anything but a regular file are refused. On failure returns false with a reason for the
// user, which says that the file on disk was not changed: the old file is as it was and no
// temporary file is left. (Only when writing a hard-linked file in place fails and the old
// contents cannot be written back either, the reason says so and names the copy.) Temporary files left by a save that was
// killed are removed by the next save of the same file.
[[nodiscard]] bool ReplaceFileContents(const std::string& path, std::string_view bytes,
                                       std::string& error);

// Receives the new contents of a file in pieces, as they are made.
class FileSink {
public:
    virtual ~FileSink() = default;
    // Appends bytes; false once writing has failed (the replacement then fails too).
    virtual bool Write(std::string_view bytes) = 0;
};

// Makes the new contents of a file into a sink; false when it could not.
using ContentWriter = std::function<bool(FileSink&)>;

// ReplaceFileContents with the contents made while they are written, so that a large file is
// never held whole in memory. When `write` fails or throws (out of memory), the old file stays
// as it was and no temporary file is left.
[[nodiscard]] bool ReplaceFileWith(const std::string& path, const ContentWriter& write, std::string& error);

// The start of the names of the temporary files a save of a file named fileName creates
// beside it (".vksave-" and a hash of the name); they end in ".tmp". Short, so that a file
// name of any allowed length can be saved.
[[nodiscard]] std::string SaveTemporaryPrefix(const std::string& fileName);

[[nodiscard]] bool FileExists(const std::string& path);

}  // namespace vk
