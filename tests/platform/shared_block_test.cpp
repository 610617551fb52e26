/*
 * Tests SystemSharedBlock against real POSIX shared memory. Publish creates a block and Withdraw
 * removes it, as does the publisher's destructor. Other instances of the same name join it with
 * Attach. Read and Write copy a whole SuiteBlockBytes in and out, and both fail while nothing is
 * attached. ForeignObject creates a same-named object of another size, to show that attaching
 * needs at least kSuiteBlockSize bytes and that only the first ones are used.
 */
#include "platform/shared_block.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <atomic>
#include <string>

namespace vk {
namespace {

// A name no real suite and no other test run uses.
std::string UniqueName() {
    // The process id and a counter keep names apart, both between test processes running side by
    // side and between the tests of one process.
    static std::atomic<int> counter{0};
    return "VKTest_block_" + std::to_string(::getpid()) + "_" + std::to_string(counter++);
}

SuiteBlockBytes Pattern(uint8_t seed) {
    SuiteBlockBytes bytes;
    // Each seed gives its own repeating byte pattern, so copies from different writes can be told
    // apart.
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>(seed + i * 13);
    return bytes;
}

TEST(SystemSharedBlock, NothingPublishedMeansNothingAttached) {
    SystemSharedBlock block(UniqueName());
    EXPECT_FALSE(block.Attach());
    EXPECT_FALSE(block.IsAttached());
    SuiteBlockBytes copy = Pattern(1);
    EXPECT_FALSE(block.Read(copy));
    // A failed Read leaves the destination exactly as it was.
    EXPECT_EQ(copy, Pattern(1));
    EXPECT_FALSE(block.Write(copy));
}

TEST(SystemSharedBlock, PublishedBlockIsSharedBetweenAttachments) {
    const std::string name = UniqueName();
    SystemSharedBlock suite(name);
    ASSERT_TRUE(suite.Publish());
    SuiteBlockBytes copy = Pattern(1);
    ASSERT_TRUE(suite.Read(copy));
    EXPECT_EQ(copy, SuiteBlockBytes{});  // a new block is all zeros
    ASSERT_TRUE(suite.Write(Pattern(2)));

    SystemSharedBlock editor(name);
    ASSERT_TRUE(editor.Attach());
    ASSERT_TRUE(editor.Read(copy));
    EXPECT_EQ(copy, Pattern(2));
    ASSERT_TRUE(editor.Write(Pattern(3)));
    editor.Detach();
    EXPECT_FALSE(editor.IsAttached());

    ASSERT_TRUE(suite.Read(copy));
    EXPECT_EQ(copy, Pattern(3));

    SystemSharedBlock second(name);
    EXPECT_FALSE(second.Publish());  // one block per name

    suite.Withdraw();
    // After Withdraw the name is gone, so a new Attach fails even for an instance that was
    // attached before.
    EXPECT_FALSE(editor.Attach());
}

TEST(SystemSharedBlock, APublisherWithdrawsItsBlockWhenDestroyed) {
    const std::string name = UniqueName();
    {
        SystemSharedBlock suite(name);
        ASSERT_TRUE(suite.Publish());
    }
    SystemSharedBlock editor(name);
    EXPECT_FALSE(editor.Attach());
}

// Shared memory of the right name but another program's size.
class ForeignObject {
public:
    ForeignObject(const std::string& name, off_t size) : path_("/" + name) {
        // The leading slash is part of the name shm_open takes. O_EXCL makes creation fail if the
        // name is already in use, and then Ok reports false.
        int fd = ::shm_open(path_.c_str(), O_RDWR | O_CREAT | O_EXCL, 0600);
        ok_ = fd >= 0 && ::ftruncate(fd, size) == 0;
        if (fd >= 0) ::close(fd);
    }
    // Unlinks the name on destruction, so the object does not outlive the test.
    ~ForeignObject() { ::shm_unlink(path_.c_str()); }
    [[nodiscard]] bool Ok() const { return ok_; }

private:
    std::string path_;
    bool ok_ = false;
};

TEST(SystemSharedBlock, AnObjectTooSmallForTheBlockIsNotAttached) {
    const std::string name = UniqueName();
    ForeignObject small(name, 100);
    ASSERT_TRUE(small.Ok());
    SystemSharedBlock block(name);
    EXPECT_FALSE(block.Attach());
}

TEST(SystemSharedBlock, ALargerObjectIsAttachedForItsFirstBytes) {
    const std::string name = UniqueName();
    ForeignObject large(name, 2 * kSuiteBlockSize);
    ASSERT_TRUE(large.Ok());
    SystemSharedBlock block(name);
    ASSERT_TRUE(block.Attach());
    SuiteBlockBytes copy = Pattern(1);
    ASSERT_TRUE(block.Read(copy));
    EXPECT_EQ(copy, SuiteBlockBytes{});
    EXPECT_TRUE(block.Write(Pattern(4)));
}

}  // namespace
}  // namespace vk
