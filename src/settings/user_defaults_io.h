#pragma once
// Loading the user defaults at start-up and saving them at exit, and the main window's
// placement, over the settings store.
//
// Sections and keys ("File", "Edit", "EditO", "TB", "MapFile", "EditM", "Color") and their
// defaults are those of UserDefaults. Values read "always" come from the store. Values the
// suite also keeps (units, directions, coordinate order, description lengths, column switches,
// translation, the coordinate file filter and the data folder) come from the suite's block
// when one is attached, and from the store otherwise. The description table file and the two
// record-checking switches are written but never read: the table file starts empty (or as the
// block's table name + ".tbl"), and record checking is on at every start.

#include "platform/app_state.h"
#include "platform/settings_store.h"
#include "platform/shared_block.h"
#include "platform/user_defaults.h"

namespace vk {

// Replaces every value of `defaults` with what start-up gives it. `block` is ignored unless
// `blockAttached`. A stored or published number outside its setting's range counts as
// missing and gives the default.
void LoadUserDefaults(const SettingsStore& store, const SuiteBlockBytes& block, bool blockAttached,
                      UserDefaults& defaults);
// The same for the application: reads app.suiteBlock when attached, fills app.defaults.
void LoadUserDefaults(const SettingsStore& store, AppState& app);

// Writes every value, whether or not the suite's block supplied it.
void SaveUserDefaults(SettingsStore& store, const UserDefaults& defaults);

// The main window's placement, section "MainWindow". CX and CY are the width and height of
// the restored (not maximised) window, e.g. right - left + 1 of an inclusive rectangle.
struct WindowPlacement {
    int32_t x = 0;
    int32_t y = 0;
    int32_t cx = 0;
    int32_t cy = 0;
    int32_t show = 0;  // the show state; written only
};

// Reads "X", "Y", "CX", "CY": left and top default to 0, width and height to two thirds of
// the screen's. A width or height that is not positive gives its default. "SHOW" is not read.
[[nodiscard]] WindowPlacement LoadWindowPlacement(const SettingsStore& store, int32_t screenWidth,
                                                  int32_t screenHeight);
void SaveWindowPlacement(SettingsStore& store, const WindowPlacement& placement);

}  // namespace vk
