// Description tables: text tables, the indexed table found, created, seeded, picked and read,
// and the rebuild of the older 200-byte form that leaves a whole table however it ends.

#include "core/desc_table.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "core/desc_table_files.h"
#include "core/desc_table_swap.h"
#include "platform/app_state.h"
#include "platform/bytes.h"
#include "platform/env.h"
#include "platform/settings_store.h"
#include "platform/scripted_ui.h"
#include "store/app_store.h"
#include "store/indexed_store.h"
#include "store/store_file.h"

namespace vk {
namespace {

using Map = DescriptionMap;

// valid is the expected return of ParseTextTable, and map is what the map must hold afterwards.
struct TextCase {
    const char* text;
    bool valid;
    Map map;
};

// Keys are kept as written ("012" stays "012"), and only the first blank separates key from text,
// so "2  two blanks " keeps " two blanks ". Blank lines and a trailing CR are skipped. "10000" is
// accepted but "99999" is refused, and a key with no text after it, like "12", makes the table
// invalid.
const TextCase kTextCases[] = {
    {"12 IRON PIN\n", true, {{"12", "IRON PIN"}}},
    {"012 X", true, {{"012", "X"}}},
    {"1 A\n\n2  two blanks \r\n", true, {{"1", "A"}, {"2", " two blanks "}}},
    {"0 ZERO\n9999 LAST\n10000 PASSES AS TEXT", true, {{"0", "ZERO"}, {"9999", "LAST"}, {"10000", "PASSES AS TEXT"}}},
    {"7 \n", true, {{"7", ""}}},
    {"1 A\nA1 X\n2 B", false, {}},
    {"1 A\n12\n", false, {}},
    {"99999 TOO BIG", false, {}},
    {" LEADING BLANK", false, {}},
    {"-1 NEGATIVE", false, {}},
    {"", true, {}},
};

// The map starts with an unrelated entry and must equal c.map afterwards. A valid text therefore
// replaces the map's contents, an invalid one leaves it empty, and empty text is valid with no
// entries.
TEST(TextTable, KeysAreDigitsFrom0To9999ComparedAsTextAndABadLineEmptiesTheMap) {
    for (const TextCase& c : kTextCases) {
        Map map{{"old", "entry"}};
        EXPECT_EQ(ParseTextTable(c.text, map), c.valid) << c.text;
        EXPECT_EQ(map, c.map) << c.text;
    }
}

// The settings' suite folder wins over VKSURVEY_ICADROOT, and with neither set the location is
// empty. TableBaseOf drops only the last name's extension, keeping the dot in "v1.2".
TEST(TableFiles, TheSuitesFolderComesFromTheSettingsThenFromTheEnvironment) {
    MemorySettingsStore settings;
    FakeEnv env;
    EXPECT_EQ(SuiteLocation(settings, env), "");
    env.vars["VKSURVEY_ICADROOT"] = "/opt/vksurvey";
    EXPECT_EQ(SuiteLocation(settings, env), "/opt/vksurvey");
    settings.SetSuiteInstallDirectory("/suite");
    EXPECT_EQ(SuiteLocation(settings, env), "/suite");
    EXPECT_EQ(TableBaseOf("/jobs/v1.2/ROADS.TBL"), "/jobs/v1.2/ROADS");
}

// The number is written right-aligned in 4 bytes ("  12"). An empty symbol name is written as "VK"
// plus the two-digit symbol number and decodes back as "VK07". Re-encoding the decoded record
// gives the same bytes.
TEST(TableRecord, EncodesTheFieldsAtTheirOffsetsAndDecodesThemBack) {
    TableRecord r = TableRecord::Numbered(12, "IRON PIN");
    r.layer = "MONUMENTS";
    r.symbolNumber = 7;
    r.size1 = 1.5;
    r.int4to10 = {4, 5, 6, 7, 8, 9, 10};
    r.twoChars = "AB";
    r.int11 = -11;
    r.text6 = "SIX";
    uint8_t image[kTableRecordLength];
    r.EncodeTo(image);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(image), 4), "  12");
    EXPECT_EQ(std::string(reinterpret_cast<char*>(image + 141), 5), "VK07 ");  // empty name: "VK" + 2 digits
    EXPECT_EQ(GetF64(image + 172), 1.5);
    EXPECT_EQ(GetI16(image + 196), 8);
    EXPECT_EQ(image[299], ' ');
    const TableRecord back = TableRecord::DecodeFrom(image, kTableRecordLength);
    EXPECT_EQ(back.Number(), 12);
    EXPECT_EQ(back.description, "IRON PIN");
    EXPECT_EQ(back.symbolName, "VK07");
    EXPECT_EQ(back.int4to10, r.int4to10);
    EXPECT_EQ(back.text6, "SIX");
    uint8_t again[kTableRecordLength];
    back.EncodeTo(again);
    EXPECT_EQ(std::memcmp(image, again, kTableRecordLength), 0);

