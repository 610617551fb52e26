// dump, rewrite and check of cross-section (.cew) and template (.ctp) files: the pair is named
// by its data file and opened and saved exactly as the editor does.

#include <cstdio>
#include <string>

#include "app/doc_types.h"
#include "command.h"
#include "platform/app_state.h"
#include "platform/clock.h"
#include "stderr_ui.h"
#include "xsection/xse_cells.h"
#include "xsection/xse_doc.h"
#include "xsection/xse_dump.h"

namespace vktool {

namespace {

// True only when the path maps to a known document type whose kind is Template; an unrecognised
// extension gives false.
bool IsTemplateFile(const std::string& path) {
    const vk::DocType* type = vk::DocTypeForPath(path);
    return type && type->kind == vk::DocKind::Template;
}

}  // namespace

// Accepts both cross-section and template kinds; a path with no known document type is rejected.
bool IsXseFile(const std::string& path) {
    const vk::DocType* type = vk::DocTypeForPath(path);
    return type && (type->kind == vk::DocKind::CrossSection || type->kind == vk::DocKind::Template);
}

int DumpXseFile(const std::string& path) {
    vk::StderrUi ui;
    vk::AppState app;
    vk::SystemClock clock;
    vk::CXseDoc doc(ui, app, clock);
    // An open failure maps to kExitUsage and prints nothing to stdout.
    if (!doc.OnOpenDocument(path)) return kExitUsage;
    const std::string listing = vk::DumpXseDocument(doc);
    std::fwrite(listing.data(), 1, listing.size(), stdout);
    return kExitOk;
}

int RewriteXseFile(const std::string& in, const std::string& out) {
    // The output's kind must match the input's, so a .ctp input can't be saved as .cew. The output
    // must also be one of the two kinds.
    if (IsTemplateFile(in) != IsTemplateFile(out) || !IsXseFile(out))
        return Usage("rewrite writes a cross-section file to a .cew file and a template to a .ctp file");
    vk::StderrUi ui;
    vk::AppState app;
    vk::SystemClock clock;
    vk::CXseDoc doc(ui, app, clock);
    if (!doc.OnOpenDocument(in)) return kExitUsage;
    // Set after opening and before saving, so the flag is off only for the save.
    doc.validateRecords = false;
    return doc.OnSaveDocument(out) ? kExitOk : kExitUsage;
}

int CheckXseFile(const std::string& path) {
    vk::StderrUi ui;
    vk::AppState app;
    vk::SystemClock clock;
    vk::CXseDoc doc(ui, app, clock);
    if (!doc.OnOpenDocument(path)) {
        std::fprintf(stderr, "vktool: %s: not checked\n", path.c_str());
        return kExitUsage;
    }
    // Naming follows the opened document's flag, not the file extension.
    const bool templateDoc = doc.templateFlag != 0;
    int status = kExitOk;
    // Declared outside the loop so its value carries from one record to the next.
    vk::CXseDoc::Section section = vk::CXseDoc::Section::None;
    for (int i = 1; i < doc.RecordCount(); ++i) {
        const int column = doc.SaveFate(i, section);
        // Only a positive column is reported; zero or below means the record passes.
        if (column <= 0) continue;
        std::printf("%s:%d: %s: column %d: %s\n", path.c_str(), i, vk::XseKindName(doc.Row(i)->type, templateDoc),
                    column, vk::XseColumnCaption(column, templateDoc));
        // The loop keeps going, so every flagged record is listed before the failing status is
        // returned.
        status = kExitRefused;
    }
    return status;
}

}  // namespace vktool
