// Replacing a file keeps what the file system knew of it, and never harms the old file.

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "platform/file_io.h"
#include "support/temp_dir.h"

namespace vk {
namespace {

namespace fs = std::filesystem;

// Uses lstat, so a symbolic link is described itself rather than the file it points at; the
// S_ISLNK checks below depend on this.
struct stat StatOf(const std::string& path) {
    struct stat info {};
    EXPECT_EQ(::lstat(path.c_str(), &info), 0) << path;
    return info;
}

// The names in a folder.
std::set<std::string> Names(const std::string& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
    return names;
}

// Wraps ReplaceFileContents and also checks its contract that success and an empty error string
// always go together.
bool Replace(const std::string& path, const std::string& bytes) {
    std::string error;
    bool ok = ReplaceFileContents(path, bytes, error);
    EXPECT_EQ(ok, error.empty()) << error;
    return ok;
}

// Limits the size of files the process may write, so that writing fails part way (as on a
// full disk); works for the superuser too.
class FileSizeLimit {
public:
    // SIGXFSZ is ignored first, so that writing past the limit fails with an error instead of
    // ending the test process. Then only the soft limit is lowered; the hard limit stays as it
    // was.
    explicit FileSizeLimit(rlim_t bytes) {
        oldHandler_ = ::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &old_);
        rlimit limit = old_;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    // Puts back the saved limit and the previous SIGXFSZ handler, so later tests write files
    // normally.
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &old_);
        ::signal(SIGXFSZ, oldHandler_);
    }

private:
    rlimit old_{};
    sighandler_t oldHandler_;
};

TEST(FileReplace, KeepsTheModeOfTheOldFileAndGivesANewFileTheUsualOne) {
    test::TempDir dir;
    // Each mode is set on an existing file before it is replaced; the new contents must carry
    // exactly the same permission bits.
    for (mode_t mode : {0600, 0640, 0644, 0755, 0660}) {
        std::string path = dir.Write("a.vkr", "old");
        ASSERT_EQ(::chmod(path.c_str(), mode), 0);
        ASSERT_TRUE(Replace(path, "new"));
        EXPECT_EQ(StatOf(path).st_mode & 07777, mode);
        EXPECT_EQ(test::TempDir::Read(path), "new");
    }
    // The mask can only be read by setting it, so it is set and at once put back. A new file is
    // then expected to get 0666 with the mask's bits cleared, for example 0644 under the mask 022.
    const mode_t mask = ::umask(022);
    ::umask(mask);
    ASSERT_TRUE(Replace(dir.File("fresh.vkr"), "new"));
    EXPECT_EQ(StatOf(dir.File("fresh.vkr")).st_mode & 07777, 0666 & ~mask);
}

TEST(FileReplace, KeepsTheOwnerAndGroup) {
    if (::geteuid() != 0) GTEST_SKIP() << "only the superuser can give a test file another owner";
    test::TempDir dir;
    std::string path = dir.Write("a.vkr", "old");
    // An owner and group other than the test's own, which only the superuser can set.
    ASSERT_EQ(::chown(path.c_str(), 4321, 4322), 0);
    ASSERT_TRUE(Replace(path, "new"));
    EXPECT_EQ(StatOf(path).st_uid, 4321u);
    EXPECT_EQ(StatOf(path).st_gid, 4322u);
}

