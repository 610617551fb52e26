// The absolute spelling documents keep of their files, and telling two spellings of one file
// apart from two files.

#include "platform/paths.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "support/temp_dir.h"

namespace vk {
namespace {

TEST(Paths, RelativeAndUntidyPathsBecomeOneAbsoluteSpelling) {
    struct Case {
        const char* path;
        const char* folder;
        const char* absolute;
    } cases[] = {
        {"a.vkr", "/survey/job", "/survey/job/a.vkr"},
        {"./a.vkr", "/survey/job/", "/survey/job/a.vkr"},
        {"../other/a.vkr", "/survey/job", "/survey/other/a.vkr"},
        {"sub//./x/../a.vkr", "/survey", "/survey/sub/a.vkr"},
        {"//data///a.vkr", "/elsewhere", "/data/a.vkr"},
        {"/data/a.vkr", "/elsewhere", "/data/a.vkr"},
        {"/../a.vkr", "/x", "/a.vkr"},
        {"a.vkr", "", "/a.vkr"},
        {"", "/x", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(AbsolutePath(c.path, c.folder), c.absolute) << c.path << " in " << c.folder;
}

// "link/.." is the parent of the link's target to the file system; the clean spelling must
// name the same file the user named.
TEST(Paths, DotDotAfterASymbolicLinkIsResolvedAsTheFileSystemDoes) {
    test::TempDir dir;
    std::filesystem::create_directories(dir.File("real/deep"));
    const std::string target = dir.Write("real/a.vkr", "x");
    dir.Write("a.vkr", "another file of the same name");
    std::filesystem::create_directory_symlink(dir.File("real/deep"), dir.File("link"));
    const std::string absolute = AbsolutePath("link/../a.vkr", dir.Path());
    EXPECT_TRUE(SameFile(absolute, target)) << absolute;
    EXPECT_EQ(absolute.find(".."), std::string::npos);
}

TEST(Paths, SameFileSeesThroughSpellingsAndLinksButNotCopies) {
    test::TempDir dir;
    const std::string a = dir.Write("a.vkr", "x");
    const std::string copy = dir.Write("b.vkr", "x");
    std::filesystem::create_symlink(a, dir.File("link.vkr"));
    ASSERT_EQ(::link(a.c_str(), dir.File("hard.vkr").c_str()), 0);
    EXPECT_TRUE(SameFile(a, dir.Path() + "//./a.vkr"));
    EXPECT_TRUE(SameFile(a, dir.File("link.vkr")));
    EXPECT_TRUE(SameFile(a, dir.File("hard.vkr")));
    EXPECT_FALSE(SameFile(a, copy));
    // Files that do not exist are the same only by name.
    EXPECT_TRUE(SameFile(dir.File("new.vkr"), dir.File("new.vkr")));
    EXPECT_FALSE(SameFile(dir.File("new.vkr"), dir.Path() + "/./new.vkr"));
}

}  // namespace
}  // namespace vk
