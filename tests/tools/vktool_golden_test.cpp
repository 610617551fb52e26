// Runs vktool on the golden cases under tests/data/raw (raw data files) and tests/data/mapcheck
// (map check files): each case folder holds an input file (input.vkr or input.vkm) and what
// `vktool dump` and `vktool rewrite` must print, write and return for it.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/run_program.h"
#include "support/temp_dir.h"

namespace vk {
namespace {

namespace fs = std::filesystem;

using ToolRun = test::ProgramRun;

// Runs vktool with the given arguments in the current folder, gathering its output through files
// in dir.
ToolRun RunTool(const std::vector<std::string>& args, const test::TempDir& dir) {
    return test::RunProgram(VKTOOL_PATH, args, dir);
}

// Reads one expected-result file of a case folder. A missing file reads as empty, so a case
// without dump.err expects no error output at all.
std::string Expected(const fs::path& folder, const char* name) {
    return test::TempDir::Read((folder / name).string());
}

// Every subfolder of raw and mapcheck is one case. Sorting fixes an order that directory_iterator
// does not give, so parameter indices stay the same from run to run.
std::vector<fs::path> Cases() {
    std::vector<fs::path> cases;
    for (const char* kind : {"raw", "mapcheck"})
        for (const auto& entry : fs::directory_iterator(test::DataFile(kind)))
            if (entry.is_directory()) cases.push_back(entry.path());
    std::sort(cases.begin(), cases.end());
    return cases;
}

// The extension of a case's input file (".vkr", ".vkm"), which also names the document type.
std::string InputExtension(const fs::path& folder) {
    // The first entry whose stem is input decides the extension; a folder with no such file falls
    // back to .vkr.
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().stem() == "input") return entry.path().extension().string();
    return ".vkr";
}

class VktoolGolden : public testing::TestWithParam<fs::path> {};

TEST_P(VktoolGolden, DumpPrintsTheExpectedListing) {
    const fs::path& folder = GetParam();
    test::TempDir dir;
    ToolRun run = RunTool({"dump", (folder / ("input" + InputExtension(folder))).string()}, dir);
    // The expected status is read with stoi, so a case folder without dump.status makes the test
    // throw rather than pass.
    EXPECT_EQ(run.status, std::stoi(Expected(folder, "dump.status")));
    EXPECT_EQ(run.err, Expected(folder, "dump.err"));
    // dump.out is optional: cases without it check only the status and the error output.
    if (fs::exists(folder / "dump.out")) {
        EXPECT_EQ(run.out, Expected(folder, "dump.out"));
    }
}

TEST_P(VktoolGolden, RewriteWritesExactlyTheExpectedBytes) {
    const fs::path& folder = GetParam();
    test::TempDir dir;
    const std::string ext = InputExtension(folder);
    std::string out = dir.File("out" + ext);
    ToolRun run = RunTool({"rewrite", (folder / ("input" + ext)).string(), out}, dir);
    EXPECT_EQ(run.status, std::stoi(Expected(folder, "rewrite.status")));
    EXPECT_EQ(run.err, Expected(folder, "rewrite.err"));
    // The expected bytes are in rewrite.vkr or rewrite.vkm, matching the input's extension.
    const std::string expected = "rewrite" + ext;
    if (fs::exists(folder / expected)) {
        EXPECT_EQ(test::TempDir::Read(out), Expected(folder, expected.c_str()));
    } else {
        EXPECT_FALSE(fs::exists(out)) << "a refused rewrite must not write its output";
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, VktoolGolden, testing::ValuesIn(Cases()),
                         [](const testing::TestParamInfo<fs::path>& info) {
                             // Names each instance from the kind and the case folder; for example,
                             // the folder mapcheck/courses gives mapcheck_courses.
                             return info.param.parent_path().filename().string() + "_" +
                                    info.param.filename().string();
                         });

TEST(Vktool, UsageErrorsGiveOneLineAndStatusTwo) {
    test::TempDir dir;
    // Covers no arguments, an unknown command, an unknown option, too few or too many operands, an
    // option placed among dump's operands, and input files that do not exist.
    const std::vector<std::vector<std::string>> calls = {
        {},
        {"frobnicate"},
        {"--bogus"},
        {"dump"},
        {"dump", "a", "b"},
        {"dump", "--x", "a"},
        {"rewrite", "only-one"},
        {"dump", dir.File("missing.vkr")},
        {"rewrite", dir.File("missing.vkr"), dir.File("out.vkr")},
    };
    for (const auto& args : calls) {
        ToolRun run = RunTool(args, dir);
        EXPECT_EQ(run.status, 2) << testing::PrintToString(args);
        // Exactly one newline in the error output means the message is a single line.
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    }
    // The rewrite whose input is missing must not have created its output file.
    EXPECT_FALSE(fs::exists(dir.File("out.vkr")));
}

TEST(Vktool, TheSampleFileIsCompleteAndSavesBackUnchanged) {
    test::TempDir dir;
    const std::string sample = VK_SOURCE_DIR "/examples/closed_traverse.vkr";
    ToolRun check = RunTool({"check", sample}, dir);
    EXPECT_EQ(check.status, 0) << check.out << check.err;
    ToolRun rewrite = RunTool({"rewrite", sample, dir.File("out.vkr")}, dir);
    EXPECT_EQ(rewrite.status, 0) << rewrite.err;
    // The rewritten file must equal the sample byte for byte, so saving changes nothing.
    EXPECT_EQ(test::TempDir::Read(dir.File("out.vkr")), test::TempDir::Read(sample));
}

TEST(Vktool, TheSampleLotIsCompleteSavesBackUnchangedAndCloses) {
    test::TempDir dir;
    const std::string sample = VK_SOURCE_DIR "/examples/lot_with_curve.vkm";
    EXPECT_EQ(RunTool({"check", sample}, dir).status, 0);
    // The output keeps the sample's own file name, written inside the temporary folder.
    ToolRun rewrite = RunTool({"rewrite", sample, dir.File("lot_with_curve.vkm")}, dir);
    EXPECT_EQ(rewrite.status, 0) << rewrite.err;
    EXPECT_EQ(test::TempDir::Read(dir.File("lot_with_curve.vkm")), test::TempDir::Read(sample));
    ToolRun closure = RunTool({"mapcheck", sample}, dir);
    EXPECT_EQ(closure.status, 0);
    // The map check must print this perimeter line among its figures.
    EXPECT_NE(closure.out.find("Perimeter: 627.7619\n"), std::string::npos) << closure.out;
}

// The closure of the files in tests/data/closure, worked out by hand (see make_cases.py there).
TEST(Vktool, MapcheckPrintsTheClosureOfAMapCheckFile) {
    test::TempDir dir;
    // Each name stands for a pair in closure: a .vkm input and the .out text that mapcheck must
    // print for it.
    for (const char* name : {"lot_curve", "open_square"}) {
        const std::string base = test::DataFile(std::string("closure/") + name);
        ToolRun run = RunTool({"mapcheck", base + ".vkm"}, dir);
        EXPECT_EQ(run.status, 0) << name << run.err;
        EXPECT_EQ(run.out, test::TempDir::Read(base + ".out")) << name;
    }
    // A course that cannot be laid out is named, and the status says the closure is not whole.
    const std::string lot = test::TempDir::Read(test::DataFile("closure/lot_curve.vkm"));
    std::string broken = lot;
    // Swaps the 19 characters " 190.0000    50.000" for a same-length string with a letter in the
    // distance, so that course can no longer be read.
    broken.replace(broken.find(" 190.0000    50.000"), 19, " 190.0000    50.x00");
    const std::string path = dir.Write("broken.vkm", broken);
    ToolRun run = RunTool({"mapcheck", path}, dir);
    // Status 1 is the partial-closure case, distinct from the status 2 that follows for a file
    // mapcheck refuses to take at all.
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("broken.vkm:3: column 2: course not used: the distance cannot be read"), std::string::npos)
        << run.err;
    // A raw data file is not a map check file, so mapcheck refuses it with status 2.
    EXPECT_EQ(RunTool({"mapcheck", test::DataFile("check/valid.vkr")}, dir).status, 2);
}

TEST(Vktool, HelpAndVersion) {
    test::TempDir dir;
    ToolRun help = RunTool({"--help"}, dir);
    EXPECT_EQ(help.status, 0);
    // The help text must show the rewrite usage with both file operands.
    EXPECT_NE(help.out.find("rewrite IN.vkr OUT.vkr"), std::string::npos);
    ToolRun version = RunTool({"--version"}, dir);
    EXPECT_EQ(version.status, 0);
    // The version line is compared exactly, newline included.
    EXPECT_EQ(version.out, "vktool 1.1\n");
}

}  // namespace
}  // namespace vk
