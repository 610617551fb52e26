// Pairs from the independent generator (tests/data/xsection/make_cases.py: shuffled records,
// deleted records, a nine-level tree, a template, damaged values) open into the rows it lists;
// the pairs the document writes pass the generator's structural check and list the same rows,
// and open again into them.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>

#include "xse_doc_fixture.h"

namespace vk::test {
namespace {

namespace fs = std::filesystem;

struct Check {
    int status;
    std::string output;
};

// Runs the independent checker on a pair; its output is the rows the pair holds.
Check RunChecker(const TempDir& dir, const std::string& data, const std::string& index, bool templateFile) {
    const std::string out = dir.File("check.out");
    const std::string command = "python3 '" + DataFile("xsection/check_xse.py") + "' '" + data + "' '" + index +
                                "'" + (templateFile ? " --template" : "") + " >'" + out + "' 2>&1";
    const int raw = std::system(command.c_str());
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, TempDir::Read(out)};
}

std::vector<std::string> Cases() {
    std::vector<std::string> cases;
    for (const auto& entry : fs::directory_iterator(DataFile("xsection")))
        if (entry.is_directory() && entry.path().filename() != "empty") cases.push_back(entry.path().filename());
    std::sort(cases.begin(), cases.end());
    return cases;
}

class XseGolden : public XseDocTest, public testing::WithParamInterface<std::string> {};

TEST_P(XseGolden, OpensIntoTheListedRowsAndWritesAPairThatChecksAndReadsBack) {
    const bool templateFile = GetParam() == "template";
    const std::string base = templateFile ? "ROAD1" : "ROAD";
    CopyCase(GetParam(), base, templateFile);
    const std::string expected = TempDir::Read(DataFile("xsection/" + GetParam() + "/rows.txt"));
    CXseDoc* doc = Open(dir_.File(base + (templateFile ? ".ctp" : ".cew")));
    ASSERT_NE(doc, nullptr) << testing::PrintToString(ui_.Texts());
    EXPECT_EQ(doc->templateFlag, templateFile ? 1 : 0);
    EXPECT_EQ(RowListing(*doc), expected);

    // Rows marked invalid (damaged values) are not written, with validation off as with Ignore.
    const std::string out = templateFile ? "OUT.CTP" : "OUT.CEW";
    ASSERT_TRUE(Save(out)) << testing::PrintToString(ui_.Texts());
    const std::string index = dir_.File(templateFile ? "OUT.CTX" : "OUT.CEX");
    const Check check = RunChecker(dir_, dir_.File(out), index, templateFile);
    ASSERT_EQ(check.status, 0) << check.output;
    const std::string written = RowListing(*doc);
    if (GetParam() != "damaged_values") {
        EXPECT_EQ(check.output, expected);
        EXPECT_EQ(written, expected);
    }
    CXseDoc* again = Open(dir_.File(out));
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(RowListing(*again), check.output);
}

INSTANTIATE_TEST_SUITE_P(Cases, XseGolden, testing::ValuesIn(Cases()));

}  // namespace
}  // namespace vk::test
