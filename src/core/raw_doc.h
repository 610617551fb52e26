#pragma once
// A raw data document: the ordered records of one raw data file (record 0 is the header, which
// carries the job information and the eight file settings; records 1..n are the data records in
// file order), the edit switches of the document, and reading and writing the file.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/raw_record.h"
#include "platform/document.h"

namespace vk {

class Clock;
struct AppState;

// "ERROR: Bad Header Record." and, when the file is known, which file it was, that its first
// line is not a header of the kind named ("raw data", "map check") and what became of it.
[[nodiscard]] std::string BadHeaderMessage(const std::string& path, std::string_view kind);

class CRawDoc : public Document {
public:
    class TakenRows;

    CRawDoc(Ui& ui, AppState& app, const Clock& clock);
    ~CRawDoc() override;

    // Number of records, the header included.
    [[nodiscard]] int RecordCount() const { return static_cast<int>(records_.size()); }
    [[nodiscard]] Record* RecordAt(int index) const;
    // The raw record at index (0 = header); null when out of range. Raw documents hold only
    // CRawRecord objects; documents of other kinds use their own accessor.
    [[nodiscard]] CRawRecord* GetRecord(int index) const;
    [[nodiscard]] CRawRecord* Header() const { return GetRecord(0); }
    // The record at index for a look that keeps nothing: the record itself when it is in use,
    // otherwise one made from its file line in a scratch record that the next call reuses.
    // Listing or checking a large file this way leaves its lines unparsed.
    [[nodiscard]] const CRawRecord* ViewRecord(int index) const;
    // How many records have been made and are kept (the header included); lines of the file
    // not yet used are not records.
    [[nodiscard]] int RecordsInUse() const;
    // The type of data record index when it is an Instrument Point or a Foresight that no
    // record was made of yet, with its line (read it with ObservationFields); 0 otherwise.
    [[nodiscard]] int UnreadObservationAt(int index, std::string_view& line) const;

    // Record-list operations that other kinds of document override with their record class.
    [[nodiscard]] virtual int RecordDescriptionLength(int index, int* column = nullptr) const;
    // Appends a record of the type with the new-record defaults; marks the document modified.
    virtual void AppendNewRecord(int type);
    // A record of the type with the new-record defaults, as AppendNewRecord would append it;
    // the caller places it.
    [[nodiscard]] std::unique_ptr<CRawRecord> MakeNewRecord(int type) const;
    // A record made from a file or clipboard line: type detected, parsed and trimmed.
    [[nodiscard]] virtual std::unique_ptr<Record> NewRecordFromLine(std::string_view line) const;
    [[nodiscard]] virtual std::unique_ptr<Record> CopyRecord(const Record& record) const;
    // Destroys the record object at index; its list entry stays (empty) until removed.
    virtual void DestroyRecord(int index);

    // Destroys and removes count records from first on; marks modified.
    void RemoveRecords(int first, int count);
    // Removes count records from first on and hands them over; marks modified.
    [[nodiscard]] std::vector<std::unique_ptr<Record>> TakeRecords(int first, int count);
    // Removes count rows from first on and hands them over as they are: lines not yet made into
    // records stay lines, so deleting many rows makes no records; marks modified.
    [[nodiscard]] TakenRows TakeRows(int first, int count);
    // Puts rows taken before back at index, in their order; marks modified.
    void PutRows(int index, TakenRows rows);
    // Inserts copies of the records at index, in their order; marks modified.
    void InsertCopies(int index, const std::vector<const Record*>& records);
    // Inserts the records themselves at index, in their order; marks modified.
    void InsertOwned(int index, std::vector<std::unique_ptr<Record>> records);
    // Puts record at index in place of the one there and returns the one replaced.
    std::unique_ptr<Record> ReplaceAt(int index, std::unique_ptr<Record> record);
    // Makes a record of every line of text (lines end at "\n"; a final line needs none) and
    // inserts them at index, index + 1, ...; marks modified; returns the number inserted.
    int InsertLines(int index, const std::string& text);
    // The largest description length over all records; 0 when none has one.
    [[nodiscard]] int MaxDescriptionLength() const;
    // Appends a header built from the user defaults and the current file settings.
    void CreateDefaultHeader();

    bool OnNewDocument() override;
    bool OnOpenDocument(const std::string& path) override;
    bool OnSaveDocument(const std::string& path) override;
    void OnCloseDocument() override;
    void DeleteContents() override;
    void Serialize(TextArchive& archive) override;

    // The record check of the data record at index, with its fields trimmed first:
    // 0 when it is complete, otherwise the grid column of its first offending field in the
    // file's coordinate order. Besides the fields marked invalid or required and empty, a field
    // that the file's line cannot hold whole offends: saving would cut it.
    [[nodiscard]] virtual int CheckRecord(int index);

