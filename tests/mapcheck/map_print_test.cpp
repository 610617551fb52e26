// A map check file prints its own header: the title of its kind, the map header's job
// information on every page, and every course once per column set, in order.

#include <gtest/gtest.h>

#include "editing/print_layout.h"
#include "editing/raw_view_fixture.h"
#include "mapcheck/map_doc.h"
#include "mapcheck/map_view.h"

namespace vk::test {
namespace {

using MapPrintTest = ViewFixture<CMapDoc, CMapView>;

TEST_F(MapPrintTest, PagesCarryTheMapHeaderAndEveryCourseInOrder) {
    OpenFile(DataFile("mapcheck/courses/input.vkm"));
    const PrintLayout layout = LayOutPages(View(), {80, 24});
    ASSERT_GE(layout.PageCount(), 1);
    std::vector<std::vector<int>> rowsBySet(layout.columnSets.size());
    for (int page = 0; page < layout.PageCount(); ++page) {
        SCOPED_TRACE(page);
        const std::string text = PageText(layout, View(), page);
        for (const char* field : {"Vekor Map Check File: input.vkm", "Job: LOT 7", "Operator: SURVEYOR",
                                  "Date: 03/04/26", "Note: Lot 7 deed courses", "Description length: 20"})
            EXPECT_NE(text.find(field), std::string::npos) << field;
        EXPECT_NE(text.find("Page " + std::to_string(page + 1) + " of " + std::to_string(layout.PageCount())),
                  std::string::npos);
        for (const PrintLine& line : layout.blocks[static_cast<size_t>(page) / layout.columnSets.size()])
            if (!line.captions) rowsBySet[static_cast<size_t>(page) % layout.columnSets.size()].push_back(line.row);
    }
    std::vector<int> all;
    for (int row = 1; row < doc_.RecordCount(); ++row) all.push_back(row);
    for (const auto& rows : rowsBySet) EXPECT_EQ(rows, all);
}

}  // namespace
}  // namespace vk::test
