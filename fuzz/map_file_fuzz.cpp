// Opens arbitrary bytes as a map check file, checks every record and saves the document again,
// as the editor does. Whatever the input, loading must not crash, every saved line must have
// its fixed width, and what was written must read back into the same records.

#include <cstddef>
#include <cstdint>
#include <string>

#include "mapcheck/map_doc.h"
#include "mapcheck/map_dump.h"
#include "platform/app_state.h"
#include "platform/clock.h"
#include "platform/scripted_ui.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    vk::ScriptedUi ui;
    vk::AppState app;
    vk::FixedClock clock("01/01/26");
    vk::CMapDoc doc(ui, app, clock);

    vk::TextArchive in = vk::TextArchive::ForLoading(std::string(reinterpret_cast<const char*>(data), size));
    doc.Serialize(in);
    if (doc.RecordCount() < 1 || doc.MapHeader()->type != vk::MapType::kHeader) __builtin_trap();
    (void)vk::DumpMapDocument(doc);
    for (int i = 1; i < doc.RecordCount(); ++i) {
        const int column = doc.CheckRecord(i);
        if (column < 0 || column > vk::kMapColumnCount) __builtin_trap();
    }

    doc.MapHeader()->recordCount = doc.RecordCount() - 1;
    vk::TextArchive out = vk::TextArchive::ForStoring();
    doc.Serialize(out);

    const size_t width = static_cast<size_t>(vk::kMapFixedWidth + doc.MapHeader()->descLength);
    const size_t expected = static_cast<size_t>(vk::kMapHeaderLength) + 2 +
                            static_cast<size_t>(doc.RecordCount() - 1) * (width + 2) + width;
    if (out.Buffer().size() != expected) __builtin_trap();

    vk::CMapDoc again(ui, app, clock);
    vk::TextArchive back = vk::TextArchive::ForLoading(out.TakeBuffer());
    again.Serialize(back);
    if (again.RecordCount() != doc.RecordCount()) __builtin_trap();
    for (int i = 1; i < doc.RecordCount(); ++i) {
        const vk::MapCheckRecord& a = *doc.MapRecord(i);
        const vk::MapCheckRecord& b = *again.MapRecord(i);
        for (int col = 1; col <= vk::kMapColumnCount; ++col)
            if (*a.Field(col) != *b.Field(col)) __builtin_trap();
        if (a.type != b.type) __builtin_trap();
    }
    return 0;
}