    // Texts 4 to 6 holding a control character read as empty; the older form ends at byte 200.
    image[270] = 9;
    image[190] = 'X';
    EXPECT_EQ(TableRecord::DecodeFrom(image, kTableRecordLength).text6, "");
    // Decoding only kOldTableRecordLength bytes leaves fields past that length zero or empty,
    // while the description still reads.
    const TableRecord old = TableRecord::DecodeFrom(image, kOldTableRecordLength);
    EXPECT_EQ(old.int4to10[6], 0);
    EXPECT_EQ(old.twoChars, "");
    EXPECT_EQ(old.description, "IRON PIN");
}

// A store and its table files in memory, with the scripted Ui and the application's state.
class DescTableTest : public testing::Test {
protected:
    // memory_ is declared first, so it exists before files_ and store_ are built over it. Both
    // then see the same in-memory files, which lets the tests inspect what the table code wrote.
    DescTableTest() : files_(memory_), store_(std::make_unique<IndexedStore>(memory_)) {
        EXPECT_EQ(store_->Initialise(6, 14, 8), 0);
        app_.suiteLocation = "/suite";
        // Built last, since it holds the store, file view, Ui and state built above.
        tables_ = std::make_unique<DescTables>(*store_, files_, ui_, app_);
    }

    // A layer file whose entry i has description "DESC i+1" for the listed numbers.
    void WriteLayerFile(const std::vector<int>& numbers, size_t size = kLayerFileSize) {
        // Entry n sits at (n-1) entry sizes: description in its first 101 bytes, a layer name in
        // the next 39, a double at 176 and n at 196. substr then lets a test make the file shorter
        // than a whole one.
        std::string bytes(kLayerFileSize, '\0');
        for (int n : numbers) {
            auto* entry = reinterpret_cast<uint8_t*>(bytes.data()) + static_cast<size_t>(n - 1) * kLayerEntrySize;
            PutFixedText(entry, 101, "DESC " + std::to_string(n));
            PutFixedText(entry + 101, 39, "LAYER");
            PutF64(entry + 176, 0.5 * n);
            PutI32(entry + 196, n);
        }
        memory_.files["/suite/DC_LAYER"] = bytes.substr(0, size);
    }
    // A table of the older 200-byte form at base, with sizes 0.
    void WriteOldTable(const std::string& base, int count) {
        // Records are encoded at full length but only their first kOldTableRecordLength bytes are
        // written, giving the older form. Each record is indexed by TableKey(n).
        ASSERT_EQ(store_->CreateDataFile(kTableDataFile, base + ".TBL", kOldTableRecordLength,
                                            kProgramDataExtension, kProgramFileMode), 0);
        ASSERT_EQ(store_->CreateIndexFile(kTableIndexFile, base + ".TBX", 4, 0, 0, 0, 2048, 2), 0);
        for (int n = 1; n <= count; ++n) {
            uint8_t image[kTableRecordLength];
            TableRecord::Numbered(n, "OLD " + std::to_string(n)).EncodeTo(image);
            // Sizes of 0 and -2 are what the rebuild must raise to 0.001.
            PutF64(image + 172, 0.0);
            PutF64(image + 180, -2.0);
            const uint32_t at = store_->NewRecord(kTableDataFile);
            ASSERT_EQ(store_->WriteRecord(kTableDataFile, at, std::span<const uint8_t>(image, kOldTableRecordLength)), 0);
            ASSERT_EQ(store_->AddKey(kTableIndexFile, TableKey(n), at, 0), 0);
        }
        // Both files are closed so the table code opens them itself.
        ASSERT_EQ(store_->CloseFile(kTableIndexFile), 0);
        ASSERT_EQ(store_->CloseFile(kTableDataFile), 0);
    }
    std::optional<Map> Load(const std::string& path) {
        Map map;
        // Both the edited and translated flags are on. loaded_ receives the path of the table
        // actually read, which can differ from path.
        if (!LoadDescriptionTable(tables_.get(), files_, true, true, path, map, &loaded_)) return std::nullopt;
        return map;
    }
    bool Has(const std::string& name) const { return memory_.files.count(name) != 0; }
    // The data file's record length, read as a 16-bit value at byte 4 of its header.
    int RecordLength(const std::string& data) const {
        return GetU16(reinterpret_cast<const uint8_t*>(memory_.files.at(data).data()) + 4);
    }