    // True when the last load found no header line and started a default one instead. Such a
    // document keeps no path: it is untitled until saved under a name.
    [[nodiscard]] bool HadBadHeader() const { return badHeader_; }

    [[nodiscard]] AppState& App() const { return app_; }
    // The date new headers take.
    [[nodiscard]] const Clock& GetClock() const { return clock_; }

    // Whether the grid lets the user edit the Code, Description and Elevation columns.
    bool editCode, editDesc, editElev;
    // Check records before saving.
    bool validateRecords;
    // Raw description translation: the loaded table, whether to use it, and its file.
    std::map<std::string, std::string> descTable;
    bool descFilter;
    std::string descTablePath;
    // 1 = slope distance/vertical angle, 0 = horizontal/vertical distance.
    int distComponent;
    // Copies of the current direction and traverse-angle settings.
    int directionMode, travAngleMode;
    // Which defaults a new record receives.
    bool defCode, defDesc, defRodHeight, defBacksight, defHorzAngle, defForesight, defVertAngle;

protected:
    // One entry per record. A data line read from a file is kept as a place in the file's bytes
    // and made into a record object only when something first asks for it: opening a large file
    // costs little more than reading it, and a view that shows a few rows parses only those.
    struct Entry {
        std::unique_ptr<Record> record;
        // The line in fileBytes_ while record is null, and the type it was detected as. A line
        // longer than kLongLine, or one beyond the first terabyte, is made into a record as soon
        // as it is read.
        uint64_t offset : 40 = 0;
        uint64_t length : 19 = 0;
        uint64_t type : 5 = 0;
        // DestroyRecord emptied the entry; it is not made again.
        [[nodiscard]] bool Destroyed() const { return !record && length == kDestroyedMark; }
    };
    static constexpr uint64_t kDestroyedMark = (uint64_t{1} << 19) - 1;
    static constexpr uint64_t kLongLine = kDestroyedMark - 1;
    static constexpr uint64_t kFarOffset = (uint64_t{1} << 40) - 1;
    static_assert(sizeof(Entry) == 16, "a line not yet in use costs 16 bytes");

    // The record of an entry, made from its line when needed.
    Record* Materialize(Entry& entry) const;
    // A record made from a data line of the file, as it is kept.
    [[nodiscard]] std::unique_ptr<Record> MakeFileRecord(std::string_view line) const;
    // The record of an entry to read or check once: the record in use, or the scratch record
    // made from the entry's line; null for an emptied entry.
    CRawRecord* Peek(Entry& entry) const;
    // The type of an entry whose line is an Instrument Point or a Foresight that no record was
    // made of yet (such lines are read, checked and written on the line itself); 0 otherwise.
    [[nodiscard]] int UnreadObservation(const Entry& entry) const;
    [[nodiscard]] std::string_view LineOf(const Entry& entry) const { return LineIn(*fileBytes_, entry); }
    [[nodiscard]] static std::string_view LineIn(const FileBytes& bytes, const Entry& entry) {
        return std::string_view(bytes.data() + entry.offset, entry.length);
    }

    // Entries are filled in on first use, also through const accessors.
    mutable std::vector<Entry> records_;
    // The bytes of the file last read; data lines not yet made into records live here. Rows
    // taken out (held by undo) share them, so their lines outlive a reload of the document.
    std::shared_ptr<const FileBytes> fileBytes_;
    // Set when the last load found no header line.
    bool badHeader_ = false;

    // The check at save: asks about each incomplete record (CheckRecord); false when the user
    // chose to go to one (the first view then shows its offending cell).
    [[nodiscard]] bool CheckRecordsBeforeSave();

private:
    void Load(TextArchive& archive);
    void Store(TextArchive& archive);
    void RecordLocation(const std::string& path);
    void TakeModesFromCurrentSettings();

    AppState& app_;
    const Clock& clock_;
    // Lines read, listed, checked or written once are made into this record, not kept ones.
    mutable CRawRecord scratch_;
};

// Rows taken out of a document, kept in the form they had there: records in use as records,
// lines never used as their place in the file's bytes, which the rows keep alive. Rows given
// back to a document whose bytes are others are made into records first.
class CRawDoc::TakenRows {
public:
    TakenRows() = default;
    // Rows of records made elsewhere (inserted, pasted).
    explicit TakenRows(std::vector<std::unique_ptr<Record>> records);

    [[nodiscard]] int Count() const { return static_cast<int>(entries_.size()); }
    [[nodiscard]] bool Empty() const { return entries_.empty(); }

private:
    friend class CRawDoc;
    std::vector<Entry> entries_;
    std::shared_ptr<const FileBytes> bytes_;
};

using TakenRows = CRawDoc::TakenRows;

}  // namespace vk
