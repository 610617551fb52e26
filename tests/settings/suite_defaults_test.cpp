// The user defaults the suite's shared block supplies when it is attached.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/suite_block.h"
#include "platform/app_state.h"
#include "platform/settings_store.h"
#include "settings/user_defaults_io.h"

namespace vk {
namespace {

// The settings store is filled once per test in the constructor, and each Load reads it together
// with app.suiteBlock into app.defaults. A value that comes from the wrong side then shows in the
// checks.
class SuiteDefaults : public ::testing::Test {
protected:
    SuiteDefaults() {
        // Every value the block may supply is stored with a value unlike the block's below, so
        // a value taken from the wrong side shows.
        UserDefaults d;
        d.job = "StoreJob";
        d.mapClient = "StoreClient";
        d.coordFileFilter = "*.store";
        d.dataPath = "/store";
        // The entries run angle, direction, traverse angles, azimuth direction, distance unit,
        // foot, coordinate order and vertical input, as the stored keys do.
        d.fileSettings = {0, 0, 2, 0, 0, 1, 1, 2};
        d.descLen = 77;
        d.editElev = d.editCode = d.editDesc = false;
        d.descFilter = true;
        d.distComponent = 0;
        d.mapDescLen = 66;
        d.mapOptions = 7;
        d.mapEditCode = d.mapEditDesc = false;
        d.mapDescFilter = true;
        d.colours[kColourIP] = 0x123456;
        d.descTableFile = "STORE.tbl";
        d.checkRawRecords = d.checkMapRecords = false;
        // Everything the block does not supply must come back from this saved store.
        SaveUserDefaults(store, d);
    }

    // Writes a 32-bit integer into its field of the block.
    void Poke(SuiteIntField field, int32_t value) { PutSuiteInt(app.suiteBlock, field, value); }

    // app.defaults is overwritten on every call, so a reference kept from an earlier call sees the
    // newest load.
    const UserDefaults& Load(bool attached = true) {
        app.suiteBlockAttached = attached;
        LoadUserDefaults(store, app);
        return app.defaults;
    }

    // The block of a suite that differs from the store in every value it supplies.
    void PublishTypicalBlock() {
        PutSuiteText(app.suiteBlock, suite::kCoordFileFilter, "*.pts");
        PutSuiteText(app.suiteBlock, suite::kDataPath, "/survey/data");
        PutSuiteText(app.suiteBlock, suite::kDescTable, "ROADS");
        // Ten fields are set to 1. The foot definition, the curve definition and the description
        // filter stay 0.
        for (SuiteIntField f :
             {suite::kAngleUnit, suite::kDirection, suite::kTravAngles, suite::kAzimDirection,
              suite::kDistUnit, suite::kVertRef, suite::kShowElev, suite::kShowCode,
              suite::kShowDesc, suite::kDistComponent})
            Poke(f, 1);
        Poke(suite::kFootDef, 0);
        Poke(suite::kCoordOrder, 5);  // any non-zero order is the editor's North-East
        // Without the raw-length override, this one length feeds both the raw and the map
        // description length.
        Poke(suite::kDescLen, 12);
        Poke(suite::kDescFilter, 0);
    }

