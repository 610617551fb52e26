// Reads arbitrary bytes as a text description table (".tba"), as a document loads it. Whatever
// the input, nothing may crash; a table that loads holds only keys of digits from "0" to "9999"
// (compared as text) and descriptions without line ends.

#include <cstddef>
#include <cstdint>
#include <string>

#include "core/desc_table.h"
#include "core/desc_table_files.h"
#include "store/store_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    vk::MemoryStoreFiles memory;
    vk::MemoryTableFiles files(memory);
    memory.files["/t/codes.tba"] = std::string(reinterpret_cast<const char*>(data), size);
    vk::DescriptionMap map;
    const bool loaded = vk::LoadDescriptionTable(nullptr, files, true, true, "/t/codes.tba", map);
    if (!loaded && !map.empty()) __builtin_trap();
    for (const auto& [key, description] : map) {
        if (!vk::IsTextTableKey(key)) __builtin_trap();
        if (description.find('\n') != std::string::npos) __builtin_trap();
    }
    return 0;
}
