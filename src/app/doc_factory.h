#pragma once
// The document and the view of each kind of file: a raw data file gets a CRawDoc and a
// CRawView, a map check file a CMapDoc and a CMapView, a cross-section file a CXseDoc and a
// CXseView, a template file a CTmpDoc and a CTmpView.

#include <memory>

#include "app/doc_types.h"

namespace vk {

class Clock;
class CRawDoc;
class CRawView;
class Ui;
struct AppState;

[[nodiscard]] std::unique_ptr<CRawDoc> MakeDocument(DocKind kind, Ui& ui, AppState& app, const Clock& clock);
// The view of a document made by MakeDocument with the same kind.
[[nodiscard]] std::unique_ptr<CRawView> MakeView(DocKind kind, CRawDoc& doc, Ui& ui);

}  // namespace vk
