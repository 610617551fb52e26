/*
 * Table-driven check of NextPointId: digits and letters carry over (9 to 0, Z to A, z to a), and
 * separators such as '-' are passed over.
 */
#include "core/next_point_id.h"

#include <gtest/gtest.h>

namespace vk {
namespace {

TEST(NextPointId, RaisesTheLastCharacterThatCanBeRaised) {
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {
        {"101", "102"},   {"A9", "B0"},   {"99", "100"},     {"Z", "1A"},
        {"ZZ", "1AA"},    {"P-9", "Q-0"}, {"", ""},          {"1009", "1010"},
        {"az", "ba"},     {"y", "z"},     {"-", "1-"},       {"9999999999", "0000000000"},
    };
    // With 10 as the second argument, ten nines wrap to ten zeros rather than growing.
    for (const Case& c : cases) EXPECT_EQ(NextPointId(c.in, 10), c.out) << c.in;
}

}  // namespace
}  // namespace vk
