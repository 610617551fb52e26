#pragma once
// The map check view: the courses of a map check document in the grid, one record per row
// (row n shows record n; the map header is not a row). It is the raw data view with its
// virtual interface overridden: eight columns captioned for courses, their own filters and
// checks (the Distance column also takes the curve marker "C" or "R"), rows re-typed when
// their distance changes, bearings and central angles shown in degrees, minutes and seconds,
// and its own commands. Every editing command, undo step and tool of the raw data view works
// on it unchanged.

#include <array>
#include <cstdint>
#include <string>

#include "editing/raw_view.h"
#include "mapcheck/map_cells.h"
#include "mapcheck/map_record.h"

namespace vk {

class CMapDoc;
class MapCheckRecord;

class CMapView : public CRawView {
public:
    CMapView(CMapDoc& doc, Ui& ui);

    [[nodiscard]] CMapDoc& GetMapDoc() const { return mapDoc_; }
    [[nodiscard]] MapCheckRecord* RecordAt(int row) const;
    // Counts every change of the document's courses or header made through the view, so that
    // what is computed from them (the closure) knows when to compute again.
    [[nodiscard]] uint64_t Revision() const { return revision_; }

    [[nodiscard]] ToolbarRequest OnSetFocus() const override;
    bool OnCommand(int id) override;
    bool OnUpdateCommand(int id, CommandState& state) override;

    // ---- Virtual interface --------------------------------------------------------------
    [[nodiscard]] int GetDescLength() const override;
    void SetRecordWord(int row, int length) override;
    void SetDescLength(int length) override;
    [[nodiscard]] int GetFileKind() const override { return 1; }
    [[nodiscard]] int GetViewKind() const override { return 1; }
    [[nodiscard]] int GetColumnWidthBase() const override;
    [[nodiscard]] int GetRecordType(int row) const override;
    [[nodiscard]] std::string GetRecordLine(int row) const override;
    [[nodiscard]] int GetAngleUnit() const override;
    [[nodiscard]] int GetDirection() const override;
    [[nodiscard]] std::string GetHeaderText() const override;
    // Printing: "Vekor Map Check File: NAME" and the map header's job information.
    [[nodiscard]] std::string PrintPageHeader() const override;
    [[nodiscard]] std::vector<PrintField> PrintHeaderBlock() const override;
    [[nodiscard]] std::unique_ptr<Record> CreateRecord(int type) const override;
    std::unique_ptr<Record> ReplaceRecord(int row, std::unique_ptr<Record> record) override;
    // Opens the Map Check File Settings dialog on this document.
    void EditFileSettings() override;
    void RelayColumns() override;
    void InsertRecords(int row, TakenRows rows) override;
    TakenRows RemoveRecords(int row, int count) override;
    void DocAppendRecord(int type) override;
    // Add and Insert make a course without a distance: a tangent curve until one is typed.
    void AddObservation(bool instrumentPoint, bool insert) override;
    // The last row while the cursor is in its first column and its record is blank.
    [[nodiscard]] int IsLastRowIncomplete() const override;
    // Removes that row as an undoable deletion.
    void CompleteLastRow(int type) override;
    bool CheckCellValue(std::string& text, int row, int col, std::string* code) const override;
    [[nodiscard]] CheckContext GetCheckContext() const override;
    // The shared tools on courses: Find and Replace look at every cell; Change Distance
    // ("Horizontal") changes the distances of lines, the curves' values staying as they are;
    // Change Angle ("Horizontal") turns azimuths (a bearing's quadrant takes no arithmetic).
    [[nodiscard]] bool AcceptsSearchCell(int row, int col, int mode, int distanceForms) const override;
    [[nodiscard]] int GetToolColumn(int mode, int box) const override;
    [[nodiscard]] int GetDescColumn() const override { return kMapDescription; }
    // A pasted line makes a course of any of the three kinds.
    [[nodiscard]] bool IsDataRecord(const Record& record) const override;
    [[nodiscard]] bool FilterKey(char c, const std::string& text, int selStart, int selEnd, int row,
                                 int col) const override;
    [[nodiscard]] CellKind GetCellKind(int row, int col) const override;
    [[nodiscard]] bool IsCellEditable(int row, int col) const override;
    [[nodiscard]] bool HasField(int row, int col) const override;
    [[nodiscard]] std::uint32_t GetTypeColour(int type) const override;
    [[nodiscard]] std::string GetFieldText(int row, int col) const override;
    bool SetFieldText(int row, int col, std::string_view text) override;
    [[nodiscard]] std::string FormatForDisplay(int row, int col, const std::string& stored) const override;
    [[nodiscard]] std::string GetEditStartText(int row, int col) const override;
    // A changed distance re-types its row (and so recolours it).
    void OnCellChanged(int row, int col) override;
    [[nodiscard]] std::array<std::string, 10> ShowCaptions(int type) const override;
    [[nodiscard]] std::string HeaderCaption(int col) const override;
    [[nodiscard]] bool IsColumnGreyed(int col) const override;
    [[nodiscard]] int FirstEditColumn(int type) const override;

private:
    [[nodiscard]] const MapFileOptions& Options() const;
    void Changed() { ++revision_; }

    CMapDoc& mapDoc_;
    uint64_t revision_ = 0;
};

}  // namespace vk
