// Pastes arbitrary clipboard text into a raw data view, as Ctrl+V does, with a selection taken
// from the first two bytes. Whatever the text, pasting must not crash, every record inserted
// must be one that a file can hold, and one Undo must give back the file as it was.

#include <cstddef>
#include <cstdint>
#include <string>

#include "core/raw_doc.h"
#include "editing/command_ids.h"
#include "editing/raw_grid.h"
#include "editing/raw_view.h"
#include "platform/app_state.h"
#include "platform/clock.h"
#include "platform/scripted_ui.h"

namespace {

std::string Saved(vk::CRawDoc& doc) {
    doc.Header()->recordCount = doc.RecordCount() - 1;
    vk::TextArchive out = vk::TextArchive::ForStoring();
    doc.Serialize(out);
    return out.TakeBuffer();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    vk::ScriptedUi ui;
    vk::AppState app;
    vk::FixedClock clock("01/01/26");
    vk::CRawDoc doc(ui, app, clock);
    doc.OnNewDocument();
    vk::CRawView view(doc, ui);
    view.OnInitialUpdate();
    for (int id : {vk::cmd::kAddInstrumentPoint, vk::cmd::kAddForesight, vk::cmd::kAddComment,
                   vk::cmd::kAddCoordinateValue, vk::cmd::kAddForesight})
        view.OnCommand(id);

    // The selection: rows and columns from the first two bytes (0 and 10 include the headers).
    const int rows = doc.RecordCount() - 1;
    const int top = size > 0 ? data[0] % (rows + 1) : 1;
    const int col = size > 1 ? data[1] % 11 : 10;
    view.Grid().SetSelection(vk::CellRange{top, col, rows, col == 0 ? 10 : col}, false);
    ui.clipboard = std::string(reinterpret_cast<const char*>(data), size);

    const std::string before = Saved(doc);
    const size_t steps = view.History().Size();
    view.OnCommand(vk::cmd::kPaste);
    for (int row = 1; row < doc.RecordCount(); ++row) {
        const int type = view.GetRecordType(row);
        if (type == vk::RawType::kInvalid || type == vk::RawType::kHeader || type == vk::RawType::kEndOfFile)
            __builtin_trap();
    }
    // At most one step, and its Undo takes everything back.
    if (view.History().Size() > steps + 1) __builtin_trap();
    if (view.History().Size() > steps) view.OnCommand(vk::cmd::kUndo);
    if (Saved(doc) != before) __builtin_trap();
    return 0;
}
