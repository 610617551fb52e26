#pragma once
// The eight kinds of undo step. They reach the document only through the view's interface, so
// the same steps serve every kind of view. The swapping steps exchange values on every call,
// so Do after Undo restores exactly the state before Undo.

#include <memory>
#include <string>
#include <vector>

#include "core/raw_doc.h"
#include "core/record.h"
#include "editing/undo.h"

namespace vk {

using RecordList = std::vector<std::unique_ptr<Record>>;

// Appends a default record of a type as the new last row.
class AddRecordStep : public UndoStep {
public:
    AddRecordStep(CRawView& view, int type) : UndoStep(view), type_(type) {}
    void Do() override;
    void Undo() override;

private:
    int type_;
};

// Inserts its records before a row; holds them again while it is undone.
class InsertRowsStep : public UndoStep {
public:
    InsertRowsStep(CRawView& view, int row, RecordList records)
        : UndoStep(view), row_(row), count_(static_cast<int>(records.size())), rows_(std::move(records)) {}
    void Do() override;
    void Undo() override;

private:
    int row_;
    int count_;
    TakenRows rows_;
};

// Removes rows; holds the removed rows while it is in effect.
class DeleteRowsStep : public UndoStep {
public:
    DeleteRowsStep(CRawView& view, int first, int count) : UndoStep(view), first_(first), count_(count) {}
    void Do() override;
    void Undo() override;

private:
    int first_;
    int count_;
    TakenRows rows_;
};

// A cell and a text: before the swap the text to store, after it the text the cell had.
struct CellItem {
    int row;
    int col;
    std::string text;
};

// Changes cell texts. The first run puts each text through the cell's value check (which may
// bring it to its normal form, mark it invalid, or fill in a Code from a translated
// description, which becomes an item too); every later run swaps the texts back and forth
// exactly as they were.
class CellChangeStep : public UndoStep {
public:
    CellChangeStep(CRawView& view, std::vector<CellItem> items) : UndoStep(view), items_(std::move(items)) {}
    void Do() override { Swap(); }
    void Undo() override { Swap(); }

private:
    void Swap();

    std::vector<CellItem> items_;
    bool checked_ = false;
};

// Exchanges the file's description length with the one held.
class DescLengthStep : public UndoStep {
public:
    DescLengthStep(CRawView& view, int length) : UndoStep(view), length_(length) {}
    void Do() override { Swap(); }
    void Undo() override { Swap(); }

private:
    void Swap();
    int length_;
};

// Cell changes (the shortened descriptions) and the description length, together.
class DescLengthChangeStep : public UndoStep {
public:
    DescLengthChangeStep(CRawView& view, std::vector<CellItem> items, int length)
        : UndoStep(view), cells_(view, std::move(items)), length_(view, length) {}
    void Do() override {
        cells_.Do();
        length_.Do();
    }
    void Undo() override {
        length_.Undo();
        cells_.Undo();
    }

private:
    CellChangeStep cells_;
    DescLengthStep length_;
};

// Exchanges the record at a row with the one held.
class ReplaceRecordStep : public UndoStep {
public:
    ReplaceRecordStep(CRawView& view, int row, std::unique_ptr<Record> record)
        : UndoStep(view), row_(row), record_(std::move(record)) {}
    void Do() override { Swap(); }
    void Undo() override { Swap(); }

private:
    void Swap();
    int row_;
    std::unique_ptr<Record> record_;
};

// A change of a whole document's records and one value, left to the view (views of other
// file kinds use it; the raw data view does nothing with it).
class WholeSetStep : public UndoStep {
public:
    WholeSetStep(CRawView& view, RecordList records, int value)
        : UndoStep(view), records(std::move(records)), value(value) {}
    void Do() override;
    void Undo() override;

    RecordList records;
    int value;
};

}  // namespace vk
