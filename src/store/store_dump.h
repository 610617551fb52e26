#pragma once
// Walking a data/index pair in key order with each key's record, and the listing line of a key
// that `vktool store-dump` prints.

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace vk {

class IndexedStore;

using KeyVisitor =
    std::function<void(std::string_view key, uint32_t position, std::span<const uint8_t> record)>;

// Visits every key of the index in key order with the record it points at; 0, or the error
// number of the operation that failed (the keys before it have been visited).
[[nodiscard]] int WalkPair(IndexedStore& store, int dataNo, int indexNo, const KeyVisitor& visit);

// "KEY\tPOSITION\tRECORD\n": key and record in lower-case hexadecimal, the position in decimal.
[[nodiscard]] std::string DumpLine(std::string_view key, uint32_t position,
                                   std::span<const uint8_t> record);

}  // namespace vk
