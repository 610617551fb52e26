// vktool desctable and desctable-create on the cases of tests/data/desctable, which an
// independent generator wrote from the format's tables; the tables vktool creates and rebuilds
// are checked by the independent checker there (check_table.py).

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "support/temp_dir.h"

namespace vk {
namespace {

namespace fs = std::filesystem;

struct ToolResult {
    int status;
    std::string out;
};

// Turns the raw value returned by std::system into the exit status, or -1 when the command did not
// exit normally, for example when it was killed by a signal.
int Status(int raw) { return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1; }

// Only stdout is returned. stderr goes to the err file of dir and is not read, and each call
// rewrites both files.
ToolResult Shell(const std::string& command, const test::TempDir& dir) {
    const int raw = std::system((command + " >'" + dir.File("out") + "' 2>'" + dir.File("err") + "'").c_str());
    return {Status(raw), test::TempDir::Read(dir.File("out"))};
}

// Builds one shell line from the vktool path and the arguments, each in single quotes so that
// spaces in temporary paths stay within one word.
ToolResult Tool(const std::vector<std::string>& args, const test::TempDir& dir) {
    std::string command = "'" VKTOOL_PATH "'";
    for (const std::string& a : args) command += " '" + a + "'";
    return Shell(command, dir);
}

// The independent checker on a table, against a layer file or an older pair.
ToolResult Check(const std::string& base, const std::vector<std::string>& against, const test::TempDir& dir) {
    // The checker gets the .TBL and .TBX files of base first, then the extra arguments: --layer
    // with a layer file, or --old with the older pair.
    std::string command = "python3 '" + test::DataFile("desctable/check_table.py") + "' '" + base + ".TBL' '" + base +
                          ".TBX'";
    for (const std::string& a : against) command += " '" + a + "'";
    return Shell(command, dir);
}

TEST(VktoolDescTable, TextTablesAreListedInKeyOrderOrRefused) {
    int cases = 0;
    // Each .tba file in the text folder is one case, and its expected exit status and listing sit
    // beside it as stem.status and stem.out.
    for (const auto& entry : fs::directory_iterator(test::DataFile("desctable/text"))) {
        if (entry.path().extension() != ".tba") continue;
        ++cases;
        const std::string stem = entry.path().parent_path() / entry.path().stem();
        test::TempDir dir;
        const ToolResult run = Tool({"desctable", entry.path().string()}, dir);
        // The .status file holds a plain number read with stoi; a missing or empty file makes stoi
        // throw, which fails the test.
        EXPECT_EQ(run.status, std::stoi(test::TempDir::Read(stem + ".status"))) << stem;
        EXPECT_EQ(run.out, test::TempDir::Read(stem + ".out")) << stem;
    }
    // Guards against an empty or misplaced data folder, which would otherwise let the loop pass
    // without checking a single case.
    EXPECT_GE(cases, 6);
}

TEST(VktoolDescTable, CreateSeedsFromTheLayerFileAndNeverOverwrites) {
    test::TempDir dir;
    const std::string base = dir.File("ROADS");
    const std::string layer = test::DataFile("desctable/DC_LAYER");
    const ToolResult created = Tool({"desctable-create", base, layer}, dir);
    ASSERT_EQ(created.status, 0) << created.out;
    const ToolResult check = Check(base, {"--layer", layer}, dir);
    EXPECT_EQ(check.status, 0) << check.out;
    // The listing of the fresh table must match the stored listing exactly.
    EXPECT_EQ(Tool({"desctable", base + ".TBL"}, dir).out, test::TempDir::Read(test::DataFile("desctable/create.listing")));

    const std::string before = test::TempDir::Read(base + ".TBL");
    // A second create over an existing pair must fail with status 1 instead of writing over it.
    EXPECT_EQ(Tool({"desctable-create", base, layer}, dir).status, 1);
    fs::remove(base + ".TBL");
    EXPECT_EQ(Tool({"desctable-create", base, layer}, dir).status, 1);  // the index alone is kept too
    // An unreadable layer file gives status 2, and no table may be left behind for OTHER.
    EXPECT_EQ(Tool({"desctable-create", dir.File("OTHER"), dir.File("missing")}, dir).status, 2);
    EXPECT_FALSE(fs::exists(dir.File("OTHER.TBL")));
    // Only confirms that the first create wrote something to the .TBL file.
    EXPECT_FALSE(before.empty());
}

TEST(VktoolDescTable, AnOlderTableIsRebuiltInto300ByteRecordsAndListed) {
    test::TempDir dir;
    const std::string old = test::DataFile("desctable/old/OLD");
    // The older pair is copied into the temporary folder so that the rebuild done while listing
    // changes only the copies, and the checker can still compare against the untouched originals.
    for (const char* ext : {".TBL", ".TBX"}) fs::copy_file(old + ext, dir.File(std::string("OLD") + ext));
    const ToolResult listed = Tool({"desctable", dir.File("OLD.TBL")}, dir);
    ASSERT_EQ(listed.status, 0);
    EXPECT_EQ(listed.out, test::TempDir::Read(test::DataFile("desctable/rebuilt.listing")));
    const ToolResult check = Check(dir.File("OLD"), {"--old", old + ".TBL", old + ".TBX"}, dir);
    EXPECT_EQ(check.status, 0) << check.out;
    // None of the temporary files the rebuild may use must remain in the folder afterwards.
    for (const char* leftover : {"OLD.TP1", "OLD.TP2", "OLD.TO1", "OLD.TO2"}) EXPECT_FALSE(fs::exists(dir.File(leftover)));
    // Listed again, it is read as it is.
    EXPECT_EQ(Tool({"desctable", dir.File("old.tbl")}, dir).out, listed.out);
}

TEST(VktoolDescTable, AMissingOrDamagedTableCannotBeRead) {
    test::TempDir dir;
    EXPECT_EQ(Tool({"desctable", dir.File("NONE.TBL")}, dir).status, 2);
    EXPECT_EQ(Tool({"desctable", dir.File("none.tba")}, dir).status, 2);
    // HALF.TBL is a real table copied from the older pair, but no .TBX exists beside it.
    dir.Write("HALF.TBL", test::TempDir::Read(test::DataFile("desctable/old/OLD.TBL")));
    EXPECT_EQ(Tool({"desctable", dir.File("HALF.TBL")}, dir).status, 2);  // no index
    // Both files of the JUNK pair are filler bytes with nothing of the format in them.
    dir.Write("JUNK.TBL", std::string(500, 'x'));
    dir.Write("JUNK.TBX", std::string(500, 'y'));
    EXPECT_EQ(Tool({"desctable", dir.File("JUNK.TBL")}, dir).status, 2);
    // Without a file argument, desctable is a usage error and also gives status 2.
    EXPECT_EQ(Tool({"desctable"}, dir).status, 2);
}

}  // namespace
}  // namespace vk
