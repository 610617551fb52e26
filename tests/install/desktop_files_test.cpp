// The desktop files: the entry and the MIME types pass the freedesktop validators (each check
// is skipped when its tool is not installed), and `cmake --install` of the desktop component
// puts the entry, the MIME package and the icon in every size where the desktop looks.

#include <gtest/gtest.h>

#include <filesystem>

#include "support/shell.h"
#include "support/temp_dir.h"

namespace vk {
namespace {

namespace fs = std::filesystem;

using test::HaveTool;
using test::Shell;

TEST(DesktopFiles, TheDesktopEntryValidates) {
    if (!HaveTool("desktop-file-validate")) GTEST_SKIP() << "desktop-file-validate is not installed";
    EXPECT_EQ(Shell("desktop-file-validate '" VK_DESKTOP_FILE "'"), 0);
    const std::string entry = test::TempDir::Read(VK_DESKTOP_FILE);
    for (const char* type : {"application/x-vkeditor-raw-data", "application/x-vkeditor-map-check",
                             "application/x-vkeditor-cross-section", "application/x-vkeditor-template"})
        EXPECT_NE(entry.find(type), std::string::npos) << type;
    EXPECT_NE(entry.find("Exec=/"), std::string::npos);  // the installed editor by its full path
}

TEST(DesktopFiles, TheMimeTypesValidateAndClaimTheFourExtensions) {
    if (HaveTool("xmllint")) {
        const char* schema = "/usr/share/mime/shared-mime-info.xsd";  // not every system ships it
        EXPECT_EQ(Shell(fs::exists(schema) ? std::string("xmllint --noout --schema ") + schema + " '" VK_MIME_FILE
                                                                                                "' 2>/dev/null"
                                           : std::string("xmllint --noout '" VK_MIME_FILE "'")),
                  0);
    }
    if (!HaveTool("update-mime-database")) GTEST_SKIP() << "update-mime-database is not installed";
    test::TempDir dir;
    const fs::path packages = fs::path(dir.Path()) / "mime" / "packages";
    fs::create_directories(packages);
    fs::copy_file(VK_MIME_FILE, packages / "vkeditor.xml");
    ASSERT_EQ(Shell("update-mime-database '" + (fs::path(dir.Path()) / "mime").string() + "' >/dev/null 2>&1"), 0);
    const std::string globs = test::TempDir::Read((fs::path(dir.Path()) / "mime" / "globs2").string());
    for (const char* glob : {"application/x-vkeditor-raw-data:*.vkr", "application/x-vkeditor-map-check:*.vkm",
                             "application/x-vkeditor-cross-section:*.cew", "application/x-vkeditor-template:*.ctp"})
        EXPECT_NE(globs.find(glob), std::string::npos) << glob;
}

TEST(DesktopFiles, InstallPutsEntryMimeAndIconsWhereTheDesktopLooks) {
    test::TempDir dir;
    ASSERT_EQ(Shell("DESTDIR= cmake --install '" VK_BINARY_DIR "' --component desktop --prefix '" + dir.Path() +
                    "' >/dev/null"),
              0);
    const fs::path share = fs::path(dir.Path()) / "share";
    EXPECT_TRUE(fs::is_regular_file(share / "applications" / "vkeditor.desktop"));
    EXPECT_TRUE(fs::is_regular_file(share / "mime" / "packages" / "vkeditor.xml"));
    EXPECT_TRUE(fs::is_regular_file(share / "icons" / "hicolor" / "scalable" / "apps" / "vkeditor.svg"));
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const std::string folder = std::to_string(size) + "x" + std::to_string(size);
        EXPECT_TRUE(fs::is_regular_file(share / "icons" / "hicolor" / folder / "apps" / "vkeditor.png")) << folder;
    }
}

}  // namespace
}  // namespace vk
