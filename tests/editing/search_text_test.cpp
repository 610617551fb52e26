// The text rules of searching: how a cell matches and what a replacement makes of it, the
// histories, the column list and the find text of number mode.

#include <gtest/gtest.h>

#include "editing/search_rules.h"
#include "editing/text_match.h"
#include "platform/search_options.h"

namespace vk {
namespace {

struct MatchCase {
    const char* find;
    bool number, matchCase, wholeWord;
    const char* cell;
    bool matches;
    const char* replaced;  // with "X"; null when it does not match
};

constexpr MatchCase kMatchCases[] = {
    {"5", true, false, false, "5.000", true, "X"},
    {"5", true, false, false, "5m", false, nullptr},
    {"5", true, false, false, "+5.", true, "X"},
    {"-2.5", true, false, false, "-2.50000", true, "X"},
    {"0", true, false, false, "", false, nullptr},
    {"abc", true, false, false, "0.000", false, nullptr},
    {"CL", false, false, true, "CL,TREE", true, "X,TREE"},
    {"CL", false, false, true, "CLX", false, nullptr},
    {"cl", false, false, true, "a cl/CL (Cl)", true, "a X/X (X)"},
    {"cl", false, true, true, "a cl/CL", true, "a X/CL"},
    {"CL", false, false, true, "CL+CL-CL=CL?", true, "X+X-X=X?"},
    {"A", false, false, true, " A ", true, " X "},
    {"pin", false, false, false, "IRON PIN PINE", true, "IRON X XE"},
    {"pin", false, true, false, "IRON PIN", false, nullptr},
    {"AA", false, false, false, "AAAAA", true, "XXA"},
    {"ON", false, false, false, "", false, nullptr},
    {"", false, false, false, "TEXT", false, nullptr},
};

TEST(TextMatcher, MatchesAndReplacesByTheRulesOfEachMode) {
    for (const MatchCase& c : kMatchCases) {
        SCOPED_TRACE(testing::Message() << c.find << " in " << c.cell);
        TextMatcher m(c.find, c.number, c.matchCase, c.wholeWord);
        EXPECT_EQ(m.Matches(c.cell), c.matches);
        if (c.replaced) {
            EXPECT_EQ(m.Replace(c.cell, "X"), c.replaced);
        }
    }
    // Every separator of whole words keeps its place.
    TextMatcher m("W", false, false, true);
    const std::string all(kWordSeparators);
    EXPECT_EQ(kWordSeparators.size(), 23u);
    EXPECT_EQ(m.Replace("W" + all + "W", "word"), "word" + all + "word");
    // The replacement may contain the find text: the scan goes on after it.
    EXPECT_EQ(TextMatcher("A", false, false, false).Replace("ABA", "AA"), "AABAA");
}

TEST(SearchRules, HistoryKeepsTenMostRecentFirstWithoutDuplicates) {
    std::vector<std::string> h;
    PushHistory(h, "");
    EXPECT_TRUE(h.empty());
    for (int i = 1; i <= 10; ++i) PushHistory(h, std::to_string(i));
    EXPECT_EQ(h.size(), 10u);
    EXPECT_EQ(h.front(), "10");
    PushHistory(h, "10");
    EXPECT_EQ(h.front(), "10");
    PushHistory(h, "4");  // a later entry moves to the front
    EXPECT_EQ(h, (std::vector<std::string>{"4", "10", "9", "8", "7", "6", "5", "3", "2", "1"}));
    PushHistory(h, "11");  // an eleventh distinct text drops the oldest
    EXPECT_EQ(h.size(), 10u);
    EXPECT_EQ(h.front(), "11");
    EXPECT_EQ(h.back(), "2");
}

TEST(SearchRules, ColumnListsAndNumberModeFindTexts) {
    struct Case {
        const char* text;
        std::vector<int> columns;
    };
    const Case cases[] = {
        {"1,3,5", {1, 3, 5}}, {"5-3", {3, 4, 5}},  {" 2 , 9-10 ", {2, 9, 10}}, {"0,11,4", {4}},
        {"3,3,2-4", {3, 2, 4}}, {"8-99999999999", {8, 9, 10}}, {"abc,-,3-,7", {7}}, {"", {}},
        {",,", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(ParseColumnList(c.text, 10), c.columns) << c.text;
    EXPECT_EQ(JoinColumnList({3, 2, 4}), "3,2,4");
    EXPECT_EQ(NumberModeFindText("0.000"), "0");
    EXPECT_EQ(NumberModeFindText("-.0"), "0");
    EXPECT_EQ(NumberModeFindText("0.5"), "0.5");
    EXPECT_EQ(NumberModeFindText("00A"), "00A");
    EXPECT_EQ(NumberModeFindText(""), "");
}

}  // namespace
}  // namespace vk
