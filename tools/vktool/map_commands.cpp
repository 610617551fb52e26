// dump, rewrite and check of map check files (the document type follows from the extension,
// as in the editor): opened and saved exactly as the editor does.

#include <algorithm>
#include <cstdio>
#include <string>

#include "app/doc_types.h"
#include "command.h"
#include "mapcheck/map_columns.h"
#include "mapcheck/map_doc.h"
#include "mapcheck/map_dump.h"
#include "platform/app_state.h"
#include "platform/clock.h"
#include "stderr_ui.h"

namespace vktool {

bool IsMapCheckFile(const std::string& path) {
    const vk::DocType* type = vk::DocTypeForPath(path);
    return type && type->kind == vk::DocKind::MapCheck;
}

int DumpMapFile(const std::string& path) {
    vk::StderrUi ui;
    vk::AppState app;
    vk::SystemClock clock;
    vk::CMapDoc doc(ui, app, clock);
    if (!doc.OnOpenDocument(path)) return kExitUsage;
    const std::string listing = vk::DumpMapDocument(doc);
    std::fwrite(listing.data(), 1, listing.size(), stdout);
    return doc.HadBadHeader() ? kExitRefused : kExitOk;
}

int RewriteMapFile(const std::string& in, const std::string& out) {
    vk::StderrUi ui;
    vk::AppState app;
    vk::SystemClock clock;
    vk::CMapDoc doc(ui, app, clock);
    if (!doc.OnOpenDocument(in)) return kExitUsage;
    if (doc.HadBadHeader()) return kExitRefused;
    doc.validateRecords = false;
    if (doc.RecordCount() <= 1 && doc.MapHeader()->IsBlank()) {
        // The editor's Save writes nothing for such a file and says nothing.
        std::fputs("vktool: not written: no courses and a blank header\n", stderr);
        return kExitRefused;
    }
    return doc.OnSaveDocument(out) ? kExitOk : kExitUsage;
}

int CheckMapFile(const std::string& path) {
    vk::StderrUi ui;
    vk::AppState app;
    vk::SystemClock clock;
    vk::CMapDoc doc(ui, app, clock);
    if (!doc.OnOpenDocument(path) || doc.HadBadHeader()) {
        std::fprintf(stderr, "vktool: %s: not checked\n", path.c_str());
        return kExitUsage;
    }
    int status = kExitOk;
    for (int i = 1; i < doc.RecordCount(); ++i) {
        const int column = doc.CheckRecord(i);
        if (column == 0) continue;
        std::printf("%s:%d: %s: column %d: %s\n", path.c_str(), i, vk::MapKindName(doc.MapRecord(i)->type), column,
                    vk::MapColumnCaption(column, doc.MapHeader()->options).c_str());
        status = kExitRefused;
    }
    return status;
}

}  // namespace vktool
