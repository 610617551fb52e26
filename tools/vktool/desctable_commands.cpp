// desctable and desctable-create: description tables read and created by the editor's code.

#include <cstdio>
#include <string>
#include <vector>

#include "command.h"
#include "core/desc_table.h"
#include "core/desc_table_files.h"
#include "platform/app_state.h"
#include "stderr_ui.h"
#include "store/app_store.h"
#include "store/indexed_store.h"
#include "store/store_file.h"

namespace vktool {
namespace {

// Returns kExitUsage, which the help texts give as the status for a table that cannot be read or
// created.
int CannotRead(const std::string& path, const char* what) {
    std::fprintf(stderr, "vktool: %s: %s\n", path.c_str(), what);
    return kExitUsage;
}

// The store as the editor starts it, over the real files.
struct TableSession {
    // Members are built in declaration order, so ui, app and store all exist before `tables` is
    // constructed over them.
    TableSession() : store(vk::RealStoreFiles()), tables(store, vk::RealTableFiles(), ui, app) {}
    // Shuts the store down on every return path that follows construction, including when Start
    // fails.
    ~TableSession() { store.ShutDown(); }
    [[nodiscard]] bool Start() {
        // Initialise reports success as 0.
        return store.Initialise(vk::kProgramStoreBuffers, vk::kProgramStoreSlots, vk::kProgramStoreSectors) == 0;
    }

    vk::StderrUi ui;
    vk::AppState app;
    vk::IndexedStore store;
    vk::DescTables tables;
};

int DescTable(const std::string& path) {
    vk::TableFiles& files = vk::RealTableFiles();
    // The ".tba" test is case-sensitive: "X.TBA" takes the indexed path.
    const bool text = path.size() >= 4 && path.compare(path.size() - 4, 4, ".tba") == 0;
    const std::string data = text ? path : files.Resolve(vk::TableBaseOf(path) + ".TBL");
    // Checked before any store is started, so a missing table fails without starting one.
    if (!files.Exists(data)) return CannotRead(data, "cannot be read");
    vk::DescriptionMap map;
    if (text) {
        std::string bytes;
        if (!files.Read(path, bytes)) return CannotRead(path, "cannot be read");
        // A text table that does not parse gives exit status 1 and lists nothing.
        if (!vk::ParseTextTable(bytes, map)) return kExitRefused;
    } else {
        TableSession session;
        if (!session.Start()) return CannotRead(path, "the indexed store cannot be started");
        if (!vk::LoadDescriptionTable(&session.tables, files, true, true, data, map))
            return CannotRead(path, "cannot be read");
    }
    // The map is iterated in key order, which gives the one-line-per-entry listing.
    for (const auto& [key, description] : map) std::printf("%s\t%s\n", key.c_str(), description.c_str());
    return kExitOk;
}

int Create(const std::string& base, const std::string& layerFile) {
    vk::TableFiles& files = vk::RealTableFiles();
    // Refuses if either file of the pair exists, before anything is read or created.
    for (const char* extension : {".TBL", ".TBX"}) {
        const std::string existing = files.Resolve(base + extension);
        if (files.Exists(existing)) {
            std::fprintf(stderr, "vktool: %s exists: a table is not overwritten\n", existing.c_str());
            return kExitRefused;
        }
    }
    std::string layer;
    // Reads at most kLayerFileSize bytes of the layer file.
    if (!files.Read(layerFile, layer, vk::kLayerFileSize)) return CannotRead(layerFile, "cannot be read");
    // A short layer file only earns a warning; the table is still created.
    if (layer.size() < vk::kLayerFileSize)
        std::fprintf(stderr, "vktool: %s: shorter than a layer file (%zu bytes): the table is created empty\n",
                     layerFile.c_str(), vk::kLayerFileSize);
    TableSession session;
    if (!session.Start()) return CannotRead(base, "the indexed store cannot be started");
    // kTableOpen leaves the new table open, so it can be read back here and then closed.
    if (session.tables.CreateDescriptionTable(base, layerFile) != vk::kTableOpen)
        return CannotRead(base + ".TBL", "cannot be created");
    vk::DescriptionMap map;
    const bool read = session.tables.ReadDescriptionTable(map);
    session.tables.CloseDescriptionTable();
    // Success needs both a full read-back and no error recorded by the store.
    if (!read || session.store.ErrorNumber() != 0) return CannotRead(base + ".TBL", "could not be written whole");
    std::printf("%s.TBL, %s.TBX: %zu descriptions\n", base.c_str(), base.c_str(), map.size());
    return kExitOk;
}

int RunDescTable(const std::vector<std::string>& operands) {
    // RefuseOptions returns kExitOk (0) when nothing looks like an option, so any non-zero status
    // is returned as is.
    if (int refused = RefuseOptions(operands)) return refused;
    if (operands.size() != 1) return Usage("desctable takes one table");
    return DescTable(operands[0]);
}

int RunCreate(const std::vector<std::string>& operands) {
    if (int refused = RefuseOptions(operands)) return refused;
    if (operands.size() != 2) return Usage("desctable-create takes a base name and a layer file");
    return Create(operands[0], operands[1]);
}

}  // namespace

const Command kDescTableCommand = {
    "desctable",
    "  desctable FILE         List a description table (.tba, or a .TBL/.TBX pair).\n",
    "desctable lists the table as the editor loads it, one line per entry in key order:\n"
    "the key, a tab and the description. An indexed table of the older 200-byte form is\n"
    "rebuilt into the 300-byte form first, as the editor does. Exit status 1 when a text\n"
    "table has a key that is not a number from 0 to 9999 (nothing is listed), 2 when the\n"
    "table cannot be read.\n",
    RunDescTable};

const Command kDescTableCreateCommand = {
    "desctable-create",
    "  desctable-create BASE LAYERFILE\n"
    "                         Create the table BASE.TBL/BASE.TBX from a layer file.\n",
    "desctable-create makes a new indexed description table seeded from the suite's layer\n"
    "file (DC_LAYER, 200 entries of 208 bytes; a shorter file seeds nothing) and prints how\n"
    "many descriptions it holds. An existing BASE.TBL or BASE.TBX is never overwritten:\n"
    "exit status 1. Exit status 2 when the layer file cannot be read or the table cannot\n"
    "be created.\n",
    RunCreate};

}  // namespace vktool
