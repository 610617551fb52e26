#pragma once
// The state of one open cross-section or template file pair. One context serves the whole
// application (data file 7 and index file 8 of the store); a document keeps its own copy and
// loads it into the shared one while it works on its files. The suite's shared settings block
// holds a copy of the current context for the rest of the suite.

#include <cstdint>
#include <string>

#include "store/app_store.h"

namespace vk {

// The last station and offset of an empty file.
inline constexpr double kXseNoLast = -9999999999.0;
// The longest base name and folder the context holds.
inline constexpr size_t kXseMaxName = 143;

struct XseFileContext {
    std::string name;    // base name, upper case
    std::string folder;  // drive and directory, with the trailing separator
    double lastStation = kXseNoLast;
    double lastOffset = kXseNoLast;
    int32_t templateFlag = 0;
    int32_t open = 0;
    int32_t state = 0;  // the second state flag, published for the suite
    int32_t dataFile = kXseDataFile;
    int32_t indexFile = kXseIndexFile;
    int32_t position = 0;  // the record last found
};

// The application's context, made on first need.
[[nodiscard]] XseFileContext& SharedXseContext(AppState& app);
// The application's context started afresh for the pair named base in folder, of templates
// when templateFlag is 1.
XseFileContext& StartSharedXseContext(AppState& app, const std::string& folder, const std::string& base,
                                      int32_t templateFlag);

}  // namespace vk
