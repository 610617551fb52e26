// Opens arbitrary bytes as a raw data file and saves the document again, as the editor does.
// Whatever the input, loading must not crash, every saved line must have its fixed width, and
// the record check of a line not yet made into a record agrees with that of its record.

#include <cstddef>
#include <cstdint>
#include <string>

#include "core/raw_doc.h"
#include "platform/app_state.h"
#include "platform/clock.h"
#include "platform/scripted_ui.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    vk::ScriptedUi ui;
    vk::AppState app;
    vk::FixedClock clock("01/01/26");
    vk::CRawDoc doc(ui, app, clock);

    vk::TextArchive in = vk::TextArchive::ForLoading(std::string(reinterpret_cast<const char*>(data), size));
    doc.Serialize(in);
    if (doc.RecordCount() < 1) __builtin_trap();

    doc.Header()->recordCount = doc.RecordCount() - 1;
    vk::TextArchive out = vk::TextArchive::ForStoring();
    doc.Serialize(out);

    const size_t width = static_cast<size_t>(vk::kRecordFixedWidth + doc.Header()->descWidth);
    const size_t expected = static_cast<size_t>(vk::kHeaderLineLength) + 2 +
                            static_cast<size_t>(doc.RecordCount() - 1) * (width + 2) + width;
    if (out.Buffer().size() != expected) __builtin_trap();

    // A line checked on its own characters gives what the record made of it gives.
    for (int i = 1; i < doc.RecordCount(); ++i) {
        const int onLine = doc.CheckRecord(i);
        (void)doc.GetRecord(i);
        if (doc.CheckRecord(i) != onLine) __builtin_trap();
    }

    // What was written reads back into the same number of records.
    vk::CRawDoc again(ui, app, clock);
    vk::TextArchive back = vk::TextArchive::ForLoading(out.TakeBuffer());
    again.Serialize(back);
    if (again.RecordCount() != doc.RecordCount()) __builtin_trap();
    return 0;
}
