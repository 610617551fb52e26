// Opens arbitrary bytes as a cross-section pair, as the editor opens a file, through files in
// memory: the input is the data file's size (4 bytes, little-endian), the data file, then the
// index. Whatever the bytes, opening must not crash; a document that opens is checked, listed
// and saved, and what it saved must open again and save into the same rows.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "xsection/xse_files.h"
#include "platform/app_state.h"
#include "platform/bytes.h"
#include "platform/clock.h"
#include "platform/scripted_ui.h"
#include "store/indexed_store.h"
#include "store/store_file.h"
#include "xsection/xse_doc.h"
#include "xsection/xse_dump.h"

namespace {

struct Session {
    vk::ScriptedUi ui;
    vk::AppState app;
    vk::FixedClock clock{"01/01/26"};
    vk::MemoryStoreFiles files;
    vk::MemoryXseFiles names{files};

    Session() {
        app.store = std::make_shared<vk::IndexedStore>(files);
        if (app.store->Initialise(6, 14, 8) != 0) __builtin_trap();
    }
    std::unique_ptr<vk::CXseDoc> Open(const std::string& path) {
        auto doc = std::make_unique<vk::CXseDoc>(ui, app, clock);
        doc->UseFiles(names);
        return doc->OnOpenDocument(path) ? std::move(doc) : nullptr;
    }
};

std::string Rows(const vk::CXseDoc& doc) {
    const std::string listing = vk::DumpXseDocument(doc);
    return listing.substr(listing.find('\n'));  // the header names the file
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Session s;
    const size_t dataSize = size >= 4 ? std::min<size_t>(vk::GetU32(data), size - 4) : 0;
    const char* bytes = reinterpret_cast<const char*>(data) + (size >= 4 ? 4 : size);
    s.files.files["/f/ROAD.CEW"] = std::string(bytes, dataSize);
    s.files.files["/f/ROAD.CEX"] = std::string(bytes + dataSize, size >= 4 ? size - 4 - dataSize : 0);

    std::unique_ptr<vk::CXseDoc> doc = s.Open("/f/ROAD.CEW");
    if (!doc) return 0;
    (void)vk::DumpXseDocument(*doc);
    for (int i = 1; i < doc->RecordCount(); ++i)
        if (doc->CheckRecord(i) < 0 || doc->CheckRecord(i) > vk::kXseColumnCount) __builtin_trap();
    doc->validateRecords = false;
    if (!doc->OnSaveDocument("/f/ONE.CEW")) __builtin_trap();

    // Every row left out, nothing was written: such a pair does not open.
    std::unique_ptr<vk::CXseDoc> once = s.Open("/f/ONE.CEW");
    if (!once) return 0;
    for (int i = 1; i < once->RecordCount(); ++i)
        if (once->CheckRecord(i) != 0) __builtin_trap();  // a saved pair holds only whole rows
    if (!once->OnSaveDocument("/f/TWO.CEW")) __builtin_trap();
    std::unique_ptr<vk::CXseDoc> twice = s.Open("/f/TWO.CEW");
    if (!twice || Rows(*twice) != Rows(*once)) __builtin_trap();
    return 0;
}
