#pragma once
// The program's store, held by the application state: started on first need with the program's
// settings and shut down when the points are loaded and at exit. The fixed file numbers and
// creation values the program uses are here too.

#include "platform/app_state.h"

namespace vk {

class IndexedStore;

// The store as the program starts it: 6 node buffers, 14 file slots, 8 sectors (1024-byte nodes).
inline constexpr int kProgramStoreBuffers = 6;
inline constexpr int kProgramStoreSlots = 14;
inline constexpr int kProgramStoreSectors = 8;

// File numbers: data, index.
inline constexpr int kCoordFileNumbers[3][2] = {
    {1, 2}, {3, 4}, {5, 6}};                                     // coordinate file contexts
inline constexpr int kXseDataFile = 7, kXseIndexFile = 8;        // cross sections and templates
inline constexpr int kTableDataFile = 11, kTableIndexFile = 12;  // the description table
inline constexpr int kTableRebuildDataFile = 9, kTableRebuildIndexFile = 10;

// Every file is created and opened with mode 2; data files grow by 1024 bytes, indexes by 2048.
inline constexpr int kProgramFileMode = 2;
inline constexpr int kProgramDataExtension = 1024;
inline constexpr int kProgramIndexExtension = 2048;

// Starts the store if it is not running: 0, or the error number of initialising it. The store
// works on the real files unless the state already holds one (a test may put a store over
// files in memory there).
[[nodiscard]] int StartStore(AppState& state);
// The running store, or nullptr when it has not been started.
[[nodiscard]] IndexedStore* RunningStore(AppState& state);
// Shuts the running store down, closing every file it has open; 0 or the first error.
int ShutDownStore(AppState& state);

}  // namespace vk
