// DescLen: a new description length, and the descriptions that no longer fit shortened with
// the surveyor's consent, all as one undo step.

#include "editing/desc_len.h"

#include <gtest/gtest.h>

#include <functional>

#include "core/invalid_record_dialog.h"
#include "editing/raw_view_fixture.h"

namespace vk {
namespace {

using test::RawViewTest;
using Choice = InvalidRecordDialog::Choice;

const std::string kSample = VK_SOURCE_DIR "/examples/closed_traverse.vkr";

TEST(ShortenDescription, BlanksGoFirstThenTheEnd) {
    struct Case {
        const char* text;
        int excess;
        const char* shortened;
    };
    const Case cases[] = {
        {"IRON PIN   ", 3, "IRON PIN"},
        {"EDGE   OF  PAVEMENT", 3, "EDGE OF PAVEMENT"},
        {"EDGE   OF  PAVEMENT", 5, "EDGE OF PAVEME"},
        {"CONTROL PIN NORTH", 6, "CONTROL PIN"},  // no blank left at the end
        {"ABC", 9, ""},
        {"ABC", 0, "ABC"},
    };
    for (const Case& c : cases) EXPECT_EQ(ShortenDescription(c.text, c.excess), c.shortened) << c.text;
}

class DescLenTest : public RawViewTest {
protected:
    void SetUp() override { OpenFile(kSample); }
    // Answers the DescLen dialog with a length, then each question about a long record.
    void Run(const char* length, std::vector<std::function<DialogResult(InvalidRecordDialog&)>> answers = {}) {
        ui_.dialogScripts.push_back([length](DialogModel& model) {
            auto& d = dynamic_cast<DescLenDialog&>(model);
            d.length = length;
            return d.OnOk() ? DialogResult::Ok : DialogResult::Cancel;
        });
        for (auto& answer : answers)
            ui_.dialogScripts.push_back([answer](DialogModel& model) {
                auto& d = dynamic_cast<InvalidRecordDialog&>(model);
                EXPECT_EQ(d.WindowCaption(), "VKEditor: LONG Record");
                return answer(d);
            });
        Command(cmd::kDescLen);
    }
    static DialogResult GoTo(InvalidRecordDialog& d) { return d.OnGoToRecord(); }
    static DialogResult Ignore(InvalidRecordDialog& d) { return d.OnIgnore(); }
    static DialogResult IgnoreAll(InvalidRecordDialog& d) { return d.OnIgnoreAll(); }
};

TEST_F(DescLenTest, ALengthAboveEveryDescriptionChangesOnlyTheLength) {
    ui_.dialogScripts.push_back([](DialogModel& model) {
        auto& d = dynamic_cast<DescLenDialog&>(model);
        EXPECT_EQ(d.Longest(), 17);  // CONTROL PIN NORTH
        EXPECT_EQ(d.length, "20");
        for (const char* refused : {"101", "-1", "x"}) {
            d.length = refused;
            EXPECT_FALSE(d.OnOk());
        }
        d.length = "30";
        return d.OnOk() ? DialogResult::Ok : DialogResult::Cancel;
    });
    const std::string original = SaveBytes();
    Command(cmd::kDescLen);
    EXPECT_EQ(ui_.Texts(), (std::vector<std::string>{"Please enter an integer between 0 and 100.",
                                                     "Please enter an integer between 0 and 100.",
                                                     "Please enter an integer."}));
    EXPECT_EQ(View().GetDescLength(), 30);
    EXPECT_EQ(View().History().Size(), 1u);
    Command(cmd::kUndo);
    EXPECT_EQ(View().GetDescLength(), 20);
    EXPECT_EQ(SaveBytes(), original);
    // Cancel, or the same length, changes nothing.
    Command(cmd::kDescLen);
    Run("20");
    EXPECT_EQ(View().History().InEffect(), 0u);
}

TEST_F(DescLenTest, GoToRecordOnTheFirstLongRecordChangesNothing) {
    Run("9", {GoTo});
    EXPECT_EQ(View().GetDescLength(), 20);
    EXPECT_EQ(View().History().Size(), 0u);
    EXPECT_EQ(ui_.dialogsRun.size(), 2u);
    // Row 10's description (CONTROL PIN NORTH) is the first one longer than 9.
    EXPECT_EQ(Grid().GetCurrentCell(), (CellPos{10, 10}));
}

TEST_F(DescLenTest, IgnoreShortensAndAsksOnIgnoreAllShortensTheRestAsOneStep) {
    const std::string original = SaveBytes();
    Run("8", {Ignore, IgnoreAll});
    EXPECT_EQ(ui_.dialogsRun.size(), 3u);  // DescLen, row 10, row 11
    EXPECT_EQ(View().GetDescLength(), 8);
    EXPECT_EQ(View().GetFieldText(10, 10), "CONTROL");
    EXPECT_EQ(View().GetFieldText(11, 10), "IRON PIN");  // fits: 8 characters
    EXPECT_EQ(View().GetFieldText(14, 10), "OAK 40CM");
    EXPECT_EQ(View().GetFieldText(18, 10), "CONTROL");
    // The comments keep their first 94 characters at most: none of them is that long.
    EXPECT_EQ(View().History().Size(), 1u);
    Command(cmd::kUndo);
    EXPECT_EQ(SaveBytes(), original);
    EXPECT_EQ(View().GetFieldText(10, 10), "CONTROL PIN NORTH");
}

}  // namespace
}  // namespace vk
