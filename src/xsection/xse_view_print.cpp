// The print hooks of the cross-section and template views. These files have no job header, so
// the top of every page says what the document itself knows: the distance unit its values
// are typed in, how many stations (templates) and points it holds, and where they reach.

#include <cstdlib>
#include <string>

#include "xsection/xse_doc.h"
#include "xsection/xse_record.h"
#include "xsection/xse_view.h"

namespace vk {

namespace {

// The lowest and the highest number of one column over the rows of a type, as the rows show
// them; values that are empty or not plain numbers (marked invalid) are passed over.
struct Extent {
    const std::string* low = nullptr;
    const std::string* high = nullptr;
    double lowValue = 0, highValue = 0;

    void Take(const std::string& text) {
        if (text.empty() || !IsPlainNumber(text)) return;
        const double v = std::strtod(text.c_str(), nullptr);
        if (!low || v < lowValue) low = &text, lowValue = v;
        if (!high || v > highValue) high = &text, highValue = v;
    }
    [[nodiscard]] std::string Text() const { return low ? *low + " to " + *high : std::string("none"); }
};

std::string UnitText(const CXseDoc& doc) {
    if (doc.metres) return "Metres";
    return doc.usFoot ? "Feet (US survey foot)" : "Feet (international foot)";
}

}  // namespace

std::string CXseView::PrintPageHeader() const {
    return std::string(IsTemplate() ? "Vekor Template File: " : "Vekor Cross Section File: ") + xseDoc_.GetTitle();
}

std::vector<PrintField> CXseView::PrintHeaderBlock() const {
    int sections = 0, points = 0;
    Extent stations, offsets;
    for (int row = 1; const XseRecord* r = RowAt(row); ++row) {
        if (r->IsStation()) {
            ++sections;
            stations.Take(r->station);
        } else if (r->IsPoint()) {
            ++points;
            offsets.Take(r->offset);
        }
    }
    std::vector<PrintField> fields{{"Units:", UnitText(xseDoc_)},
                                   {IsTemplate() ? "Templates:" : "Stations:", std::to_string(sections)},
                                   {"Points:", std::to_string(points)}};
    if (!IsTemplate()) fields.push_back({"Station range:", stations.Text()});
    fields.push_back({"Offset range:", offsets.Text()});
    return fields;
}

}  // namespace vk
