// The section plot model against figures worked out by hand: which station and points it
// takes, how it fits them into pixels at each exaggeration, hit tests, stepping between
// stations and the axis ticks.

#include <gtest/gtest.h>

#include "xse_doc_fixture.h"
#include "xsection/xse_plot.h"

namespace vk::test {
namespace {

class XsePlotTest : public XseDocTest {
protected:
    void SetUp() override {
        AddRows(New(), {"S 10 - -", "P 10 101", "P -10 100", "P *3* 5", "P 0 102",  // rows 1-5
                        "S 20 - -",                                                  // row 6, no points
                        "S 30 - -", "P 4 7"});                                       // rows 7-8
    }
    XseSectionPlot plot;
};

TEST_F(XsePlotTest, TakesTheStationOfTheRowAndItsPointsInOffsetOrder) {
    plot.Build(*doc_, 4);
    EXPECT_EQ(plot.StationRow(), 1);
    EXPECT_EQ(plot.Title(), "Station 10");
    ASSERT_EQ(plot.Points().size(), 3u);  // the invalid offset is not drawn
    EXPECT_EQ(plot.Points()[0].row, 3);
    EXPECT_EQ(plot.Points()[1].row, 5);
    EXPECT_EQ(plot.Points()[2].row, 2);
    EXPECT_EQ(plot.Highlighted(), -1);
    plot.Build(*doc_, 5);
    EXPECT_EQ(plot.Highlighted(), 1);
    plot.Build(*doc_, 6);
    EXPECT_TRUE(plot.Points().empty());
    EXPECT_EQ(plot.StationRow(), 6);
    plot.Build(*doc_, 99);  // past the end: the last station
    EXPECT_EQ(plot.StationRow(), 7);
}

TEST_F(XsePlotTest, FitsThePointsAtEqualAndChosenExaggeration) {
    plot.Build(*doc_, 1);
    // Offsets -10..10 and elevations 100..102, a twentieth added on each side: 22 by 2.2.
    XsePlotFrame f = plot.Fit(0, 0, 440, 220, 1);
    EXPECT_DOUBLE_EQ(f.scale, 20);  // the offsets fill the width
    EXPECT_DOUBLE_EQ(f.minOffset, -11);
    EXPECT_DOUBLE_EQ(f.minElevation, 95.5);  // centred: 11 units of height shown
    EXPECT_DOUBLE_EQ(f.X(-10), 20);
    EXPECT_DOUBLE_EQ(f.Y(100), 130);
    f = plot.Fit(0, 0, 440, 220, 10);
    EXPECT_NEAR(f.scale, 10, 1e-9);  // now the elevations fill the height
    EXPECT_NEAR(f.minOffset, -22, 1e-9);
    EXPECT_NEAR(f.Y(102), 10, 1e-9);
    EXPECT_NEAR(f.Y(99.9), 220, 1e-9);
    // One point, or none, still gives a frame.
    plot.Build(*doc_, 8);
    f = plot.Fit(10, 20, 100, 100, 1);
    EXPECT_DOUBLE_EQ(f.X(4), 60);
    EXPECT_DOUBLE_EQ(f.Y(7), 70);
    plot.Build(*doc_, 6);
    EXPECT_GT(plot.Fit(0, 0, 100, 100, 5).scale, 0);
}

TEST_F(XsePlotTest, HitTestFindsTheNearestPointWithinTheTolerance) {
    plot.Build(*doc_, 1);
    const XsePlotFrame f = plot.Fit(0, 0, 440, 220, 1);
    EXPECT_EQ(plot.RowAt(f, 20, 130, 4), 3);  // (-10, 100)
    EXPECT_EQ(plot.RowAt(f, 222, 92, 4), 5);  // near (0, 102) at (220, 90)
    EXPECT_EQ(plot.RowAt(f, 120, 130, 4), 0);
}

TEST_F(XsePlotTest, StepsBetweenStations) {
    EXPECT_EQ(XseSectionPlot::StepStation(*doc_, 3, 1), 6);
    EXPECT_EQ(XseSectionPlot::StepStation(*doc_, 6, 1), 7);
    EXPECT_EQ(XseSectionPlot::StepStation(*doc_, 8, 1), 7);  // the last stays
    EXPECT_EQ(XseSectionPlot::StepStation(*doc_, 8, -1), 6);
    EXPECT_EQ(XseSectionPlot::StepStation(*doc_, 2, -1), 1);  // the first stays
}

TEST(XsePlotTicks, RoundStepsAndTheirDecimals) {
    int decimals = -1;
    EXPECT_EQ(XseSectionPlot::Ticks(0, 10, 5, &decimals), (std::vector<double>{0, 2, 4, 6, 8, 10}));
    EXPECT_EQ(decimals, 0);
    EXPECT_EQ(XseSectionPlot::Ticks(99.9, 102.1, 5, &decimals), (std::vector<double>{100, 100.5, 101, 101.5, 102}));
    EXPECT_EQ(decimals, 1);
    EXPECT_EQ(XseSectionPlot::Ticks(-22, 22, 5, &decimals), (std::vector<double>{-20, -10, 0, 10, 20}));
    EXPECT_TRUE(XseSectionPlot::Ticks(5, 5, 4).empty());
}

}  // namespace
}  // namespace vk::test
