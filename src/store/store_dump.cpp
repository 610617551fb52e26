/*
 * Walks an index in key order, reads each key's record from the data file, and formats one listing
 * line per key in hexadecimal.
 */
#include "store/store_dump.h"

#include <vector>

#include "store/indexed_store.h"

namespace vk {
namespace {

void AppendHex(std::string& out, const uint8_t* bytes, size_t size) {
    static const char kDigits[] = "0123456789abcdef";
    for (size_t i = 0; i < size; ++i) {
        // High nibble first, so the byte 0x3A becomes "3a".
        out += kDigits[bytes[i] >> 4];
        out += kDigits[bytes[i] & 15];
    }
}

}  // namespace

int WalkPair(IndexedStore& store, int dataNo, int indexNo, const KeyVisitor& visit) {
    const StoreHeader* data = store.Header(dataNo);
    if (!data) return kStoreFileNotOpen;
    std::vector<uint8_t> record(data->recordLength);
    std::string key;
    for (uint32_t p = store.FirstKey(indexNo, key); p != 0; p = store.NextKey(indexNo, key)) {
        if (int error = store.ReadRecord(dataNo, p, record)) return error;
        visit(key, p, record);
    }
    // The loop also ends when FirstKey or NextKey fails and returns 0, so the store's error number
    // tells that from the end of the keys.
    return store.ErrorNumber();
}

std::string DumpLine(std::string_view key, uint32_t position, std::span<const uint8_t> record) {
    std::string line;
    // Room for two tabs, the newline and the position's digits besides the hex.
    line.reserve(key.size() * 2 + record.size() * 2 + 14);
    AppendHex(line, reinterpret_cast<const uint8_t*>(key.data()), key.size());
    line += '\t';
    line += std::to_string(position);
    line += '\t';
    AppendHex(line, record.data(), record.size());
    line += '\n';
    return line;
}

}  // namespace vk
