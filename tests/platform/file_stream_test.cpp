// Saving streams a document's text into the temporary file as it is made: the pieces arrive
// whole and in order, and a writer that fails or runs out of memory half way leaves the old
// file and no temporary file.

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <new>
#include <string>

#include "platform/file_io.h"
#include "platform/text_archive.h"
#include "support/temp_dir.h"

namespace vk {
namespace {

size_t FilesIn(const std::string& folder) {
    size_t n = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder)) ++n;
    return n;
}

// A text of lines numbered from 0, as a document would write it.
std::string NumberedLine(int i) { return std::to_string(i) + std::string(100, 'x') + "\r\n"; }

TEST(FileStream, ContentsMadeWhileWrittenArriveWholeAndInOrder) {
    test::TempDir dir;
    const std::string path = dir.Write("doc.vkr", "old");
    ::chmod(path.c_str(), 0640);
    std::string expected;
    for (int i = 0; i < 30000; ++i) expected += NumberedLine(i);
    std::string error;
    const bool ok = ReplaceFileWith(path, [](FileSink& sink) {
        TextArchive archive = TextArchive::ForStoring(sink);
        for (int i = 0; i < 30000; ++i) archive.WriteString(NumberedLine(i));
        return archive.Flush();
    }, error);
    ASSERT_TRUE(ok) << error;
    EXPECT_EQ(test::TempDir::Read(path), expected);
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0640u);
    EXPECT_EQ(FilesIn(dir.Path()), 1u);

    // A file with another name is written in place once its contents are complete.
    const std::string other = dir.File("other.vkr");
    ASSERT_EQ(::link(path.c_str(), other.c_str()), 0);
    ASSERT_TRUE(ReplaceFileWith(path, [](FileSink& sink) { return sink.Write("a") && sink.Write("b"); }, error));
    EXPECT_EQ(test::TempDir::Read(other), "ab");
}

TEST(FileStream, AWriterThatFailsOrRunsOutOfMemoryLeavesTheOldFile) {
    test::TempDir dir;
    for (bool linked : {false, true}) {
        const std::string path = dir.Write("doc.vkr", "old contents");
        const std::string other = dir.File("other.vkr");
        std::filesystem::remove(other);
        if (linked) {
            ASSERT_EQ(::link(path.c_str(), other.c_str()), 0);
        }
        const size_t files = FilesIn(dir.Path());
        std::string error;
        EXPECT_FALSE(ReplaceFileWith(path, [](FileSink& sink) { return sink.Write(std::string(1 << 20, 'n')) && false; },
                                     error));
        EXPECT_NE(error.find("The file on disk was not changed"), std::string::npos) << error;
        EXPECT_THROW((void)ReplaceFileWith(path, [](FileSink& sink) -> bool {
            (void)sink.Write(std::string(1 << 20, 'n'));
            throw std::bad_alloc();
        }, error), std::bad_alloc);
        EXPECT_EQ(test::TempDir::Read(path), "old contents") << linked;
        EXPECT_EQ(FilesIn(dir.Path()), files) << linked;
    }
}

}  // namespace
}  // namespace vk
