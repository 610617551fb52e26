#include "platform/settings_store.h"

#include <gtest/gtest.h>

#include <string>

namespace vk {
namespace {

TEST(MemorySettingsStore, MissingOrMistypedValuesGiveTheFallback) {
    MemorySettingsStore store;
    EXPECT_EQ(store.GetInt("File", "Angle", 1), 1);
    EXPECT_EQ(store.GetText("File", "Job", "none"), "none");

    store.WriteInt("File", "Angle", 0);
    store.WriteText("File", "Job", "J1");
    EXPECT_EQ(store.GetInt("File", "Angle", 1), 0);
    EXPECT_EQ(store.GetText("File", "Job", "none"), "J1");
    // The same key in another section is another value.
    EXPECT_EQ(store.GetText("MapFile", "Job", "Job"), "Job");
    // A text where a number is wanted, and the reverse, count as missing.
    EXPECT_EQ(store.GetInt("File", "Job", 7), 7);
    EXPECT_EQ(store.GetText("File", "Angle", "x"), "x");

    store.WriteText("File", "Angle", "1");  // a later write replaces value and type
    EXPECT_EQ(store.GetInt("File", "Angle", 9), 9);
    EXPECT_EQ(store.All().size(), 2u);
}

TEST(MemorySettingsStore, SuiteInstallDirectoryIsEmptyWhenAbsentOrTooLong) {
    MemorySettingsStore store;
    EXPECT_EQ(store.SuiteInstallDirectory(), "");
    store.SetSuiteInstallDirectory("C:\\VKSurvey");
    EXPECT_EQ(store.SuiteInstallDirectory(), "C:\\VKSurvey");
    store.SetSuiteInstallDirectory(std::string(kSuiteLocationMaxLength, 'd'));
    EXPECT_EQ(store.SuiteInstallDirectory().size(), kSuiteLocationMaxLength);
    store.SetSuiteInstallDirectory(std::string(kSuiteLocationMaxLength + 1, 'd'));
    EXPECT_EQ(store.SuiteInstallDirectory(), "");
}

}  // namespace
}  // namespace vk
