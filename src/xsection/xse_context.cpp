/*
 * Keeps one cross-section file context per application in AppState, making it on first use, and
 * resets it when a file pair is opened or saved.
 */
#include "xsection/xse_context.h"

#include <memory>

#include "platform/app_state.h"

namespace vk {

XseFileContext& SharedXseContext(AppState& app) {
    // Made only on the first call; later calls return the same object.
    if (!app.xseContext) app.xseContext = std::make_shared<XseFileContext>();
    return *app.xseContext;
}

XseFileContext& StartSharedXseContext(AppState& app, const std::string& folder, const std::string& base,
                                      int32_t templateFlag) {
    XseFileContext& shared = SharedXseContext(app);
    // Everything is reset to its defaults (the kXseNoLast marks, the default file numbers,
    // position 0) before the new pair is named, so nothing from the previous pair carries over.
    shared = XseFileContext{};
    shared.name = base;
    shared.folder = folder;
    shared.templateFlag = templateFlag;
    return shared;
}

}  // namespace vk
