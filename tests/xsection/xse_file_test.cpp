// The cross-section layer over the store: a pair created, written in any order, walked by
// station, changed and opened again.

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "store/indexed_store.h"
#include "store/store_file.h"
#include "xsection/xse_file.h"
#include "xsection/xse_key.h"

namespace vk {
namespace {

// Only station, offset and elevation are set; the flags and slopes keep their default values.
XseFileRecord Point(double station, double offset, double elevation) {
    XseFileRecord r;
    r.station = station;
    r.offset = offset;
    r.elevation = elevation;
    return r;
}

class XseFileTest : public testing::Test {
protected:
    // Each test starts from a store initialised over in-memory files. Create makes a new pair, and
    // Reopen closes it and opens it again without creating.
    void SetUp() override { ASSERT_EQ(store.Initialise(6, 14, 8), kStoreOk); }
    void Create() { ASSERT_EQ(file.Open("R.CEW", "R.CEX", true), kStoreOk); }
    void Reopen() {
        ASSERT_EQ(file.Close(), kStoreOk);
        ASSERT_EQ(file.Open("R.CEW", "R.CEX", false), kStoreOk);
    }
    // Every point of the file as (station, offset), station by station.
    std::vector<std::pair<double, double>> Walk() {
        std::vector<std::pair<double, double>> out;
        XsePoint p;
        // The walk starts at the first point and reads the rest of that station with
        // NextOfStation. It then moves on with FirstOfNextStation from the station just finished,
        // and stops when no station follows.
        bool more = file.First(p);
        while (more) {
            const double station = p.record.station;
            do out.emplace_back(p.record.station, p.record.offset);
            while (file.NextOfStation(p));
            more = file.FirstOfNextStation(station, p);
        }
        // Running off the end of the data must not leave an error behind.
        EXPECT_EQ(file.Error(), kStoreOk);
        return out;
    }

    MemoryStoreFiles files;
    IndexedStore store{files};
    XseFileContext context;
    XseFile file{store, context};
};

TEST_F(XseFileTest, PointsComeBackByStationAndOffsetWhateverTheWritingOrder) {
    Create();
    std::vector<XseFileRecord> points;
    for (double s : {12.5, 0.0, -5.0})
        for (double o : {3.0, -10.2, 0.0}) points.push_back(Point(s, o, s + o));
    // The fixed seed makes the shuffled writing order the same on every run.
    std::shuffle(points.begin(), points.end(), std::mt19937(7));
    for (const XseFileRecord& p : points) ASSERT_EQ(file.Write(p), kStoreOk);
    const std::vector<std::pair<double, double>> expected = {
        {-5, -10.2}, {-5, 0}, {-5, 3}, {0, -10.2}, {0, 0}, {0, 3}, {12.5, -10.2}, {12.5, 0}, {12.5, 3}};
    EXPECT_EQ(Walk(), expected);
    Reopen();
    EXPECT_EQ(Walk(), expected);
    // After reopening, the context again holds the greatest key: station 12.5, offset 3.
    EXPECT_EQ(context.lastStation, 12.5);
    EXPECT_EQ(context.lastOffset, 3);
}

TEST_F(XseFileTest, SameKeyAfterRoundingOverwritesTheRecord) {
    Create();
    // After rounding to five decimals, 10.000004 equals 10 and 1.000001 equals 1. The second write
    // therefore replaces the first, and only one record stays active.
    ASSERT_EQ(file.Write(Point(10, 1.000001, 5)), kStoreOk);
    ASSERT_EQ(file.Write(Point(10.000004, 1, 6)), kStoreOk);
    EXPECT_EQ(store.Header(context.dataFile)->activeCount, 1u);
    XsePoint p;
    ASSERT_TRUE(file.Find(10, 1, p));
    EXPECT_EQ(p.record.elevation, 6);
    EXPECT_EQ(p.record.station, 10);  // stored rounded
}

TEST_F(XseFileTest, StationsStepBothWaysAndPointsAreDeleted) {
    Create();
    for (double s : {10.0, 20.0, 30.0})
        for (double o : {-1.0, 1.0}) ASSERT_EQ(file.Write(Point(s, o, 0)), kStoreOk);
    XsePoint p;
    ASSERT_TRUE(file.FirstOfStation(20, p));
    EXPECT_EQ(p.record.offset, -1);
    ASSERT_TRUE(file.FirstOfPreviousStation(20, p));
    EXPECT_EQ(p.record.station, 10);
    EXPECT_FALSE(file.FirstOfPreviousStation(10, p));
    // A station beyond the last one steps back to the last station, 30.
    ASSERT_TRUE(file.FirstOfPreviousStation(99, p));  // beyond the last station
    EXPECT_EQ(p.record.station, 30);
    ASSERT_TRUE(file.FirstOfNextStation(10, p));
    EXPECT_EQ(p.record.station, 20);
    EXPECT_FALSE(file.FirstOfNextStation(30, p));
    // Asking for a station with no points fails, but it leaves no error.
    EXPECT_FALSE(file.FirstOfStation(15, p));
    EXPECT_EQ(file.Error(), kStoreOk);

    ASSERT_EQ(file.DeletePoint(20, 1), kStoreOk);
    // Deleting the same point a second time reports that the key is not found.
    EXPECT_EQ(file.DeletePoint(20, 1), kStoreKeyNotFound);
    ASSERT_EQ(file.DeleteStation(10), kStoreOk);
    const std::vector<std::pair<double, double>> left = {{20, -1}, {30, -1}, {30, 1}};
    EXPECT_EQ(Walk(), left);
    // Released records are taken again by later points.
    ASSERT_EQ(file.Write(Point(40, 0, 0)), kStoreOk);
    // Three records were released (20/1 and both points of station 10), and the new point takes
    // one of them. Some released records remain, and 3 + 1 = 4 are active.
    EXPECT_EQ(store.Header(context.dataFile)->deletedTop != 0, true);
    EXPECT_EQ(store.Header(context.dataFile)->activeCount, 4u);
}

TEST_F(XseFileTest, OpenFailuresLeaveNoFileOpen) {
    EXPECT_EQ(file.Open("NONE.CEW", "NONE.CEX", false), kStoreOpenFailed);
    // A missing data file, and later only a missing index, each leave the data slot in state 'n'
    // with nothing open.
    EXPECT_EQ(store.SlotState(context.dataFile), 'n');
    Create();
    ASSERT_EQ(file.Close(), kStoreOk);
    files.files.erase("R.CEX");
    EXPECT_EQ(file.Open("R.CEW", "R.CEX", false), kStoreOpenFailed);
    EXPECT_EQ(store.SlotState(context.dataFile), 'n');
    EXPECT_EQ(context.open, 0);
    // Refused while open.
    files.files.clear();
    Create();
    // A second open while the pair is open is refused.
    EXPECT_EQ(file.Open("R.CEW", "R.CEX", false), kStoreSlotInUse);
}

TEST_F(XseFileTest, EmptyFileHasNoLastPoint) {
    Create();
    // A new, empty file has no last point until the first write sets both the station and the
    // offset.
    EXPECT_EQ(context.lastStation, kXseNoLast);
    XsePoint p;
    EXPECT_FALSE(file.First(p));
    EXPECT_EQ(file.Error(), kStoreOk);
    ASSERT_EQ(file.Write(Point(-3, 2, 1)), kStoreOk);
    EXPECT_EQ(context.lastStation, -3);
    EXPECT_EQ(context.lastOffset, 2);
}

}  // namespace
}  // namespace vk
