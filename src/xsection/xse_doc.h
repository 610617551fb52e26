#pragma once
// A cross-section document: the stations of one cross-section file, each a station row
// followed by its point rows (record 0 is an empty placeholder; these files have no header).
// It keeps the raw data document's record list and operations with a row class of its own, and
// reads and writes its rows through the indexed store: a file is a data/index pair
// (".CEW"/".CEX", templates ".CTP"/".CTX") that is open only while the document reads or saves
// it. A save writes a new pair beside the old one and swaps it in (xse_pair.h), so that however
// a save ends a whole pair is left.
//
// Opening or saving publishes the file in the suite's shared block as the current cross-section
// or template file; closing withdraws it, unless every document is being closed at exit and the
// document is a cross-section document whose last open or save succeeded.
//
// The template document differs only in starting with its template flag set, so that a new one
// is saved as a template file; opening a file sets the flag from its extension.

#include <memory>
#include <string>
#include <string_view>

#include "core/raw_doc.h"
#include "xsection/xse_context.h"
#include "xsection/xse_record.h"

namespace vk {

class IndexedStore;
class XseFiles;
class XseFile;

class CXseDoc : public CRawDoc {
public:
    CXseDoc(Ui& ui, AppState& app, const Clock& clock);

    // The row at index (0 = the placeholder); null when out of range.
    [[nodiscard]] XseRecord* Row(int index) const;
    // A cross-section document holds no raw records.
    CRawRecord* GetRecord(int) const = delete;
    CRawRecord* Header() const = delete;

    // Descriptions: these rows have none.
    [[nodiscard]] int RecordDescriptionLength(int index, int* column = nullptr) const override;
    // Appends an empty row of the type; marks the document modified.
    void AppendNewRecord(int type) override;
    // An empty row of the type with the document's template flag.
    [[nodiscard]] std::unique_ptr<XseRecord> MakeRow(int type) const;
    // A row from its text line (XseRowLine); a line of no known form gives a row of type 0.
    [[nodiscard]] std::unique_ptr<Record> NewRecordFromLine(std::string_view line) const override;
    // What the save does with row index: 0 when it is written, otherwise the column that keeps
    // it out of the file (an empty or invalid station, offset or elevation; a point row before
    // any station row). Point rows of a station left out are left out with it: for those the
    // station row's column is given.
    [[nodiscard]] int CheckRecord(int index) override;

    // The rows in order as a save sees them. section is the state of the current station.
    enum class Section { None, Written, LeftOut };
    // 0 when row index is written, -1 when it goes with a station that is left out, else the
    // column that keeps it out.
    [[nodiscard]] int SaveFate(int index, Section& section) const;

    bool OnNewDocument() override;
    bool OnOpenDocument(const std::string& path) override;
    bool OnSaveDocument(const std::string& path) override;
    void OnCloseDocument() override;
    // The rows are read and written through the store, not as text.
    void Serialize(TextArchive& /*archive*/) override {}

    // The files the document finds, renames and removes (the real ones unless a test gives
    // others; the store reaches the files through its own interface).
    void UseFiles(XseFiles& files) { files_ = &files; }

    // The distance unit of typed values (not stored in the file): 1 metres, 0 feet; and the
    // foot: 1 US survey foot, 0 international foot.
    int metres = 0;
    int usFoot = 1;
    // 1 when the document is a template document.
    int templateFlag = 0;
    // The document's copy of its file context.
    XseFileContext context;

protected:
    CXseDoc(Ui& ui, AppState& app, const Clock& clock, int templateFlag);

private:
    // Unit switches from the suite's block when it is attached, else feet and US foot.
    void TakeUnitSwitches();
    // Reads the rows of the open pair; false (after the message) when none can be read.
    [[nodiscard]] bool ReadRows(XseFile& file);
    // The check at save; false when the user chose to go to a row.
    [[nodiscard]] bool CheckRowsBeforeSave();
    // A trailing blank point row goes at save, undoably when a view shows the document.
    void RemoveBlankLastRow();
    // Writes the rows into a new pair and swaps it in; false after telling the user.
    [[nodiscard]] bool WritePair(const std::string& path);
    [[nodiscard]] int WriteRows(XseFile& file);
    // Names the file in the suite block as the current one, or withdraws it.
    void Publish(bool saved);
    void Withdraw();
    // The store, started when needed; null with the error number when it cannot start.
    IndexedStore* Store(int& error);

    const int startTemplateFlag_;
    XseFiles* files_;
    bool lastOk_ = false;  // the last open or save succeeded
};

class CTmpDoc : public CXseDoc {
public:
    CTmpDoc(Ui& ui, AppState& app, const Clock& clock) : CXseDoc(ui, app, clock, 1) {}
};

// Whether a file is a template by the name the user opened: anything whose name does not end
// in "CEW" (in any case).
[[nodiscard]] bool IsTemplateName(const std::string& path);

// A row as one text line, its type letter ("S" station, "P" point) and its five column texts
// separated by tabs; the form rows take on the clipboard.
[[nodiscard]] std::string XseRowLine(const XseRecord& row);

}  // namespace vk
