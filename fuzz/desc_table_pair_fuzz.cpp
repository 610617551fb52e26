// Reads arbitrary bytes as an indexed description table pair, as a document loads it: the
// input is a 32-bit little-endian length, that many bytes of the data file (".TBL") and the
// rest as its index (".TBX"), both kept in memory. Loading may rebuild an older 200-byte table;
// whatever the input, nothing may crash, every number loaded lies between 1 and 9999, and a
// second load gives the same map as the first.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/desc_table.h"
#include "core/desc_table_files.h"
#include "platform/app_state.h"
#include "platform/bytes.h"
#include "platform/scripted_ui.h"
#include "store/app_store.h"
#include "store/indexed_store.h"
#include "store/store_file.h"

namespace {

bool Load(vk::MemoryStoreFiles& memory, vk::DescriptionMap& map) {
    vk::MemoryTableFiles files(memory);
    vk::IndexedStore store(memory);
    if (store.Initialise(vk::kProgramStoreBuffers, vk::kProgramStoreSlots, vk::kProgramStoreSectors) != 0) __builtin_trap();
    vk::ScriptedUi ui;
    vk::AppState app;
    vk::DescTables tables(store, files, ui, app);
    return vk::LoadDescriptionTable(&tables, files, true, true, "/t/T.TBL", map);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const size_t dataSize = size >= 4 ? std::min<size_t>(vk::GetU32(data), size - 4) : 0;
    const char* bytes = reinterpret_cast<const char*>(data) + std::min<size_t>(size, 4);
    vk::MemoryStoreFiles memory;
    memory.files["/t/T.TBL"] = std::string(bytes, dataSize);
    memory.files["/t/T.TBX"] = std::string(bytes + dataSize, size - std::min<size_t>(size, 4) - dataSize);

    vk::DescriptionMap first;
    const bool loaded = Load(memory, first);
    for (const auto& [key, description] : first) {
        const int number = std::stoi(key);
        if (number < vk::kTableFirstNumber || number > vk::kTableLastNumber || std::to_string(number) != key)
            __builtin_trap();
    }
    vk::DescriptionMap second;
    if (loaded && (!Load(memory, second) || second != first)) __builtin_trap();
    return 0;
}
