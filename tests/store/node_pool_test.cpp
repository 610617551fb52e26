// The node buffer pool: empty buffers are taken first, then the one used longest ago; found
// nodes become the most recently used. Small pools look at each buffer, large ones use a map.

#include "store/node_pool.h"

#include <gtest/gtest.h>

namespace vk {
namespace {

class NodePoolTest : public testing::TestWithParam<int> {};

TEST_P(NodePoolTest, TheLeastRecentlyUsedBufferIsTakenFirst) {
    const int count = GetParam();
    NodePool pool;
    ASSERT_TRUE(pool.Allocate(count, 64));
    // Fill every buffer with a node of file 1 at positions 1024, 2048, ...
    for (int i = 0; i < count; ++i) {
        const int b = pool.Victim();
        EXPECT_EQ(pool.At(b).file, -1);  // empty buffers first
        pool.Assign(b, 1, static_cast<uint32_t>((i + 1) * 1024));
    }
    // Use the first node again: the second is now the oldest.
    const int first = pool.Find(1, 1024);
    ASSERT_GE(first, 0);
    EXPECT_EQ(pool.At(pool.Victim()).position, 2048u);
    // Another file's node at the same position is another node.
    EXPECT_LT(pool.Find(2, 1024), 0);
    pool.Assign(pool.Victim(), 2, 1024);
    EXPECT_LT(pool.Find(1, 2048), 0);  // replaced
    EXPECT_GE(pool.Find(2, 1024), 0);
    // An emptied buffer is the next one taken.
    pool.Clear(first);
    EXPECT_EQ(pool.Victim(), first);
    EXPECT_LT(pool.Find(1, 1024), 0);
}

INSTANTIATE_TEST_SUITE_P(SmallAndLarge, NodePoolTest, testing::Values(3, 6, 100));

}  // namespace
}  // namespace vk
