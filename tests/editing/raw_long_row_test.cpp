// Editing rows whose file lines are far longer than a record line: the edits, their undo and
// redo and a save leave the long texts whole.

#include <gtest/gtest.h>

#include "editing/raw_view_fixture.h"

namespace vk {
namespace {

using test::RawViewTest;
using F = RawField;

std::string Header() {
    return std::string(190, ' ') + "020 109 VER 1.0    0000000000" + "11010000" + std::string(271, ' ');
}

TEST_F(RawViewTest, RowsOfVeryLongLinesAreEditedUndoneAndSaved) {
    for (size_t n : {size_t{32800}, size_t{70000}, size_t{1000000}}) {
        SCOPED_TRACE(n);
        std::string text(n - 87, 't');
        text.front() = 'T';
        const std::string foresight = "2" + std::string(31, ' ') + "   1.500    10.0000    25.000           " +
                                      "        F1 CD  " + text;
        ASSERT_EQ(foresight.size(), n);
        const std::string comment = "6" + std::string(n - 1, 'c');
        OpenBytes(Header() + "\r\n" + foresight + "\r\n" + comment + "\r\n");
        ASSERT_EQ(Rows(), 2);

        EXPECT_EQ(Enter(1, 5, "12.3"), "12.30000");
        EXPECT_EQ(Enter(1, 8, "f2"), "F2");
        EXPECT_EQ(Rec(1).Str(F::Text), text);
        Command(cmd::kUndo);
        Command(cmd::kUndo);
        EXPECT_EQ(View().GetFieldText(1, 5), "10.0000");
        EXPECT_EQ(View().GetFieldText(1, 8), "F1");
        Command(cmd::kRedo);
        EXPECT_EQ(View().GetFieldText(1, 5), "12.30000");
        EXPECT_EQ(Rec(1).Str(F::Text), text);

        // Whole rows deleted and brought back keep their texts.
        Select(1, 0, 2, 10);
        Command(cmd::kDelete);
        EXPECT_EQ(Rows(), 0);
        Command(cmd::kUndo);
        ASSERT_EQ(Rows(), 2);
        EXPECT_EQ(Rec(1).Str(F::Text), text);
        EXPECT_EQ(Rec(2).Str(F::Text), comment.substr(1));

        const std::string saved = SaveBytes();
        EXPECT_EQ(saved.substr(500, 107), foresight.substr(0, 41) + "  12.30000" + foresight.substr(51, 56));
        EXPECT_EQ(saved.substr(609, 107), comment.substr(0, 107));
    }
}

}  // namespace
}  // namespace vk