    MemoryStoreFiles memory_;
    MemoryTableFiles files_;
    std::unique_ptr<IndexedStore> store_;
    ScriptedUi ui_;
    AppState app_;
    std::unique_ptr<DescTables> tables_;
    std::string loaded_;
};

// Either flag off, or an empty path, returns false with the map cleared, no message shown and no
// file touched.
TEST_F(DescTableTest, NothingIsOpenedUnlessDescriptionsAreEditedAndTranslated) {
    Map map{{"1", "x"}};
    EXPECT_FALSE(LoadDescriptionTable(tables_.get(), files_, true, false, "/t/ROADS.TBL", map));
    EXPECT_FALSE(LoadDescriptionTable(tables_.get(), files_, false, true, "/t/ROADS.TBL", map));
    EXPECT_FALSE(LoadDescriptionTable(tables_.get(), files_, true, true, "", map));
    EXPECT_TRUE(map.empty());
    EXPECT_TRUE(ui_.messages.empty());
    EXPECT_TRUE(memory_.files.empty());
}

// A lower-case .tba is a text table. A missing one is created empty, and a bad line fails the load
// without any message.
TEST_F(DescTableTest, TextTablesAreReadAndAMissingOneIsCreatedEmpty) {
    memory_.files["/t/codes.tba"] = "12 IRON PIN\r\n7 FENCE\r\n";
    EXPECT_EQ(Load("/t/codes.tba"), (Map{{"12", "IRON PIN"}, {"7", "FENCE"}}));
    EXPECT_EQ(Load("/t/new.tba"), Map{});
    EXPECT_TRUE(Has("/t/new.tba"));
    memory_.files["/t/bad.tba"] = "12 IRON PIN\nA1 X\n";
    EXPECT_EQ(Load("/t/bad.tba"), std::nullopt);
    EXPECT_TRUE(ui_.messages.empty());
}

// Yes, then the folder /jobs: the table is made there and seeded with the layer file's entries 1,
// 7 and 200.
TEST_F(DescTableTest, AMissingTableIsCreatedWhereTheUserSaysAndSeededFromTheLayerFile) {
    WriteLayerFile({1, 7, 200});
    ui_.answers = {MsgResult::Yes};
    ui_.folders = {"/jobs"};
    const std::optional<Map> map = Load("/t/ROADS.TBL");
    ASSERT_TRUE(map);
    EXPECT_EQ(*map, (Map{{"1", "DESC 1"}, {"7", "DESC 7"}, {"200", "DESC 200"}}));
    ASSERT_EQ(ui_.messages.size(), 1u);
    EXPECT_EQ(ui_.messages[0].caption, "VKSurvey");
    EXPECT_EQ(ui_.messages[0].text,
              "The description table:\n\n/t/ROADS.TBL\n\ncould not be found.\n\nDo you wish to create it?\n\n(If you "
              "answer no you will be asked to pick the description table.)");
    EXPECT_EQ(ui_.folderPrompts, std::vector<std::string>{"Choose the directory for the new description table: ROADS.TBL"});
    EXPECT_TRUE(Has("/jobs/ROADS.TBL") && Has("/jobs/ROADS.TBX"));
    EXPECT_EQ(loaded_, "/jobs/ROADS.TBL");   // the document now names the table it reads
    EXPECT_EQ(app_.descTableBase, "");           // the remembered base path is put back
    EXPECT_FALSE(app_.descTableOpen);            // read and closed
}

