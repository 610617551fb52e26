// Rebuilding a description table of the older 200-byte form into the 300-byte form.

#include <algorithm>
#include <vector>

#include "core/desc_table.h"
#include "core/desc_table_files.h"
#include "core/desc_table_swap.h"
#include "platform/app_state.h"
#include "store/app_store.h"
#include "store/indexed_store.h"

namespace vk {

namespace {

// Sizes the suite's other programs draw with must not be below this.
constexpr double kLeastSize = 0.001;

}  // namespace

void DescTables::RebuildIfOld(const std::string& base) {
    std::string found;
    if (store_.GetGreaterOrEqual(kTableIndexFile, TableKey(0), found) == 0) return;
    const StoreHeader* header = store_.Header(kTableDataFile);
    if (!header || header->recordLength != kOldTableRecordLength) return;
    if (!BuildNewPair(base)) return;  // the old table stays open as it is
    CloseDescriptionTable();
    (void)SwapInRebuiltTable(files_, base);
    // Either pair is whole now: open it again (a failed swap leaves the older form, which reads
    // as well, and is rebuilt at a later open).
    (void)OpenPair(files_.Resolve(base + ".TBL"), files_.Resolve(base + ".TBX"));
}

bool DescTables::BuildNewPair(const std::string& base) {
    const std::string data = RebuiltDataName(base);
    const std::string index = RebuiltIndexName(base);
    (void)files_.Remove(data);
    (void)files_.Remove(index);
    bool ok = store_.CreateDataFile(kTableRebuildDataFile, data, kTableRecordLength, kProgramDataExtension,
                                     kProgramFileMode) == 0;
    const bool dataCreated = ok;
    ok = ok && store_.CreateIndexFile(kTableRebuildIndexFile, index, kTableKeyLength, 0, 0, 0,
                                           kProgramIndexExtension, kProgramFileMode) == 0;
    const bool indexCreated = ok;

    std::vector<uint8_t> old(kTableRecordLength);
    std::vector<uint8_t> image(kTableRecordLength);
    std::string key;
    for (uint32_t at = ok ? store_.FirstKey(kTableIndexFile, key) : 0; ok && at != 0;
         at = store_.NextKey(kTableIndexFile, key)) {
        ok = store_.ReadRecord(kTableDataFile, at, old) == 0;
        if (!ok) break;
        TableRecord record = TableRecord::DecodeFrom(old.data(), kOldTableRecordLength);
        record.size1 = record.size1 < kLeastSize ? kLeastSize : record.size1;
        record.size2 = record.size2 < kLeastSize ? kLeastSize : record.size2;
        record.EncodeTo(image.data());
        const uint32_t position = store_.NewRecord(kTableRebuildDataFile);
        ok = position != 0 && store_.WriteRecord(kTableRebuildDataFile, position, image) == 0 &&
             store_.AddKey(kTableRebuildIndexFile, key, position, 0) == 0;
    }
    ok = ok && store_.ErrorNumber() == 0;
    // Closing writes the final headers; only a pair closed cleanly is whole.
    if (indexCreated) ok = store_.CloseFile(kTableRebuildIndexFile) == 0 && ok;
    if (dataCreated) ok = store_.CloseFile(kTableRebuildDataFile) == 0 && ok;
    if (!ok) {
        (void)files_.Remove(data);
        (void)files_.Remove(index);
    }
    return ok;
}

}  // namespace vk
