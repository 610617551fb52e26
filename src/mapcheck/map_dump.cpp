/*
 * Builds a text listing of a map check document for inspection. The header's fields go on one
 * line, and each course gets its own line with its index, type code, kind name and eight named
 * fields.
 */
#include "mapcheck/map_dump.h"

#include <utility>

#include "core/raw_dump.h"
#include "mapcheck/map_doc.h"

namespace vk {

std::string DumpMapDocument(const CMapDoc& doc) {
    // The names of columns 1 to 8 in order, hence the col - 1 index below.
    static constexpr const char* kColumnNames[kMapColumnCount] = {
        "bearing", "distance", "radius", "arc-length", "chord", "central-angle", "code", "description"};
    std::string out;
    if (const MapCheckRecord* h = doc.MapHeader()) {
        out += "header";
        AppendNamedField(out, "job", h->job);
        AppendNamedField(out, "operator", h->operatorName);
        AppendNamedField(out, "date", h->date);
        AppendNamedField(out, "note", h->note);
        out += " desclen=" + std::to_string(h->descLength);
        AppendNamedField(out, "version", h->version);
        out += " count=" + std::to_string(h->recordCount);
        out += " options=" + std::to_string(h->options.Mask());
        out += '\n';
    }
    // Starts at 1 to skip the header; records that come back null are left out.
    for (int i = 1; i < doc.RecordCount(); ++i) {
        const MapCheckRecord* r = doc.MapRecord(i);
        if (!r) continue;
        out += std::to_string(i) + " " + std::to_string(r->type) + " " + MapKindName(r->type);
        for (int col = kMapBearing; col <= kMapDescription; ++col)
            AppendNamedField(out, kColumnNames[col - 1], *r->Field(col));
        out += '\n';
    }
    return out;
}

}  // namespace vk
