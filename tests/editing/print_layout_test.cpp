// The page layout of a printout: every page carries the title, "Page n of m" and the job
// information; rows are whole, in order, each once per column set; captions head every page and
// come again where the record type changes them; columns too wide for the page go to the next
// pages of the same rows, in column order.

#include <gtest/gtest.h>

#include <set>
#include <sstream>

#include "editing/print_layout.h"
#include "editing/raw_view_fixture.h"

namespace vk {
namespace {

using test::RawViewTest;

const std::string kSample = std::string(VK_SOURCE_DIR) + "/examples/closed_traverse.vkr";

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Every (page, body line) of a layout, checking on the way what each page must carry.
struct Walk {
    std::vector<std::vector<int>> rowsBySet;  // the rows printed in each column set, in page order
    std::set<int> printedCols;
};

Walk CheckPages(const PrintLayout& layout, const CRawView& view) {
    Walk walk;
    walk.rowsBySet.resize(layout.columnSets.size());
    const int pages = layout.PageCount();
    for (int page = 0; page < pages; ++page) {
        SCOPED_TRACE(page);
        const std::vector<std::string> lines = Lines(PageText(layout, view, page));
        EXPECT_LE(static_cast<int>(lines.size()), std::max(layout.page.linesHigh, layout.BodyTop() + 2));
        if (layout.page.charsWide >= 40) {  // the title is cut on narrow pages, never the page number
            EXPECT_EQ(lines[0].rfind(layout.title.substr(0, 20), 0), 0u);
            EXPECT_NE(lines[0].find("Page " + std::to_string(page + 1) + " of " + std::to_string(pages)),
                      std::string::npos);
            EXPECT_LE(lines[0].size(), static_cast<size_t>(layout.page.charsWide));
        }
        for (size_t i = 0; i < layout.headerLines.size(); ++i) EXPECT_EQ(lines[i + 1], layout.headerLines[i]);
        const auto& block = layout.blocks[static_cast<size_t>(page) / layout.columnSets.size()];
        if (block.empty()) {
            ADD_FAILURE() << "empty page";
            continue;
        }
        EXPECT_TRUE(block.front().captions);
        EXPECT_FALSE(block.back().captions);  // a caption line never ends a page
        const size_t set = static_cast<size_t>(page) % layout.columnSets.size();
        for (const PrintLine& l : block)
            if (!l.captions) walk.rowsBySet[set].push_back(l.row);
        for (const PrintColumn& c : layout.columnSets[set]) {
            EXPECT_LE(c.x + c.chars, layout.page.charsWide);
            walk.printedCols.insert(c.col);
        }
        EXPECT_EQ(layout.columnSets[set].front().col, 0);  // record numbers lead every set
    }
    return walk;
}

TEST_F(RawViewTest, SamplePrintsEveryRowOnceWithTheJobHeaderOnEveryPage) {
    OpenFile(kSample);
    const PrintLayout layout = LayOutPages(View(), {110, 30});
    const std::string all = [&] {
        std::string text;
        for (int p = 0; p < layout.PageCount(); ++p) text += PageText(layout, View(), p);
        return text;
    }();
    for (const char* field : {"Job: LOT12", "Operator: J. KARLSSON", "Client: HARBOUR ROAD ESTATES",
                              "Date: 05/14/26", "Temperature: 18C", "Pressure: 1013MB", "Book: FB-27",
                              "Page: 14", "Description length: 20"})
        EXPECT_NE(layout.headerLines.empty() ? std::string::npos : all.find(field), std::string::npos) << field;
    const Walk walk = CheckPages(layout, View());
    std::vector<int> expected;
    for (int row = 1; row <= Rows(); ++row) expected.push_back(row);
    for (const auto& rows : walk.rowsBySet) EXPECT_EQ(rows, expected);
    // The first page begins with the captions of the first record's type.
    const std::vector<std::string> first = Lines(PageText(layout, View(), 0));
    EXPECT_NE(first[static_cast<size_t>(layout.BodyTop())].find(View().ShowCaptions(View().GetRecordType(1))[0]),
              std::string::npos);
}

TEST_F(RawViewTest, PageSizesKeepRowsWholeAndWrapColumnsInOrder) {
    OpenFile(kSample);
    std::set<int> shown = {0};
    for (int col = 1; col < Grid().GetColumnCount(); ++col)
        if (Grid().GetColumnWidth(col) > 0) shown.insert(col);
    // Wide, narrow, short and absurdly small pages.
    for (PageSpec spec : {PageSpec{200, 80}, PageSpec{40, 20}, PageSpec{96, 12}, PageSpec{8, 1}}) {
        SCOPED_TRACE(std::to_string(spec.charsWide) + "x" + std::to_string(spec.linesHigh));
        const PrintLayout layout = LayOutPages(View(), spec);
        const Walk walk = CheckPages(layout, View());
        EXPECT_EQ(walk.printedCols, shown);
        int last = 0;
        for (const auto& set : layout.columnSets)
            for (size_t i = 1; i < set.size(); ++i) EXPECT_GT(set[i].col, std::exchange(last, set[i].col));
        for (const auto& rows : walk.rowsBySet) EXPECT_EQ(static_cast<int>(rows.size()), Rows());
    }
    EXPECT_EQ(LayOutPages(View(), {200, 80}).columnSets.size(), 1u);
    EXPECT_GT(LayOutPages(View(), {40, 20}).columnSets.size(), 2u);
}

TEST_F(RawViewTest, HiddenColumnsAreNotPrintedAndAnEmptyFilePrintsItsHeader) {
    OpenFile(kSample);
    View().ToggleDescColumn();
    const PrintLayout layout = LayOutPages(View(), {200, 80});
    for (const PrintColumn& c : layout.columnSets.front()) EXPECT_NE(c.col, 10);

    NewFile();
    const PrintLayout empty = LayOutPages(View(), {96, 60});
    ASSERT_EQ(empty.PageCount(), 1);
    EXPECT_NE(PageText(empty, View(), 0).find("Page 1 of 1"), std::string::npos);
}

TEST(PrintHeaderBlock, PairsShareLinesInEqualCellsWithinTheWidth) {
    const std::vector<PrintField> fields = {{"Job:", "A"}, {"Operator:", "BOB"}, {"Date:", "01/02/26"}};
    EXPECT_EQ(FormatHeaderBlock(fields, 80), (std::vector<std::string>{"Job: A          Operator: BOB   Date: 01/02/26"}));
    EXPECT_EQ(FormatHeaderBlock(fields, 20),
              (std::vector<std::string>{"Job: A", "Operator: BOB", "Date: 01/02/26"}));
    EXPECT_EQ(FormatHeaderBlock({{"Note:", std::string(50, 'n')}}, 10).front().size(), 10u);
}

}  // namespace
}  // namespace vk