TEST(FileReplace, WritesThroughSymbolicLinksAndKeepsThem) {
    test::TempDir dir;
    fs::create_directory(dir.File("real"));
    fs::create_directory(dir.File("links"));
    std::string real = dir.Write("real/a.vkr", "old");
    // relative.vkr points relatively at the real file and chain.vkr points at relative.vkr, so the
    // replace must follow two links and write the file at the end of them.
    fs::create_symlink("../real/a.vkr", dir.File("links/relative.vkr"));
    fs::create_symlink(dir.File("links/relative.vkr"), dir.File("links/chain.vkr"));
    ASSERT_EQ(::chmod(real.c_str(), 0600), 0);

    ASSERT_TRUE(Replace(dir.File("links/chain.vkr"), "through two links"));
    EXPECT_EQ(test::TempDir::Read(real), "through two links");
    EXPECT_TRUE(S_ISLNK(StatOf(dir.File("links/chain.vkr")).st_mode));
    EXPECT_TRUE(S_ISLNK(StatOf(dir.File("links/relative.vkr")).st_mode));
    EXPECT_EQ(StatOf(real).st_mode & 07777, 0600u);
    // The temporary file was made beside the real file and is gone.
    EXPECT_EQ(Names(dir.File("real")), std::set<std::string>{"a.vkr"});
    EXPECT_EQ(Names(dir.File("links")), (std::set<std::string>{"chain.vkr", "relative.vkr"}));

    // A link to a file that does not exist yet creates that file.
    fs::create_symlink("../real/new.vkr", dir.File("links/dangling.vkr"));
    ASSERT_TRUE(Replace(dir.File("links/dangling.vkr"), "created"));
    EXPECT_EQ(test::TempDir::Read(dir.File("real/new.vkr")), "created");
    EXPECT_TRUE(S_ISLNK(StatOf(dir.File("links/dangling.vkr")).st_mode));

    // A loop of links is refused.
    fs::create_symlink("loop2", dir.File("loop1"));
    fs::create_symlink("loop1", dir.File("loop2"));
    std::string error;
    EXPECT_FALSE(ReplaceFileContents(dir.File("loop1"), "x", error));
    EXPECT_NE(error.find("symbolic links"), std::string::npos) << error;
}

TEST(FileReplace, WritesAFileWithHardLinksInPlaceSoEveryNameSeesTheNewContents) {
    test::TempDir dir;
    std::string a = dir.Write("a.vkr", "old contents");
    std::string b = dir.File("b.vkr");
    ASSERT_EQ(::link(a.c_str(), b.c_str()), 0);
    // The inode is kept to show the file was written in place. Renaming a new file over a.vkr
    // would give a new inode and leave b.vkr holding the old contents.
    const ino_t inode = StatOf(a).st_ino;

    ASSERT_TRUE(Replace(a, "new"));
    EXPECT_EQ(test::TempDir::Read(b), "new");
    EXPECT_EQ(StatOf(a).st_ino, inode);
    EXPECT_EQ(StatOf(b).st_nlink, 2u);
    EXPECT_EQ(Names(dir.Path()), (std::set<std::string>{"a.vkr", "b.vkr"}));
}

TEST(FileReplace, RefusesAReadOnlyFileAndLeavesItAlone) {
    // The file's mode decides, so that a file marked read-only is safe from the superuser too.
    test::TempDir dir;
    std::string path = dir.Write("a.vkr", "old");
    ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
    std::string error;
    EXPECT_FALSE(ReplaceFileContents(path, "new", error));
    // The whole message is fixed: the reason, a line break, then the note that the disk was not
    // changed.
    EXPECT_EQ(error, "the file is read-only.\nThe file on disk was not changed");
    EXPECT_EQ(test::TempDir::Read(path), "old");
    EXPECT_EQ(Names(dir.Path()), std::set<std::string>{"a.vkr"});
}

TEST(FileReplace, RefusesAFileItsOwnerMayNotWrite) {
    if (::geteuid() == 0) GTEST_SKIP() << "the superuser may write any file; the mode rule is tested above";
    test::TempDir dir;
    std::string path = dir.Write("a.vkr", "old");
    // Mode 0464: the owner may only read, while the group may also write. The running user owns
    // the file, so its own bits refuse the write.
    ASSERT_EQ(::chmod(path.c_str(), 0464), 0);  // writable by the group, not by its owner
    std::string error;
    EXPECT_FALSE(ReplaceFileContents(path, "new", error));
    EXPECT_NE(error.find("read-only"), std::string::npos) << error;
    EXPECT_EQ(test::TempDir::Read(path), "old");
}

TEST(FileReplace, RefusesWhatIsNotARegularFile) {
    test::TempDir dir;
    ASSERT_EQ(::mkfifo(dir.File("pipe").c_str(), 0644), 0);
    fs::create_directory(dir.File("folder"));
    std::string error;
    EXPECT_FALSE(ReplaceFileContents(dir.File("pipe"), "new", error));
    EXPECT_EQ(error, "it is a pipe, not a file.\nThe file on disk was not changed");
    EXPECT_FALSE(ReplaceFileContents(dir.File("folder"), "new", error));
    // Only the first 15 characters are checked, up to "it is a folder.".
    EXPECT_EQ(error.substr(0, 15), "it is a folder.");
    EXPECT_FALSE(ReplaceFileContents(dir.File("no/such/folder/x.vkr"), "new", error));
    // No temporary file remains from any of the three refusals.
    EXPECT_EQ(Names(dir.Path()), (std::set<std::string>{"folder", "pipe"}));
}