// Cancel gives no table. With No, the pick finds no scripted file name and gives none.
TEST_F(DescTableTest, CancelNoAndRefusedOverwriteLeaveNoTable) {
    ui_.answers = {MsgResult::Cancel};
    EXPECT_EQ(Load("/t/ROADS.TBL"), std::nullopt);
    // No: pick one; cancelling the pick.
    ui_.answers = {MsgResult::No};
    EXPECT_EQ(Load("/t/ROADS.TBL"), std::nullopt);
    // Yes, in a folder holding a file of that name, which the user keeps.
    memory_.files["/jobs/ROADS.TBL"] = "keep me";
    ui_.answers = {MsgResult::Yes, MsgResult::No};
    ui_.folders = {"/jobs"};
    EXPECT_EQ(Load("/t/ROADS.TBL"), std::nullopt);
    EXPECT_EQ(ui_.messages.back().text, "The file /jobs/ROADS.TBL exists.\nDo you want to overwrite it?");
    EXPECT_EQ(memory_.files["/jobs/ROADS.TBL"], "keep me");
    // A folder whose path is too long for the table's name.
    ui_.answers = {MsgResult::Yes};
    ui_.folders = {std::string(140, 'f')};
    EXPECT_EQ(Load("/t/ROADS.TBL"), std::nullopt);
    EXPECT_EQ(ui_.messages.back().text, std::string(140, 'f') + "\n\nPath name too long.");
}

// An upper-case .TBA is opened as an indexed table, so no text file is created. loaded_ reports
// the picked path with its extension made upper case.
TEST_F(DescTableTest, NoPicksAnotherTableAndUpperCaseTbaIsAnIndexedTable) {
    ASSERT_EQ(tables_->CreateDescriptionTable("/other/PICKED", ""), 0);
    ASSERT_EQ(tables_->PutTableRecord(TableRecord::Numbered(7, "SEVEN")), 0);
    tables_->CloseDescriptionTable();
    ui_.answers = {MsgResult::No};
    ui_.fileNames = {"/other/picked.tbl"};
    EXPECT_EQ(Load("/t/codes.TBA"), (Map{{"7", "SEVEN"}}));
    EXPECT_EQ(loaded_, "/other/picked.TBL");
    EXPECT_FALSE(Has("/t/codes.TBA"));
}

// With no remembered table and no suite folder, a Stop message is shown and the open is cancelled.
TEST_F(DescTableTest, WithoutTableOrSuiteTheMessageIsShownAndNoTableIsOpened) {
    app_.suiteLocation.clear();
    EXPECT_EQ(tables_->OpenDescriptionTable(), kTableCancelled);
    ASSERT_EQ(ui_.messages.size(), 1u);
    EXPECT_EQ(ui_.messages[0].caption, "VKSurvey Initialization");
    EXPECT_EQ(ui_.messages[0].icon, MsgIcon::Stop);
    // With the suite the default table is VK_DESC in its folder.
    app_.suiteLocation = "/suite";
    ui_.answers = {MsgResult::Cancel};
    EXPECT_EQ(tables_->OpenDescriptionTable(), kTableCancelled);
    EXPECT_NE(ui_.messages.back().text.find("/suite/VK_DESC.TBL"), std::string::npos);
}

// Numbers 1 to 9999 are accepted, while 0, 10000 and an all-blank description return -1. A second
// record with number 5 replaces the first, so only 2 records stay active.
TEST_F(DescTableTest, PutTableRecordRefusesBadNumbersAndBlankDescriptionsAndReplacesByNumber) {
    ASSERT_EQ(tables_->CreateDescriptionTable("/t/T", ""), 0);
    EXPECT_EQ(tables_->PutTableRecord(TableRecord::Numbered(0, "ZERO")), -1);
    EXPECT_EQ(tables_->PutTableRecord(TableRecord::Numbered(10000, "BIG")), -1);
    EXPECT_EQ(tables_->PutTableRecord(TableRecord::Numbered(5, "   ")), -1);
    EXPECT_EQ(tables_->PutTableRecord(TableRecord::Numbered(9999, "LAST")), 0);
    EXPECT_EQ(tables_->PutTableRecord(TableRecord::Numbered(5, "FIVE")), 0);
    EXPECT_EQ(tables_->PutTableRecord(TableRecord::Numbered(5, "FIVE AGAIN")), 0);
    Map map;
    ASSERT_TRUE(tables_->ReadDescriptionTable(map));
    EXPECT_EQ(map, (Map{{"5", "FIVE AGAIN"}, {"9999", "LAST"}}));
    EXPECT_EQ(store_->Header(kTableDataFile)->activeCount, 2u);
}

