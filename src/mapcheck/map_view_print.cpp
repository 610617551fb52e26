// The map check view's print hooks: the title and the job information of the map header.

#include "mapcheck/map_doc.h"
#include "mapcheck/map_record.h"
#include "mapcheck/map_view.h"

namespace vk {

std::string CMapView::PrintPageHeader() const { return "Vekor Map Check File: " + mapDoc_.GetTitle(); }

std::vector<PrintField> CMapView::PrintHeaderBlock() const {
    const MapCheckRecord* h = mapDoc_.MapHeader();
    if (!h) return {};
    return {{"Job:", h->job},         {"Operator:", h->operatorName}, {"Client:", h->client},
            {"Date:", h->date},       {"Note:", h->note},
            {"Description length:", std::to_string(GetDescLength())}};
}

}  // namespace vk
