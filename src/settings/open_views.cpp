/*
 * Filters AppState::openViews down to CRawView objects with dynamic_cast, optionally by file kind,
 * keeping their order. EntryTitleOf falls back to the document's path when its title is empty.
 */
#include "settings/open_views.h"

#include "core/raw_doc.h"
#include "editing/raw_view.h"
#include "platform/app_state.h"

namespace vk {

std::vector<CRawView*> OpenViews(const AppState& app) {
    std::vector<CRawView*> views;
    for (View* v : app.openViews)
        if (auto* raw = dynamic_cast<CRawView*>(v)) views.push_back(raw);
    return views;
}

std::vector<CRawView*> OpenViewsOfKind(const AppState& app, int fileKind) {
    std::vector<CRawView*> views;
    for (CRawView* v : OpenViews(app))
        if (v->GetFileKind() == fileKind) views.push_back(v);
    return views;
}

std::string EntryTitleOf(const CRawView& view) {
    const CRawDoc& doc = view.GetRawDoc();
    return doc.GetTitle().empty() ? doc.GetPathName() : doc.GetTitle();
}

}  // namespace vk
