/*
 * Plugs the map check record into the raw document. Records are built from header and data lines,
 * and a new course copies the code and description of the last course. Saving checks the records,
 * trims them and counts the courses before Store writes them. A file whose first line is not a
 * header gets a default header and the document is left untitled. Opens with a good header, and
 * saves that go ahead, write the file's folder and name into the application's suite block;
 * closing clears them unless every document is closing at exit.
 */
#include "mapcheck/map_doc.h"

#include <algorithm>

#include "platform/app_state.h"
#include "platform/clock.h"
#include "platform/paths.h"
#include "platform/suite_block.h"
#include "platform/ui.h"

namespace vk {

namespace {

constexpr size_t kJobWidth = 15;

}  // namespace

std::string MapJobFromPath(const std::string& path) {
    const std::string name = FileNameOf(path);
    // find gives npos when there is no point, so min falls back to the 15-character cap:
    // "LOT12.MAP" gives "LOT12".
    return name.substr(0, std::min(name.find('.'), kJobWidth));
}

CMapDoc::CMapDoc(Ui& ui, AppState& app, const Clock& clock) : CRawDoc(ui, app, clock), clock_(clock) {
    // The edit, filter and validation switches start from the user defaults.
    const UserDefaults& d = app.defaults;
    editCode = d.mapEditCode;
    editDesc = d.mapEditDesc;
    descFilter = d.mapDescFilter;
    validateRecords = d.checkMapRecords;
    // A new course takes the code and description of the one before it.
    defCode = true;
    defDesc = true;
}

MapCheckRecord* CMapDoc::MapRecord(int index) const { return static_cast<MapCheckRecord*>(RecordAt(index)); }

int CMapDoc::RecordDescriptionLength(int index, int* column) const {
    const MapCheckRecord* r = MapRecord(index);
    if (!r) return 0;
    if (column) *column = kMapDescription;
    return static_cast<int>(r->description.size());
}

std::unique_ptr<MapCheckRecord> CMapDoc::MakeNewMapRecord(int type) const {
    const MapCheckRecord* header = MapHeader();
    // With no header the description length is 0.
    auto record = std::make_unique<MapCheckRecord>(type, header ? header->descLength : 0);
    // With only the header present there is no course to copy from.
    if (const MapCheckRecord* last = RecordCount() > 1 ? MapRecord(RecordCount() - 1) : nullptr) {
        if (defCode) record->code = last->code;
        if (defDesc) record->description = last->description;
    }
    return record;
}

void CMapDoc::AppendNewRecord(int type) {
    std::vector<std::unique_ptr<Record>> one;
    one.push_back(MakeNewMapRecord(type));
    InsertOwned(RecordCount(), std::move(one));
}

std::unique_ptr<Record> CMapDoc::NewRecordFromLine(std::string_view line) const {
    const MapCheckRecord* header = MapHeader();
    return std::make_unique<MapCheckRecord>(MapCheckRecord::FromDataLine(line, header ? header->descLength : 0));
}

int CMapDoc::CheckRecord(int index) {
    // Index 0, the header, and negative indices return 0 without a check.
    MapCheckRecord* record = index >= 1 ? MapRecord(index) : nullptr;
    return record ? record->Check(true) : 0;
}

void CMapDoc::CreateDefaultMapHeader() {
    const UserDefaults& d = App().defaults;
    auto header = std::make_unique<MapCheckRecord>(MapType::kHeader, d.mapDescLen);
    header->job = d.mapJob;
    header->client = d.mapClient;
    header->operatorName = d.mapOperator;
    // dateToday takes the clock's date instead of the stored default date.
    header->date = d.dateToday ? clock_.Today() : d.mapDate;
    header->note = d.mapNote;
    header->version = "VER 1.0";
    header->options = MapFileOptions(d.mapOptions);
    // Appended to the end of the list, so it is record 0 only when the list is empty.
    records_.push_back(Entry{std::move(header)});
}

bool CMapDoc::OnNewDocument() {
    if (!Document::OnNewDocument()) return false;
    // Read again for each new file, so changes to the defaults made since construction apply.
    validateRecords = App().defaults.checkMapRecords;
    CreateDefaultMapHeader();
    return true;
}

bool CMapDoc::OnOpenDocument(const std::string& path) {
    validateRecords = App().defaults.checkMapRecords;
    return Guarded(Access::Open, path, [&] {
        if (!Document::OnOpenDocument(path)) return false;
        // Makes sure there is a header at record 0 even when loading added no records.
        if (records_.empty()) CreateDefaultMapHeader();
        // Without its header the file was not read: the document is a new, untitled one, so
        // that Save asks for a name instead of replacing the file with what is typed now.
        if (badHeader_) {
            SetPathName(std::string());
            return true;
        }
        Publish(path);
        return true;
    });
}

bool CMapDoc::OnSaveDocument(const std::string& path) {
    return Guarded(Access::Save, path, [&] {
        // A failed validation ends the save before anything is written.
        if (validateRecords && !CheckRecordsBeforeSave()) return false;
        MapCheckRecord* header = MapHeader();
        // The count leaves out the header itself; Store writes at most this many courses.
        header->recordCount = RecordCount() - 1;
        header->TrimFields();
        // A file without courses and without job information holds nothing worth writing.
        if (header->recordCount == 0 && header->IsBlank()) {
            SetModifiedFlag(false);
            return true;
        }
        // A header that fails its check takes its job from the file name.
        if (header->Check(true) != 0) header->job = MapJobFromPath(path);
        Publish(path);
        return Document::OnSaveDocument(path);
    });
}

void CMapDoc::OnCloseDocument() {
    // When the editor is closing every document at exit, the published file stays in the suite
    // block.
    if (!App().closingAllAtExit) Withdraw();
    Document::OnCloseDocument();
}

void CMapDoc::Publish(const std::string& path) {
    // The folder and the base name go in separate fields, the published flag is set to 1, and the
    // other flag is reset to 0.
    SuiteBlockBytes& block = App().suiteBlock;
    (void)PutSuiteText(block, suite::kMapFolder, FolderOf(path));
    (void)PutSuiteText(block, suite::kMapName, BaseNameOf(path));
    (void)PutSuiteInt(block, suite::kMapPublished, 1);
    (void)PutSuiteInt(block, suite::kMapFlag, 0);
}

void CMapDoc::Withdraw() {
    SuiteBlockBytes& block = App().suiteBlock;
    (void)PutSuiteText(block, suite::kMapFolder, "");
    (void)PutSuiteText(block, suite::kMapName, "");
    (void)PutSuiteInt(block, suite::kMapPublished, 0);
    (void)PutSuiteInt(block, suite::kMapFlag, 0);
}

void CMapDoc::Serialize(TextArchive& archive) {
    if (archive.IsLoading())
        Load(archive);
    else
        Store(archive);
}

void CMapDoc::Load(TextArchive& archive) {
    badHeader_ = false;
    std::string_view line;
    // An empty file reads as an empty header line, which then goes through the same header test.
    if (!archive.ReadLine(line)) line = std::string_view();
    auto header = std::make_unique<MapCheckRecord>(MapCheckRecord::FromHeaderLine(line));
    // The error is shown, a default header takes the place of the one read, and no data lines are
    // read.
    if (header->type != MapType::kHeader) {
        badHeader_ = true;
        GetUi().Tell(BadHeaderMessage(GetPathName(), "map check"), MsgIcon::Exclamation);
        CreateDefaultMapHeader();
        return;
    }
    // A negative description length cannot be laid out: the default one takes its place, and
    // data lines are read at that length.
    if (header->descLength < 0) {
        // max also keeps a negative default from becoming the width; the modified flag marks the
        // corrected length as a change.
        header->descLength = std::max(App().defaults.mapDescLen, 0);
        SetModifiedFlag();
    }
    const int width = header->descLength;
    records_.push_back(Entry{std::move(header)});
    // Every line is read, also after the end-of-file line; lines of the wrong length and
    // end-of-file lines are dropped.
    while (archive.ReadLine(line)) {
        // MapLineType judges each line by the header's width, so lines of another width and
        // end-of-file lines are skipped.
        if (MapLineType(line, width) != MapType::kData) continue;
        records_.push_back(Entry{std::make_unique<MapCheckRecord>(MapCheckRecord::FromDataLine(line, width))});
    }
}

void CMapDoc::Store(TextArchive& archive) {
    MapCheckRecord* header = MapHeader();
    // The clamp keeps a header count larger than the list from reaching past the records held.
    const int width = std::max(header->descLength, 0);
    const int count = std::clamp(header->recordCount, 0, RecordCount() - 1);
    // Reserves room for the header line and count + 1 fixed-width lines, each with two bytes of CR
    // LF; the extra line is the end-of-file line.
    archive.Reserve(static_cast<size_t>(kMapHeaderLength + 2) +
                    static_cast<size_t>(count + 1) * static_cast<size_t>(kMapFixedWidth + width + 2));
    header->TrimFields();
    archive.WriteString(header->FormatLine(width));
    archive.WriteString("\r\n");
    for (int i = 1; i <= count; ++i) {
        MapCheckRecord* record = MapRecord(i);
        if (!record) continue;
        record->TrimFields();
        // Every course is written at the header's width, and its own length is set to match.
        record->descLength = width;
        archive.WriteString(record->FormatLine(width));
        archive.WriteString("\r\n");
    }
    // The end-of-file line: '\x1a' characters as long as a data line, with no line break after it.
    archive.WriteString(std::string(static_cast<size_t>(kMapFixedWidth + width), '\x1a'));
}

}  // namespace vk
