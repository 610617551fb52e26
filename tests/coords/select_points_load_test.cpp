// Loading a source into the Select Points dialog: names checked and completed, files that
// fail, loads that are cancelled, the title.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "coords/select_points_fixture.h"

namespace vk {
namespace {

using test::SelectPointsTest;

// The row count from the first Add must survive every refused name and the blank one. This shows
// the loaded points are dropped only after a name passes.
TEST_F(SelectPointsTest, NamesAreCheckedAndCompletedBeforeAnythingIsReleased) {
    Open();
    D().OnAdd();
    const size_t rows = D().RowCount();

    D().Load(dir_.File("missing.asc"));
    EXPECT_EQ(LastMessage(), "ERROR: File does not exist.");
    // The 260-character folder makes the path too long. The message quotes the folder with its
    // slashes and adds no file name.
    const std::string folder = "/" + std::string(260, 'f') + "/";
    D().Load(folder + "a.asc");
    EXPECT_EQ(
        LastMessage(),
        "\" " + folder + " \"\nis too long for file path,\nonly 257 characters are accepted.");
    // The stem alone is 256 characters, so the message quotes it without the ".asc".
    D().Load("/tmp/" + std::string(256, 'n') + ".asc");
    EXPECT_EQ(LastMessage(),
              "\" " + std::string(256, 'n') +
                  " \"\nis too long for file name,\nonly 255 characters are accepted.");
    // A name of only spaces is ignored, with no message and no change.
    D().Load("   ");
    EXPECT_TRUE(ui_.messages.empty());
    EXPECT_EQ(D().RowCount(), rows);

    // Without an extension the current kind's is added; with one, the kind follows it.
    dir_.Write("more.asc", "77,1,2,3\n");
    // "more" has no extension, so it opens as more.asc, because the current kind is ASCII. A new
    // file starts with nothing picked.
    ASSERT_TRUE(D().Load(dir_.File("more")));
    EXPECT_EQ(D().LoadedCount(), 1u);
    EXPECT_EQ(D().RowCount(), 0u);
    dir_.Write("net.pts", " 88 1 2 3 X\n 89 1 2 3 Y\n");
    // The spaces around the name are trimmed, and ".pts" switches the kind to StarNet.
    ASSERT_TRUE(D().Load(" " + dir_.File("net.pts") + " "));
    EXPECT_EQ(D().SourceType(), PointSourceType::StarNet);
    EXPECT_EQ(D().AvailableCount(), 2u);
}

TEST_F(SelectPointsTest, ACancelledLoadLeavesTheDialogAsItWas) {
    Open();
    D().SetMethod(SelectMethod::Block);
    Type(SpControl::BlockStart, "1-3");
    D().OnAdd();
    const std::string title = D().Title();
    std::string bytes;
    for (int i = 0; i < 50000; ++i) bytes += std::to_string(i) + ",1,2,3\n";
    const std::string big = dir_.Write("big.asc", bytes);
    // The callback refuses once done reaches 100000, so the load of 50,000 lines stops partway.
    // The title and the lists keep the sample's state: 3 picked plus 8 available out of 11.
    D().progress = [](uint64_t done, uint64_t) { return done < 100000; };
    EXPECT_FALSE(D().Load(big));
    EXPECT_EQ(D().Title(), title);
    EXPECT_EQ(D().RowCount(), 3u);
    EXPECT_EQ(D().AvailableCount(), 8u);
    EXPECT_TRUE(ui_.messages.empty());
    D().progress = nullptr;
    // With the callback gone, the same file loads in full.
    EXPECT_TRUE(D().Load(big));
    EXPECT_EQ(D().LoadedCount(), 50000u);
}

TEST_F(SelectPointsTest, AFileThatFailsEmptiesTheListsAndIsNamedInTheTitle) {
    Open(false);
    EXPECT_EQ(D().Title(), "Vekor Select Points");
    const std::string path = dir_.Write("pts.asc", "1,1,1,1\n");
    ASSERT_TRUE(D().Load(path));
    // A path over 50 characters is shortened to its file name in the title.
    EXPECT_EQ(D().Title(), path.size() > 50 ? "Vekor Select Points from: pts.asc"
                                            : "Vekor Select Points from: " + path);
    D().OnAdd();
    // A folder is no file: refused before anything is released.
    const std::string folder = dir_.File("dir.asc");
    // A directory named like an .asc file is refused as not existing, and the one picked row
    // stays.
    std::filesystem::create_directory(folder);
    EXPECT_FALSE(D().Load(folder));
    EXPECT_EQ(LastMessage(), "ERROR: File does not exist.");
    EXPECT_EQ(D().RowCount(), 1u);
    // A file that exists but cannot be read says so and empties the lists (root reads all).
    if (geteuid() != 0) {
        const std::string locked = dir_.Write("locked.asc", "1,1,1,1\n");
        std::filesystem::permissions(locked, std::filesystem::perms::none);
        // Load returns true even though the read failed. The failure shows only as the message and
        // the emptied list.
        EXPECT_TRUE(D().Load(locked));
        EXPECT_EQ(LastMessage(), "ERROR: Cannot read the file.");
        EXPECT_EQ(D().RowCount(), 0u);
    }
    // A text file without a point line loads nothing, without a message.
    EXPECT_TRUE(D().Load(dir_.Write("none.asc", "ID,N,E\n")));
    EXPECT_TRUE(ui_.messages.empty());
    EXPECT_EQ(D().LoadedCount(), 0u);
    EXPECT_FALSE(D().AddEnabled());
}

TEST_F(SelectPointsTest, FileAsksWithTheSourceFiltersAndTheChosenFilterDecidesDat) {
    Open(false);
    // No file name is scripted, so the dialog is cancelled. Its options are still recorded, and
    // the initial filter index equals the current source type's value.
    D().OnFile();  // cancelled
    ASSERT_EQ(ui_.fileDialogs.size(), 1u);
    const FileDialogOptions& asked = ui_.fileDialogs[0];
    EXPECT_EQ(asked.caption, "Open Coordinate File");
    ASSERT_EQ(asked.filters.size(), 7u);
    EXPECT_EQ(asked.filters[0].first, "Vekor (*.vkc)");
    EXPECT_EQ(asked.filters[5].first, "SDR2x (*.dat)");
    EXPECT_EQ(asked.initialFilter, static_cast<int>(PointSourceType::Ascii));
    EXPECT_EQ(D().LoadedCount(), 0u);

    const std::string sdr =
        dir_.Write("job.dat", "08KI0012  5000.123  2000.456   100.789IRON PIN\n");
    ui_.fileNames.push_back(sdr);
    // For a .dat file, the chosen filter decides the kind, here Sdr2x.
    ui_.fileFilters.push_back(static_cast<int>(PointSourceType::Sdr2x));
    D().OnFile();
    EXPECT_EQ(D().SourceType(), PointSourceType::Sdr2x);
    EXPECT_EQ(D().FieldText(SpControl::FileName), sdr);
    EXPECT_EQ(D().LoadedCount(), 1u);
    // Open with an empty field asks for a file too.
    D().SetFieldText(SpControl::FileName, "");
    D().OnOpen();
    // Three dialogs have been recorded: the cancelled one, the SDR pick, and this one from Open
    // with an empty field. This last one starts at the last path loaded.
    EXPECT_EQ(ui_.fileDialogs.size(), 3u);
    EXPECT_EQ(ui_.fileDialogs.back().initialPath, sdr);
}

TEST_F(SelectPointsTest, ColumnWidthsComeFromTheCallerAndReturnToTheDefaults) {
    Open();
    D().SetColumnWidth(5, 300);
    D().SetColumnWidth(9, 1);
    EXPECT_EQ(D().ColumnWidths()[5], 300);
    D().ResetColumnWidths();
    // The reset restores the widths a default SelectPointsSetup carries, discarding the width set
    // on column 5.
    EXPECT_EQ(D().ColumnWidths(), SelectPointsSetup{}.defaultWidths);
}

}  // namespace
}  // namespace vk
