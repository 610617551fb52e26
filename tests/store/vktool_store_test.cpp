// vktool store-dump and store-check, run as a program on the pairs of tests/data/store.

#include <gtest/gtest.h>

#include <filesystem>

#include "support/run_program.h"
#include "support/temp_dir.h"

namespace vk::test {
namespace {

// Runs vktool with the command and the two files of a pair. Its output is gathered through files
// in dir, so each run in a test replaces the previous run's output files.
ProgramRun RunTool(const std::string& command, const std::string& data, const std::string& index,
                   const TempDir& dir) {
    return RunProgram(VKTOOL_PATH, {command, data, index}, dir);
}

// Builds the path of one file of a named case folder; for example, Case("deep", "index.idx") gives
// store/deep/index.idx under the test data folder.
std::string Case(const std::string& name, const std::string& file) {
    return DataFile("store/" + name + "/" + file);
}

TEST(VktoolStore, DumpListsEveryKeyWithItsRecordAndLeavesThePairAlone) {
    TempDir dir;
    for (const char* name : {"shuffled", "duplicates", "key_type_1", "empty_index", "deep"}) {
        const std::string before = TempDir::Read(Case(name, "index.idx"));
        const ProgramRun run =
            RunTool("store-dump", Case(name, "data.dat"), Case(name, "index.idx"), dir);
        EXPECT_EQ(run.status, 0) << name << run.err;
        EXPECT_EQ(run.out, TempDir::Read(Case(name, "listing.txt"))) << name;
        // Reading the index before and after the dump shows that dumping leaves its bytes as they
        // were.
        EXPECT_EQ(TempDir::Read(Case(name, "index.idx")), before);
    }
}

TEST(VktoolStore, CheckPrintsTheFiguresOfASoundPairAndEveryProblemOfADamagedOne) {
    TempDir dir;
    ProgramRun run = RunTool("store-check", Case("deleted_keys", "data.dat"),
                          Case("deleted_keys", "index.idx"), dir);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out,
              "data: fixed-length data file, record length 48, 640 active records\n"
              "index: index file, key length 10, key type 0, no duplicates, 640 active keys, tree "
              "depth 3\n");

    // The index of another pair: its keys point at records that are not there.
    run =
        RunTool("store-check", Case("single_leaf", "data.dat"), Case("shuffled", "index.idx"), dir);
    // Status 1 marks a pair that opened but has problems, as distinct from 2 for a pair that could
    // not be opened at all, as the next test expects.
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.out.find("index: a key points at"), std::string::npos) << run.out;
    // Requiring over 100 output lines means the check must go on reporting past the first key that
    // points nowhere, rather than stop there.
    EXPECT_GT(std::count(run.out.begin(), run.out.end(), '\n'), 100);
}

TEST(VktoolStore, PairsThatCannotBeOpenedAreRefused) {
    TempDir dir;
    const std::string broken = dir.Write("broken.idx", std::string(80, 'x'));  // no store header
    for (const char* command : {"store-dump", "store-check"}) {
        ProgramRun run = RunTool(command, Case("shuffled", "data.dat"), dir.File("missing.idx"), dir);
        // A missing index fails with status 2, and the error output must name the missing file.
        EXPECT_EQ(run.status, 2) << command;
        EXPECT_NE(run.err.find("missing.idx"), std::string::npos) << run.err;
        run = RunTool(command, Case("shuffled", "data.dat"), broken, dir);
        // An 80-byte file with no header is refused outright by store-dump (status 2) but reported
        // as a problem by store-check (status 1).
        EXPECT_EQ(run.status, std::string(command) == "store-dump" ? 2 : 1) << command;
    }
    const ProgramRun run = RunTool("store-dump", Case("shuffled", "data.dat"),
                                dir.Write("b.idx", std::string(60, 'x')), dir);
    // A 60-byte file of filler must be reported by store-dump as not a store file.
    EXPECT_NE(run.err.find("not a store file"), std::string::npos) << run.err;
}

}  // namespace
}  // namespace vk::test