// A layer file one byte short of its full size still lets the table be created, but adds no
// entries.
TEST_F(DescTableTest, AShortLayerFileSeedsNothing) {
    WriteLayerFile({1, 2}, kLayerFileSize - 1);
    ASSERT_EQ(tables_->CreateDescriptionTable("/t/T", "/suite/DC_LAYER"), 0);
    Map map;
    ASSERT_TRUE(tables_->ReadDescriptionTable(map));
    EXPECT_TRUE(map.empty());
}

// 130 old records are rebuilt to kTableRecordLength. The swap's TP1, TP2, TO1 and TO2 names are
// gone afterwards, and both stored sizes of 0 and -2 come back as 0.001.
TEST_F(DescTableTest, AnOlderTableIsRebuiltInto300ByteRecordsWithSizesOfAtLeastAThousandth) {
    WriteOldTable("/t/OLD", 130);  // more keys than one index node holds
    const std::optional<Map> map = Load("/t/OLD.TBL");
    ASSERT_TRUE(map);
    EXPECT_EQ(map->size(), 130u);
    EXPECT_EQ(map->at("130"), "OLD 130");
    EXPECT_EQ(RecordLength("/t/OLD.TBL"), kTableRecordLength);
    for (const char* leftover : {"/t/OLD.TP1", "/t/OLD.TP2", "/t/OLD.TO1", "/t/OLD.TO2"}) EXPECT_FALSE(Has(leftover));
    app_.descTableBase = "/t/OLD";
    ASSERT_EQ(tables_->OpenDescriptionTable(), kTableOpen);
    std::string key;
    uint8_t image[kTableRecordLength];
    const uint32_t at = store_->FirstKey(kTableIndexFile, key);
    ASSERT_EQ(store_->ReadRecord(kTableDataFile, at, image), 0);
    const TableRecord first = TableRecord::DecodeFrom(image, kTableRecordLength);
    EXPECT_EQ(first.size1, 0.001);
    EXPECT_EQ(first.size2, 0.001);
    EXPECT_EQ(first.Number(), 1);
}

// The rebuild fails at each rename of its swap in turn: a whole table is read every time, and
// the next open leaves no trace.
TEST_F(DescTableTest, ARebuildCutShortAtAnyRenameLeavesAWholeTable) {
    // Rename number 1 to 4 fails in turn. Each time the load still reads all 20 entries from the
    // older form, and the next load without failures completes the rebuild.
    for (int failing = 1; failing <= 4; ++failing) {
        memory_.files.clear();
        WriteOldTable("/t/OLD", 20);
        files_.renames = 0;
        files_.failingRenames = {failing};
        const std::optional<Map> map = Load("/t/OLD.TBL");
        ASSERT_TRUE(map) << failing;
        EXPECT_EQ(map->size(), 20u) << failing;
        EXPECT_EQ(RecordLength("/t/OLD.TBL"), kOldTableRecordLength) << failing;
        files_.failingRenames.clear();
        EXPECT_EQ(Load("/t/OLD.TBL")->size(), 20u) << failing;
        EXPECT_EQ(RecordLength("/t/OLD.TBL"), kTableRecordLength) << failing;
        EXPECT_FALSE(Has("/t/OLD.TO1") || Has("/t/OLD.TP1") || Has("/t/OLD.TP2")) << failing;
    }
}

