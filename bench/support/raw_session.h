#pragma once
// A generated raw data file of N records, kept between runs in a folder of the temporary
// directory, and a document opened from it with its view, without a window.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "core/raw_doc.h"
#include "editing/raw_view.h"
#include "platform/app_state.h"
#include "platform/clock.h"
#include "platform/scripted_ui.h"
#include "raw_file_gen.h"

namespace vk::bench {

// The file of `records` records under the temporary folder `folder`, made on first use.
inline std::string GeneratedRawFile(const char* folder, int records) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / folder;
    std::filesystem::create_directories(dir);
    const std::string path = (dir / (std::to_string(records) + ".vkr")).string();
    if (!std::filesystem::exists(path)) std::ofstream(path, std::ios::binary) << MakeRawFile(records);
    return path;
}

struct RawSession {
    ScriptedUi ui;
    AppState app;
    FixedClock clock{"01/02/26"};
    CRawDoc doc{ui, app, clock};
    std::unique_ptr<CRawView> view;

    explicit RawSession(const std::string& path) {
        if (!doc.OnOpenDocument(path)) std::abort();
        view = std::make_unique<CRawView>(doc, ui);
        view->OnInitialUpdate();
    }
};

}  // namespace vk::bench
