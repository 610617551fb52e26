#pragma once
// The raw data view: the records of a raw data document in a grid, one record per row (row n
// shows record n; the header record is the grid's fixed header row, which shows the column
// captions of the current row's record type). It turns the Add, Insert, Delete, Clear, Cut,
// Undo and Redo commands into undo steps, and typing into checked cell values.
//
// Its virtual operations are the interface through which the editing commands, the undo steps
// and the tools reach a document's records; the views of the other file kinds override them.
// The view works without a window: the Qt shell gives its grid a widget.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/raw_fields.h"
#include "editing/print_field.h"
#include "editing/raw_cells.h"
#include "editing/undo.h"
#include "editing/undo_steps.h"
#include "grid/grid_host.h"
#include "platform/command.h"
#include "platform/view.h"

namespace vk {

class CRawDoc;
class CRawGrid;
class CRawRecord;
class Ui;
struct AppState;

// Which add/insert toolbars the shell shows while a view has the focus.
struct ToolbarRequest {
    bool rawAdd = false;
    bool rawInsert = false;
    bool mapCheck = false;
    bool crossSection = false;
    bool templates = false;
};

// The commands only a raw data view has: adding and inserting its record types, its two
// toolbars, its record check switch, the change tools of point IDs and heights and coordinates
// from a file. Views of other kinds pass them over.
[[nodiscard]] bool IsRawOnlyCommand(int id);

class CRawView : public View, public CommandTarget, public GridListener {
public:
    CRawView(CRawDoc& doc, Ui& ui);
    ~CRawView() override;

    [[nodiscard]] CRawDoc& GetRawDoc() const { return doc_; }
    [[nodiscard]] CRawGrid& Grid() const { return *grid_; }
    [[nodiscard]] UndoHistory& History() { return history_; }
    [[nodiscard]] Ui& GetUi() const { return ui_; }
    [[nodiscard]] AppState& App() const;

    // Fills the grid from the document: one row per record, captions, column widths; the
    // first row's first editable cell becomes current.
    virtual void OnInitialUpdate();
    // The view got the focus: the toolbars to show (the grid takes the focus from the shell).
    [[nodiscard]] virtual ToolbarRequest OnSetFocus() const;

    // ---- Commands ----------------------------------------------------------------------
    bool OnCommand(int id) override;
    bool OnUpdateCommand(int id, CommandState& state) override;

    // Ends an open in-cell edit, storing its text (every command does this first).
    void CommitEdit();
    void Add(int type);
    void Insert(int type);
    // The row before which Insert and Coords From File put their records: the top row of the
    // selection, row 1 without one.
    [[nodiscard]] int InsertionRow() const;
    // Add or Insert of an Instrument Point or a Foresight, in the form of the file's distance
    // component.
    virtual void AddObservation(bool instrumentPoint, bool insert);
    void DeleteSelection();
    void ClearSelection();
    void Cut();
    // Copies the selection to the clipboard.
    virtual bool Copy();
    // Pastes the clipboard: records before the selected row, or a column of descriptions.
    void Paste();
    void UndoCommand();
    void RedoCommand();

    // ---- Tools: go to, find and replace, change tools, description length -------------------
    // The commands of the Tools menu and Paste; false for any other id.
    bool OnToolCommand(int id);
    bool OnUpdateToolCommand(int id, CommandState& state);
    // Whether the search engine looks at a cell in a search mode (0 find and replace, 1 point
    // IDs, 2 distances, 3 angles, 4 heights); distanceForms are the observation forms the
    // distance tool covers (1 horizontal, 2 slope).
    [[nodiscard]] virtual bool AcceptsSearchCell(int row, int col, int mode, int distanceForms) const;
    // The column a change tool's check box stands for (mode as above, boxes from 0); 0 none.
    [[nodiscard]] virtual int GetToolColumn(int mode, int box) const;
    // The column that holds descriptions: a column on the clipboard pastes only there.
    [[nodiscard]] virtual int GetDescColumn() const { return 10; }
    // Whether a record made from a pasted line is one to insert (a line of no known kind is not).
    [[nodiscard]] virtual bool IsDataRecord(const Record& record) const;
    // What the value checks know of the file (the change tools check their inputs with it).
    [[nodiscard]] virtual CheckContext GetCheckContext() const { return MakeCheckContext(); }

    // The coordinate file Coords From File last took points from in this view.
    std::string coordFilePath;

