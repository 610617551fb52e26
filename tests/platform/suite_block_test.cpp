/*
 * Tests the suite block layer. Little-endian int, double and fixed-size text fields are read and
 * written at their offsets in a SuiteBlockBytes; writes that would run past the block are refused,
 * and text always ends with a zero inside its field. FindSuiteField looks up the field list by
 * offset. AttachSuiteBlock copies a shared block into AppState and HandBackSuiteBlock writes it
 * back, shown here through MemorySharedBlock. EnterStartupDirectory picks the starting working
 * directory from the block's data folder or the suite root variable, shown here through FakeEnv.
 */
#include "platform/suite_block.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/env.h"

namespace vk {
namespace {

SuiteBlockBytes Filled(uint8_t byte) {
    SuiteBlockBytes block;
    block.fill(byte);
    return block;
}

TEST(SuiteBlock, NumbersAreLittleEndianAtTheirOffsets) {
    SuiteBlockBytes block = Filled(0xEE);
    // The byte checks place kDescLen at offset 464: 0x01020304 lands as 04 03 02 01 in bytes 464
    // to 467, while its neighbours at 463 and 468 keep the 0xEE fill.
    PutSuiteInt(block, suite::kDescLen, 0x01020304);
    EXPECT_EQ(block[463], 0xEE);
    EXPECT_EQ(block[464], 0x04);
    EXPECT_EQ(block[465], 0x03);
    EXPECT_EQ(block[466], 0x02);
    EXPECT_EQ(block[467], 0x01);
    EXPECT_EQ(block[468], 0xEE);
    EXPECT_EQ(GetSuiteInt(block, suite::kDescLen), 0x01020304);

    PutSuiteInt(block, suite::kCoordOrder, -2);
    EXPECT_EQ(GetSuiteInt(block, suite::kCoordOrder), -2);
    PutSuiteDouble(block, suite::kXseLastStation, -9999999999.0);
    EXPECT_EQ(GetSuiteDouble(block, suite::kXseLastStation), -9999999999.0);
    // The byte at 3680 still holds the fill, so the double wrote nothing past its own field.
    EXPECT_EQ(block[3680], 0xEE);
}

TEST(SuiteBlock, FieldsOutsideTheBlockReadAsNothingAndAreNotWritten) {
    SuiteBlockBytes block = Filled(0xEE);
    const SuiteBlockBytes before = block;
    // A 4-byte int two bytes before the end would run past the block, so the read gives 0 and the
    // write returns false without changing anything.
    EXPECT_EQ(GetSuiteInt(block, {kSuiteBlockSize - 2}), 0);
    EXPECT_FALSE(PutSuiteInt(block, {kSuiteBlockSize - 2}, 1));
    EXPECT_FALSE(PutSuiteDouble(block, {kSuiteBlockSize - 4}, 1.0));
    EXPECT_EQ(GetSuiteText(block, {kSuiteBlockSize - 10, 20}), "");
    EXPECT_FALSE(PutSuiteText(block, {kSuiteBlockSize - 10, 20}, "x"));
    // A text field of size zero cannot hold even the terminating zero, so the write is refused.
    EXPECT_FALSE(PutSuiteText(block, {100, 0}, "x"));
    EXPECT_EQ(block, before);
}

TEST(SuiteBlock, TextWritesKeepTheTerminatorInsideTheField) {
    SuiteBlockBytes block = Filled(0xEE);
    const SuiteTextField folder = suite::kMapFolder;  // 4184, 156 bytes

    // PutSuiteText writes the characters and a single zero after them.
    EXPECT_TRUE(PutSuiteText(block, folder, "ab"));
    EXPECT_EQ(block[4184 + 2], 0);
    EXPECT_EQ(block[4184 + 3], 0xEE);  // the rest of the field is left as it was
    EXPECT_EQ(GetSuiteText(block, folder), "ab");

    const std::string longText(200, 'L');
    // Text that is too long is cut to size-1 characters and ended with a zero, and the call
    // returns false: 200 'L's in a 156-byte field keep 155 of them, with the zero at 4184+155.
    EXPECT_FALSE(PutSuiteText(block, folder, longText));
    EXPECT_EQ(block[4184 + 154], 'L');
    EXPECT_EQ(block[4184 + 155], 0);
    EXPECT_EQ(block[suite::kMapFlag.offset], 0xEE);  // the next field is untouched
    EXPECT_EQ(GetSuiteText(block, folder), std::string(155, 'L'));

    EXPECT_TRUE(PutSuiteText(block, suite::kXseName, std::string(143, 'N')));  // fits exactly
    EXPECT_EQ(GetSuiteText(block, suite::kXseName), std::string(143, 'N'));
}

TEST(SuiteBlock, TheFieldListKnowsEveryFieldByItsOffset) {
    // FindSuiteField matches only a field's first byte: 512 finds the 160-byte text field, while
    // 513, which lies inside that field, finds nothing.
    ASSERT_NE(FindSuiteField(512), nullptr);
    EXPECT_EQ(FindSuiteField(512)->form, SuiteForm::kText);
    EXPECT_EQ(FindSuiteField(512)->size, 160u);
    EXPECT_EQ(FindSuiteField(3672)->form, SuiteForm::kDouble);
    EXPECT_EQ(FindSuiteField(4344)->form, SuiteForm::kInt);
    EXPECT_EQ(FindSuiteField(513), nullptr);
}

TEST(SuiteBlockAttach, APublishedBlockIsCopiedInAndHandedBackAtExit) {
    std::vector<uint8_t> published(kSuiteBlockSize);
    // i * 7 cut to a byte gives varied contents, so a shifted or partial copy would show up.
    for (size_t i = 0; i < published.size(); ++i) published[i] = static_cast<uint8_t>(i * 7);
    MemorySharedBlock shared(published);
    AppState app;
    // On success the published bytes are copied into app.suiteBlock and suiteBlockAttached is set.
    ASSERT_TRUE(AttachSuiteBlock(shared, app));
    EXPECT_TRUE(app.suiteBlockAttached);
    EXPECT_TRUE(std::equal(app.suiteBlock.begin(), app.suiteBlock.end(), published.begin()));

    PutSuiteText(app.suiteBlock, suite::kMapName, "LOT12");
    // Hand-back writes the copy out exactly once, so the edit to kMapName reaches the shared
    // bytes; afterwards the block is detached.
    HandBackSuiteBlock(shared, app);
    EXPECT_EQ(shared.WriteCount(), 1);
    EXPECT_TRUE(
        std::equal(app.suiteBlock.begin(), app.suiteBlock.end(), shared.Published()->begin()));
    EXPECT_FALSE(shared.IsAttached());
}

TEST(SuiteBlockAttach, WithoutABlockTheCopyKeepsItsBytesAndNothingIsWrittenBack) {
    struct Case {
        const char* what;
        MemorySharedBlock shared;
    };
    // The two ways attaching fails: nothing is published, or what is published has only 100 bytes,
    // fewer than kSuiteBlockSize.
    Case cases[] = {
        {"nothing published", MemorySharedBlock()},
        {"a block shorter than the suite's", MemorySharedBlock(std::vector<uint8_t>(100, 1))},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.what);
        AppState app;
        app.suiteBlock.fill(0x5A);
        EXPECT_FALSE(AttachSuiteBlock(c.shared, app));
        EXPECT_FALSE(app.suiteBlockAttached);
        // The copy keeps its 0x5A bytes, and because nothing was attached, hand-back writes
        // nothing.
        EXPECT_EQ(app.suiteBlock, Filled(0x5A));
        HandBackSuiteBlock(c.shared, app);
        EXPECT_EQ(c.shared.WriteCount(), 0);
    }
}

TEST(SuiteBlockAttach, ALongerBlockIsReadAndWrittenOnlyInItsFirstBytes) {
    // The published block holds 16 extra bytes of 3 past kSuiteBlockSize. Hand-back overwrites
    // only the first kSuiteBlockSize bytes, so the last byte written is 9 and the first extra byte
    // is still 3.
    MemorySharedBlock shared(std::vector<uint8_t>(kSuiteBlockSize + 16, 3));
    AppState app;
    ASSERT_TRUE(AttachSuiteBlock(shared, app));
    app.suiteBlock.fill(9);
    HandBackSuiteBlock(shared, app);
    const std::vector<uint8_t>& bytes = *shared.Published();
    EXPECT_EQ(bytes[kSuiteBlockSize - 1], 9);
    EXPECT_EQ(bytes[kSuiteBlockSize], 3);
}

TEST(StartupDirectory, TheBlocksDataFolderThenTheSuiteRootThenUnchanged) {
    struct Case {
        const char* what;
        bool attached;
        std::string dataPath;
        const char* root;  // VKSURVEY_ICADROOT, or nullptr when not set
        std::string expected;
    };
    // The cases follow this order. An attached block's data folder wins when it is not empty.
    // Otherwise the root variable is used with "data" appended, and a trailing slash on the root
    // gives the same result. When the root is unset or empty, the directory stays at FakeEnv's
    // "/start".
    const Case cases[] = {
        {"block folder", true, "/survey/data", "/opt/vk", "/survey/data"},
        {"empty block folder", true, "", "/opt/vk", "/opt/vk/data"},
        {"no block", false, "/survey/data", "/opt/vk/", "/opt/vk/data"},
        {"nothing", false, "", nullptr, "/start"},
        {"empty root", false, "", "", "/start"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AppState app;
        app.suiteBlockAttached = c.attached;
        PutSuiteText(app.suiteBlock, suite::kDataPath, c.dataPath);
        FakeEnv env;
        if (c.root) env.vars["VKSURVEY_ICADROOT"] = c.root;
        // Returns true only when the directory was changed.
        EXPECT_EQ(EnterStartupDirectory(app, env), c.expected != "/start");
        EXPECT_EQ(env.CurrentDir(), c.expected);
    }

    AppState app;  // a folder that cannot be entered leaves the directory alone
    app.suiteBlockAttached = true;
    PutSuiteText(app.suiteBlock, suite::kDataPath, "/gone");
    FakeEnv env;
    // Marks /gone as a folder that cannot be entered, so the change of directory fails.
    env.missingDirs.insert("/gone");
    EXPECT_FALSE(EnterStartupDirectory(app, env));
    EXPECT_EQ(env.CurrentDir(), "/start");
}

}  // namespace
}  // namespace vk
