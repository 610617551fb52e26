/*
 * Round-trips integers and text through QtSettingsStore's INI file and checks the fallbacks, the
 * write-failure report and the machine-wide suite file. Each test builds a store on a file in a
 * fresh temporary directory, writes through WriteInt or WriteText, persists with Sync, and then
 * reads back through a second store opened on the same path. Reads take a fallback that differs
 * from every stored value, so a lookup that silently fails cannot pass. The last two tests cover
 * SuiteInstallDirectory, read from an optional second file, and the system path it defaults to.
 */
#include "gui/qt_settings_store.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "support/temp_dir.h"

namespace vk {
namespace {

// Builds a 256-character string holding each byte value once, in order from 0 to 255, so the text
// tests also cover NUL, control bytes and bytes above 127.
std::string AllBytes() {
    std::string bytes;
    for (int c = 0; c < 256; ++c) bytes += static_cast<char>(c);
    return bytes;
}

TEST(QtSettingsStore, EveryValueSurvivesTheIniFile) {
    test::TempDir dir;
    const std::string ini = dir.File("VKEditor.ini");
    // The extremes of int32_t check that nothing is lost to a narrower or unsigned conversion on
    // the way through the file.
    const int32_t ints[] = {
        0,         -1, 1, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max(),
        0x00FF8040};
    // Each text is one that a naive INI reader would alter: leading and trailing spaces, a comma a
    // list parser would split, backslashes, a newline, text looking like a section header, quotes,
    // a comment marker, and the empty string.
    const std::string texts[] = {
        "",         "Job",       " padded ",   "a, b",           "C:\\VK\\data",
        "x=1;y\n2", "[Section]", "\"quoted\"", "#not a comment", AllBytes()};
    {
        // The writing store lives in its own scope, so it is destroyed before the reading store
        // opens the same file, and the reads see only what reached the disk.
        QtSettingsStore store(ini);
        for (size_t i = 0; i < std::size(ints); ++i)
            store.WriteInt("Numbers", "N" + std::to_string(i), ints[i]);
        for (size_t i = 0; i < std::size(texts); ++i)
            store.WriteText("Texts", "T" + std::to_string(i), texts[i]);
        store.WriteInt("General", "X", 5);  // Qt's own name for keys outside any group
        ASSERT_TRUE(store.Sync());
    }
    // The group name passed to WriteInt must appear as a literal INI section header in the raw
    // file.
    EXPECT_NE(test::TempDir::Read(ini).find("[Numbers]"), std::string::npos);

    const QtSettingsStore store(ini);
    for (size_t i = 0; i < std::size(ints); ++i)
        EXPECT_EQ(store.GetInt("Numbers", "N" + std::to_string(i), 7), ints[i]) << i;
    for (size_t i = 0; i < std::size(texts); ++i)
        EXPECT_EQ(store.GetText("Texts", "T" + std::to_string(i), "fallback"), texts[i]) << i;
    EXPECT_EQ(store.GetInt("General", "X", 0), 5);
    // Keys are looked up per section, so the "X" written under General is not visible under
    // Numbers and the fallback 0 comes back.
    EXPECT_EQ(store.GetInt("Numbers", "X", 0), 0);  // the same key in another section
}

TEST(QtSettingsStore, MissingOrUnreadableValuesGiveTheFallback) {
    test::TempDir dir;
    const std::string ini = dir.Write("VKEditor.ini",
                                      "[File]\n"
                                      "Angle= 12 \n"
                                      "Job=Survey\n"
                                      "Huge=99999999999\n"
                                      "List=a, b\n");
    const QtSettingsStore store(ini);
    // The spaces around 12 are ignored, while text that is not a number and a number beyond 32
    // bits both give the fallback rather than a partial or wrapped value.
    EXPECT_EQ(store.GetInt("File", "Angle", 7), 12);
    EXPECT_EQ(store.GetInt("File", "Job", 7), 7);
    EXPECT_EQ(store.GetInt("File", "Huge", 7), 7);  // does not fit 32 bits
    EXPECT_EQ(store.GetInt("File", "Missing", 7), 7);
    EXPECT_EQ(store.GetInt("NoSuchSection", "Angle", 7), 7);
    EXPECT_EQ(store.GetText("File", "Missing", "none"), "none");
    // A comma-separated value comes back as the exact text written, not as a list joined in
    // another form.
    EXPECT_EQ(store.GetText("File", "List", "none"), "a, b");

    // A missing file reads as empty and is created by the first write.
    const std::string fresh = dir.File("fresh.ini");
    QtSettingsStore created(fresh);
    EXPECT_EQ(created.GetText("File", "Job", "Job"), "Job");
    created.WriteText("File", "Job", "J1");
    EXPECT_TRUE(created.Sync());
    EXPECT_EQ(QtSettingsStore(fresh).GetText("File", "Job", ""), "J1");
}

TEST(QtSettingsStore, SyncReportsAFileThatCannotBeWritten) {
    test::TempDir dir;
    // A plain file stands where a folder is needed, so no file can be created below it and Sync
    // must report false.
    const std::string notAFolder = dir.Write("plain", "x");
    QtSettingsStore store(notAFolder + "/VKEditor.ini");
    store.WriteInt("File", "Angle", 1);
    EXPECT_FALSE(store.Sync());
}

TEST(QtSettingsStore, SuiteInstallDirectoryComesFromTheMachineWideFile) {
    test::TempDir dir;
    const std::string ini = dir.File("VKEditor.ini");
    EXPECT_EQ(QtSettingsStore(ini).SuiteInstallDirectory(), "");
    EXPECT_EQ(QtSettingsStore(ini, dir.File("absent.ini")).SuiteInstallDirectory(), "");

    const std::string suite =
        dir.Write("suite.ini", "[VKSurvey CAD]\nLocation=/opt/Vermessung/M\xC3\xBCller\n");
    EXPECT_EQ(QtSettingsStore(ini, suite).SuiteInstallDirectory(),
              "/opt/Vermessung/M\xC3\xBCller");  // the file system's own encoding

    // The longest accepted location is exactly kSuiteLocationMaxLength characters: one slash plus
    // kSuiteLocationMaxLength - 1 letters. One more character makes the whole value rejected,
    // giving an empty string rather than a shortened path.
    const std::string longest = "/" + std::string(kSuiteLocationMaxLength - 1, 'd');
    const std::string tooLong = longest + "d";
    EXPECT_EQ(QtSettingsStore(ini, dir.Write("ok.ini", "[VKSurvey CAD]\nLocation=" + longest))
                  .SuiteInstallDirectory(),
              longest);
    EXPECT_EQ(QtSettingsStore(ini, dir.Write("long.ini", "[VKSurvey CAD]\nLocation=" + tooLong))
                  .SuiteInstallDirectory(),
              "");
    // A Location key outside the "VKSurvey CAD" section is not used.
    EXPECT_EQ(QtSettingsStore(ini, dir.Write("other.ini", "[Other]\nLocation=/opt\n"))
                  .SuiteInstallDirectory(),
              "");
}

TEST(QtSettingsStore, SystemFilesLiveUnderTheOrganizationFolder) {
    const std::string suite = QtSettingsStore::SystemSuiteSettingsPath();
    EXPECT_NE(suite.find("Vekor Works/VKSurvey for Windows.ini"), std::string::npos) << suite;
}

}  // namespace
}  // namespace vk
