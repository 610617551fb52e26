// vktool dump, rewrite and check run as a program on cross-section and template pairs of the
// independent generator (tests/data/xsection).

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "support/run_program.h"
#include "support/temp_dir.h"

namespace vk::test {
namespace {

class VktoolXse : public testing::Test {
protected:
    // Runs vktool in the temporary folder, into which the case's pair is copied.
    ProgramRun Run(const std::vector<std::string>& args) {
        return RunProgram(VKTOOL_PATH, args, dir, dir.Path());
    }
    void Copy(const std::string& name, const std::string& base, const char* data, const char* index) {
        for (const char* ext : {data, index})
            dir.Write(base + ext, TempDir::Read(DataFile("xsection/" + name + "/" + base + ext)));
    }
    TempDir dir;
};

TEST_F(VktoolXse, DumpListsEveryRow) {
    Copy("template", "ROAD1", ".CTP", ".CTX");
    const ProgramRun run = Run({"dump", "road1.ctp"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out.substr(0, run.out.find('\n', run.out.find('\n') + 1) + 1),
              "header name=\"ROAD1\" template=1 stations=4 points=20\n"
              "1 31 Template template=\"1\" left-slope=\"2.00000\" right-slope=\"2.00000\"\n");
    EXPECT_NE(run.out.find("\n2 32 Point offset=\"-6.00000\" elevation=\"44.00000\"\n"), std::string::npos);
    EXPECT_EQ(Run({"dump", "NONE.CEW"}).status, 2);
}

TEST_F(VktoolXse, CheckListsTheRowsSaveLeavesOut) {
    Copy("damaged_values", "ROAD", ".CEW", ".CEX");
    const ProgramRun run = Run({"check", "ROAD.CEW"});
    EXPECT_EQ(run.status, 1);
    // Row 5 goes with its station, row 4, and is not listed itself.
    EXPECT_EQ(run.out,
              "ROAD.CEW:2: Point: column 5: Elevation\n"
              "ROAD.CEW:4: Station: column 2: Left Slope\n");
    Copy("order", "ROAD", ".CEW", ".CEX");
    EXPECT_EQ(Run({"check", "ROAD.CEW"}).status, 0);
}

TEST_F(VktoolXse, RewriteWritesThePairUnderTheOutputsName) {
    Copy("shuffled_deleted", "ROAD", ".CEW", ".CEX");
    ASSERT_EQ(Run({"rewrite", "ROAD.CEW", "new.cew"}).status, 0);
    const std::string before = Run({"dump", "ROAD.CEW"}).out, after = Run({"dump", "NEW.CEW"}).out;
    EXPECT_EQ(after.substr(after.find('\n')), before.substr(before.find('\n')));
    EXPECT_EQ(after.substr(0, after.find('\n')), "header name=\"NEW\" template=0 stations=150 points=999");
    EXPECT_EQ(Run({"rewrite", "ROAD.CEW", "other.ctp"}).status, 2);
    EXPECT_FALSE(TempDir::Read(dir.File("OTHER.CTP")).size());
}

}  // namespace
}  // namespace vk::test
