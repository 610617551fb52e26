#pragma once
// Little-endian field access for the binary formats the program reads and writes (store
// headers and nodes, coordinate and cross-section records, description tables, the suite's
// shared settings block). Fields are always moved one by one through these helpers; no struct
// is ever copied to or from bytes, so the layout is independent of the compiler and word size.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace vk {

inline uint16_t GetU16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
inline int16_t GetI16(const uint8_t* p) { return static_cast<int16_t>(GetU16(p)); }

inline uint32_t GetU32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
           (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}
inline int32_t GetI32(const uint8_t* p) { return static_cast<int32_t>(GetU32(p)); }

inline uint64_t GetU64(const uint8_t* p) {
    return static_cast<uint64_t>(GetU32(p)) | (static_cast<uint64_t>(GetU32(p + 4)) << 32);
}

inline double GetF64(const uint8_t* p) {
    uint64_t bits = GetU64(p);
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

inline void PutU16(uint8_t* p, uint16_t v) {
    p[0] = static_cast<uint8_t>(v);
    p[1] = static_cast<uint8_t>(v >> 8);
}
inline void PutI16(uint8_t* p, int16_t v) { PutU16(p, static_cast<uint16_t>(v)); }

inline void PutU32(uint8_t* p, uint32_t v) {
    for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(v >> (8 * i));
}
inline void PutI32(uint8_t* p, int32_t v) { PutU32(p, static_cast<uint32_t>(v)); }

inline void PutU64(uint8_t* p, uint64_t v) {
    PutU32(p, static_cast<uint32_t>(v));
    PutU32(p + 4, static_cast<uint32_t>(v >> 32));
}

inline void PutF64(uint8_t* p, double value) {
    uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    PutU64(p, bits);
}

// A text field of fixed size: the bytes up to the first NUL, never beyond the field, so a
// field that lacks its terminator cannot run into its neighbours.
inline std::string GetFixedText(const uint8_t* p, size_t size) {
    const void* nul = std::memchr(p, 0, size);
    size_t len = nul ? static_cast<size_t>(static_cast<const uint8_t*>(nul) - p) : size;
    return std::string(reinterpret_cast<const char*>(p), len);
}

// Writes text into a field of fixed size, cut to leave room for a terminating NUL, and fills
// the rest of the field with NULs.
inline void PutFixedText(uint8_t* p, size_t size, std::string_view text) {
    if (size == 0) return;
    size_t len = text.size() < size ? text.size() : size - 1;
    std::memcpy(p, text.data(), len);
    std::memset(p + len, 0, size - len);
}

}  // namespace vk
