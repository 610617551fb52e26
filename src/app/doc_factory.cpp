/*
 * Pairs each DocKind with its document and view class, and any kind not matched, Raw included,
 * gets the base CRawDoc and CRawView.
 */
#include "app/doc_factory.h"

#include "core/raw_doc.h"
#include "editing/raw_view.h"
#include "mapcheck/map_doc.h"
#include "mapcheck/map_view.h"
#include "xsection/xse_doc.h"
#include "xsection/xse_view.h"

namespace vk {

std::unique_ptr<CRawDoc> MakeDocument(DocKind kind, Ui& ui, AppState& app, const Clock& clock) {
    switch (kind) {
        case DocKind::MapCheck: return std::make_unique<CMapDoc>(ui, app, clock);
        case DocKind::CrossSection: return std::make_unique<CXseDoc>(ui, app, clock);
        case DocKind::Template: return std::make_unique<CTmpDoc>(ui, app, clock);
        default: return std::make_unique<CRawDoc>(ui, app, clock);
    }
}

std::unique_ptr<CRawView> MakeView(DocKind kind, CRawDoc& doc, Ui& ui) {
    switch (kind) {
        // The casts rely on doc having come from MakeDocument with the same kind; a template view
        // takes its document as a CXseDoc.
        case DocKind::MapCheck: return std::make_unique<CMapView>(static_cast<CMapDoc&>(doc), ui);
        case DocKind::CrossSection: return std::make_unique<CXseView>(static_cast<CXseDoc&>(doc), ui);
        case DocKind::Template: return std::make_unique<CTmpView>(static_cast<CXseDoc&>(doc), ui);
        default: return std::make_unique<CRawView>(doc, ui);
    }
}

}  // namespace vk