    MemorySettingsStore store;
    AppState app;
};

TEST_F(SuiteDefaults, TheBlockSuppliesTheSuiteValuesAndTheStoreTheRest) {
    PublishTypicalBlock();
    const UserDefaults& d = Load();
    EXPECT_EQ(d.coordFileFilter, "*.pts");
    EXPECT_EQ(d.dataPath, "/survey/data");
    // Angle, direction, traverse, azimuth and distance come from the five 1 values. Foot is 0 from
    // kFootDef 0, coordinate order is 0 because order 5 is read as North-East, and vertical input
    // is 1 from kVertRef.
    EXPECT_EQ(d.fileSettings, (FileSettings{1, 1, 1, 1, 1, 0, 0, 1}));
    EXPECT_EQ(d.descLen, 12);
    EXPECT_TRUE(d.editElev && d.editCode && d.editDesc);
    EXPECT_FALSE(d.descFilter);
    EXPECT_EQ(d.distComponent, 1);
    EXPECT_EQ(d.mapDescLen, 12);
    // Angle unit, direction, azimuth direction and distance unit give bits 0 to 3, which sum to
    // 15. The NumbersDerivedFromTheBlock cases place direction at bit 1 and curve definition at
    // bit 5.
    EXPECT_EQ(d.mapOptions, 1 | 2 | 4 | 8);  // foot definition and curve definition are 0
    EXPECT_TRUE(d.mapEditCode && d.mapEditDesc);
    EXPECT_FALSE(d.mapDescFilter);
    // The block holds the bare table name, and ".tbl" is appended to it.
    EXPECT_EQ(d.descTableFile, "ROADS.tbl");

    EXPECT_EQ(d.job, "StoreJob");
    EXPECT_EQ(d.mapClient, "StoreClient");
    EXPECT_EQ(d.colours[kColourIP], 0x123456u);
    // The store held false for both flags, yet they load as true, because record checking is not
    // read back from the store.
    EXPECT_TRUE(d.checkRawRecords && d.checkMapRecords);
}

// With the block marked as not attached, every value comes from the store, even though the block
// is filled.
TEST_F(SuiteDefaults, ABlockThatIsNotAttachedIsIgnored) {
    PublishTypicalBlock();
    const UserDefaults& d = Load(false);
    EXPECT_EQ(d.coordFileFilter, "*.store");
    EXPECT_EQ(d.fileSettings, (FileSettings{0, 0, 2, 0, 0, 1, 1, 2}));
    EXPECT_EQ(d.descLen, 77);
    EXPECT_EQ(d.mapOptions, 7);
    EXPECT_EQ(d.descTableFile, "");  // never read from the store either
}

// Each case starts from a zeroed block, pokes a few fields, reloads and picks out one derived
// number with its getter.
TEST_F(SuiteDefaults, NumbersDerivedFromTheBlock) {
    using Get = std::function<int32_t(const UserDefaults&)>;
    const Get coordOrder = [](const UserDefaults& d) { return d.fileSettings[kCoordOrder]; };
    const Get rawLen = [](const UserDefaults& d) { return d.descLen; };
    const Get mapLen = [](const UserDefaults& d) { return d.mapDescLen; };
    const Get mask = [](const UserDefaults& d) { return d.mapOptions; };
    const Get angle = [](const UserDefaults& d) { return d.fileSettings[kAngleUnit]; };
    const Get trav = [](const UserDefaults& d) { return d.fileSettings[kTravAngles]; };
    const Get component = [](const UserDefaults& d) { return d.distComponent; };
    struct Case {
        const char* what;
        std::vector<std::pair<SuiteIntField, int32_t>> pokes;
        Get get;
        int32_t expected;
    };
    // Coordinate order 0 gives East-North (1), and any non-zero order gives 0. Any non-zero
    // override flag takes kRawDescLen, even the value 0, while the map length always takes
    // kDescLen. Out-of-range values fall back: angle 9 gives 1, traverse 3 gives 0, component 2
    // gives 1, and the lengths 101, -1 and 5000 give 20.
    const Case cases[] = {
        {"suite order 0 is East-North", {}, coordOrder, 1},
        {"suite order 1 is North-East", {{suite::kCoordOrder, 1}}, coordOrder, 0},
        {"negative suite order is North-East", {{suite::kCoordOrder, -3}}, coordOrder, 0},
        {"raw length without override",
         {{suite::kRawDescLen, 50}, {suite::kDescLen, 30}},
         rawLen,
         30},
        {"raw length overridden",
         {{suite::kRawDescLenOverride, 1}, {suite::kRawDescLen, 50}, {suite::kDescLen, 30}},
         rawLen,
         50},
        {"any non-zero flag overrides",
         {{suite::kRawDescLenOverride, -1}, {suite::kRawDescLen, 0}, {suite::kDescLen, 30}},
         rawLen,
         0},
        {"map length ignores the override",
         {{suite::kRawDescLenOverride, 1}, {suite::kRawDescLen, 50}, {suite::kDescLen, 30}},
         mapLen,
         30},
        {"mask of an all-zero block", {}, mask, 0},
        {"mask of all ones",
         {{suite::kAngleUnit, 2},
          {suite::kDirection, 1},
          {suite::kAzimDirection, 1},
          {suite::kDistUnit, 1},
          {suite::kFootDef, 1},
          {suite::kCurveDef, 1}},
         mask,
         63},
        {"negative values set only bit 0",
         {{suite::kAngleUnit, -1},
          {suite::kDirection, -1},
          {suite::kAzimDirection, -1},
          {suite::kDistUnit, -1},
          {suite::kFootDef, -1},
          {suite::kCurveDef, -1}},
         mask,
         1},
        {"curve definition is bit 5", {{suite::kCurveDef, 7}}, mask, 32},
        {"direction is bit 1", {{suite::kDirection, 5}}, mask, 2},
        {"damaged angular unit", {{suite::kAngleUnit, 9}}, angle, 1},
        {"damaged traverse angles", {{suite::kTravAngles, 3}}, trav, 0},
        {"damaged distance component", {{suite::kDistComponent, 2}}, component, 1},
        {"damaged raw length", {{suite::kDescLen, 101}}, rawLen, 20},
        {"damaged map length", {{suite::kDescLen, -1}}, mapLen, 20},
        {"damaged override",
         {{suite::kRawDescLenOverride, 1}, {suite::kRawDescLen, 5000}},
         rawLen,
         20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clearing the block stops the pokes of the previous case from reaching this one. The
        // store keeps its constructor values.
        app.suiteBlock.fill(0);
        for (auto [field, value] : c.pokes) Poke(field, value);
        EXPECT_EQ(c.get(Load()), c.expected);
    }
}

// Each text fills its whole field with no zero byte, and the field after the table name is full of
// 'X'. The lengths 160, 188 and 144 show that reading stops at the field size.
TEST_F(SuiteDefaults, TextsWithoutTerminatorEndAtTheirField) {
    auto fill = [this](SuiteTextField f, uint8_t byte) {
        std::fill_n(app.suiteBlock.begin() + f.offset, f.size, byte);
    };
    fill(suite::kCoordFileFilter, 'A');
    fill(suite::kDataPath, 'C');
    fill(suite::kDescTable, 'B');
    fill(suite::kXseName, 'X');  // the field after the table name is full too
    Poke(suite::kDescFilter, 0x44444444);
    const UserDefaults& d = Load();
    EXPECT_EQ(d.coordFileFilter, std::string(160, 'A'));
    EXPECT_EQ(d.dataPath, std::string(188, 'C'));
    // The suffix is added after all 144 bytes of the name.
    EXPECT_EQ(d.descTableFile, std::string(144, 'B') + ".tbl");
}

// An empty name must not turn into a bare ".tbl".
TEST_F(SuiteDefaults, AnEmptyTableNameLeavesTheTableFileEmpty) {
    PublishTypicalBlock();
    PutSuiteText(app.suiteBlock, suite::kDescTable, "");
    EXPECT_EQ(Load().descTableFile, "");
}

}  // namespace
}  // namespace vk
