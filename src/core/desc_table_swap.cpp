#include "core/desc_table_swap.h"

#include "core/desc_table_files.h"

namespace vk {

std::string RebuiltDataName(const std::string& base) { return base + ".TP1"; }
std::string RebuiltIndexName(const std::string& base) { return base + ".TP2"; }
std::string OldDataName(const std::string& base) { return base + ".TO1"; }
std::string OldIndexName(const std::string& base) { return base + ".TO2"; }

bool SwapInRebuiltTable(TableFiles& files, const std::string& base) {
    const std::string data = files.Resolve(base + ".TBL");
    const std::string index = files.Resolve(base + ".TBX");
    // 1. The old index steps aside; 2. the old data; 3. the new index comes in; 4. the new data.
    if (!files.Rename(index, OldIndexName(base))) return false;
    if (!files.Rename(data, OldDataName(base))) {
        (void)files.Rename(OldIndexName(base), index);
        return false;
    }
    if (!files.Rename(RebuiltIndexName(base), index)) {
        (void)files.Rename(OldDataName(base), data);
        (void)files.Rename(OldIndexName(base), index);
        return false;
    }
    if (!files.Rename(RebuiltDataName(base), data)) {
        (void)files.Rename(index, RebuiltIndexName(base));
        (void)files.Rename(OldDataName(base), data);
        (void)files.Rename(OldIndexName(base), index);
        return false;
    }
    (void)files.Remove(OldDataName(base));
    (void)files.Remove(OldIndexName(base));
    return true;
}

void RecoverTableSwap(TableFiles& files, const std::string& base) {
    const std::string data = files.Resolve(base + ".TBL");
    const std::string index = files.Resolve(base + ".TBX");
    if (!files.Exists(data) && files.Exists(OldDataName(base))) {
        if (files.Exists(index) && files.Exists(RebuiltDataName(base))) {
            // Cut short after the new index came in: the new data file follows it.
            (void)files.Rename(RebuiltDataName(base), data);
        } else {
            // Undone: the old pair comes back whole (an index in its place is the new one's).
            if (files.Exists(OldIndexName(base)) && files.Remove(index)) (void)files.Rename(OldIndexName(base), index);
            (void)files.Rename(OldDataName(base), data);
        }
    } else if (files.Exists(data) && !files.Exists(index) && files.Exists(OldIndexName(base))) {
        (void)files.Rename(OldIndexName(base), index);
    }
    if (!files.Exists(files.Resolve(base + ".TBL")) || !files.Exists(files.Resolve(base + ".TBX"))) return;
    for (const std::string& leftover :
         {OldDataName(base), OldIndexName(base), RebuiltDataName(base), RebuiltIndexName(base)})
        (void)files.Remove(leftover);
}

}  // namespace vk
