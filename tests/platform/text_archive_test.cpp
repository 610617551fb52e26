/*
 * Checks that TextArchive splits loaded bytes into lines ended by LF, CR LF or a lone CR, and that
 * a storing archive keeps written text byte for byte. Lines() loads a buffer and pulls strings
 * until ReadString reports that no line is left.
 */
#include "platform/text_archive.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vk {
namespace {

// Collects every line a loading archive yields, stopping at the first false from ReadString; an
// empty buffer therefore gives no lines at all.
std::vector<std::string> Lines(const std::string& bytes) {
    TextArchive archive = TextArchive::ForLoading(bytes);
    std::vector<std::string> lines;
    std::string line;
    while (archive.ReadString(line)) lines.push_back(line);
    return lines;
}

TEST(TextArchive, ReadsLinesEndedByLfCrLfOrCrAloneAndALastLineWithoutEnd) {
    struct Case {
        std::string bytes;
        std::vector<std::string> lines;
    } cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\n", {"a"}},
        {"a\r\nb\nc", {"a", "b", "c"}},
        {"\n\n", {"", ""}},
        {"a\r\r\n", {"a", ""}},         // a CR alone, then CR LF
        {"x\ry\n", {"x", "y"}},
        {"a\rb\rc", {"a", "b", "c"}},
        {"a\r", {"a"}},
        {"\r\n\r", {"", ""}},
        {"a\nb\r\nc\rd\n\re", {"a", "b", "c", "d", "", "e"}},
        {std::string("a\0b\n", 4), {std::string("a\0b", 3)}},
    };
    // The failure message prints the input bytes, so the failing case can be told apart, including
    // the one with an embedded NUL.
    for (const Case& c : cases) EXPECT_EQ(Lines(c.bytes), c.lines) << testing::PrintToString(c.bytes);
}

TEST(TextArchive, WritesTextAsGiven) {
    TextArchive archive = TextArchive::ForStoring();
    EXPECT_TRUE(archive.IsStoring());
    archive.WriteString("a\r\n");
    // Control bytes and CR LF are stored unchanged, neither translated nor dropped.
    archive.WriteString(std::string(3, '\x1a'));
    EXPECT_EQ(archive.Buffer(), "a\r\n\x1a\x1a\x1a");
    std::string line;
    // A storing archive gives nothing back to ReadString.
    EXPECT_FALSE(archive.ReadString(line));
}

}  // namespace
}  // namespace vk
