#pragma once
// A map check document: the courses of one boundary, record 0 being the map header. It keeps
// the raw data document's record list and operations and supplies its own record class,
// reading, checking and writing. Opening or saving a file publishes it to the suite as the
// current map check file; closing the document withdraws it, unless the editor is closing
// every document at exit.

#include <memory>
#include <string>
#include <string_view>

#include "core/raw_doc.h"
#include "mapcheck/map_record.h"

namespace vk {

class CMapDoc : public CRawDoc {
public:
    CMapDoc(Ui& ui, AppState& app, const Clock& clock);

    // The record at index (0 = header); null when out of range.
    [[nodiscard]] MapCheckRecord* MapRecord(int index) const;
    [[nodiscard]] MapCheckRecord* MapHeader() const { return MapRecord(0); }
    // The hiding raw accessors: a map document holds no raw records.
    CRawRecord* GetRecord(int) const = delete;
    CRawRecord* Header() const = delete;

    // The length of the description of record index; column receives 8, the description's.
    [[nodiscard]] int RecordDescriptionLength(int index, int* column = nullptr) const override;
    // Appends a record of the type with the code and description of the last record.
    void AppendNewRecord(int type) override;
    // The record AppendNewRecord would append; the caller places it.
    [[nodiscard]] std::unique_ptr<MapCheckRecord> MakeNewMapRecord(int type) const;
    // A data record from a line of any length (a pasted row, a line of another file): cut by
    // the data columns, trimmed and classified.
    [[nodiscard]] std::unique_ptr<Record> NewRecordFromLine(std::string_view line) const override;
    // The record check of record index, fields trimmed first; 0 when complete.
    [[nodiscard]] int CheckRecord(int index) override;

    bool OnNewDocument() override;
    bool OnOpenDocument(const std::string& path) override;
    bool OnSaveDocument(const std::string& path) override;
    void OnCloseDocument() override;
    void Serialize(TextArchive& archive) override;

    // Appends the header of a new map check file, from the user defaults.
    void CreateDefaultMapHeader();

private:
    void Load(TextArchive& archive);
    void Store(TextArchive& archive);
    // Names the file in the suite block as the current map check file, or withdraws it.
    void Publish(const std::string& path);
    void Withdraw();

    const Clock& clock_;
};

// The job a header without one takes when saved: the file name without its folder and without
// anything from its first "." on, cut to the job's 15 characters.
[[nodiscard]] std::string MapJobFromPath(const std::string& path);

}  // namespace vk
