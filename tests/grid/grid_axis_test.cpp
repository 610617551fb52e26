/*
 * Tests GridAxis by mirroring every edit on a plain vector of sizes and comparing offsets, sizes
 * and hit-tests after each step. A second test checks how a new default size treats entries
 * already at the old default and entries added later.
 */
#include "grid/grid_axis.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

namespace vk {
namespace {

// Offsets and hit-tests against plain sums, through a long run of edits that switches the
// axis between its uniform and its running-sum form (zero-sized entries included).
TEST(GridAxis, OffsetsAndHitTestsMatchPlainSumsThroughEdits) {
    GridAxis axis(50, 10);
    std::vector<int> model(50, 10);
    // A fixed seed replays the same 300 edits on every run, so a failure reproduces exactly.
    std::mt19937 rng(7);
    auto check = [&] {
        ASSERT_EQ(axis.Count(), static_cast<int>(model.size()));
        std::int64_t sum = 0;
        // i runs up to Count inclusive, so Offset(Count) is checked against the sum of all sizes.
        for (int i = 0; i <= axis.Count(); ++i) {
            ASSERT_EQ(axis.Offset(i), sum) << i;
            if (i < axis.Count()) {
                ASSERT_EQ(axis.Size(i), model[static_cast<std::size_t>(i)]);
                // Every pixel of a sized entry hits it.
                if (model[static_cast<std::size_t>(i)] > 0) {
                    // Only the first and last pixel of entry i are probed; a zero-sized entry owns
                    // no pixel and is skipped by the guard above.
                    ASSERT_EQ(axis.IndexAt(sum), i);
                    ASSERT_EQ(axis.IndexAt(sum + model[static_cast<std::size_t>(i)] - 1), i);
                }
                sum += model[static_cast<std::size_t>(i)];
            }
        }
        // The pixel just past the end maps to Count, and one pixel before the start maps to -1.
        ASSERT_EQ(axis.IndexAt(sum), axis.Count());
        ASSERT_EQ(axis.IndexAt(-1), -1);
    };
    check();
    for (int step = 0; step < 300; ++step) {
        const int n = axis.Count();
        switch (rng() % 5) {
            case 0: {
                // On an empty axis i is 0, which is out of range, so SetSize must change nothing;
                // the model is updated only when n is non-zero.
                const int i = n ? static_cast<int>(rng() % n) : 0;
                // About one draw in three picks 10, the starting default, so entries keep
                // returning to it; otherwise the size is 0 to 24, including zero.
                const int s = static_cast<int>(rng() % 3) == 0 ? 10 : static_cast<int>(rng() % 25);
                axis.SetSize(i, s);
                if (n) model[static_cast<std::size_t>(i)] = s;
                break;
            }
            case 1: {
                // at ranges over 0..n, so inserting after the last entry is covered.
                const int at = static_cast<int>(rng() % (n + 1));
                axis.Insert(at, 3);
                // The model takes three copies of DefaultSize, so inserted entries must come in at
                // the current default.
                model.insert(model.begin() + at, 3, axis.DefaultSize());
                break;
            }
            case 2: {
                if (n < 4) break;
                // at ranges over 0..n-4, so the three removed entries always lie inside the axis;
                // the n < 4 guard keeps the modulus positive.
                const int at = static_cast<int>(rng() % (n - 3));
                axis.Remove(at, 3);
                model.erase(model.begin() + at, model.begin() + at + 3);
                break;
            }
            case 3: {
                if (n < 2) break;
                // a and b may be equal, which swaps an entry with itself.
                const int a = static_cast<int>(rng() % n);
                const int b = static_cast<int>(rng() % n);
                axis.Swap(a, b);
                std::swap(model[static_cast<std::size_t>(a)], model[static_cast<std::size_t>(b)]);
                break;
            }
            default:
                // Out-of-range edits change nothing.
                axis.SetSize(n, 99);
                axis.SetSize(-1, 99);
                axis.Remove(n, 1);
                axis.Insert(n + 1, 1);
                break;
        }
        check();
    }
}

TEST(GridAxis, NewDefaultReplacesOnlyEntriesAtTheOldDefault) {
    GridAxis axis(4, 10);
    axis.SetSize(1, 30);
    axis.SetDefaultSize(12);
    EXPECT_EQ(axis.Size(0), 12);
    EXPECT_EQ(axis.Size(1), 30);
    // Three entries now at 12 plus the one at 30: 36 + 30 = 66.
    EXPECT_EQ(axis.Total(), 12 * 3 + 30);
    // The two added entries come in at the new default, 12.
    axis.Resize(6);
    EXPECT_EQ(axis.Size(5), 12);
    // An index past the count reads as size 0.
    EXPECT_EQ(axis.Size(9), 0);
}

}  // namespace
}  // namespace vk
