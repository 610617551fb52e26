#include "core/raw_dump.h"

#include <cstdio>
#include <utility>
#include <vector>

#include "core/raw_doc.h"

namespace vk {

std::string QuoteValue(const std::string& value) {
    std::string out = "\"";
    for (unsigned char c : value) {
        if (c == '\\' || c == '"') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 32 || c > 126) {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X", c);
            out += hex;
        } else {
            out += static_cast<char>(c);
        }
    }
    out += '"';
    return out;
}

namespace {

using Fields = std::vector<std::pair<const char*, const std::string*>>;

Fields FieldsOf(const CRawRecord& r) {
    switch (r.type) {
        case RawType::kForesight:
        case RawType::kForesightSlope:
            return {{"rod-height", &r.rodHeight}, {"angle", &r.angle}, {"distance", &r.distance},
                    {"vertical", &r.vertical},    {"foresight", &r.foresight}, {"code", &r.code},
                    {"text", &r.text}};
        case RawType::kInstrumentPoint:
        case RawType::kInstrumentPointSlope:
            return {{"instrument-point", &r.instrumentPoint},
                    {"instrument-height", &r.instrumentHeight},
                    {"backsight", &r.backsight},
                    {"rod-height", &r.rodHeight},
                    {"angle", &r.angle},
                    {"distance", &r.distance},
                    {"vertical", &r.vertical},
                    {"text", &r.text},
                    {"line-foresight", &r.lineForesight},
                    {"line-code", &r.lineCode},
                    {"line-description", &r.lineDescription}};
        case RawType::kElevation:
            return {{"point", &r.point}, {"elevation", &r.elevation}, {"code", &r.code}, {"text", &r.text}};
        case RawType::kCoordinateValue:
            return {{"point", &r.point}, {"north", &r.north},  {"east", &r.east},
                    {"elevation", &r.elevation}, {"code", &r.code}, {"text", &r.text}};
        case RawType::kReferenceBearing:
            return {{"point", &r.point}, {"to-point", &r.toPoint}, {"bearing", &r.bearing}};
        case RawType::kScale: return {{"scale", &r.scale}};
        case RawType::kStandardError: {
            static constexpr const char* kNames[kSeCount] = {"x",  "y",  "z",  "d",  "pe",
                                                             "re", "te", "ie", "az", "ppm"};
            Fields f;
            for (int i = 0; i < kSeCount; ++i) f.emplace_back(kNames[i], &r.seValues[i]);
            f.emplace_back("text", &r.text);
            return f;
        }
        default: return {{"text", &r.text}};
    }
}

}  // namespace

std::string DumpRawDocument(const CRawDoc& doc) {
    std::string out;
    const CRawRecord* h = doc.Header();
    if (h) {
        out += "header";
        const Fields header = {{"job", &h->job},         {"operator", &h->operatorName},
                               {"date", &h->date},       {"temperature", &h->temperature},
                               {"pressure", &h->pressure}, {"client", &h->client},
                               {"book", &h->book},       {"page", &h->page},
                               {"note", &h->note}};
        for (const auto& [name, value] : header) out += std::string(" ") + name + "=" + QuoteValue(*value);
        out += " desclen=" + std::to_string(h->descWidth);
        out += " version=" + QuoteValue(h->version);
        out += " count=" + std::to_string(h->recordCount);
        out += " settings=";
        for (int32_t s : h->settings) out += std::to_string(s);
        out += '\n';
    }
    for (int i = 1; i < doc.RecordCount(); ++i) {
        const CRawRecord* r = doc.GetRecord(i);
        if (!r) continue;
        out += std::to_string(i) + " " + std::to_string(r->type) + " " + RawCategoryName(r->type);
        for (const auto& [name, value] : FieldsOf(*r)) out += std::string(" ") + name + "=" + QuoteValue(*value);
        out += '\n';
    }
    return out;
}

}  // namespace vk
