// The map check view's print hooks: the title and the job information of the map header.

#include "mapcheck/map_doc.h"
#include "mapcheck/map_record.h"
#include "mapcheck/map_view.h"

namespace vk {

std::string CMapView::PrintPageHeader() const { return "Vekor Map Check File: " + mapDoc_.GetTitle(); }

std::vector<PrintField> CMapView::PrintHeaderBlock() const {
    const MapCheckRecord* h = mapDoc_.MapHeader();
    if (!h) return {};
    // A map check printout has no client, unlike a raw data one, though the header keeps one.
    return {{"Job:", h->job},
            {"Operator:", h->operatorName},
            {"Note:", h->note},
            {"Date:", h->date},
            {"Description length:", std::to_string(GetDescLength())}};
}

}  // namespace vk
