// Saving a cross-section or template document: the check of its rows, and writing them into a
// new pair that takes the old pair's place only when it is complete.

#include <cctype>

#include "xsection/xse_files.h"
#include "core/invalid_record_dialog.h"
#include "core/string_table.h"
#include "core/units.h"
#include "editing/raw_view.h"
#include "platform/paths.h"
#include "platform/ui.h"
#include "store/indexed_store.h"
#include "xsection/xse_doc.h"
#include "xsection/xse_file.h"
#include "xsection/xse_pair.h"

namespace vk {

namespace {

// %1 is replaced by the row index through FormatMessageText.
constexpr const char* kInvalidStation =
    "INVALID Station Record at row %1.\nTHIS SECTION WILL NOT BE SAVED.\nIgnore this section and continue to save?";
constexpr const char* kInvalidPoint =
    "INVALID Point Record at row %1.\nTHIS POINT WILL NOT BE SAVED\nIgnore this point and continue to save?";
// Added to the end of every save failure that leaves the old pair as it was.
constexpr const char* kUnchanged = ".\nThe file on disk was not changed";


}  // namespace

// Walks the rows in order with section carrying the current station's state. Null rows, rows of
// neither type and the points of a left-out station give -1. A station row's own check decides
// whether its section is Written or LeftOut. A point with no station before it reports its failing
// column, or kXseOffset when it passes.
int CXseDoc::SaveFate(int index, Section& section) const {
    const XseRecord* row = Row(index);
    if (!row) return -1;
    const int column = row->SaveCheck();
    if (row->IsStation()) {
        section = column == 0 ? Section::Written : Section::LeftOut;
        return column;
    }
    if (!row->IsPoint() || section == Section::LeftOut) return -1;
    // A point row before any station row has no station to be stored under.
    if (section == Section::None) return column != 0 ? column : kXseOffset;
    return column;
}

// Replays SaveFate from the row's station so that section holds the right state. For example, an
// invalid station at row 1 (column 1) with a point at row 2: row 2's fate is -1, so the station's
// column 1 is returned.
int CXseDoc::CheckRecord(int index) {
    if (index < 1 || index >= RecordCount()) return 0;
    int first = index;
    while (first > 1 && !Row(first)->IsStation()) --first;
    Section section = Section::None;
    int fate = 0;
    for (int i = first; i <= index; ++i) fate = SaveFate(i, section);
    if (fate >= 0) return fate;
    return SaveFate(first, section);  // left out with its station: the station's column
}

// Only positive columns prompt the user; rows left out with their station pass silently. A failing
// blank point as the last row is removed without asking, and the save goes on. Ignore moves on to
// the next row, IgnoreAll ends the check, and GoToRecord cancels the save.
bool CXseDoc::CheckRowsBeforeSave() {
    Section section = Section::None;
    for (int i = 1; i < RecordCount(); ++i) {
        const int column = SaveFate(i, section);
        if (column <= 0) continue;
        const XseRecord* row = Row(i);
        if (row->IsPoint() && i == RecordCount() - 1 && row->IsBlank()) {
            RemoveBlankLastRow();
            return true;
        }
        InvalidRecordDialog dialog(FormatMessageText(row->IsStation() ? kInvalidStation : kInvalidPoint, i));
        const DialogResult result = GetUi().RunDialog(dialog);
        switch (dialog.ChoiceFor(result)) {
            case InvalidRecordDialog::Choice::GoToRecord:
                if (View* view = FirstView()) view->GoToRecordCell(i, column, true);
                return false;
            case InvalidRecordDialog::Choice::Ignore: break;
            case InvalidRecordDialog::Choice::IgnoreAll: return true;
        }
    }
    return true;
}

// When a raw view shows the document, the removal is recorded as an undoable step; otherwise the
// row is removed directly.
void CXseDoc::RemoveBlankLastRow() {
    const int last = RecordCount() - 1;
    if (auto* view = dynamic_cast<CRawView*>(FirstView()))
        view->RecordStep(std::make_unique<DeleteRowsStep>(*view, last, 1), true);
    else
        RemoveRecords(last, 1);
}

bool CXseDoc::OnSaveDocument(const std::string& path) {
    return Guarded(Access::Save, path, [&] {
        if (validateRecords && !CheckRowsBeforeSave()) return false;
        // One row means only the placeholder is left.
        if (RecordCount() <= 1) {
            GetUi().Tell(LoadString(kIdsNoRecordsToSave), MsgIcon::Exclamation);
            return false;
        }
        return WritePair(path);
    });
}

bool CXseDoc::WritePair(const std::string& path) {
    const std::string folder = FolderOf(path);
    const std::string base = XseBaseName(path);
    const XsePairNames names = RecoverXsePair(*files_, folder, base, templateFlag != 0);
    // The read-only test comes before the store is touched or any new file is made.
    if (IsReadOnlyXsePair(*files_, names)) {
        TellCannot(Access::Save, path, std::string("the file is read-only") + kUnchanged);
        return false;
    }
    XseFileContext& shared = StartSharedXseContext(App(), folder, base, templateFlag);
    int error = kStoreOk;
    IndexedStore* store = Store(error);
    if (!store) {
        GetUi().Tell(LoadString(kIdsErrorOpeningFile), MsgIcon::Exclamation);
        return false;
    }
    // The new pair is written whole beside the old one; the old one is not touched until the
    // new one is complete and closed.
    XseFile file(*store, shared);
    // true here, where the read in OnOpenDocument passes false. On failure the file is still
    // closed and any new files are removed.
    if (file.Open(names.newData, names.newIndex, true) != kStoreOk) {
        (void)file.Close();
        RemoveNewXsePair(*files_, names);
        GetUi().Tell(LoadString(kIdsErrorOpeningFile), MsgIcon::Exclamation);
        return false;
    }
    error = WriteRows(file);
    // Close always runs. A write error wins over a close error; a clean write followed by a failed
    // close reports the close's error.
    const int closed = file.Close();
    if (error == kStoreOk) error = closed;
    if (error != kStoreOk) {
        RemoveNewXsePair(*files_, names);
        TellCannot(Access::Save, path, "the store failed with error " + std::to_string(error) + kUnchanged);
        return false;
    }
    if (!SwapInXsePair(*files_, names)) {
        RemoveNewXsePair(*files_, names);
        TellCannot(Access::Save, path, std::string("its new files could not take the old ones' names") + kUnchanged);
        return false;
    }
    // The position is reset before the document copies the context; Publish(true) also writes
    // position 0.
    shared.position = 0;
    context = shared;
    SetPathName(names.data);
    SetModifiedFlag(false);
    lastOk_ = true;
    Publish(true);
    return true;
}

// working carries the last written station's fields, and each written point is stored with them
// plus its own offset and elevation. A station row writes nothing by itself, so a station with no
// written points leaves nothing in the file. The first write error stops the loop and is returned.
int CXseDoc::WriteRows(XseFile& file) {
    XseFileRecord working;
    Section section = Section::None;
    for (int i = 1; i < RecordCount(); ++i) {
        if (SaveFate(i, section) != 0) continue;
        const XseRecord& row = *Row(i);
        if (row.IsStation()) {
            working.station = DecimalNumber(row.station);
            working.leftSlope = DecimalNumber(row.leftSlope);
            working.rightSlope = DecimalNumber(row.rightSlope);
            // The flags record whether each slope cell was empty, apart from the number stored.
            working.leftFlag = row.leftSlope.empty() ? kXseSlopeEmpty : kXseSlopeFilled;
            working.rightFlag = row.rightSlope.empty() ? kXseSlopeEmpty : kXseSlopeFilled;
            continue;
        }
        working.offset = DecimalNumber(row.offset);
        working.elevation = DecimalNumber(row.elevation);
        if (const int error = file.Write(working); error != kStoreOk) return error;
    }
    return kStoreOk;
}

}  // namespace vk
