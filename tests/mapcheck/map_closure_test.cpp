// The closure against figures worked out by hand: a closed square, a lot with a curve given
// every way a curve can be given, and a traverse that does not close.

#include "mapcheck/map_closure.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "mapcheck/map_closure_figures.h"
#include "mapcheck/map_plot.h"
#include "mapcheck/map_record.h"

namespace vk {
namespace {

constexpr double kPi = std::numbers::pi;

using Course = std::vector<std::string>;  // bearing, distance, radius, arc, chord, central angle

MapClosure Close(const std::vector<Course>& courses, int options = 63) {
    std::vector<MapCheckRecord> records;
    for (const Course& c : courses) {
        MapCheckRecord r(MapType::kData, 20);
        for (size_t i = 0; i < c.size(); ++i) *r.Field(static_cast<int>(i) + 1) = c[i];
        r.Classify();
        records.push_back(r);
    }
    std::vector<const MapCheckRecord*> pointers;
    for (const MapCheckRecord& r : records) pointers.push_back(&r);
    return ComputeClosure(pointers, MapFileOptions(options));
}

// Agreement to a millionth of the perimeter.
void ExpectClosure(const MapClosure& c, double perimeter, double north, double east, double area) {
    const double tolerance = 1e-6 * perimeter;
    EXPECT_NEAR(c.perimeter, perimeter, tolerance);
    EXPECT_NEAR(c.misclosureNorth, north, tolerance);
    EXPECT_NEAR(c.misclosureEast, east, tolerance);
    EXPECT_NEAR(c.misclosure, std::hypot(north, east), tolerance);
    EXPECT_NEAR(c.area, area, tolerance);
}

TEST(MapClosure, AClosedSquareHasNoMisclosureAndItsArea) {
    // N 0 E, N 90 E, S 0 E, S 90 W, 100 feet each: clockwise round a square.
    const MapClosure c = Close({{"100.0000", "100"}, {"190.0000", "100"}, {"200.0000", "100"}, {"390.0000", "100"}});
    ASSERT_TRUE(c.problems.empty());
    ExpectClosure(c, 400, 0, 0, 10000);
    EXPECT_EQ(c.curves, 0);
    EXPECT_EQ(ClosureReport(ClosureFigures(c, MapFileOptions(63))),
              "Perimeter: 400.0000\nMisclosure north: 0.0000\nMisclosure east: 0.0000\nMisclosure: 0.0000\n"
              "Misclosure direction: none\nPrecision: 1:none\nArea: 10000.0000\n");

    // The same square in azimuths from south, in grads.
    const int gradsFromSouth = 63 & ~(1 | 2 | 4);
    const MapClosure s = Close({{"200", "100"}, {"300", "100"}, {"0", "100"}, {"100", "100"}}, gradsFromSouth);
    ExpectClosure(s, 400, 0, 0, 10000);
}

// The lot: 100 north, a quarter circle of radius 50 turning right to head east, 50 east, 150
// south, 100 west. By hand: its area is the 100 x 150 rectangle less the 50 x 50 corner plus
// the quarter disc, 12500 + 625 pi; its perimeter 400 + 25 pi.
const double kLotPerimeter = 400 + 25 * kPi;
const double kLotArea = 12500 + 625 * kPi;

TEST(MapClosure, ALotWithACurveClosesWhicheverTwoValuesGiveTheCurve) {
    const std::string arc = std::to_string(25 * kPi);
    const std::string chord = std::to_string(100 * std::sin(kPi / 4));
    const std::vector<Course> curves = {
        {"", "", "50", "", "", "90"},         // tangent: radius and central angle
        {"", "", "50", arc},                  // radius and arc
        {"", "", "50", "", chord},            // radius and chord
        {"", "", "", arc, "", "90"},          // arc and central angle
        {"", "", "", "", chord, "90"},        // chord and central angle
        {"", "", "", arc, chord},             // arc and chord
        {"145.0000", "C", "50", "", "", "90"},  // non-tangent: the chord is N 45 E
        {"190.0000", "R", "50", "", "", "90"},  // non-tangent: the centre lies N 90 E
        {"145.0000", "c", "", arc, chord},
    };
    for (const Course& curve : curves) {
        const MapClosure c = Close({{"100.0000", "100"}, curve, {"190.0000", "50"}, {"200.0000", "150"},
                                    {"390.0000", "100"}});
        ASSERT_TRUE(c.problems.empty()) << c.problems[0].message;
        SCOPED_TRACE(testing::PrintToString(curve));
        ExpectClosure(c, kLotPerimeter, 0, 0, kLotArea);
        EXPECT_EQ(c.curves, 1);
        ASSERT_EQ(c.courses.size(), 5u);
        EXPECT_NEAR(c.courses[1].centre.north, 100, 1e-6 * kLotPerimeter);
        EXPECT_NEAR(c.courses[1].centre.east, 50, 1e-6 * kLotPerimeter);
    }
}

TEST(MapClosure, AMinusSignTurnsTheCurveLeft) {
    // The lot mirrored west of its first course, walked anticlockwise.
    for (const Course& curve : std::vector<Course>{{"", "", "-50", "", "", "90"}, {"", "", "50", "", "", "-90"},
                                                   {"490.0000", "R", "-50", "", "", "90"}}) {
        const MapClosure c = Close({{"100.0000", "100"}, curve, {"490.0000", "50"}, {"300.0000", "150"},
                                    {"190.0000", "100"}});
        ASSERT_TRUE(c.problems.empty());
        ExpectClosure(c, kLotPerimeter, 0, 0, kLotArea);
        EXPECT_FALSE(c.courses[1].right);
        EXPECT_NEAR(c.courses[1].centre.east, -50, 1e-9);
    }
}

TEST(MapClosure, ATraverseThatDoesNotCloseReportsItsMisclosure) {
    // The third side 100.2, the fourth 99.7: the last course ends 0.2 south and 0.3 east of the
    // point of beginning. The closing line cuts a 0.3 x 0.2 triangle off the 100 x 100.2 box.
    const MapClosure c = Close({{"100.0000", "100"}, {"190.0000", "100"}, {"200.0000", "100.2"}, {"390.0000", "99.7"}});
    ExpectClosure(c, 399.9, -0.2, 0.3, 100 * 100.2 - 0.03);
    const MapClosureFigures f = ClosureFigures(c, MapFileOptions(63));
    // atan(0.3 / 0.2) = 56.309932 degrees east of south: 56 18'35.76", to the second.
    EXPECT_EQ(f.direction, "S 56\xB0" "18'36\"E");
    EXPECT_EQ(f.precision, "1109");  // 399.9 / 0.360555
    EXPECT_EQ(ClosureReport(f),
              "Perimeter: 399.9000\nMisclosure north: -0.2000\nMisclosure east: 0.3000\nMisclosure: 0.3606\n"
              "Misclosure direction: S 56\xB0" "18'36\"E\nPrecision: 1:1109\nArea: 10019.9700\n");
    // In azimuths the direction is the azimuth, 123 41'24".
    EXPECT_EQ(ClosureFigures(c, MapFileOptions(63 & ~2)).direction, "123\xB0" "41'24\"");
}

TEST(MapClosure, CoursesThatCannotBeLaidOutAreNamedAndPassedOver) {
    const MapClosure c = Close({{"", "", "50", "", "", "90"},  // nothing before it to be tangent to
                                {"100.0000", "100"},
                                {"", "", "", "", "", ""},      // blank: not a course
                                {"*1x*", "100"},
                                {"190.0000", "*12*"},
                                {"", "", "50", "10", "5"},     // three values
                                {"", "", "10", "", "30"},      // chord longer than the diameter
                                {"", "", "", "10", "12"},      // chord longer than the arc
                                {"195.0000", "10"},            // a bearing past its quadrant
                                {"190.0000", "10"}});          // 90 degrees is still a bearing
    ASSERT_EQ(c.courses.size(), 2u);
    std::vector<std::pair<int, int>> where;
    for (const MapCourseProblem& p : c.problems) where.emplace_back(p.row, p.column);
    EXPECT_EQ(where, (std::vector<std::pair<int, int>>{{1, 1}, {4, 1}, {5, 2}, {6, 3}, {7, 5}, {8, 5}, {9, 1}}));
    const std::vector<MapPanelLine> lines = ClosurePanelLines(c, MapFileOptions(63));
    EXPECT_EQ(lines.back().label, "Row 9");
    EXPECT_TRUE(lines.back().problem);
}

TEST(MapClosure, AzimuthsOutsideAFullCircleAreNamed) {
    const int azimuths = 63 & ~2;
    const MapClosure degrees = Close({{"370.0000", "10"}, {"-10.0000", "10"}, {"360.0000", "10"}}, azimuths);
    ASSERT_EQ(degrees.courses.size(), 1u);
    ASSERT_EQ(degrees.problems.size(), 2u);
    EXPECT_EQ(degrees.problems[0].row, 1);
    EXPECT_EQ(degrees.problems[1].row, 2);
    // 370 grads is a direction: a full circle is 400.
    EXPECT_TRUE(Close({{"370.0000", "10"}}, azimuths & ~1).problems.empty());
}

TEST(MapClosure, AreaIsAlsoGivenInAcresOrHectares) {
    const MapClosure c = Close({{"100.0000", "100"}, {"190.0000", "100"}, {"200.0000", "100"}, {"390.0000", "100"}});
    const MapClosureFigures feet = ClosureFigures(c, MapFileOptions(63));
    EXPECT_EQ(feet.largeArea, "0.2296");  // 10000 / 43560
    EXPECT_EQ(feet.largeUnit, "acres");
    const MapClosureFigures metres = ClosureFigures(c, MapFileOptions(63 & ~8));
    EXPECT_EQ(metres.largeArea, "1.0000");
    EXPECT_EQ(metres.areaUnit, "sq m");
}

TEST(MapPlot, PathsExtentsAndTheRowUnderAPoint) {
    const MapClosure c = Close({{"100.0000", "100"}, {"", "", "50", "", "", "90"}, {"190.0000", "50"},
                                {"200.0000", "150"}, {"390.0000", "99"}});
    const MapPlot plot(c);
    ASSERT_EQ(plot.Paths().size(), 5u);
    EXPECT_TRUE(plot.HasGap());
    EXPECT_NEAR(plot.End().east, 1, 1e-9);
    const PlotExtent& e = plot.Extent();
    EXPECT_NEAR(e.maxNorth, 150, 1e-9);
    EXPECT_NEAR(e.maxEast, 100, 1e-9);
    EXPECT_NEAR(e.minNorth, 0, 1e-9);
    // The curve bulges out towards the north-west corner: its middle lies on the circle.
    const MapPoint middle = MapPlot::LabelPoint(*plot.PathOfRow(2));
    EXPECT_NEAR(std::hypot(middle.north - 100, middle.east - 50), 50, 1e-9);
    EXPECT_EQ(plot.RowAt(middle, 0.5), 2);
    EXPECT_EQ(plot.RowAt({50, 0.2}, 0.5), 1);
    EXPECT_EQ(plot.RowAt({50, 50}, 0.5), 0);
    EXPECT_FALSE(MapPlot(Close({{"100.0000", "100"}, {"200.0000", "100"}})).HasGap());
}

}  // namespace
}  // namespace vk
