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

using F = RawField;
using Fields = std::vector<std::pair<const char*, RawField>>;

Fields FieldsOf(int type) {
    switch (type) {
        case RawType::kForesight:
        case RawType::kForesightSlope:
            return {{"rod-height", F::RodHeight}, {"angle", F::Angle},        {"distance", F::Distance},
                    {"vertical", F::Vertical},    {"foresight", F::Foresight}, {"code", F::Code},
                    {"text", F::Text}};
        case RawType::kInstrumentPoint:
        case RawType::kInstrumentPointSlope:
            return {{"instrument-point", F::InstrumentPoint},
                    {"instrument-height", F::InstrumentHeight},
                    {"backsight", F::Backsight},
                    {"rod-height", F::RodHeight},
                    {"angle", F::Angle},
                    {"distance", F::Distance},
                    {"vertical", F::Vertical},
                    {"text", F::Text},
                    {"line-foresight", F::LineForesight},
                    {"line-code", F::LineCode},
                    {"line-description", F::LineDescription}};
        case RawType::kElevation:
            return {{"point", F::Point}, {"elevation", F::Elevation}, {"code", F::Code}, {"text", F::Text}};
        case RawType::kCoordinateValue:
            return {{"point", F::Point},         {"north", F::North}, {"east", F::East},
                    {"elevation", F::Elevation}, {"code", F::Code},   {"text", F::Text}};
        case RawType::kReferenceBearing:
            return {{"point", F::Point}, {"to-point", F::ToPoint}, {"bearing", F::Bearing}};
        case RawType::kScale: return {{"scale", F::Scale}};
        case RawType::kStandardError: {
            static constexpr const char* kNames[kSeCount] = {"x",  "y",  "z",  "d",  "pe",
                                                             "re", "te", "ie", "az", "ppm"};
            Fields f;
            for (int i = 0; i < kSeCount; ++i) f.emplace_back(kNames[i], SeField(i));
            f.emplace_back("text", F::Text);
            return f;
        }
        default: return {{"text", F::Text}};
    }
}

void AppendFields(std::string& out, const CRawRecord& r, const Fields& fields) {
    for (const auto& [name, field] : fields) {
        out += ' ';
        out += name;
        out += '=';
        out += QuoteValue(r.Str(field));
    }
}

}  // namespace

std::string DumpRawDocument(const CRawDoc& doc) {
    std::string out;
    const CRawRecord* h = doc.Header();
    if (h) {
        out += "header";
        AppendFields(out, *h,
                     {{"job", F::Job},     {"operator", F::OperatorName}, {"date", F::Date},
                      {"temperature", F::Temperature}, {"pressure", F::Pressure}, {"client", F::Client},
                      {"book", F::Book},   {"page", F::Page},             {"note", F::Note}});
        out += " desclen=" + std::to_string(h->descWidth);
        out += " version=" + QuoteValue(h->Str(F::Version));
        out += " count=" + std::to_string(h->recordCount);
        out += " settings=";
        for (int32_t s : h->settings) out += std::to_string(s);
        out += '\n';
    }
    for (int i = 1; i < doc.RecordCount(); ++i) {
        const CRawRecord* r = doc.GetRecord(i);
        if (!r) continue;
        out += std::to_string(i) + " " + std::to_string(r->type) + " " + RawCategoryName(r->type);
        AppendFields(out, *r, FieldsOf(r->type));
        out += '\n';
    }
    return out;
}

}  // namespace vk
