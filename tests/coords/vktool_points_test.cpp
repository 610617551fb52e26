// vktool points on the generated cases: text point files of every format (tests/data/points)
// and coordinate file pairs of every layout version (tests/data/coords, written by their own
// generator from the format tables). Each run lists what the case expects, says what it
// expects on standard error, returns the expected status, and leaves the files as they were
// (but for the header repair of a pair whose count is wrong).

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/run_program.h"
#include "support/temp_dir.h"

namespace vk {
namespace {

namespace fs = std::filesystem;

test::ProgramRun Points(const std::vector<std::string>& args, const test::TempDir& dir) {
    std::vector<std::string> all = {"points"};
    all.insert(all.end(), args.begin(), args.end());
    return test::RunProgram(VKTOOL_PATH, all, dir);
}

std::string FirstLine(const std::string& path) {
    std::ifstream in(path);
    std::string line;
    std::getline(in, line);
    return line;
}

std::vector<fs::path> PairCases() {
    std::vector<fs::path> cases;
    for (const auto& entry : fs::directory_iterator(test::DataFile("coords")))
        if (entry.is_directory()) cases.push_back(entry.path());
    std::sort(cases.begin(), cases.end());
    return cases;
}

class CoordPairCase : public testing::TestWithParam<fs::path> {};

TEST_P(CoordPairCase, ListsThePointsInKeyOrderAndWritesOnlyAHeaderRepair) {
    const fs::path& folder = GetParam();
    test::TempDir dir;
    std::vector<std::string> pairFiles;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name == "args" || name.rfind("expected", 0) == 0 || name.rfind("repaired", 0) == 0)
            continue;
        fs::copy_file(entry.path(), dir.File(name));
        pairFiles.push_back(name);
    }
    const test::ProgramRun run = Points({dir.File(FirstLine((folder / "args").string()))}, dir);
    EXPECT_EQ(run.out, test::TempDir::Read((folder / "expected.out").string()));
    EXPECT_EQ(run.err, test::TempDir::Read((folder / "expected.err").string()));
    EXPECT_EQ(std::to_string(run.status) + "\n",
              test::TempDir::Read((folder / "expected.status").string()));
    for (const std::string& name : pairFiles) {
        const fs::path repaired = folder / ("repaired" + fs::path(name).extension().string());
        const fs::path expected = fs::exists(repaired) ? repaired : folder / name;
        EXPECT_TRUE(test::TempDir::Read(dir.File(name)) == test::TempDir::Read(expected.string()))
            << name;
    }
}

INSTANTIATE_TEST_SUITE_P(Generated, CoordPairCase, testing::ValuesIn(PairCases()),
                         [](const testing::TestParamInfo<fs::path>& info) {
                             return info.param.filename().string();
                         });

struct TextCase {
    std::vector<std::string> args;  // the file relative to tests/data/points first
    const char* expected;           // the listing's file there, "" for none
    int status;
    const char* err;
};

TEST(VktoolPoints, TextFilesOfEveryFormatAndTheErrorsOfTheCommand) {
    const std::string data = test::DataFile("points") + "/";
    const TextCase cases[] = {
        {{"points.asc"}, "points.asc.out", 0, ""},
        {{"points.pts"}, "points.pts.out", 0, ""},
        {{"points.neo"}, "points.neo.out", 0, ""},
        {{"sdr33.dat"}, "sdr33.dat.out", 0, ""},
        {{"sdr2x.dat", "--type", "sdr2x"}, "sdr2x.dat.out", 0, ""},
        {{"sdr2x.dat", "--type=sdr2x"}, "sdr2x.dat.out", 0, ""},
        {{"points.asc", "--type", "pts"},
         "",
         1,
         ""},  // no line of the ASCII file is a StarNet point
        {{"empty.asc"}, "", 1, ""},
        {{"missing.asc"}, "", 2, "ERROR: File does not exist.\n"},
        {{"make_cases.py"}, "", 2, ""},
        {{"points.asc", "--type", "xyz"}, "", 2, ""},
        {{"points.asc", "extra.asc"}, "", 2, ""},
        {{"points.asc", "--bogus"}, "", 2, ""},
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.args[0] + (c.args.size() > 1 ? " " + c.args[1] : ""));
        test::TempDir dir;
        std::vector<std::string> args = c.args;
        args[0] = data + args[0];
        if (c.args[0] == "points.asc" && c.args.size() > 1 && c.args[1] == "extra.asc")
            args[1] = data + "points.pts";
        const test::ProgramRun run = Points(args, dir);
        EXPECT_EQ(run.status, c.status);
        EXPECT_EQ(run.out, *c.expected ? test::TempDir::Read(data + c.expected) : std::string());
        if (c.status == 2 && *c.err == '\0') {
            EXPECT_NE(run.err, "");  // a usage message
        } else {
            EXPECT_EQ(run.err, c.err);
        }
    }
    test::TempDir dir;
    EXPECT_EQ(Points({}, dir).status, 2);
}

}  // namespace
}  // namespace vk
