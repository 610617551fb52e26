/*
 * Helpers for a change of coordinate order. HasCoordinateRecords decides whether there is anything
 * to ask about, AskCoordinateSwap asks, and SwapNorthingEasting performs the exchange when the
 * answer is No.
 */
#include "settings/coord_order_swap.h"

#include <utility>

#include "core/raw_doc.h"
#include "editing/raw_view.h"

namespace vk {

namespace {

bool HoldsCoordinates(const CRawRecord* r) {
    return r && (r->type == RawType::kCoordinateValue || r->type == RawType::kStandardError);
}

// The first value is copied out before Set overwrites it.
void Exchange(CRawRecord& r, RawField a, RawField b) {
    std::string first = r.Str(a);
    r.Set(a, r[b]);
    r.Set(b, first);
}

}  // namespace

bool HasCoordinateRecords(const CRawDoc& doc) {
    // Index 0 is skipped here, as it is in SwapNorthingEasting.
    for (int i = 1; i < doc.RecordCount(); ++i)
        if (HoldsCoordinates(doc.GetRecord(i))) return true;
    return false;
}

MsgResult AskCoordinateSwap(Ui& ui, const std::string& title) {
    std::string text = "You have changed the coordinate order for the file \n\n";
    text += title;
    text += "\n\nWere the values for the Northings and Eastings ";
    text += "for coordinates and Standard Errors ";
    text += "in the proper columns ?\n\n(Choose 'No' if the ";
    text += "previously entered Northings and Eastings need to ";
    text += "be swapped)";
    return ui.ShowMessage(Message{text, "VK Editor - Saving settings", MsgButtons::YesNoCancel, MsgIcon::Exclamation});
}

void SwapNorthingEasting(CRawView& view) {
    CRawDoc& doc = view.GetRawDoc();
    for (int i = 1; i < doc.RecordCount(); ++i) {
        CRawRecord* r = doc.GetRecord(i);
        if (!HoldsCoordinates(r)) continue;
        // A Standard Error's Northing is its Y value and its Easting its X value.
        if (r->type == RawType::kCoordinateValue)
            Exchange(*r, RawField::North, RawField::East);
        else
            Exchange(*r, SeField(kSeY), SeField(kSeX));
        // Only rows that were exchanged are redrawn and mark the document modified, so a document
        // without such records stays unmodified.
        view.FillRow(i, false);
        doc.SetModifiedFlag();
    }
}

}  // namespace vk
