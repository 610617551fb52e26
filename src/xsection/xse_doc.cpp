/*
 * Builds and reads cross-section documents and keeps the suite block up to date. Opening works out
 * the pair's names from the path, starts the shared context, starts the store and reads the points
 * in file order. A station row is inserted each time a point's key leaves the station of the one
 * before. Only after a complete read is the shared context copied into the document and the file
 * published. Unit switches come from the suite block, or default to feet and US foot when no block
 * is attached.
 */
#include "xsection/xse_doc.h"

#include <algorithm>
#include <cctype>

#include "xsection/xse_files.h"
#include "core/string_table.h"
#include "core/text_util.h"
#include "platform/app_state.h"
#include "platform/paths.h"
#include "platform/suite_block.h"
#include "platform/ui.h"
#include "store/app_store.h"
#include "store/indexed_store.h"
#include "xsection/xse_file.h"
#include "xsection/xse_key.h"
#include "xsection/xse_pair.h"

namespace vk {

namespace {

// "Store ERROR %i opening file."
std::string OpenErrorMessage(int error) { return "Store ERROR " + std::to_string(error) + " opening file."; }


}  // namespace

// Paths shorter than three characters count as templates. For example, "A.cew" ends in "CEW" once
// upper-cased and is not a template, while "B.CTP" is one.
bool IsTemplateName(const std::string& path) {
    if (path.size() < 3) return true;
    const std::string_view end = std::string_view(path).substr(path.size() - 3);
    // Only the path's characters are upper-cased; the literal is already upper case.
    return !std::equal(end.begin(), end.end(), "CEW",
                       [](char a, char b) { return std::toupper(static_cast<unsigned char>(a)) == b; });
}

// Rows that are neither stations nor points get "?". A column whose Field is null adds only its
// tab, so the line always has five tabs after the letter.
std::string XseRowLine(const XseRecord& row) {
    std::string line = row.IsStation() ? "S" : row.IsPoint() ? "P" : "?";
    for (int column = kXseStation; column <= kXseElevation; ++column) {
        line += '\t';
        if (const std::string* field = row.Field(column)) line += *field;
    }
    return line;
}


// A plain cross-section document: template flag 0.
CXseDoc::CXseDoc(Ui& ui, AppState& app, const Clock& clock) : CXseDoc(ui, app, clock, 0) {}

// The starting flag is kept apart from templateFlag so that OnNewDocument can restore it after an
// opened file has set templateFlag from its extension.
CXseDoc::CXseDoc(Ui& ui, AppState& app, const Clock& clock, int templateFlag)
    : CRawDoc(ui, app, clock), templateFlag(templateFlag), startTemplateFlag_(templateFlag), files_(&RealXseFiles()) {
    // Records are checked at save unless the user switches it off for the document.
    validateRecords = true;
    // The raw document's code and description editing is switched off for these rows.
    editCode = editDesc = false;
    TakeUnitSwitches();
}

XseRecord* CXseDoc::Row(int index) const { return static_cast<XseRecord*>(RecordAt(index)); }

int CXseDoc::RecordDescriptionLength(int /*index*/, int* /*column*/) const { return 0; }

std::unique_ptr<XseRecord> CXseDoc::MakeRow(int type) const { return std::make_unique<XseRecord>(type, templateFlag); }

void CXseDoc::AppendNewRecord(int type) {
    records_.push_back(Entry{MakeRow(type)});
    SetModifiedFlag();
}

// Reads the form XseRowLine writes. The first tab-separated field picks the type ("S", "P",
// anything else 0), and each of the five column texts is trimmed before it is stored in a field
// the row has.
std::unique_ptr<Record> CXseDoc::NewRecordFromLine(std::string_view line) const {
    std::string_view rest = line;
    const std::string_view kind = SplitOff(rest, '\t');
    auto row = MakeRow(kind == "S" ? XseType::kStation : kind == "P" ? XseType::kPoint : 0);
    for (int column = kXseStation; column <= kXseElevation; ++column) {
        const std::string_view text = SplitOff(rest, '\t');
        if (std::string* field = row->Field(column)) field->assign(TrimmedView(text));
    }
    return row;
}

// Suite distance unit 0 means metres, so metres is 1 only then. Any nonzero foot setting selects
// the US survey foot.
void CXseDoc::TakeUnitSwitches() {
    if (App().suiteBlockAttached) {
        metres = GetSuiteInt(App().suiteBlock, suite::kDistUnit) == 0 ? 1 : 0;
        usFoot = GetSuiteInt(App().suiteBlock, suite::kFootDef) != 0 ? 1 : 0;
    } else {
        metres = 0;
        usFoot = 1;
    }
}

// StartStore is asked on every call; the running store is returned only when it reports kStoreOk.
IndexedStore* CXseDoc::Store(int& error) {
    error = StartStore(App());
    return error == kStoreOk ? RunningStore(App()) : nullptr;
}

// Row 0 is added and the modified flag is then cleared again, because AppendNewRecord sets it.
bool CXseDoc::OnNewDocument() {
    if (!Document::OnNewDocument()) return false;
    templateFlag = startTemplateFlag_;
    validateRecords = true;
    TakeUnitSwitches();
    context = XseFileContext{};
    context.templateFlag = templateFlag;
    lastOk_ = false;
    AppendNewRecord(0);  // the placeholder of row 0
    SetModifiedFlag(false);
    return true;
}

// lastOk_ is cleared first so that any failed open leaves it false, which OnCloseDocument reads.
bool CXseDoc::OnOpenDocument(const std::string& path) {
    lastOk_ = false;
    return Guarded(Access::Open, path, [&] {
        DeleteContents();
        SetModifiedFlag(false);
        TakeUnitSwitches();
        validateRecords = true;
        // The flag is set before the pair's names are worked out, because RecoverXsePair is given
        // it.
        templateFlag = IsTemplateName(path) ? 1 : 0;
        const std::string folder = FolderOf(path);
        const std::string base = XseBaseName(path);
        const XsePairNames names = RecoverXsePair(*files_, folder, base, templateFlag != 0);
        if (!files_->Exists(names.data)) {
            TellCannot(Access::Open, path, "it does not exist");
            return false;
        }
        // The shared context must be started before the XseFile is built on it.
        XseFileContext& shared = StartSharedXseContext(App(), folder, base, templateFlag);
        int error = kStoreOk;
        IndexedStore* store = Store(error);
        if (store) {
            XseFile file(*store, shared);
            error = file.Open(names.data, names.index, false);
            if (error == kStoreOk) {
                // The file is closed whether or not reading succeeded. On failure the contents are
                // cleared again so that no partial rows remain.
                const bool read = ReadRows(file);
                (void)file.Close();
                if (!read) {
                    DeleteContents();
                    return false;
                }
            }
        }
        // Reached both when the store cannot start and when the pair cannot be opened. Read
        // failures have already told the user and returned.
        if (error != kStoreOk) {
            GetUi().Tell(OpenErrorMessage(error), MsgIcon::Exclamation);
            return false;
        }
        // The document takes the context only after a full read, and its path becomes the data
        // file's name.
        context = shared;
        SetPathName(names.data);
        lastOk_ = true;
        // false: only the name, folder and flags are published, not the last station and offset.
        Publish(false);
        return true;
    });
}

// Example of the reserve: 80 points give room for 80 + 10 + 2 = 92 rows.
bool CXseDoc::ReadRows(XseFile& file) {
    XsePoint point;
    if (!file.First(point)) {
        GetUi().Tell(LoadString(kIdsErrorReadingFile), MsgIcon::Exclamation);
        return false;
    }
    // Room for the points and a station row for every few of them.
    const size_t points = file.PointCount();
    records_.reserve(points + points / 8 + 2);
    AppendNewRecord(0);  // the placeholder of row 0
    std::string section;  // the key of the point that began the current station
    do {
        // section holds the key that started the current station, so each change of station per
        // SameKeyStation puts a station row, made from that point's record, before the point.
        if (!SameKeyStation(point.key, section)) {
            records_.push_back(Entry{std::make_unique<XseRecord>(XseRecord::StationFrom(point.record, templateFlag))});
            section = point.key;
        }
        records_.push_back(Entry{std::make_unique<XseRecord>(XseRecord::PointFrom(point.record, templateFlag))});
    } while (file.Walk(point));
    // Cleared here because the placeholder's AppendNewRecord set it.
    SetModifiedFlag(false);
    // A walk cut short by a damaged file is not a document: saving it would lose the rest.
    if (file.Error() != kStoreOk) {
        GetUi().Tell(LoadString(kIdsErrorReadingFile), MsgIcon::Exclamation);
        return false;
    }
    return true;
}

// Withdrawn in every case except a cross-section document whose last open or save succeeded while
// all documents are closed at exit.
void CXseDoc::OnCloseDocument() {
    // At exit a cross-section file that was read or written stays published for the suite.
    if (!(App().closingAllAtExit && templateFlag == 0 && lastOk_)) Withdraw();
    Document::OnCloseDocument();
}

// Every call writes the name, folder, template flag, open 0 and state 1. Only a save adds the last
// station and offset, the file numbers and position 0.
void CXseDoc::Publish(bool saved) {
    SuiteBlockBytes& block = App().suiteBlock;
    (void)PutSuiteText(block, suite::kXseName, context.name);
    (void)PutSuiteText(block, suite::kXseFolder, context.folder);
    (void)PutSuiteInt(block, suite::kXseTemplate, templateFlag);
    (void)PutSuiteInt(block, suite::kXseOpen, 0);
    (void)PutSuiteInt(block, suite::kXseState, 1);
    if (!saved) return;
    (void)PutSuiteDouble(block, suite::kXseLastStation, context.lastStation);
    (void)PutSuiteDouble(block, suite::kXseLastOffset, context.lastOffset);
    (void)PutSuiteInt(block, suite::kXseDataFile, context.dataFile);
    (void)PutSuiteInt(block, suite::kXseIndexFile, context.indexFile);
    (void)PutSuiteInt(block, suite::kXsePosition, 0);
}

// Both context strings are cut to the field's size less one before comparing, so only that many
// characters decide whether the block still names this document's file.
void CXseDoc::Withdraw() {
    SuiteBlockBytes& block = App().suiteBlock;
    // Only this document's own entry: another document may have published its file since.
    if (GetSuiteText(block, suite::kXseName) != context.name.substr(0, suite::kXseName.size - 1) ||
        GetSuiteText(block, suite::kXseFolder) != context.folder.substr(0, suite::kXseFolder.size - 1))
        return;
    (void)PutSuiteText(block, suite::kXseName, "");
    (void)PutSuiteText(block, suite::kXseFolder, "");
    (void)PutSuiteInt(block, suite::kXseOpen, 0);
    (void)PutSuiteInt(block, suite::kXseState, 0);
}

}  // namespace vk
