#include "xsection/xse_context.h"

#include <memory>

#include "platform/app_state.h"

namespace vk {

XseFileContext& SharedXseContext(AppState& app) {
    if (!app.xseContext) app.xseContext = std::make_shared<XseFileContext>();
    return *app.xseContext;
}

}  // namespace vk
