/*
 * Checks SystemEnv against the real process: a set variable is read back with its space intact and
 * an unset one gives nullopt, and changing into a missing folder or an empty path fails and leaves
 * the working directory where it was.
 */
#include "platform/env.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "support/temp_dir.h"

namespace vk {
namespace {

TEST(SystemEnv, ReadsVariablesAndChangesTheWorkingDirectory) {
    SystemEnv env;
    ::setenv("VK_ENV_TEST_VALUE", "x y", 1);
    ::unsetenv("VK_ENV_TEST_UNSET");
    EXPECT_EQ(env.GetVar("VK_ENV_TEST_VALUE"), "x y");
    EXPECT_EQ(env.GetVar("VK_ENV_TEST_UNSET"), std::nullopt);

    const std::string start = env.CurrentDir();
    ASSERT_FALSE(start.empty());
    test::TempDir dir;
    ASSERT_TRUE(env.ChangeDir(dir.Path()));
    // The comparison uses equivalent rather than string equality, because the current directory
    // may be spelled differently from the TempDir path and still name the same folder.
    EXPECT_TRUE(std::filesystem::equivalent(env.CurrentDir(), dir.Path()));
    EXPECT_FALSE(env.ChangeDir(dir.File("missing")));
    EXPECT_FALSE(env.ChangeDir(""));
    EXPECT_TRUE(std::filesystem::equivalent(env.CurrentDir(), dir.Path()));
    ASSERT_TRUE(env.ChangeDir(start));  // before the folder is removed
}

}  // namespace
}  // namespace vk
