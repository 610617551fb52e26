#pragma once
// Description tables: a map from numbers (as texts) to descriptions, which translates the
// numbers field crews record as descriptions. The suite's indexed table is a store pair
// base + ".TBL" (300-byte records) and base + ".TBX" (4-byte keys "%4d", no duplicates); a plain
// text table has the extension ".tba". The application keeps one current table base path;
// an indexed table that cannot be found can be created (seeded from the suite's layer file
// "DC_LAYER") or picked. A table of the older 200-byte form is rebuilt into the 300-byte form
// beside the old one and swapped in so that, however the rebuild ends, a whole table is left.

#include <optional>
#include <string>

#include "core/desc_table_record.h"
#include "core/desc_table_text.h"

namespace vk {

class IndexedStore;
class TableFiles;
class Ui;
struct AppState;

// Results of OpenDescriptionTable.
inline constexpr int kTableOpen = 0;
inline constexpr int kTableAbandoned = 1;       // or the data file could not be created
inline constexpr int kTableIndexNotCreated = 2;
inline constexpr int kTableCancelled = 5;       // or the data file could not be opened
inline constexpr int kTableIndexNotOpened = 6;

// The base path of a table file: its path without the extension of its name.
[[nodiscard]] std::string TableBaseOf(const std::string& path);

// The suite's installation directory: the settings store's value, else VKSURVEY_ICADROOT;
// empty when neither names one.
class SettingsStore;
class Env;
[[nodiscard]] std::string SuiteLocation(const SettingsStore& settings, const Env& env);

class DescTables {
public:
    // app holds the current base path, the open flag and the suite's installation directory.
    DescTables(IndexedStore& store, TableFiles& files, Ui& ui, AppState& app);

    // Opens the table of the current base path (the suite's "VK_DESC" when there is none),
    // asking to create or pick it when it does not exist; kTableOpen or another result above.
    [[nodiscard]] int OpenDescriptionTable();
    // Closes the table when it is open.
    void CloseDescriptionTable();
    // Creates the pair base + ".TBL"/".TBX", leaves it open and seeds it from the layer file
    // (nothing when layerFile is empty, missing or short); the current base path becomes base.
    [[nodiscard]] int CreateDescriptionTable(const std::string& base, const std::string& layerFile);
    // Adds or replaces the record of the record's number in the open table: 0, -1 for a number
    // outside 1 to 9999 or a description that is empty after its leading blanks, or the store's
    // error number.
    [[nodiscard]] int PutTableRecord(const TableRecord& record);
    // Reads the open table in key order: map[number in decimal] = description. False (and an
    // empty map) when the store fails on the way.
    [[nodiscard]] bool ReadDescriptionTable(DescriptionMap& map);

    // The file dialog for an indexed table; true when one was picked (it becomes the current
    // base path).
    [[nodiscard]] bool ChooseDescriptionTable();
    // The folder dialog; true with the chosen folder, false when cancelled or when the path is
    // maxLength characters or longer (after a message).
    [[nodiscard]] bool ChooseFolder(const std::string& prompt, int maxLength, std::string& folder);
    // The path of a file or folder under the suite's installation directory; nothing (after
    // the message that says so) when the suite's installation directory is unknown.
    [[nodiscard]] std::optional<std::string> FindSuiteFile(const std::string& relative, bool directory);

    // The indexed branch of loading a document's table: opens the table at path (asking as
    // OpenDescriptionTable does), reads it and closes it. Returns the path of the table read
    // (another one when the user created or picked one), or nothing.
    [[nodiscard]] std::optional<std::string> LoadIndexedTable(const std::string& path, DescriptionMap& map);

private:
    [[nodiscard]] int CreateAsked(const std::string& dataPath);
    [[nodiscard]] int OpenPair(const std::string& data, const std::string& index);
    void Seed(const std::string& layerFile);
    // After opening: a table of the older 200-byte form is rebuilt.
    void RebuildIfOld(const std::string& base);
    [[nodiscard]] bool BuildNewPair(const std::string& base);

    IndexedStore& store_;
    TableFiles& files_;
    Ui& ui_;
    AppState& app_;
};

// Loads a document's table into map, emptied first: nothing unless descriptions are edited and
// translated and a table is named. A path ending in ".tba" is a text table (created empty when
// missing); any other an indexed table through `tables` (nothing when there is no store).
// True when a table was loaded; *loadedPath receives the path of the table loaded.
[[nodiscard]] bool LoadDescriptionTable(DescTables* tables, TableFiles& files, bool editDesc, bool filter,
                                        const std::string& path, DescriptionMap& map,
                                        std::string* loadedPath = nullptr);

}  // namespace vk
