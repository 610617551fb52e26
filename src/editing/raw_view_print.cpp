// The raw data view's print hooks: the title and the job information of its header record.

#include "core/raw_doc.h"
#include "editing/raw_view.h"

namespace vk {

std::string CRawView::PrintPageHeader() const { return "Vekor Raw Data: " + doc_.GetTitle(); }

std::vector<PrintField> CRawView::PrintHeaderBlock() const {
    const CRawRecord* h = doc_.Header();
    auto value = [h](RawField field) { return h ? h->Str(field) : std::string(); };
    return {{"Job:", value(RawField::Job)},
            {"Operator:", value(RawField::OperatorName)},
            {"Client:", value(RawField::Client)},
            {"Date:", value(RawField::Date)},
            {"Temperature:", value(RawField::Temperature)},
            {"Pressure:", value(RawField::Pressure)},
            {"Book:", value(RawField::Book)},
            {"Page:", value(RawField::Page)},
            {"Note:", value(RawField::Note)},
            {"Description length:", std::to_string(GetDescLength())}};
}

}  // namespace vk
