#pragma once
// One record of the suite's indexed description table (300 bytes; the older form has 200), and
// one entry of the suite's layer file, from which a new table is seeded. Texts in a table
// record are blank-padded and not terminated; integers are 16-bit and sizes 8-byte floating
// point, little-endian. Only the number and the description matter to the editor: every other
// field is carried for the suite's other programs.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace vk {

inline constexpr int kTableRecordLength = 300;
inline constexpr int kOldTableRecordLength = 200;
inline constexpr int kTableKeyLength = 4;
inline constexpr int kTableFirstNumber = 1;
inline constexpr int kTableLastNumber = 9999;

// Offsets and sizes of the table record's fields.
namespace table_at {
inline constexpr size_t kKey = 0, kDescription = 4, kLayer = 104, kInt1 = 135, kInt2 = 137,
                        kSymbolNumber = 139, kSymbolName = 141, kSize1 = 172, kSize2 = 180,
                        kInt4 = 188, kTwoChars = 202, kInt11 = 204, kText4 = 206, kText5 = 237,
                        kText6 = 268, kBlank = 299;
inline constexpr size_t kDescriptionSize = 100, kNameSize = 31, kTwoCharsSize = 2;
}  // namespace table_at

// The key of a table number: "%4d", right-justified in 4 characters ("  12").
[[nodiscard]] std::string TableKey(int number);

struct TableRecord {
    std::string key;  // the 4 characters at the start of the record
    std::string description;
    std::string layer;  // the second text
    int16_t int1 = 0, int2 = 0;
    int16_t symbolNumber = 0;  // integer 3
    std::string symbolName;
    double size1 = 0, size2 = 0;
    std::array<int16_t, 7> int4to10{};  // integers 4 to 10
    std::string twoChars;
    int16_t int11 = 0;
    std::string text4, text5, text6;

    // A record of a number (its key "%4d") and description, every other field empty.
    [[nodiscard]] static TableRecord Numbered(int number, std::string description);
    // The number the key holds, read as a decimal; 0 when it holds none.
    [[nodiscard]] int Number() const;

    // The 300-byte image: blank-filled, texts cut to their fields; an empty symbol name is
    // written "VK" and the symbol number (with a leading "0" when it has one digit).
    void EncodeTo(uint8_t* out) const;
    // A record from `length` bytes (300, or 200 for the older form, whose fields end at byte
    // 200; a field that does not lie inside `length` reads as empty or 0). Texts lose their
    // trailing blanks, carriage returns and line feeds; texts 4 to 6 are emptied when they hold
    // a control character.
    [[nodiscard]] static TableRecord DecodeFrom(const uint8_t* in, size_t length);
};

// The layer file "DC_LAYER": 200 entries of 208 bytes, entry i describing number i + 1.
inline constexpr size_t kLayerEntrySize = 208;
inline constexpr int kLayerEntryCount = 200;
inline constexpr size_t kLayerFileSize = kLayerEntrySize * kLayerEntryCount;  // 41600

namespace layer_at {
inline constexpr size_t kDescription = 0, kLayer = 101, kSymbolName = 140, kSize1 = 176,
                        kSize2 = 184, kInt4 = 192, kInt6 = 196, kInt5 = 200, kInt8 = 204;
}  // namespace layer_at

// The table record that layer entry i (from 0) seeds: number i + 1 and the entry's fields.
[[nodiscard]] TableRecord RecordFromLayerEntry(const uint8_t* entry, int index);

}  // namespace vk
