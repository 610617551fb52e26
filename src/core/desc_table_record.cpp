/*
 * Converts description-table records between TableRecord and their fixed byte layout, and seeds
 * records from layer-file entries. Encoding blank-fills the record and writes each field at its
 * table_at offset, with texts padded or cut. Decoding reads a field only when it lies wholly
 * inside the given length, so the 200-byte older form yields empty or zero fields past its end.
 * Table numbers become 4-character right-justified keys.
 */
#include "core/desc_table_record.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "core/text_util.h"
#include "platform/bytes.h"

namespace vk {

namespace {

// Blank-padded text cut to its field.
void PutPadded(uint8_t* out, size_t size, std::string_view text) {
    // A text longer than its field is cut, so "ABCDEFG" in 4 bytes writes "ABCD". A shorter text
    // is followed by blanks.
    const size_t n = std::min(text.size(), size);
    std::memcpy(out, text.data(), n);
    std::memset(out + n, ' ', size - n);
}

// A text field without its trailing blanks, carriage returns and line feeds; empty when the
// field does not lie inside the record.
std::string GetPadded(const uint8_t* in, size_t length, size_t at, size_t size) {
    // In a 200-byte record, text 4 at 206 runs past the end and reads empty, and so does the
    // two-character field at 202.
    if (at + size > length) return {};
    std::string text(reinterpret_cast<const char*>(in + at), size);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\r' || text.back() == '\n')) text.pop_back();
    return text;
}

// With length 200, int11 at 204 reads 0. Integers 4 to 9 (188 to 199) are read, while integer 10
// at 200 reads 0. size2 at 180 ends exactly at 200 and is read.
int16_t GetI16At(const uint8_t* in, size_t length, size_t at) { return at + 2 <= length ? GetI16(in + at) : 0; }
double GetF64At(const uint8_t* in, size_t length, size_t at) { return at + 8 <= length ? GetF64(in + at) : 0.0; }

// Texts 4 to 6 hold only printable characters; anything else empties them.
std::string Printable(std::string text) {
    // Bytes below 32 and byte 127 count as control characters. Bytes from 128 up pass.
    const bool clean = std::all_of(text.begin(), text.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u >= 32 && u != 127;
    });
    return clean ? text : std::string();
}

std::string SymbolNameFor(int16_t symbolNumber) {
    char digits[16];
    std::snprintf(digits, sizeof digits, "%d", symbolNumber);
    // Symbol 7 gives "VK07" and 12 gives "VK12". The check counts characters, not digits, so -3
    // gives "VK-3".
    return std::string("VK") + (std::strlen(digits) == 1 ? "0" : "") + digits;
}

}  // namespace

std::string TableKey(int number) {
    char key[16];
    // Numbers over four digits are not cut here: 12345 gives "12345", and EncodeTo then keeps only
    // "1234".
    std::snprintf(key, sizeof key, "%4d", number);
    return key;
}

TableRecord TableRecord::Numbered(int number, std::string description) {
    TableRecord r;
    r.key = TableKey(number);
    r.description = std::move(description);
    return r;
}

int TableRecord::Number() const { return DecimalValue(key); }

void TableRecord::EncodeTo(uint8_t* out) const {
    using namespace table_at;
    std::memset(out, ' ', kTableRecordLength);
    PutPadded(out + kKey, kTableKeyLength, key);
    PutPadded(out + kDescription, kDescriptionSize, description);
    PutPadded(out + kLayer, kNameSize, layer);
    PutI16(out + kInt1, int1);
    PutI16(out + kInt2, int2);
    PutI16(out + kSymbolNumber, symbolNumber);
    // A record read back after this carries the generated name, not an empty one.
    PutPadded(out + kSymbolName, kNameSize, symbolName.empty() ? SymbolNameFor(symbolNumber) : symbolName);
    PutF64(out + kSize1, size1);
    PutF64(out + kSize2, size2);
    // The seven integers lie 2 bytes apart, at 188, 190, and so on up to 200.
    for (size_t i = 0; i < int4to10.size(); ++i) PutI16(out + kInt4 + 2 * i, int4to10[i]);
    PutPadded(out + kTwoChars, kTwoCharsSize, twoChars);
    PutI16(out + kInt11, int11);
    PutPadded(out + kText4, kNameSize, text4);
    PutPadded(out + kText5, kNameSize, text5);
    PutPadded(out + kText6, kNameSize, text6);
    out[kBlank] = ' ';
}

TableRecord TableRecord::DecodeFrom(const uint8_t* in, size_t length) {
    using namespace table_at;
    TableRecord r;
    r.key = GetPadded(in, length, kKey, kTableKeyLength);
    r.description = GetPadded(in, length, kDescription, kDescriptionSize);
    r.layer = GetPadded(in, length, kLayer, kNameSize);
    r.int1 = GetI16At(in, length, kInt1);
    r.int2 = GetI16At(in, length, kInt2);
    r.symbolNumber = GetI16At(in, length, kSymbolNumber);
    r.symbolName = GetPadded(in, length, kSymbolName, kNameSize);
    r.size1 = GetF64At(in, length, kSize1);
    r.size2 = GetF64At(in, length, kSize2);
    for (size_t i = 0; i < r.int4to10.size(); ++i) r.int4to10[i] = GetI16At(in, length, kInt4 + 2 * i);
    r.twoChars = GetPadded(in, length, kTwoChars, kTwoCharsSize);
    r.int11 = GetI16At(in, length, kInt11);
    r.text4 = Printable(GetPadded(in, length, kText4, kNameSize));
    r.text5 = Printable(GetPadded(in, length, kText5, kNameSize));
    r.text6 = Printable(GetPadded(in, length, kText6, kNameSize));
    return r;
}

TableRecord RecordFromLayerEntry(const uint8_t* entry, int index) {
    using namespace layer_at;
    // Entry index 0 becomes number 1 with key "   1". The description spans the 101 bytes up to
    // the layer field, and EncodeTo later cuts it to 100.
    TableRecord r = TableRecord::Numbered(index + 1, GetFixedText(entry + kDescription, kLayer - kDescription));
    r.layer = GetFixedText(entry + kLayer, kSymbolName - kLayer);
    r.symbolName = GetFixedText(entry + kSymbolName, kSize1 - kSymbolName);
    r.size1 = GetF64(entry + kSize1);
    r.size2 = GetF64(entry + kSize2);
    // The layer file holds 32-bit integers; the table keeps 16 bits of each.
    r.int4to10[0] = static_cast<int16_t>(GetI32(entry + kInt4));  // integer 4
    r.int4to10[2] = static_cast<int16_t>(GetI32(entry + kInt6));  // integer 6
    r.int4to10[1] = static_cast<int16_t>(GetI32(entry + kInt5));  // integer 5
    r.int4to10[4] = static_cast<int16_t>(GetI32(entry + kInt8));  // integer 8
    return r;
}

}  // namespace vk
