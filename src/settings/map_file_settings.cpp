// The map check view's settings command: the Map Check File Settings dialog over the open map
// check documents.

#include <memory>

#include "core/desc_table_doc.h"
#include "editing/raw_view.h"
#include "mapcheck/map_doc.h"
#include "settings/map_file_settings_dialog.h"
#include "settings/open_views.h"

namespace vk {

namespace {

// A map check document and its view as the dialog sees them.
class MapDocumentSettings : public MapSettingsDocument {
public:
    // Keeps references only, so the view and the document must outlive this adapter, and
    // EditMapFileSettings keeps them alive while its dialog runs.
    MapDocumentSettings(CRawView& view, CMapDoc& doc) : view_(view), doc_(doc) {}

    std::string Title() const override { return EntryTitleOf(view_); }

    MapFileSettings Settings() const override {
        // MapHeader is dereferenced without a check, which holds because EditMapFileSettings makes
        // adapters only for documents that have a header.
        const MapCheckRecord& h = *doc_.MapHeader();
        MapFileSettings s;
        s.job = h.job;
        s.operatorName = h.operatorName;
        s.date = h.date;
        s.note = h.note;
        s.version = h.version;
        s.descLen = h.descLength;
        s.options = h.options.Mask();
        s.editCode = doc_.editCode;
        s.editDesc = doc_.editDesc;
        s.descFilter = doc_.descFilter;
        s.descTable = doc_.descTablePath;
        return s;
    }

    int LongestDescription() const override { return view_.GetLongestDescLength(); }

    void ApplySettings(const MapFileSettings& s) override {
        // The before snapshot serves two purposes: it lets an unchanged dialog return without
        // marking the document modified, and it decides below which follow-up steps run.
        const MapFileSettings before = Settings();
        if (s == before) return;
        MapCheckRecord& h = *doc_.MapHeader();
        h.job = s.job;
        h.operatorName = s.operatorName;
        h.date = s.date;
        h.note = s.note;
        h.options = MapFileOptions(s.options);
        doc_.editCode = s.editCode;
        doc_.editDesc = s.editDesc;
        doc_.descFilter = s.descFilter;
        doc_.descTablePath = s.descTable;
        doc_.SetModifiedFlag();
        // The length is an undo step of the view, as the DescLen tool's is.
        if (s.descLen != before.descLen)
            (void)view_.RecordStep(std::make_unique<DescLengthStep>(view_, s.descLen), true);
        // The description table is reloaded only when the table, the filter or editDesc changed,
        // and the result of the load is ignored.
        if (s.descTable != before.descTable || s.descFilter != before.descFilter || s.editDesc != before.editDesc)
            (void)LoadDescriptionTable(doc_);
        view_.RelayColumns();
    }

private:
    CRawView& view_;
    CMapDoc& doc_;
};

}  // namespace

bool EditMapFileSettings(CRawView& view) {
    // Commits any pending cell edit first, so that Settings reads current values.
    view.CommitEdit();
    // documents owns the adapters, and entries holds raw pointers into it, which stay valid until
    // this function returns and so cover the whole dialog run.
    std::vector<std::unique_ptr<MapDocumentSettings>> documents;
    std::vector<MapSettingsDocument*> entries;
    for (CRawView* open : OpenViewsOfKind(view.App(), 1)) {
        auto* map = dynamic_cast<CMapDoc*>(&open->GetRawDoc());
        // Views whose document is not a CMapDoc, or whose document has no header, are left out.
        if (!map || !map->MapHeader()) continue;
        documents.push_back(std::make_unique<MapDocumentSettings>(*open, *map));
        entries.push_back(documents.back().get());
    }
    MapFileSettingsDialog dialog(view.App(), view.GetUi(), view.GetRawDoc().GetClock(), entries, EntryTitleOf(view));
    // Returns true only when the dialog was closed with Ok.
    return view.GetUi().RunDialog(dialog) == DialogResult::Ok;
}

}  // namespace vk
