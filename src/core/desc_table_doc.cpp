/*
 * Decides whether the raw document wants its description table, starts the application's store
 * only then, and hands the loader the document's switches, path and map.
 */
#include "core/desc_table_doc.h"

#include <optional>
#include <string>

#include "core/desc_table.h"
#include "core/desc_table_files.h"
#include "core/raw_doc.h"
#include "platform/app_state.h"
#include "store/app_store.h"
#include "store/store_errors.h"

namespace vk {

bool LoadDescriptionTable(CRawDoc& doc) {
    AppState& app = doc.App();
    TableFiles& files = RealTableFiles();
    const bool wanted = doc.editDesc && doc.descFilter && !doc.descTablePath.empty();
    // The store is started only for an indexed table that is wanted.
    std::optional<DescTables> tables;
    if (wanted && StartStore(app) == kStoreOk) tables.emplace(*RunningStore(app), files, doc.GetUi(), app);
    std::string loaded;
    // A store that failed to start leaves `tables` empty, so the loader is passed null for it. On
    // failure the document's path stays as it was.
    if (!LoadDescriptionTable(tables ? &*tables : nullptr, files, doc.editDesc, doc.descFilter, doc.descTablePath,
                              doc.descTable, &loaded))
        return false;
    doc.descTablePath = loaded;
    return true;
}

}  // namespace vk
