/*
 * Keeps a raw data file as a list of entries whose entry 0 is the header. Load parses the header,
 * makes its settings the application's current ones, and only types each data line, keeping its
 * place in the shared file bytes. Materialize turns a line into a kept record the first time
 * GetRecord asks, while Peek parses it into one reused scratch record for a look that keeps
 * nothing. Store writes kept records, scratch records and unread observation lines alike. Saving
 * runs CheckRecord over each data record through the INVALID Record dialog.
 */
#include "core/raw_doc.h"

#include <algorithm>

#include "core/desc_table_doc.h"
#include "core/invalid_record_dialog.h"
#include "core/next_point_id.h"
#include "core/raw_observation.h"
#include "core/string_table.h"
#include "core/text_util.h"
#include "platform/app_state.h"
#include "platform/clock.h"
#include "platform/paths.h"
#include "platform/ui.h"
#include "platform/view.h"

namespace vk {

namespace {

// A coordinate read from a file keeps at most five decimals of trailing zeros.
void DropTrailingZeros(CRawRecord& record, RawField field) {
    std::string_view value = record[field];
    size_t dot = value.find('.');
    if (dot == std::string_view::npos) return;
    // Zeros go only past the fifth decimal: "12.3400000000" (ten decimals) becomes "12.34000",
    // while "12.340" stays as it is.
    size_t keep = value.size();
    while (value[keep - 1] == '0' && keep - dot - 1 >= 6) --keep;
    // A value of several words ("5.1 0000000") could be left ending in a blank: it is trimmed,
    // as saving would trim it.
    if (keep != value.size()) record.Set(field, TrimmedRightView(value.substr(0, keep)));
}

void DropCoordinateZeros(CRawRecord& record) {
    if (record.type != RawType::kCoordinateValue) return;
    for (RawField f : {RawField::North, RawField::East, RawField::Elevation}) DropTrailingZeros(record, f);
}

}  // namespace

std::string BadHeaderMessage(const std::string& path, std::string_view kind) {
    std::string text = "ERROR: Bad Header Record.";
    // An untitled document has no file to name, so its message is the first sentence alone.
    if (!path.empty())
        text += "\nThe first line of \"" + FileNameOf(path) + "\" is not a " + std::string(kind) +
                " header. The file is left as it is and opens as a new untitled document.";
    return text;
}

CRawDoc::CRawDoc(Ui& ui, AppState& app, const Clock& clock)
    : Document(ui), app_(app), clock_(clock) {
    // The switches start as copies of the user defaults, so changing them later leaves the
    // defaults alone.
    const UserDefaults& d = app.defaults;
    editCode = d.editCode;
    editDesc = d.editDesc;
    editElev = d.editElev;
    validateRecords = d.checkRawRecords;
    descFilter = d.descFilter;
    descTablePath = d.descTableFile;
    distComponent = d.distComponent ? 1 : 0;
    defCode = d.defCode;
    defDesc = d.defDesc;
    defRodHeight = d.defRodHeight;
    defBacksight = d.defBacksight;
    defHorzAngle = d.defHorzAngle;
    defForesight = d.defForesight;
    defVertAngle = d.defVertAngle;
    TakeModesFromCurrentSettings();
}

CRawDoc::~CRawDoc() = default;

void CRawDoc::TakeModesFromCurrentSettings() {
    // Copied from the application's current file settings, which Load replaces with a file's
    // header settings just before calling this.
    directionMode = app_.fileSettings[kDirection];
    travAngleMode = app_.fileSettings[kTravAngles];
}

Record* CRawDoc::RecordAt(int index) const {
    // An emptied entry also gives null; an unread line is parsed once and kept from here on.
    if (index < 0 || index >= RecordCount()) return nullptr;
    return Materialize(records_[static_cast<size_t>(index)]);
}

std::unique_ptr<Record> CRawDoc::MakeFileRecord(std::string_view line) const {
    auto record = NewRecordFromLine(line);
    // Trailing coordinate zeros are dropped only when the line makes a CRawRecord; other record
    // classes pass through unchanged.
    if (auto* raw = dynamic_cast<CRawRecord*>(record.get())) DropCoordinateZeros(*raw);
    return record;
}

Record* CRawDoc::Materialize(Entry& entry) const {
    // Callable on const documents because records_ is mutable; an emptied entry stays empty rather
    // than being parsed again from its old line.
    if (entry.record || entry.Destroyed()) return entry.record.get();
    entry.record = MakeFileRecord(LineOf(entry));
    return entry.record.get();
}

CRawRecord* CRawDoc::Peek(Entry& entry) const {
    if (entry.record || entry.Destroyed()) return static_cast<CRawRecord*>(entry.record.get());
    // The scratch record is overwritten on each call, so a pointer returned for an unread line
    // holds only until the next Peek, ViewRecord, CheckRecord or Store.
    scratch_.ReadLine(LineOf(entry), 0);
    DropCoordinateZeros(scratch_);
    return &scratch_;
}

int CRawDoc::UnreadObservation(const Entry& entry) const {
    // Kept and emptied entries give 0, as do unread lines of other types, which CheckRecord and
    // Store read through Peek.
    if (entry.record || entry.Destroyed()) return 0;
    const int type = static_cast<int>(entry.type);
    return IsObservationType(type) ? type : 0;
}

int CRawDoc::RecordsInUse() const {
    // Counts entries holding a record object, so emptied entries and lines never asked for are
    // left out.
    return static_cast<int>(std::count_if(records_.begin(), records_.end(), [](const Entry& e) { return e.record != nullptr; }));
}

int CRawDoc::UnreadObservationAt(int index, std::string_view& line) const {
    // Starts at 1 so the header never counts; line is written only when a type is returned.
    if (index < 1 || index >= RecordCount()) return 0;
    const Entry& entry = records_[static_cast<size_t>(index)];
    const int type = UnreadObservation(entry);
    if (type) line = LineOf(entry);
    return type;
}

const CRawRecord* CRawDoc::ViewRecord(int index) const {
    if (index < 0 || index >= RecordCount()) return nullptr;
    return Peek(records_[static_cast<size_t>(index)]);
}

CRawRecord* CRawDoc::GetRecord(int index) const {
    return static_cast<CRawRecord*>(RecordAt(index));
}

int CRawDoc::RecordDescriptionLength(int index, int* column) const {
    const CRawRecord* r = GetRecord(index);
    return r ? r->DescriptionLength(column) : 0;
}

void CRawDoc::AppendNewRecord(int type) {
    records_.push_back(Entry{MakeNewRecord(type)});
    SetModifiedFlag();
}

std::unique_ptr<CRawRecord> CRawDoc::MakeNewRecord(int type) const {
    auto record = std::make_unique<CRawRecord>(type, 0);
    CRawRecord& r = *record;
    // Types other than observations and Reference Bearing come back as the constructor made them.
    const bool observation = IsObservationType(type);
    const bool withAngle = IsInstrumentType(type) || type == RawType::kReferenceBearing;
    if (observation || type == RawType::kReferenceBearing) {
        if (type == RawType::kReferenceBearing) r.settings[kDirection] = directionMode;
        if (withAngle && defHorzAngle) r.Set(RawField::Angle, "0.00000");
        r.settings[kTravAngles] = travAngleMode;
        // A default vertical angle is given only in slope mode; vertical reference 1 picks
        // "-90.00000", and a setting outside 0..2 is clamped first.
        if (defVertAngle && distComponent == 1) {
            static constexpr const char* kVertical[] = {"90.00000", "-90.00000", "0.00000"};
            int ref = std::clamp(app_.fileSettings[kVertRef], 0, 2);
            r.Set(RawField::Vertical, kVertical[ref]);
        }
        if (defCode || defDesc || defRodHeight || defBacksight || defForesight) {
            // The previous values come from the nearest earlier record of the right kind,
            // searching back from the end of the document.
            const CRawRecord* codeFrom = nullptr;
            const CRawRecord* rodFrom = nullptr;
            const CRawRecord* ipFrom = nullptr;
            const CRawRecord* fsFrom = nullptr;
            // The walk stops at record 1 so the header is never a source, skips emptied entries,
            // and makes a kept record of each line it passes.
            for (int i = RecordCount() - 1; i >= 1; --i) {
                const CRawRecord* p = GetRecord(i);
                if (!p) continue;
                int t = p->type;
                if (!codeFrom && (IsForesightType(t) || t == RawType::kElevation ||
                                  t == RawType::kCoordinateValue))
                    codeFrom = p;
                if (!rodFrom && IsObservationType(t)) rodFrom = p;
                if (!ipFrom && IsInstrumentType(t)) ipFrom = p;
                if (!fsFrom && IsForesightType(t)) fsFrom = p;
                // Stops once all four sources are found; a missing source leaves its field as the
                // constructor made it.
                if (codeFrom && rodFrom && ipFrom && fsFrom) break;
            }
            if (defCode && codeFrom) r.Set(RawField::Code, (*codeFrom)[RawField::Code]);
            if (defDesc && codeFrom) r.Set(RawField::Text, (*codeFrom)[RawField::Text]);
            if (defRodHeight && rodFrom) r.Set(RawField::RodHeight, (*rodFrom)[RawField::RodHeight]);
            // The point follows the last foresight's, within 10 characters: "A9" gives "B0".
            if (IsForesightType(type) && defForesight && fsFrom)
                r.Set(RawField::Foresight, NextPointId(fsFrom->Str(RawField::Foresight), 10));
            // The backsight takes the Instrument Point of the nearest earlier instrument record.
            if (IsInstrumentType(type) && defBacksight && ipFrom)
                r.Set(RawField::Backsight, (*ipFrom)[RawField::InstrumentPoint]);
        }
    }
    return record;
}

std::unique_ptr<Record> CRawDoc::NewRecordFromLine(std::string_view line) const {
    return std::make_unique<CRawRecord>(line, 0);
}

std::unique_ptr<Record> CRawDoc::CopyRecord(const Record& record) const { return record.Clone(); }

void CRawDoc::DestroyRecord(int index) {
    if (index < 0 || index >= RecordCount()) return;
    Entry& entry = records_[static_cast<size_t>(index)];
    entry.record.reset();
    // The mark keeps Materialize and Peek from parsing the old line again; the document is not
    // marked modified.
    entry.length = kDestroyedMark;
}

void CRawDoc::RemoveRecords(int first, int count) {
    if (first < 0 || count <= 0 || first >= RecordCount()) return;
    // A count running past the end is cut: first 5, count 10 in an 8-entry list removes entries 5
    // to 7.
    count = std::min(count, RecordCount() - first);
    auto begin = records_.begin() + first;
    records_.erase(begin, begin + count);
    SetModifiedFlag();
}

std::vector<std::unique_ptr<Record>> CRawDoc::TakeRecords(int first, int count) {
    std::vector<std::unique_ptr<Record>> taken;
    if (first < 0 || count <= 0 || first >= RecordCount()) return taken;
    count = std::min(count, RecordCount() - first);
    taken.reserve(static_cast<size_t>(count));
    auto begin = records_.begin() + first;
    for (auto it = begin; it != begin + count; ++it) {
        // Unread lines are parsed first so the caller gets records; an emptied entry hands over a
        // null pointer.
        Materialize(*it);
        taken.push_back(std::move(it->record));
    }
    records_.erase(begin, begin + count);
    SetModifiedFlag();
    return taken;
}

void CRawDoc::InsertCopies(int index, const std::vector<const Record*>& records) {
    std::vector<std::unique_ptr<Record>> copies;
    copies.reserve(records.size());
    for (const Record* r : records) copies.push_back(CopyRecord(*r));
    InsertOwned(index, std::move(copies));
}

void CRawDoc::InsertOwned(int index, std::vector<std::unique_ptr<Record>> records) {
    // Rows made this way carry no file bytes, so PutRows inserts them without parsing anything.
    PutRows(index, TakenRows(std::move(records)));
}

CRawDoc::TakenRows::TakenRows(std::vector<std::unique_ptr<Record>> records) {
    entries_.reserve(records.size());
    for (auto& r : records) entries_.push_back(Entry{std::move(r)});
}

CRawDoc::TakenRows CRawDoc::TakeRows(int first, int count) {
    TakenRows taken;
    if (first < 0 || count <= 0 || first >= RecordCount()) return taken;
    count = std::min(count, RecordCount() - first);
    auto begin = records_.begin() + first;
    // Entries move out as they are, unread lines included, with a share of the current bytes so
    // those lines stay readable after a reload.
    taken.entries_.assign(std::make_move_iterator(begin), std::make_move_iterator(begin + count));
    taken.bytes_ = fileBytes_;
    records_.erase(begin, begin + count);
    SetModifiedFlag();
    return taken;
}

void CRawDoc::PutRows(int index, TakenRows rows) {
    index = std::clamp(index, 0, RecordCount());
    // Rows with no bytes, or with the bytes this document still holds, go in unchanged.
    if (rows.bytes_ && rows.bytes_ != fileBytes_) {
        // The document read another file since: lines of the old one become records now.
        for (Entry& entry : rows.entries_)
            if (!entry.record && !entry.Destroyed()) entry.record = MakeFileRecord(LineIn(*rows.bytes_, entry));
    }
    records_.insert(records_.begin() + index, std::make_move_iterator(rows.entries_.begin()),
                    std::make_move_iterator(rows.entries_.end()));
    SetModifiedFlag();
}

std::unique_ptr<Record> CRawDoc::ReplaceAt(int index, std::unique_ptr<Record> record) {
    if (index < 0 || index >= RecordCount()) return record;
    Entry& entry = records_[static_cast<size_t>(index)];
    // Made a record first so an unread line is handed back as a record rather than as null.
    Materialize(entry);
    std::swap(entry.record, record);
    // Replacing with null leaves an emptied entry, as DestroyRecord does.
    if (!entry.record) entry.length = kDestroyedMark;
    SetModifiedFlag();
    return record;
}

int CRawDoc::InsertLines(int index, const std::string& text) {
    // Text from other programs may end its lines with CR LF or CR alone, as files may.
    TextArchive lines = TextArchive::ForLoading(text);
    std::vector<std::unique_ptr<Record>> made;
    std::string_view line;
    while (lines.ReadLine(line)) made.push_back(NewRecordFromLine(line));
    int n = static_cast<int>(made.size());
    if (n > 0) InsertOwned(index, std::move(made));
    return n;
}

int CRawDoc::MaxDescriptionLength() const {
    int longest = 0;
    // Goes through GetRecord for every entry, header included, so each unread line becomes a kept
    // record.
    for (int i = 0; i < RecordCount(); ++i) longest = std::max(longest, RecordDescriptionLength(i));
    return longest;
}

void CRawDoc::CreateDefaultHeader() {
    const UserDefaults& d = app_.defaults;
    // Appended at the end, so it becomes the header only when the list is empty at the call.
    auto header = std::make_unique<CRawRecord>(RawType::kHeader, 0);
    header->Set(RawField::Job, d.job);
    header->Set(RawField::OperatorName, d.operatorName);
    header->Set(RawField::Client, d.client);
    header->Set(RawField::Temperature, d.temperature);
    header->Set(RawField::Pressure, d.pressure);
    header->Set(RawField::Book, d.book);
    header->Set(RawField::Page, d.page);
    header->Set(RawField::Note, d.note);
    header->Set(RawField::Version, "VER 1.0");
    header->Set(RawField::Date, d.dateToday ? clock_.Today() : d.date);
    header->settings = app_.fileSettings;
    // The header takes the current settings and description length, the pair Load makes current
    // from a file's header.
    header->descWidth = static_cast<int16_t>(app_.descLength);
    records_.push_back(Entry{std::move(header)});
}

void CRawDoc::DeleteContents() {
    records_.clear();
    fileBytes_.reset();
    descTable.clear();
}

bool CRawDoc::OnNewDocument() {
    if (!Document::OnNewDocument()) return false;
    // The check flag and modes are taken again from the current defaults and settings before the
    // header is built from them.
    validateRecords = app_.defaults.checkRawRecords;
    TakeModesFromCurrentSettings();
    CreateDefaultHeader();
    (void)LoadDescriptionTable(*this);
    return true;
}

bool CRawDoc::OnOpenDocument(const std::string& path) {
    validateRecords = app_.defaults.checkRawRecords;
    // Reading a header makes its settings the current ones; an open that fails part way (out
    // of memory) gives them back, so the other documents keep working under theirs.
    const FileSettings settings = app_.fileSettings;
    const int descLength = app_.descLength;
    const bool opened = Guarded(Access::Open, path, [&] {
        if (!Document::OnOpenDocument(path)) return false;
        // A base open that leaves the list empty still gets a header, so record 0 exists.
        if (records_.empty()) CreateDefaultHeader();
        // Without its header the file was not read: the document is a new, untitled one, so
        // that Save asks for a name instead of replacing the file with what is typed now.
        if (badHeader_) {
            SetPathName(std::string());
            return true;
        }
        // Only a file with a good header becomes the application's current raw file location.
        RecordLocation(path);
        return true;
    });
    if (!opened) {
        app_.fileSettings = settings;
        app_.descLength = descLength;
        return false;
    }
    (void)LoadDescriptionTable(*this);
    return true;
}

bool CRawDoc::OnSaveDocument(const std::string& path) {
    return Guarded(Access::Save, path, [&] {
        // A file of only its header has nothing to check; it is refused whatever the check flag.
        if (RecordCount() <= 1) {
            GetUi().Tell(LoadString(kIdsNoRecordsToSave), MsgIcon::Exclamation);
            return false;
        }
        if (validateRecords && !CheckRecordsBeforeSave()) return false;
        // Store writes at most recordCount records, so the count is set to every data record just
        // before writing.
        Header()->recordCount = RecordCount() - 1;
        // Recorded before the base save runs, so the location changes even when that write fails.
        RecordLocation(path);
        return Document::OnSaveDocument(path);
    });
}

int CRawDoc::CheckRecord(int index) {
    if (index < 1 || index >= RecordCount()) return 0;
    const Entry& entry = records_[static_cast<size_t>(index)];
    const int coordOrder = Header()->settings[kCoordOrder];
    if (const int type = UnreadObservation(entry)) {
        // Checked on its line: the check of the record the line would make.
        return CheckObservationLine(LineOf(entry), type, Header()->descWidth);
    }
    // Peek keeps nothing: checking a large file leaves its other lines unparsed.
    CRawRecord* record = Peek(records_[static_cast<size_t>(index)]);
    if (!record) return 0;
    // A record just read from its line is trimmed already.
    if (const int column = record->IsValid(record != &scratch_, coordOrder)) return column;
    // A record passing IsValid can still offend when a field is too long for the header's
    // description width.
    return record->FirstCutColumn(Header()->descWidth, coordOrder);
}

bool CRawDoc::CheckRecordsBeforeSave() {
    for (int i = 1; i < RecordCount(); ++i) {
        const int column = CheckRecord(i);
        if (column == 0) continue;
        // A fresh dialog for each record starts with Ignore All cleared; its message names the
        // record's index.
        InvalidRecordDialog dialog(FormatMessage(kIdsInvalidRecord, i));
        const DialogResult result = GetUi().RunDialog(dialog);
        switch (dialog.ChoiceFor(result)) {
            // Any close other than Ignore or Ignore All, Escape included, refuses the save; with
            // no view open nothing is shown.
            case InvalidRecordDialog::Choice::GoToRecord:
                if (View* view = FirstView()) view->GoToRecordCell(i, column, true);
                return false;
            case InvalidRecordDialog::Choice::Ignore:
                break;
            case InvalidRecordDialog::Choice::IgnoreAll:
                return true;
        }
    }
    return true;
}

void CRawDoc::OnCloseDocument() {
    app_.rawFileCurrent = false;
    app_.rawFileFolder.clear();
    app_.rawFileBase.clear();
    Document::OnCloseDocument();
}

void CRawDoc::RecordLocation(const std::string& path) {
    // Both texts are made before either is stored, so running out of memory stores neither.
    std::string folder = FolderOf(path);
    std::string base = BaseNameOf(path);
    app_.rawFileFolder = std::move(folder);
    app_.rawFileBase = std::move(base);
    app_.rawFileCurrent = true;
}

void CRawDoc::Serialize(TextArchive& archive) {
    if (archive.IsLoading())
        Load(archive);
    else
        Store(archive);
}

void CRawDoc::Load(TextArchive& archive) {
    badHeader_ = false;
    std::string_view line;
    // An empty file reads as an empty first line, which is not a header and takes the bad-header
    // path.
    if (!archive.ReadLine(line)) line = std::string_view();
    auto header = std::make_unique<CRawRecord>(line, -1);
    if (header->type != RawType::kHeader) {
        badHeader_ = true;
        GetUi().Tell(BadHeaderMessage(GetPathName(), "raw data"), MsgIcon::Exclamation);
        // The rest of the file is left unread and fileBytes_ is not replaced.
        CreateDefaultHeader();
        return;
    }
    for (int i = 0; i < kFileSettingCount; ++i) {
        // A setting outside 0..2 is replaced by the current one, and the document is marked
        // modified so saving writes the repaired header.
        if (header->settings[i] < 0 || header->settings[i] > 2) {
            header->settings[i] = app_.fileSettings[i];
            SetModifiedFlag();
        }
    }
    // A negative description length cannot be laid out; the current one takes its place.
    if (header->descWidth < 0) {
        header->descWidth = static_cast<int16_t>(app_.descLength);
        SetModifiedFlag();
    }
    app_.fileSettings = header->settings;
    app_.descLength = header->descWidth;
    TakeModesFromCurrentSettings();
    // The guess is one entry per fixed width plus description width plus 2 bytes for CR LF, plus
    // one for the header.
    const size_t lineGuess = static_cast<size_t>(kRecordFixedWidth + header->descWidth + 2);
    records_.reserve(archive.Bytes().size() / lineGuess + 1);
    records_.push_back(Entry{std::move(header)});

    // Data lines are typed now and parsed when first used (see Materialize).
    const char* base = archive.Bytes().data();
    while (archive.ReadLine(line)) {
        const int type = DetectLineType(line);
        switch (type) {
            case RawType::kInvalid:
            // Invalid and end-of-file lines get no entry, so they are dropped from the document
            // and from the next save.
            case RawType::kEndOfFile: continue;
            case RawType::kForesight:
            // distComponent ends up following the last Foresight or Instrument Point line, slope
            // or not.
            case RawType::kInstrumentPoint: distComponent = 0; break;
            case RawType::kForesightSlope:
            case RawType::kInstrumentPointSlope: distComponent = 1; break;
            default: break;
        }
        Entry& entry = records_.emplace_back();
        // Offsets count from the start of the archive's bytes, which become fileBytes_ at the end.
        const auto offset = static_cast<uint64_t>(line.data() - base);
        // kDestroyedMark sits above kLongLine, so a real line's length is never taken for an
        // emptied entry.
        if (line.size() <= kLongLine && offset <= kFarOffset) {
            entry.offset = offset;
            entry.length = line.size();
            entry.type = static_cast<uint64_t>(type);
        } else {
            entry.record = MakeFileRecord(line);
        }
    }
    fileBytes_ = std::make_shared<const FileBytes>(archive.TakeBytes());
}

void CRawDoc::Store(TextArchive& archive) {
    CRawRecord* header = Header();
    const int width = header->descWidth;
    const int count = std::min(header->recordCount, RecordCount() - 1);
    const size_t lineLength = static_cast<size_t>(kRecordFixedWidth + std::max(width, 0));
    // Each line is laid out straight into the archive's buffer.
    header->TrimFields();
    archive.WriteWith([header](std::string& out) {
        header->AppendLine(out);
        out += "\r\n";
    });
    for (int i = 1; i <= count; ++i) {
        Entry& entry = records_[static_cast<size_t>(i)];
        if (const int type = UnreadObservation(entry)) {
            // Rewritten straight from its line, as its record would be written.
            archive.WriteWith([&](std::string& out) {
                // The description room passed is the line length minus its fixed part.
                AppendObservationLine(out, LineOf(entry), type, lineLength - kRecordFixedWidth);
                out += "\r\n";
            });
            continue;
        }
        CRawRecord* record = static_cast<CRawRecord*>(entry.record.get());
        if (record) {
            // A record in use is trimmed and takes the file's description width, as the file has
            // them; one never used is written from its line through the scratch record.
            record->TrimFields();
        } else {
            record = Peek(entry);
        }
        archive.WriteWith([record, width, lineLength](std::string& out) {
            if (record) {
                // Setting the width changes the kept record itself, not only the line written.
                record->descWidth = static_cast<int16_t>(width);
                record->AppendLine(out);
            } else {
                out.append(lineLength, ' ');  // an emptied entry has nothing to write
            }
            out += "\r\n";
        });
    }
    // The file ends with a line of end-of-file characters as long as a record line, with no CR LF
    // after it.
    archive.WriteString(std::string(lineLength, kEndOfFileChar));
}

}  // namespace vk
