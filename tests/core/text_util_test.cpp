#include <gtest/gtest.h>

#include <string>

#include "core/text_util.h"

namespace vk {
namespace {

// Blanks are skipped several at a time: every run of them, of any length and mixed with other
// blanks, is taken off whole, and nothing of the text between them.
TEST(TextUtil, TrimmingTakesOffEveryBlankAtEitherEndAndNothingElse) {
    for (const std::string text : {"", "7", "2.136", "a b", "12345678", "OAK 12IN FENCE"}) {
        for (size_t left = 0; left <= 17; ++left) {
            for (size_t right = 0; right <= 17; ++right) {
                for (const char other : {' ', '\t', '\r'}) {
                    // Spaces with one other blank in the middle of each run.
                    std::string before(left, ' '), after(right, ' ');
                    if (left > 0) before[left / 2] = other;
                    if (right > 0) after[right / 2] = other;
                    const std::string s = before + text + after;
                    const std::string what = "\"" + s + "\"";
                    EXPECT_EQ(TrimmedView(s), text) << what;
                    EXPECT_EQ(TrimmedLeftView(s), text.empty() ? "" : text + after) << what;
                    EXPECT_EQ(TrimmedRightView(s), text.empty() ? "" : before + text) << what;
                }
            }
        }
    }
}

}  // namespace
}  // namespace vk
