/*
 * Builds the status bar's record text. A fixed switch over the shared record type codes names the
 * record, falling back to the raw category name, and the current row and the record count come
 * from the view's grid.
 */
#include "gui/status_text.h"

#include "core/raw_types.h"
#include "editing/raw_grid.h"
#include "editing/raw_view.h"

namespace vk {

QString RecordKindName(int type, int viewKind) {
    switch (type) {
        case 23: return QStringLiteral("Line");
        case 24: return QStringLiteral("Tang Curve");
        case 25: return QStringLiteral("NTng Curve");
        case 31: return viewKind == 3 ? QStringLiteral("Template") : QStringLiteral("Station");
        case 32: return QStringLiteral("Point");
        default: break;
    }
    // Any code not named above reads as Course in a map check view; the other view kinds ask
    // RawCategoryName.
    if (viewKind == 1) return QStringLiteral("Course");
    return QString::fromLatin1(RawCategoryName(type));
}

QString RecordPositionText(const CRawView& view) {
    // The grid has one row more than there are records, so 21 grid rows give a total of 20; a grid
    // of one row or none yields empty text.
    const int total = view.Grid().GetRowCount() - 1;
    if (total <= 0) return {};
    int row = view.Grid().GetCurrentCell().row;
    // A current row outside 1..total, such as row 0, is reported as record 1.
    if (row < 1 || row > total) row = 1;
    return QStringLiteral("%1   Record %2 of %3")
        .arg(RecordKindName(view.GetRecordType(row), view.GetViewKind()))
        .arg(row)
        .arg(total);
}

}  // namespace vk
