// `vktool check` run as a program on the files of tests/data/check: it lists each incomplete
// record with its column and caption, leaves the files alone and reports through its status.

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "support/run_program.h"
#include "support/temp_dir.h"

namespace vk {
namespace {

// Runs vktool in the folder of the check files, so that it prints the names as given.
test::ProgramRun RunCheck(const std::vector<std::string>& files) {
    test::TempDir dir;
    std::vector<std::string> args{"check"};
    args.insert(args.end(), files.begin(), files.end());
    return test::RunProgram(VKTOOL_PATH, args, dir, test::DataFile("check"));
}

std::string CheckFile(const std::string& name) {
    return test::TempDir::Read(test::DataFile("check/" + name));
}

TEST(VktoolCheck, AValidFilePrintsNothingAndSucceeds) {
    test::ProgramRun run = RunCheck({"valid.vkr"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "");
}

TEST(VktoolCheck, ListsEachIncompleteRecordWithItsColumnCaption) {
    const std::string before = CheckFile("invalid.vkr");
    test::ProgramRun run = RunCheck({"invalid.vkr"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, CheckFile("invalid.out"));
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(CheckFile("invalid.vkr"), before);
}

TEST(VktoolCheck, EveryFileIsCheckedAndTheWorstStatusWins) {
    test::ProgramRun both = RunCheck({"valid.vkr", "invalid.vkr"});
    EXPECT_EQ(both.status, 1);
    EXPECT_EQ(both.out, CheckFile("invalid.out"));

    test::ProgramRun withBad = RunCheck({"bad_header.vkr", "invalid.vkr", "missing.vkr"});
    EXPECT_EQ(withBad.status, 2);
    EXPECT_EQ(withBad.out, CheckFile("invalid.out"));
    EXPECT_NE(withBad.err.find("ERROR: Bad Header Record. The first line of \"bad_header.vkr\" is not a raw data "
                               "header. The file is left as it is and opens as a new untitled document.\n"
                               "vktool: bad_header.vkr: not checked\n"),
              std::string::npos)
        << withBad.err;
    EXPECT_NE(withBad.err.find("vktool: missing.vkr: not checked\n"), std::string::npos)
        << withBad.err;
}

TEST(VktoolCheck, MapCheckFilesAreCheckedByTheirOwnRulesBesideRawOnes) {
    test::ProgramRun run = RunCheck({"invalid.vkm", "valid.vkr"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, CheckFile("invalid_vkm.out"));
    EXPECT_EQ(run.err, "");
}

TEST(VktoolCheck, WithoutFilesItIsAUsageError) {
    test::ProgramRun run = RunCheck({});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
}

}  // namespace
}  // namespace vk
