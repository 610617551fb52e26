#include "platform/text_archive.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vk {
namespace {

std::vector<std::string> Lines(const std::string& bytes) {
    TextArchive archive = TextArchive::ForLoading(bytes);
    std::vector<std::string> lines;
    std::string line;
    while (archive.ReadString(line)) lines.push_back(line);
    return lines;
}

TEST(TextArchive, ReadsLinesEndedByLfOrCrLfAndALastLineWithoutEnd) {
    struct Case {
        std::string bytes;
        std::vector<std::string> lines;
    } cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\n", {"a"}},
        {"a\r\nb\nc", {"a", "b", "c"}},
        {"\n\n", {"", ""}},
        {"a\r\r\n", {"a\r"}},          // only the CR right before the LF belongs to the line end
        {"x\ry\n", {"x\ry"}},          // a lone CR is not a line end
        {std::string("a\0b\n", 4), {std::string("a\0b", 3)}},
    };
    for (const Case& c : cases) EXPECT_EQ(Lines(c.bytes), c.lines) << testing::PrintToString(c.bytes);
}

TEST(TextArchive, WritesTextAsGiven) {
    TextArchive archive = TextArchive::ForStoring();
    EXPECT_TRUE(archive.IsStoring());
    archive.WriteString("a\r\n");
    archive.WriteString(std::string(3, '\x1a'));
    EXPECT_EQ(archive.Buffer(), "a\r\n\x1a\x1a\x1a");
    std::string line;
    EXPECT_FALSE(archive.ReadString(line));
}

}  // namespace
}  // namespace vk
