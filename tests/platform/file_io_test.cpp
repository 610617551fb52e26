/*
 * Tests the whole-file helpers. ReplaceFileContents writes new bytes over a path by way of a
 * temporary file, which must not remain after a success or a failure. ReadWholeFile reads only
 * regular files and reports a short reason for folders, pipes and devices, leaving the output
 * empty. The path splitting and joining helpers and the little-endian field helpers are checked
 * with fixed values.
 */
#include "platform/file_io.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/bytes.h"
#include "platform/file_bytes.h"
#include "platform/paths.h"
#include "support/temp_dir.h"

namespace vk {
namespace {

TEST(FileIo, ReplaceWritesTheNewBytesAndLeavesNoTemporaryFile) {
    test::TempDir dir;
    std::string path = dir.Write("a.vkr", "old contents");
    std::string error;
    ASSERT_TRUE(ReplaceFileContents(path, "new", error)) << error;
    EXPECT_EQ(test::TempDir::Read(path), "new");
    int files = 0;
    // Counts the entries in the folder: exactly one means the temporary file used for the
    // replacement did not stay behind.
    for (auto& entry : std::filesystem::directory_iterator(dir.Path())) (void)entry, ++files;
    EXPECT_EQ(files, 1);
}

TEST(FileIo, AFailedReplaceReportsAndLeavesTheTargetAlone) {
    test::TempDir dir;
    // The target is a folder: the rename cannot put a file over it.
    std::filesystem::create_directory(dir.File("target"));
    dir.Write("target/keep", "kept");
    std::string error;
    EXPECT_FALSE(ReplaceFileContents(dir.File("target"), "new", error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(test::TempDir::Read(dir.File("target/keep")), "kept");
    int files = 0;
    for (auto& entry : std::filesystem::directory_iterator(dir.Path())) (void)entry, ++files;
    EXPECT_EQ(files, 1);  // only the folder; the temporary file is gone

    // A target whose folder does not exist fails as well.
    EXPECT_FALSE(ReplaceFileContents(dir.File("no/such/folder/x.vkr"), "new", error));
}

TEST(FileIo, ReadingAMissingFileOrAFolderFails) {
    test::TempDir dir;
    FileBytes bytes;
    std::string error;
    EXPECT_FALSE(ReadWholeFile(dir.File("missing.vkr"), bytes, error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(ReadWholeFile(dir.Path(), bytes, error));
    EXPECT_EQ(error, "it is a folder");
}

TEST(FileIo, OnlyRegularFilesAreReadAndNothingWaits) {
    // /dev/zero would be read until memory runs out; a pipe without a writer would block.
    test::TempDir dir;
    ASSERT_EQ(::mkfifo(dir.File("pipe.vkr").c_str(), 0644), 0);
    // A symbolic link to a device is judged by what it points at, so the expected reason for it is
    // the device one.
    std::filesystem::create_symlink("/dev/zero", dir.File("zero.vkr"));
    struct Case {
        std::string path;
        const char* reason;
    } cases[] = {{dir.File("pipe.vkr"), "it is a pipe, not a file"},
                 {"/dev/zero", "it is a device, not a file"},
                 {dir.File("zero.vkr"), "it is a device, not a file"},
                 {"/dev/null", "it is a device, not a file"}};
    for (const Case& c : cases) {
        FileBytes bytes;
        std::string error;
        EXPECT_FALSE(ReadWholeFile(c.path, bytes, error)) << c.path;
        EXPECT_EQ(error, c.reason) << c.path;
        // A refused read leaves the output buffer empty.
        EXPECT_TRUE(bytes.empty());
    }
}

TEST(FileIo, ReadsFilesWhoseSizeTheSystemDoesNotKnow) {
    // Files under /proc say they are empty but have contents.
    FileBytes bytes;
    std::string error;
    ASSERT_TRUE(ReadWholeFile("/proc/self/status", bytes, error)) << error;
    // Success is judged by content: a "Name:" line shows the file was read to its end and not cut
    // off at the size the system reports.
    EXPECT_NE(bytes.View().find("Name:"), std::string::npos);
}

TEST(Paths, SplitsFolderNameAndExtension) {
    EXPECT_EQ(FolderOf("/data/job/a.b.vkr"), "/data/job/");
    EXPECT_EQ(FileNameOf("/data/job/a.b.vkr"), "a.b.vkr");
    EXPECT_EQ(BaseNameOf("/data/job/a.b.vkr"), "a.b");
    EXPECT_EQ(ExtensionOf("/data/job/a.b.vkr"), ".vkr");
    EXPECT_EQ(FolderOf("a.vkr"), "");
    EXPECT_EQ(ExtensionOf("/data.d/file"), "");
    // Repeated separators collapse, and a backslash at the start of the second part counts as a
    // separator, so "/icad//" and "\\data" join to "/icad/data".
    EXPECT_EQ(JoinPath("/icad//", "\\data"), "/icad/data");
}

TEST(Bytes, RoundTripsLittleEndianFields) {
    uint8_t buf[16] = {};
    PutI32(buf, -2);
    PutU16(buf + 4, 0xBEEF);
    PutF64(buf + 8, -99999999.0);
    // Little-endian: -2 is 0xFFFFFFFE, so its lowest byte 0xFE comes first at buf[0] and 0xFF last
    // at buf[3]; 0xBEEF likewise stores 0xEF first.
    EXPECT_EQ(buf[0], 0xFE);
    EXPECT_EQ(buf[3], 0xFF);
    EXPECT_EQ(buf[4], 0xEF);
    EXPECT_EQ(GetI32(buf), -2);
    EXPECT_EQ(GetU16(buf + 4), 0xBEEF);
    EXPECT_EQ(GetF64(buf + 8), -99999999.0);

    uint8_t text[6] = {'a', 'b', 'c', 'd', 'e', 'f'};  // no terminator
    EXPECT_EQ(GetFixedText(text, sizeof text), "abcdef");
    // PutFixedText keeps at most size-1 characters and a zero, so "0123456789" in 6 bytes becomes
    // "01234". GetFixedText stops at a zero or at the field's end, which is why the unterminated
    // field above reads back as all six letters.
    PutFixedText(text, sizeof text, "0123456789");
    EXPECT_EQ(GetFixedText(text, sizeof text), "01234");
}

}  // namespace
}  // namespace vk
