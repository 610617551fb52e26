/*
 * Checks the message table through LoadString and FormatMessage. Chosen ids must return their
 * exact texts, and every id below 70000 that has a text must fall in the editing or coordinate
 * range, with thirteen such ids in all. Ids without an entry must give an empty text.
 * FormatMessageText must substitute only %1 and %2, from integer or string arguments, and leave
 * every other percent sign as written.
 */
#include "core/string_table.h"

#include <gtest/gtest.h>

#include <string>

namespace vk {
namespace {

TEST(StringTable, TextsOfTheSpecifiedIds) {
    struct Case {
        int id;
        const char* text;
    } cases[] = {
        {20000,
         "You may only copy entire rows (by highlighting the row numbers)\n"
         "or a column of cells (by highlighting the cells in a single column)."},
        {20001, "This data can be pasted only\nin the 'Description' column"},
        {20007, "INVALID Record %1.\nIgnore and continue to save?"},
        {20008, "\"%1\"\nNOT Found."},
        {20009, "INVALID Point ID."},
        {20010, "INVALID Distance."},
        {20011, "INVALID Height."},
        {20012, "INVALID Angle."},
        {20013, "Record %1 will be SHORTENED."},
        {20016, "ERROR Opening File"},
        {20019, "ERROR Reading from File"},
        {20020, "ERROR initializing store."},
        {20022, "No records to save."},
    };
    // The id streamed after each check names the failing case in the test output.
    for (const Case& c : cases) EXPECT_STREQ(LoadString(c.id), c.text) << c.id;
    EXPECT_EQ(kIdsInvalidRecord, 20007);
    EXPECT_EQ(kIdsNoRecordsToSave, 20022);
}

TEST(StringTable, EveryEntryLiesInTheTwoRanges) {
    int entries = 0;
    for (int id = 0; id < 70000; ++id) {
        // An empty first character marks an id with no entry, so only ids that have a text are
        // counted and checked against the two ranges.
        if (*LoadString(id) == '\0') continue;
        ++entries;
        const bool editing = id >= kIdsEditingFirst && id <= kIdsEditingLast;
        const bool coords = id >= kIdsCoordsFirst && id <= kIdsCoordsLast;
        EXPECT_TRUE(editing || coords) << id;
    }
    // Thirteen is the size of the table in the first test, all of whose ids lie below 70000, so
    // the table holds no text besides those checked there.
    EXPECT_EQ(entries, 13);
}

TEST(StringTable, UnknownIdsGiveAnEmptyText) {
    // 20002 falls in a gap between listed ids, so an id inside the numbering still gives an empty
    // text when it has no entry.
    EXPECT_STREQ(LoadString(20002), "");
    EXPECT_STREQ(LoadString(-1), "");
    EXPECT_STREQ(LoadString(32950), "");
    EXPECT_EQ(FormatMessage(12345, 1), "");
}

TEST(StringTable, MessagesFillTheirPlaceholders) {
    EXPECT_EQ(FormatMessage(kIdsInvalidRecord, 12),
              "INVALID Record 12.\nIgnore and continue to save?");
    EXPECT_EQ(FormatMessage(kIdsRecordShortened, 5), "Record 5 will be SHORTENED.");
    EXPECT_EQ(FormatMessage(kIdsNotFound, "A1B"), "\"A1B\"\nNOT Found.");
    // A text without placeholders comes back unchanged and the extra argument is ignored.
    EXPECT_EQ(FormatMessage(kIdsNoRecordsToSave, 3), "No records to save.");
}

TEST(StringTable, TheFormatterReplacesOnlyPercentOneAndTwo) {
    // %2 may come before %1 and each may appear more than once; -4 shows that a negative integer
    // keeps its sign.
    EXPECT_EQ(FormatMessageText("%2 of %1, again %1", 3, -4), "-4 of 3, again 3");
    // %3, %% and a lone trailing % are all left as written, so only a 1 or a 2 after a percent
    // sign makes a placeholder.
    EXPECT_EQ(FormatMessageText("100% %3 %% %", 7), "100% %3 %% %");
    // The smallest int is written as -2147483647 - 1 because the literal 2147483648 does not fit
    // an int; both extremes must print in full.
    EXPECT_EQ(FormatMessageText("%1%2", 2147483647, -2147483647 - 1), "2147483647-2147483648");
    EXPECT_EQ(FormatMessageText("[%1]", "%2", "x"), "[%2]");  // arguments are not scanned again
    EXPECT_EQ(FormatMessageText("", 1), "");
}

}  // namespace
}  // namespace vk
