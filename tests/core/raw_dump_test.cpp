#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "core/raw_dump.h"

namespace vk {
namespace {

// The listing's quoting written out byte by byte, as the format describes it.
std::string Reference(const std::string& value) {
    std::string out = "\"";
    for (const char ch : value) {
        const auto c = static_cast<unsigned char>(ch);
        if (c == '\\' || c == '"') {
            out += '\\';
            out += ch;
        } else if (c < 32 || c > 126) {
            char hex[5];
            std::snprintf(hex, sizeof hex, "\\x%02X", c);
            out += hex;
        } else {
            out += ch;
        }
    }
    return out + "\"";
}

// Long values are looked at several bytes at once: a byte to escape is found wherever it lies,
// and bytes that only border on the escaped ranges are left as they are.
TEST(RawDump, QuotingEscapesEveryByteWhereverItLies) {
    const std::string plain = " !#[]^_`az{|}~09AZ@? ";  // printable neighbours of the escaped bytes
    for (const int special : {0, 1, 9, 31, int{'"'}, int{'\\'}, 127, 128, 160, 176, 255}) {
        for (size_t at = 0; at <= plain.size(); ++at) {
            std::string value = plain;
            value.insert(at, 1, static_cast<char>(special));
            EXPECT_EQ(QuoteValue(value), Reference(value)) << "byte " << special << " at " << at;
        }
    }
    for (int c = 0; c < 256; ++c) {
        const std::string run(17, static_cast<char>(c));
        EXPECT_EQ(QuoteValue(run), Reference(run)) << "a run of byte " << c;
    }
    EXPECT_EQ(QuoteValue(""), "\"\"");
}

}  // namespace
}  // namespace vk
