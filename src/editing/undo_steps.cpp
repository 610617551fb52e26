/*
 * Gives each step its body as calls into CRawView. The insert and delete steps move record
 * ownership between the view and the step. The Swap steps exchange a held value with the view's
 * current one, so one method serves both Do and Undo.
 */
#include "editing/undo_steps.h"

#include "core/raw_doc.h"
#include "editing/raw_view.h"

namespace vk {

void AddRecordStep::Do() { view_.NewRecordAtEnd(type_); }

// Takes off the current last row, which is the added record as long as later steps were undone
// first.
void AddRecordStep::Undo() { (void)view_.RemoveRecords(view_.GetRawDoc().RecordCount() - 1, 1); }

void InsertRowsStep::Do() { view_.InsertRecords(row_, std::move(rows_)); }

void InsertRowsStep::Undo() { rows_ = view_.RemoveRecords(row_, count_); }

void DeleteRowsStep::Do() { rows_ = view_.RemoveRecords(first_, count_); }

void DeleteRowsStep::Undo() { view_.InsertRecords(first_, std::move(rows_)); }

void CellChangeStep::Swap() {
    std::vector<CellItem> extra;
    for (CellItem& item : items_) {
        std::string previous = view_.GetFieldText(item.row, item.col);
        if (checked_)
            view_.StoreCellText(item.row, item.col, item.text);
        else
            view_.SetCellValue(item.row, item.col, item.text, &extra);
        item.text = std::move(previous);
    }
    // Codes filled in on the first run are added only after the loop, so later runs swap them back
    // as well.
    for (CellItem& item : extra) items_.push_back(std::move(item));
    checked_ = true;
    if (!items_.empty()) view_.GoToRecordCell(items_.front().row, items_.front().col, true);
}

void DescLengthStep::Swap() {
    const int previous = view_.GetDescLength();
    view_.SetDescLength(length_);
    length_ = previous;
}

void ReplaceRecordStep::Swap() { record_ = view_.ReplaceRecord(row_, std::move(record_)); }

void WholeSetStep::Do() { view_.OnWholeSet(*this); }

void WholeSetStep::Undo() { view_.OnWholeSet(*this); }

}  // namespace vk