TEST(FileReplace, SavesFileNamesOfEveryAllowedLength) {
    test::TempDir dir;
    // Names from 246 to 255 characters long. The temporary file's name is built from the target's
    // name, and it must still fit at each length; new files of each length are created as well.
    for (size_t length = 246; length <= 255; ++length) {
        std::string name(length - 4, 'n');
        name += ".vkr";
        std::string path = dir.Write(name, "old");
        ASSERT_TRUE(Replace(path, "new")) << length;
        EXPECT_EQ(test::TempDir::Read(path), "new");
        ASSERT_TRUE(Replace(dir.File(std::string(length, 'f')), "fresh")) << length;
    }
}

TEST(FileReplace, AWriteThatFailsPartWayLeavesTheOldFileAndNoTemporary) {
    test::TempDir dir;
    // 64 KiB of data against a 4096-byte limit, so the write stops part way through.
    const std::string big(64 * 1024, 'x');
    std::string single = dir.Write("single.vkr", "old single");
    std::string linked = dir.Write("linked.vkr", "old linked");
    // The hard-linked target covers the in-place kind of save, which the earlier test shows keeps
    // the inode; the failed write must not harm that file either.
    ASSERT_EQ(::link(linked.c_str(), dir.File("other-name.vkr").c_str()), 0);
    std::string error;
    {
        FileSizeLimit limit(4096);
        EXPECT_FALSE(ReplaceFileContents(single, big, error));
        EXPECT_NE(error.find("The file on disk was not changed"), std::string::npos) << error;
        EXPECT_FALSE(ReplaceFileContents(linked, big, error));
        EXPECT_NE(error.find("The file on disk was not changed"), std::string::npos) << error;
    }
    EXPECT_EQ(test::TempDir::Read(single), "old single");
    EXPECT_EQ(test::TempDir::Read(linked), "old linked");
    EXPECT_EQ(test::TempDir::Read(dir.File("other-name.vkr")), "old linked");
    EXPECT_EQ(Names(dir.Path()), (std::set<std::string>{"linked.vkr", "other-name.vkr", "single.vkr"}));
}

TEST(FileReplace, RemovesTemporariesOfAKilledSaveButNotThoseOfARunningOne) {
    test::TempDir dir;
    std::string path = dir.Write("job.vkr", "old");
    // A temporary name is the prefix for the target's file name, then eight hex digits and ".tmp".
    // This one gets no lock, so it counts as left by a save that was killed.
    const std::string killed = SaveTemporaryPrefix("job.vkr") + "0badf00d.tmp";
    const std::string running = SaveTemporaryPrefix("job.vkr") + "12345678.tmp";
    // Belongs to another file's save, so saving job.vkr must leave it.
    const std::string otherFile = SaveTemporaryPrefix("other.vkr") + "0badf00d.tmp";
    for (const std::string& name : {killed, running, otherFile}) dir.Write(name, "partial");
    // Not a temporary name of the expected form, so it must be kept.
    dir.Write(".vksave-unrelated", "keep");
    // A save still writing holds a lock on its temporary file.
    int held = ::open(dir.File(running).c_str(), O_RDONLY);
    // The exclusive flock marks a save still in progress, and the replace must leave its file
    // alone.
    ASSERT_EQ(::flock(held, LOCK_EX), 0);

    // The killed temporary's full name fits within 40 characters.
    EXPECT_LE(killed.size(), 40u);
    ASSERT_TRUE(Replace(path, "new"));
    ::close(held);
    EXPECT_EQ(test::TempDir::Read(path), "new");
    // Of the three temporaries, only the unlocked one for job.vkr was removed.
    EXPECT_EQ(Names(dir.Path()), (std::set<std::string>{"job.vkr", running, otherFile, ".vksave-unrelated"}));
}

}  // namespace
}  // namespace vk
