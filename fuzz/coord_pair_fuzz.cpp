// Opens arbitrary bytes as a coordinate file pair through the store's files in memory and
// reads it as the Select Points dialog and vktool do: the header, the walk in key order, a few
// lookups by ID, and the header repair. Input: a byte choosing ".crd" (even) or ".vkc" (odd),
// the data file's length as a little-endian u32, the data file, then the index file. Whatever
// the bytes, nothing may crash, hang or read outside a buffer, and every point read must have
// the widths of its file's layout.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "coords/coord_file.h"
#include "platform/bytes.h"
#include "store/indexed_store.h"
#include "store/store_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 5) return 0;
    const bool vkc = data[0] & 1;
    const size_t dataLength = vk::GetU32(data + 1) % (size - 4);
    vk::MemoryStoreFiles files;
    const std::string dataName = vkc ? "F.VKC" : "F.CRD";
    const std::string indexName = vkc ? "F.VKI" : "F.IDX";
    files.files[dataName] = std::string(reinterpret_cast<const char*>(data + 5),
                                        dataLength > size - 5 ? size - 5 : dataLength);
    files.files[indexName] =
        std::string(reinterpret_cast<const char*>(data + 5) + files.files[dataName].size(),
                    size - 5 - files.files[dataName].size());

    vk::IndexedStore store(files);
    if (store.Initialise(6, 14, 8) != 0) __builtin_trap();
    vk::CoordFile file;
    if (!vk::NameCoordFile(file, dataName, 3)) __builtin_trap();
    if (vk::OpenCoordFile(store, file, false, true) != 0) return 0;

    const size_t idWidth = static_cast<size_t>(file.layout.idWidth);
    const size_t codeWidth = static_cast<size_t>(file.layout.CodeWidth());
    const size_t descWidth = static_cast<size_t>(file.header.descLength);
    auto check = [&](const vk::Point& p) {
        if (p.id.size() != idWidth || p.code.size() != codeWidth ||
            p.description.size() != descWidth)
            __builtin_trap();
    };
    // The walk of the loader, with its limit of 100 points beyond the header's count.
    const uint64_t limit = static_cast<uint64_t>(file.header.count) + 100;
    uint64_t read = 0;
    vk::Point point;
    std::string key(vk::kPointIdWidth, '\0');
    std::vector<uint8_t> record;
    // The first point by a lookup, the others by steps along the index, always forward.
    int next = vk::ReadNextPoint(file, key, point, &key);
    while (read < limit && next == 1) {
        check(point);
        ++read;
        const std::string before = key;
        next = vk::ReadFollowingPoint(file, key, point, record);
        if (next == 1 && !(key > before)) __builtin_trap();
    }
    for (const char* id : {"1", "A1", "65535", "ZZZZZZZZZZ"})
        if (vk::ReadPointById(file, id, point) >= 0) check(point);
    vk::CloseCoordFile(file);

    // The header repair, on files that may be written.
    if (vk::OpenCoordFile(store, file, false, false) == 0) {
        file.header.count = static_cast<uint32_t>(read);
        (void)vk::WriteCoordHeader(file);
        vk::CloseCoordFile(file);
    }
    return 0;
}