// The traces a swap killed between two renames leaves are finished or undone at the next open.
TEST_F(DescTableTest, TheNextOpenFinishesOrUndoesASwapThatWasKilled) {
    struct Killed {
        int renamesDone;
        int recordLength;  // of the table found afterwards
    };
    // After 1 or 2 renames the old pair is put back. After 3, where the new index already stands
    // as TBX, recovery completes the swap and the new table is found.
    for (const Killed k : {Killed{1, kOldTableRecordLength}, Killed{2, kOldTableRecordLength}, Killed{3, kTableRecordLength}}) {
        memory_.files.clear();
        WriteOldTable("/t/OLD", 3);
        // The new pair, whole, beside the old one.
        app_.descTableBase = "/t/OLD";
        std::string copy = memory_.files["/t/OLD.TBL"];
        // Handles 9 and 10 hold the new pair at the swap's temporary names, with one record "NEW".
        ASSERT_EQ(store_->CreateDataFile(9, "/t/OLD.TP1", kTableRecordLength, 1024, 2), 0);
        ASSERT_EQ(store_->CreateIndexFile(10, "/t/OLD.TP2", 4, 0, 0, 0, 2048, 2), 0);
        uint8_t image[kTableRecordLength];
        TableRecord::Numbered(1, "NEW").EncodeTo(image);
        const uint32_t at = store_->NewRecord(9);
        ASSERT_EQ(store_->WriteRecord(9, at, image), 0);
        ASSERT_EQ(store_->AddKey(10, TableKey(1), at, 0), 0);
        ASSERT_EQ(store_->CloseFile(10), 0);
        ASSERT_EQ(store_->CloseFile(9), 0);
        const std::pair<const char*, const char*> steps[] = {
            {"/t/OLD.TBX", "/t/OLD.TO2"}, {"/t/OLD.TBL", "/t/OLD.TO1"}, {"/t/OLD.TP2", "/t/OLD.TBX"}};
        // The swap's first renames, in order: index to TO2, data to TO1, new index to TBX.
        for (int i = 0; i < k.renamesDone; ++i) ASSERT_TRUE(files_.Rename(steps[i].first, steps[i].second));

        RecoverTableSwap(files_, "/t/OLD");
        ASSERT_TRUE(Has("/t/OLD.TBL") && Has("/t/OLD.TBX")) << k.renamesDone;
        EXPECT_EQ(RecordLength("/t/OLD.TBL"), k.recordLength) << k.renamesDone;
        EXPECT_FALSE(Has("/t/OLD.TO1") || Has("/t/OLD.TO2") || Has("/t/OLD.TP1") || Has("/t/OLD.TP2"));
        Map map;
        ASSERT_EQ(tables_->OpenDescriptionTable(), kTableOpen);
        ASSERT_TRUE(tables_->ReadDescriptionTable(map));
        // Which record 1 reads back shows which pair recovery kept.
        EXPECT_EQ(map.at("1"), k.recordLength == kTableRecordLength ? "NEW" : "OLD 1");
        tables_->CloseDescriptionTable();
    }
}

// A store whose files named like the rebuild's new pair cannot be created.
class NoRebuildFiles : public StoreFileSystem {
public:
    // Opens pass straight through, but Create returns nullptr for any name containing ".TP", so
    // the rebuild cannot make its new pair.
    explicit NoRebuildFiles(MemoryStoreFiles& files) : files_(files) {}
    std::unique_ptr<StoreFile> OpenForUpdate(const std::string& name) override { return files_.OpenForUpdate(name); }
    std::unique_ptr<StoreFile> OpenForReading(const std::string& name) override { return files_.OpenForReading(name); }
    std::unique_ptr<StoreFile> Create(const std::string& name) override {
        return name.find(".TP") != std::string::npos ? nullptr : files_.Create(name);
    }

private:
    MemoryStoreFiles& files_;
};

// The store is replaced by one over NoRebuildFiles, and tables_ is rebuilt to use it. The load
// then reads the older table unchanged and leaves no TP files.
TEST_F(DescTableTest, ARebuildThatCannotWriteItsNewPairReadsTheOlderTableAsItIs) {
    WriteOldTable("/t/OLD", 5);
    NoRebuildFiles failing(memory_);
    store_ = std::make_unique<IndexedStore>(failing);
    ASSERT_EQ(store_->Initialise(6, 14, 8), 0);
    tables_ = std::make_unique<DescTables>(*store_, files_, ui_, app_);
    const std::optional<Map> map = Load("/t/OLD.TBL");
    ASSERT_TRUE(map);
    EXPECT_EQ(map->at("5"), "OLD 5");
    EXPECT_EQ(RecordLength("/t/OLD.TBL"), kOldTableRecordLength);
    EXPECT_FALSE(Has("/t/OLD.TP1") || Has("/t/OLD.TP2"));
}

}  // namespace
}  // namespace vk
