#pragma once
// The cross-section view: a cross-section document in the grid, one row per XseRecord (row n
// shows record n; record 0 is a placeholder), a station row followed by its point rows. It is
// the raw data view with its virtual interface overridden: five numeric columns, the station
// and point rules of adding and inserting, station values carried into point rows, Delete
// taking a station's points with it, sorting by a double click on the Station or Offset
// header, the unit commands and its own menu, toolbar and colours. Every editing command, undo
// step and tool of the raw data view works on it unchanged. CTmpView shows a template
// document the same way, with template numbers in place of stations.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "editing/raw_view.h"

namespace vk {

class CXseDoc;
class XseRecord;

class CXseView : public CRawView {
public:
    CXseView(CXseDoc& doc, Ui& ui);

    [[nodiscard]] CXseDoc& GetXseDoc() const { return xseDoc_; }
    [[nodiscard]] XseRecord* RowAt(int row) const;
    [[nodiscard]] bool IsTemplate() const;
    // Counts every change of the rows made through the view and every move to another row,
    // and tells the listener (the section plot), which then draws afresh.
    [[nodiscard]] uint64_t Revision() const { return revision_; }
    void SetChangeListener(std::function<void()> listener) { listener_ = std::move(listener); }

    void OnInitialUpdate() override;
    [[nodiscard]] ToolbarRequest OnSetFocus() const override;
    bool OnCommand(int id) override;
    bool OnUpdateCommand(int id, CommandState& state) override;
    // A double click on the Station or Offset header sorts by that column.
    void OnGridNotify(int controlId, int code) override;
    void OnCurrentRowChanged(int row) override;

    // Adds a row of the type at the end, or inserts it before the top selected row; a point
    // row where it would come before every station row is refused.
    void AddRow(int type, bool insert);
    // Sorts the rows by column 1 or 4, as one undo step.
    void SortByColumn(int column);

    // ---- Virtual interface --------------------------------------------------------------
    [[nodiscard]] int GetLongestDescLength() const override { return 0; }
    [[nodiscard]] int GetDescLength() const override { return 0; }
    [[nodiscard]] int GetFileKind() const override;
    [[nodiscard]] int GetViewKind() const override;
    [[nodiscard]] int GetColumnWidthBase() const override;
    [[nodiscard]] int GetRecordType(int row) const override;
    [[nodiscard]] std::string GetRecordLine(int row) const override;
    [[nodiscard]] int GetAngleUnit() const override { return 1; }
    [[nodiscard]] int GetDirection() const override { return 0; }
    [[nodiscard]] std::string GetHeaderText() const override;
    [[nodiscard]] std::unique_ptr<Record> CreateRecord(int type) const override;
    std::unique_ptr<Record> ReplaceRecord(int row, std::unique_ptr<Record> record) override;
    void OnWholeSet(WholeSetStep& step) override;
    void EditFileSettings() override {}
    void RelayColumns() override;
    void InsertRecords(int row, TakenRows rows) override;
    TakenRows RemoveRecords(int row, int count) override;
    void DocAppendRecord(int type) override;
    void AddObservation(bool station, bool insert) override;
    [[nodiscard]] bool AcceptsAdd(int type) const override;
    [[nodiscard]] bool AcceptsInsert(int row, const RecordList& records) const override;
    [[nodiscard]] int DeletionEnd(int top, int bottom) const override;
    [[nodiscard]] int IsLastRowIncomplete() const override;
    void CompleteLastRow(int type) override;
    bool CheckCellValue(std::string& text, int row, int col, std::string* code) const override;
    [[nodiscard]] bool FilterKey(char c, const std::string& text, int selStart, int selEnd, int row,
                                 int col) const override;
    [[nodiscard]] CellKind GetCellKind(int row, int col) const override;
    [[nodiscard]] bool IsCellEditable(int row, int col) const override;
    [[nodiscard]] bool HasField(int row, int col) const override;
    [[nodiscard]] std::uint32_t GetTypeColour(int type) const override;
    [[nodiscard]] std::string GetFieldText(int row, int col) const override;
    bool SetFieldText(int row, int col, std::string_view text) override;
    [[nodiscard]] std::string GetEditStartText(int row, int col) const override;
    // A changed station value is carried into the station's point rows.
    void OnCellChanged(int row, int col) override;
    [[nodiscard]] std::array<std::string, 10> ShowCaptions(int type) const override;
    [[nodiscard]] std::string HeaderCaption(int col) const override;
    [[nodiscard]] int FirstEditColumn(int type) const override;
    [[nodiscard]] bool AcceptsSearchCell(int row, int col, int mode, int distanceForms) const override;
    [[nodiscard]] int GetDescColumn() const override { return 0; }
    [[nodiscard]] bool IsDataRecord(const Record& record) const override;
    // The title line and the block at the top of every printed page.
    [[nodiscard]] std::string PrintPageHeader() const override;
    [[nodiscard]] std::vector<PrintField> PrintHeaderBlock() const override;

private:
    void Changed();

    CXseDoc& xseDoc_;
    uint64_t revision_ = 0;
    std::function<void()> listener_;
};

class CTmpView : public CXseView {
public:
    using CXseView::CXseView;
};

}  // namespace vk
