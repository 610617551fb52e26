/*
 * Tests how user defaults and the main-window placement are saved to and loaded from a settings
 * store whose values are 32-bit integers or texts. kStoredValues lists every section and key with
 * two values: what UserDefaults{} writes and what Distinct() writes. ExpectStoreHolds compares a
 * saved store with one of those columns. The tests save, load an empty or damaged store, then save
 * again and compare the result, which shows that each value is read from the same key it is
 * written to. The only exceptions are FileDesc and CheckRec, which are written but never read
 * back.
 */
#include "settings/user_defaults_io.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/settings_store.h"

namespace vk {
namespace {

using Value = MemorySettingsStore::Value;

// Every stored value: its section and key, what the built-in defaults store, and what
// Distinct() below stores. The distinct values differ from the defaults and from each other,
// so a value written to or read from the wrong key shows.
struct StoredValue {
    const char* section;
    const char* key;
    // The column read for UserDefaults{}, whether saved directly or loaded from an empty or
    // damaged store.
    Value builtIn;
    // The column Distinct() saves, different from builtIn and from every other row.
    Value distinct;
};

// Each section and key pair appears once. ExpectStoreHolds compares the store's size with this
// table's count, so a missing or extra key fails. The Foresight Tie colour has no row.
const StoredValue kStoredValues[] = {
    {"File", "Job", "", "J1"},
    {"File", "Operator", "", "O1"},
    {"File", "Client", "", "C1"},
    {"File", "Temper", "", "T1"},
    {"File", "Press", "", "P1"},
    {"File", "Book", "", "B1"},
    {"File", "Page", "", "G1"},
    {"File", "Note", "", "N1"},
    {"File", "Date", "", "01/02/03"},
    {"File", "DateToday", 1, 0},
    {"File", "CoordFileFilter", "*.crd", "*.vkc"},
    {"File", "DataPath", "", "/survey"},
    {"File", "Angle", 1, 0},
    {"File", "Direct", 1, 0},
    {"File", "TravAngles", 0, 2},
    {"File", "AzimDirect", 1, 0},
    {"File", "Dist", 1, 0},
    {"File", "Foot", 0, 1},
    {"File", "Coord", 0, 1},
    {"File", "VertInput", 0, 1},
    {"File", "DescLen", 20, 33},
    {"Edit", "Elev", 1, 0},
    {"Edit", "Code", 1, 0},
    {"Edit", "Desc", 1, 0},
    {"Edit", "DescFltr", 0, 1},
    {"Edit", "FileDesc", "", "OLD.tbl"},
    {"Edit", "VertAngl", 1, 0},
    {"EditO", "CheckRec", 1, 0},
    {"EditO", "DefCode", 1, 0},
    {"EditO", "DefDesc", 1, 0},
    {"EditO", "DefRH", 1, 0},
    {"EditO", "DefBS", 1, 0},
    {"EditO", "DefHA", 1, 0},
    {"EditO", "DefVA", 1, 0},
    {"EditO", "DefFS", 1, 0},
    {"TB", "RA", 1, 0},
    {"TB", "RI", 1, 0},
    {"TB", "M", 1, 0},
    {"TB", "X", 1, 0},
    {"TB", "T", 1, 0},
    {"MapFile", "Job", "Job", "MJ"},
    {"MapFile", "Client", "Client", "MC"},
    {"MapFile", "Operator", "Operator", "MO"},
    {"MapFile", "Date", "", "04/05/06"},
    {"MapFile", "Note", "", "MN"},
    {"MapFile", "DescLen", 20, 44},
    {"MapFile", "Settings", 63, 5},
    {"EditM", "Code", 1, 0},
    {"EditM", "Desc", 1, 0},
    {"EditM", "DescFltr", 0, 1},
    {"EditM", "CheckRec", 1, 0},
    {"Color", "IP", 0x0000FF, 101},
    {"Color", "FS", 0x000000, 102},
    {"Color", "E", 0x808000, 103},
    {"Color", "DR", 0xFF0000, 104},
    {"Color", "C", 0xFF00FF, 105},
    {"Color", "S", 0x008080, 106},
    {"Color", "LT", 0x800080, 107},
    {"Color", "OT", 0x800080, 108},
    {"Color", "CT", 0x800080, 109},
    {"Color", "ET", 0x800000, 110},
    {"Color", "SE", 0x000080, 111},
    {"Color", "Comment", 0x008000, 112},
    {"Color", "Bad", 0x00FF00, 113},
    {"Color", "MapSL", 0x808000, 114},
    {"Color", "MapTC", 0x000000, 115},
    {"Color", "MapNTC", 0xFF0000, 116},
    {"Color", "EwXS", 0x0000FF, 117},
    {"Color", "EwXSP", 0x000000, 118},
    {"Color", "TmpTM", 0x0000FF, 119},
    {"Color", "TmpTMP", 0x000000, 120},
};

// Every field is set to the value in its row's distinct column. The colour loop gives 101 to IP up
// to 120 to TmpTMP, which matches the Color rows only when the colour indices run in the table's
// order.
UserDefaults Distinct() {
    UserDefaults d;
    d.job = "J1", d.operatorName = "O1", d.client = "C1", d.temperature = "T1";
    d.pressure = "P1", d.book = "B1", d.page = "G1", d.note = "N1", d.date = "01/02/03";
    d.dateToday = false;
    d.coordFileFilter = "*.vkc";
    d.dataPath = "/survey";
    d.fileSettings = {0, 0, 2, 0, 0, 1, 1, 1};
    d.descLen = 33;
    d.editElev = d.editCode = d.editDesc = false;
    d.descFilter = true;
    d.descTableFile = "OLD.tbl";
    d.distComponent = 0;
    d.checkRawRecords = false;
    d.defCode = d.defDesc = d.defRodHeight = d.defBacksight = false;
    d.defHorzAngle = d.defVertAngle = d.defForesight = false;
    d.tbRawAdd = d.tbRawInsert = d.tbMap = d.tbXsec = d.tbTmp = false;
    d.mapJob = "MJ", d.mapClient = "MC", d.mapOperator = "MO", d.mapDate = "04/05/06";
    d.mapNote = "MN";
    d.mapDescLen = 44;
    d.mapOptions = 5;
    d.mapEditCode = d.mapEditDesc = false;
    d.mapDescFilter = true;
    d.checkMapRecords = false;
    for (int i = 0; i < kColourForesightTie; ++i) d.colours[i] = 101 + i;
    // This colour is never saved, so its value cannot show in the store. After a load it has its
    // built-in value, which the empty-store test checks.
    d.colours[kColourForesightTie] = 0x123456;  // has no stored value
    return d;
}

// `column` is a pointer to a member, so one helper checks either builtIn or distinct. ASSERT_TRUE
// ends the helper at the first missing key, before `at` could throw.
void ExpectStoreHolds(const MemorySettingsStore& store, Value StoredValue::*column) {
    EXPECT_EQ(store.All().size(), std::size(kStoredValues));
    for (const StoredValue& v : kStoredValues) {
        SCOPED_TRACE(std::string(v.section) + "/" + v.key);
        ASSERT_TRUE(store.Has(v.section, v.key));
        EXPECT_EQ(store.All().at({v.section, v.key}), v.*column);
    }
}

// A fresh store, so only what SaveUserDefaults writes can be in it.
MemorySettingsStore Saved(const UserDefaults& d) {
    MemorySettingsStore store;
    SaveUserDefaults(store, d);
    return store;
}

// It is passed with attached set to false, so the block's bytes are not used.
const SuiteBlockBytes kNoBlock{};

TEST(UserDefaultsIo, SavingWritesEveryValueUnderItsSectionAndKey) {
    ExpectStoreHolds(Saved(UserDefaults{}), &StoredValue::builtIn);
    ExpectStoreHolds(Saved(Distinct()), &StoredValue::distinct);
}

// Loading into Distinct() shows that every field is replaced. Saving the result must then
// reproduce the builtIn column exactly.
TEST(UserDefaultsIo, AnEmptyStoreWithoutTheSuiteGivesTheBuiltInDefaults) {
    MemorySettingsStore empty;
    UserDefaults d = Distinct();  // loading replaces every value, whatever was held before
    LoadUserDefaults(empty, kNoBlock, false, d);
    ExpectStoreHolds(Saved(d), &StoredValue::builtIn);

    // A new raw file: degrees, bearings, horizontal angles, north azimuths, feet,
    // international foot, North-East, zenith, description length 20.
    EXPECT_EQ(d.fileSettings, (FileSettings{1, 1, 0, 1, 1, 0, 0, 0}));
    EXPECT_EQ(d.descLen, 20);
    // Unlike the raw job and operator, which default to empty texts, the map ones default to the
    // words "Job" and "Operator".
    EXPECT_EQ(d.mapJob, "Job");
    EXPECT_EQ(d.mapOperator, "Operator");
    EXPECT_EQ(d.mapDescLen, 20);
    // All six map option bits are set.
    EXPECT_EQ(d.mapOptions, 63);
    EXPECT_EQ(d.colours[kColourForesightTie], 0x000000u);
}

TEST(UserDefaultsIo, WhatIsSavedIsLoadedBackExceptTheWriteOnlyValues) {
    MemorySettingsStore saved = Saved(Distinct());
    UserDefaults loaded;
    LoadUserDefaults(saved, kNoBlock, false, loaded);

    // The two map texts have different distinct values, so reading one from the other's key would
    // show.
    EXPECT_EQ(loaded.mapClient, "MC");  // the client, not the job
    EXPECT_EQ(loaded.mapJob, "MJ");
    // Never read back: the table file starts empty and record checking starts on.
    EXPECT_EQ(loaded.descTableFile, "");
    EXPECT_TRUE(loaded.checkRawRecords);
    EXPECT_TRUE(loaded.checkMapRecords);

    // Saving what was loaded writes the built-in values for FileDesc and CheckRec, because loading
    // never read them.
    MemorySettingsStore again = Saved(loaded);
    for (const StoredValue& v : kStoredValues) {
        SCOPED_TRACE(std::string(v.section) + "/" + v.key);
        std::string key = v.key;
        // CheckRec is write-only in both EditO and EditM, so the key name alone decides.
        bool writeOnly = key == "FileDesc" || key == "CheckRec";
        EXPECT_EQ(again.All().at({v.section, v.key}), writeOnly ? v.builtIn : v.distinct);
    }
}

// Each case stores one bad value in an otherwise empty store. The bad values are out of range
// (Angle 7, DescLen 101 or -20, map Settings 64 against the full mask 63), a text for a number
// (Dist), or a number for a text (Job). The whole save must then equal the builtIn column.
TEST(UserDefaultsIo, DamagedStoredValuesGiveTheirDefaults) {
    struct Damage {
        const char* section;
        const char* key;
        Value stored;
    };
    const Damage cases[] = {
        {"File", "Angle", 7},        {"File", "TravAngles", -1},      {"File", "VertInput", 3},
        {"File", "DescLen", 101},    {"File", "DescLen", -20},        {"Edit", "VertAngl", 2},
        {"MapFile", "Settings", 64}, {"MapFile", "DescLen", 1000000}, {"File", "Dist", "feet"},
        {"File", "Job", 5},
    };
    for (const Damage& c : cases) {
        SCOPED_TRACE(std::string(c.section) + "/" + c.key);
        MemorySettingsStore store;
        // The value is written with the store call that matches the type it holds.
        if (auto* n = std::get_if<int32_t>(&c.stored))
            store.WriteInt(c.section, c.key, *n);
        else
            store.WriteText(c.section, c.key, std::get<std::string>(c.stored));
        UserDefaults d;
        LoadUserDefaults(store, kNoBlock, false, d);
        ExpectStoreHolds(Saved(d), &StoredValue::builtIn);
    }
}

// Without stored values, the size is two thirds of the screen: 1920 * 2 / 3 = 1280 and 1080 * 2 /
// 3 = 720.
TEST(WindowPlacementIo, DefaultsAreTheTopLeftCornerAndTwoThirdsOfTheScreen) {
    MemorySettingsStore store;
    WindowPlacement p = LoadWindowPlacement(store, 1920, 1080);
    EXPECT_EQ(p.x, 0);
    EXPECT_EQ(p.y, 0);
    EXPECT_EQ(p.cx, 1280);
    EXPECT_EQ(p.cy, 720);

    store.WriteInt("MainWindow", "CX", 0);  // damaged: an invisible window
    store.WriteInt("MainWindow", "CY", -5);
    p = LoadWindowPlacement(store, 1000, 800);
    // A non-positive size counts as missing: 1000 * 2 / 3 = 666 and 800 * 2 / 3 = 533, rounded
    // down.
    EXPECT_EQ(p.cx, 666);
    EXPECT_EQ(p.cy, 533);
}

TEST(WindowPlacementIo, SavedPlacementIsReadBackAndTheShowStateIsOnlyWritten) {
    MemorySettingsStore store;
    // The fields are x, y, cx, cy and show. A negative x is kept as saved.
    SaveWindowPlacement(store, {-8, 12, 800, 600, 3});
    EXPECT_EQ(store.GetInt("MainWindow", "SHOW", 0), 3);
    WindowPlacement p = LoadWindowPlacement(store, 1920, 1080);
    EXPECT_EQ(p.x, -8);
    EXPECT_EQ(p.y, 12);
    EXPECT_EQ(p.cx, 800);
    EXPECT_EQ(p.cy, 600);
    // SHOW was written as 3, but loading leaves show at 0.
    EXPECT_EQ(p.show, 0);
}

}  // namespace
}  // namespace vk
