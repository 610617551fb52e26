#pragma once
// Process-wide state, owned by the application and handed by reference to documents and views;
// a test builds a fresh one. There are no other globals.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/file_settings.h"
#include "platform/search_options.h"
#include "platform/user_defaults.h"

namespace vk {

class IndexedStore;  // store/indexed_store.h
class View;
class SettingsStore;
struct CoordFileContexts;  // coords/coord_file.h
struct XseFileContext;  // xsection/xse_context.h

// Size of the suite's shared settings block and of the program's private copy of it.
inline constexpr size_t kSuiteBlockSize = 4384;

struct AppState {
    UserDefaults defaults;

    // The indexed record store, made and started on first need by StartStore and shut down by
    // ShutDownStore (store/app_store.h); empty until then.
    std::shared_ptr<IndexedStore> store;
    // The context of the cross-section or template pair being read or written, made on first
    // need by SharedXseContext (xsection/xse_context.h).
    std::shared_ptr<XseFileContext> xseContext;

    // The private copy of the suite's shared settings block: every read and write of its fields
    // goes here; it is copied back over the shared block at exit when one was attached.
    std::array<uint8_t, kSuiteBlockSize> suiteBlock{};
    bool suiteBlockAttached = false;

    // The current file settings and description length: new raw headers copy them, opening a
    // raw data file overwrites them with the file's header values.
    FileSettings fileSettings = kDefaultFileSettings;
    int descLength = 20;

    // The raw data file being worked on, recorded at open and save and cleared at close.
    bool rawFileCurrent = false;
    std::string rawFileFolder;  // drive and directory, with the trailing separator
    std::string rawFileBase;    // file name without extension

    // Set while every document is closed at exit: a map check document then leaves its file
    // published in the suite block, for the suite.
    bool closingAllAtExit = false;

    // The open views, in the order their documents were opened: each view adds itself when it
    // is made and takes itself out when it goes. The settings and colour dialogs walk it.
    std::vector<View*> openViews;

    // Find, replace and the change tools: one set of options for every view.
    SearchOptions search;

    // Description tables: the current table base path (a table's path without extension; it
    // starts empty), whether that table is open in the store, and the suite's installation
    // directory (empty when neither the settings store nor VKSURVEY_ICADROOT names one).
    std::string descTableBase;
    bool descTableOpen = false;
    std::string suiteLocation;

    // The three coordinate file contexts, made on first need by CoordContext
    // (coords/coord_file.h); empty until then.
    std::shared_ptr<CoordFileContexts> coordFiles;

    // The user-settings store, for values a command reads and writes as it runs (the column
    // widths of the point list); null when there is none (tests, vktool).
    SettingsStore* settings = nullptr;

    // Starts the current values from the user defaults.
    void TakeCurrentFromDefaults() {
        fileSettings = defaults.fileSettings;
        descLength = defaults.descLen;
    }
};

}  // namespace vk