    // ---- Undo history -------------------------------------------------------------------
    UndoStep* RecordStep(std::unique_ptr<UndoStep> step, bool execute);
    void ClearHistory() { history_.Clear(); }

    // ---- Grid notifications -------------------------------------------------------------
    void OnGridEditEnded(int controlId) override;
    void OnGridNotify(int controlId, int code) override;
    // An edit ended by a key (Enter, Tab, Esc, Up, Down): commit or drop it and move on.
    virtual void OnEndEditKey();
    // A navigation key in the grid (no edit open); true when the view handled it.
    virtual bool OnGridKey(int key, bool shift, bool ctrl);

    // ---- Virtual interface --------------------------------------------------------------
    // Descriptions: the largest usage over all records, one record's usage (and the column
    // holding its text), the file's description length, and the end part of a description.
    [[nodiscard]] virtual int GetLongestDescLength() const;
    [[nodiscard]] virtual int GetDescUsage(int row, int* column) const;
    [[nodiscard]] virtual int GetDescLength() const;
    virtual void SetRecordWord(int row, int length);
    virtual void SetDescLength(int length);
    [[nodiscard]] virtual std::string GetDescTail(int row, int length) const;
    // 0 raw data, 1 map check, 2 cross section, 3 template (Record Color dialog order).
    [[nodiscard]] virtual int GetFileKind() const { return 0; }
    // The view kind of the other file kinds (map check 1, cross section 2, template 3); 0 here.
    [[nodiscard]] virtual int GetViewKind() const { return 0; }
    // Length of a record's text line: the description length plus its fixed part.
    [[nodiscard]] virtual int GetColumnWidthBase() const;
    [[nodiscard]] virtual int GetRecordType(int row) const;
    // The record of a row as one fixed-width line.
    [[nodiscard]] virtual std::string GetRecordLine(int row) const;
    [[nodiscard]] virtual int GetAngleUnit() const;
    [[nodiscard]] virtual int GetDirection() const;
    [[nodiscard]] virtual std::string GetHeaderText() const;
    // Printing: the title line of every page (the kind of file and its name) and the file's
    // job information printed under it ("Job:", "Operator:", ...).
    [[nodiscard]] virtual std::string PrintPageHeader() const;
    [[nodiscard]] virtual std::vector<PrintField> PrintHeaderBlock() const;

    // Record factory.
    [[nodiscard]] virtual std::unique_ptr<Record> ParseRecord(std::string_view line) const;
    [[nodiscard]] virtual std::unique_ptr<Record> CopyRecord(int row) const;
    [[nodiscard]] virtual std::unique_ptr<Record> CreateRecord(int type) const;
    // Puts record at row and returns the one it replaces.
    virtual std::unique_ptr<Record> ReplaceRecord(int row, std::unique_ptr<Record> record);
    // What a WholeSetStep does; nothing in this view.
    virtual void OnWholeSet(WholeSetStep& /*step*/) {}

    // Columns: show or hide Code and Description, lay out the widths again.
    // The settings command: the file settings dialog of the view's kind, on its document.
    virtual void EditFileSettings();
    virtual void ToggleCodeColumn();
    virtual void ToggleDescColumn();
    virtual void RelayColumns();

    // Rows and records: insert records before a row, remove rows and hand their records back
    // (the undo steps keep them); the document's side of each; Add's work; asking the
    // document for a default record.
    virtual void InsertRecords(int row, TakenRows rows);
    virtual TakenRows RemoveRecords(int row, int count);
    virtual void DocInsertRecords(int row, TakenRows rows);
    virtual TakenRows DocRemoveRecords(int row, int count);
    virtual void NewRecordAtEnd(int type);
    virtual void DocAppendRecord(int type);

    // The last row while the cursor is in its first editable column: the type code of an
    // observation there that is not complete (a Foresight also without an angle), else 0.
    [[nodiscard]] virtual int IsLastRowIncomplete() const;
    // Completes it: an incomplete Foresight becomes an Instrument Point with its defaults; an
    // incomplete Instrument Point is removed. Both are undo steps.
    virtual void CompleteLastRow(int type);
    // Whether Add may append a record of the type, and whether Insert and Paste may insert
    // records before a row; a refused command changes nothing and records no step.
    [[nodiscard]] virtual bool AcceptsAdd(int /*type*/) const { return true; }
    [[nodiscard]] virtual bool AcceptsInsert(int /*row*/, const RecordList& /*records*/) const { return true; }
    // The last row that Delete of the whole rows top to bottom removes.
    [[nodiscard]] virtual int DeletionEnd(int /*top*/, int bottom) const { return bottom; }
    // The current cell moved to another row.
    virtual void OnCurrentRowChanged(int /*row*/) {}

