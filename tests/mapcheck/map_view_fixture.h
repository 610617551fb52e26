#pragma once
// A map check view over a document in a temporary folder, driven as the raw data view's tests
// drive theirs (editing/raw_view_fixture.h).

#include <string>
#include <vector>

#include "editing/raw_view_fixture.h"
#include "map_doc_fixture.h"
#include "mapcheck/map_doc.h"
#include "mapcheck/map_view.h"

namespace vk::test {

class MapViewTest : public ViewFixture<CMapDoc, CMapView> {
protected:
    MapCheckRecord& Rec(int row) { return *doc_.MapRecord(row); }
    // Opens a file with the given options mask and data lines.
    void OpenMap(const std::vector<std::string>& lines, int options = 63) {
        MapCheckRecord header(MapType::kHeader, 20);
        header.job = "LOT";
        header.version = "VER 1.0";
        header.options = MapFileOptions(options);
        std::string bytes = header.FormatLine(20) + "\r\n";
        for (const std::string& l : lines) bytes += l + "\r\n";
        OpenBytes(bytes, "in.vkm");
    }
    std::string Shown(int row, int col) { return Grid().GetCellText(row, col); }
};

}  // namespace vk::test
