/*
 * Renders a cross-section document as text for inspection. A header line gives the context name,
 * template flag and row counts; then one line per row follows with its index, numeric type, kind
 * name and named fields. Station rows show station and slopes; every other row shows offset and
 * elevation.
 */
#include "xsection/xse_dump.h"

#include "core/raw_dump.h"
#include "xsection/xse_doc.h"

namespace vk {

// Any type other than station or point gives an empty name.
const char* XseKindName(int type, bool templateDoc) {
    if (type == XseType::kStation) return templateDoc ? "Template" : "Station";
    return type == XseType::kPoint ? "Point" : "";
}

std::string DumpXseDocument(const CXseDoc& doc) {
    const bool templateDoc = doc.templateFlag != 0;
    int stations = 0, points = 0;
    // Every row that is not a station, type 0 included, is counted as a point.
    for (int i = 1; i < doc.RecordCount(); ++i) (doc.Row(i)->IsStation() ? stations : points) += 1;
    std::string out = "header";
    AppendNamedField(out, "name", doc.context.name);
    out += " template=" + std::to_string(doc.templateFlag);
    out += " stations=" + std::to_string(stations) + " points=" + std::to_string(points) + "\n";
    for (int i = 1; i < doc.RecordCount(); ++i) {
        const XseRecord& r = *doc.Row(i);
        out += std::to_string(i) + " " + std::to_string(r.type) + " " + XseKindName(r.type, templateDoc);
        if (r.IsStation()) {
            AppendNamedField(out, templateDoc ? "template" : "station", r.station);
            AppendNamedField(out, "left-slope", r.leftSlope);
            AppendNamedField(out, "right-slope", r.rightSlope);
        } else {
            AppendNamedField(out, "offset", r.offset);
            AppendNamedField(out, "elevation", r.elevation);
        }
        out += '\n';
    }
    return out;
}

}  // namespace vk