    // Cells: value check, keystroke filter, kind, field texts, what a cell shows.
    virtual bool CheckCellValue(std::string& text, int row, int col, std::string* code) const;
    [[nodiscard]] virtual bool FilterKey(char c, const std::string& text, int selStart, int selEnd, int row,
                                         int col) const;
    [[nodiscard]] virtual CellKind GetCellKind(int row, int col) const;
    // Whether a cell can be typed into.
    [[nodiscard]] virtual bool IsCellEditable(int row, int col) const;
    [[nodiscard]] virtual std::uint32_t GetTypeColour(int type) const;
    virtual void ApplyRecordColours();
    [[nodiscard]] virtual std::string GetFieldText(int row, int col) const;
    virtual bool SetFieldText(int row, int col, std::string_view text);
    [[nodiscard]] virtual std::string GetCellDisplayText(int row, int col) const;
    // The text Find and Replace compare: the field's, a description translated through the
    // document's description table.
    [[nodiscard]] virtual std::string GetSearchText(int row, int col) const;
    // A description cell's text translated through the document's table (any other unchanged).
    [[nodiscard]] std::string TranslatedText(int row, int col, const std::string& stored) const;
    [[nodiscard]] virtual std::string FormatForDisplay(int row, int col, const std::string& stored) const;
    // Shows a record's row again; optionally makes its first editable cell current.
    virtual void FillRow(int row, bool goToFirstEditable);
    // After a cell's text changed (other views re-type the row here).
    virtual void OnCellChanged(int /*row*/, int /*col*/) {}
    // The field behind a cell of a raw record; none when the column edits nothing there.
    [[nodiscard]] std::optional<RawField> GetFieldPtr(int row, int col) const;
    // Whether a field lies behind a cell (other views hold records of their own kind).
    [[nodiscard]] virtual bool HasField(int row, int col) const { return GetFieldPtr(row, col).has_value(); }
    // The text the in-cell editor starts with when an edit begins without typing.
    [[nodiscard]] virtual std::string GetEditStartText(int row, int col) const {
        return GetCellDisplayText(row, col);
    }
    // Whether a column is shown greyed (its caption and cells dimmed).
    [[nodiscard]] virtual bool IsColumnGreyed(int /*col*/) const { return false; }
    // The header-row captions for a record type, and the caption the header shows for a
    // column now (the current row's type).
    [[nodiscard]] virtual std::array<std::string, 10> ShowCaptions(int type) const;
    [[nodiscard]] virtual std::string HeaderCaption(int col) const;
    void GoToRecordCell(int row, int column, bool select) override;
    [[nodiscard]] virtual int FirstEditColumn(int type) const;

    // Stores a text into a cell through the value check: valid values in their normal form,
    // invalid ones between asterisks with a beep; marks the document modified. A Code that a
    // translated description supplies is stored too, and its change added to extra.
    void SetCellValue(int row, int col, const std::string& text, std::vector<CellItem>* extra);
    // Stores a text into a cell exactly as given (undo and redo of a cell change).
    void StoreCellText(int row, int col, const std::string& text);

protected:
    [[nodiscard]] CRawRecord* RawRecordAt(int row) const;
    [[nodiscard]] RawCell CellAt(int row, int col) const;
    [[nodiscard]] CheckContext MakeCheckContext() const;
    [[nodiscard]] int DataRowCount() const;
    // The last data column of the grid.
    [[nodiscard]] int LastColumn() const;
    // Lays out the columns: the row numbers, then each data column the width of its number of
    // characters (0 hides it).
    void LayColumns(const std::vector<int>& chars);
    // Characters of the Description column: the description length and a little room.
    [[nodiscard]] int DescriptionColumnChars() const;
    // The selected data rows and columns, or false when nothing is selected.
    bool SelectedData(int& top, int& left, int& bottom, int& right) const;
    [[nodiscard]] bool WholeRowsSelected() const;
    // Moves to a cell as a key would, ending an open edit with store.
    void MoveTo(int row, int col);

    CRawDoc& doc_;
    Ui& ui_;
    std::unique_ptr<CRawGrid> grid_;
    UndoHistory history_;
};

}  // namespace vk
