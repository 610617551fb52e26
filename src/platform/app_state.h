#pragma once
// Process-wide state, owned by the application and handed by reference to documents and views;
// a test builds a fresh one. There are no other globals.

#include <string>

#include "platform/file_settings.h"
#include "platform/user_defaults.h"

namespace vk {

struct AppState {
    UserDefaults defaults;

    // The current file settings and description length: new raw headers copy them, opening a
    // raw data file overwrites them with the file's header values.
    FileSettings fileSettings = kDefaultFileSettings;
    int descLength = 20;

    // The raw data file being worked on, recorded at open and save and cleared at close.
    bool rawFileCurrent = false;
    std::string rawFileFolder;  // drive and directory, with the trailing separator
    std::string rawFileBase;    // file name without extension

    // Starts the current values from the user defaults.
    void TakeCurrentFromDefaults() {
        fileSettings = defaults.fileSettings;
        descLength = defaults.descLen;
    }
};

}  // namespace vk
