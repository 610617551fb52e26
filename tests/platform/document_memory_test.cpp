// Running out of memory while a raw data file is opened or saved: every allocation of the open
// and of the save is made to fail in turn. Each time the user is told, the file and the other
// open documents are as they were and the program goes on.

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "core/raw_doc.h"
#include "core/raw_dump.h"
#include "platform/alloc_failure.h"
#include "platform/app_state.h"
#include "platform/clock.h"
#include "platform/scripted_ui.h"
#include "support/temp_dir.h"

namespace vk {
namespace {

constexpr long kMostAllocations = 100000;

class OutOfMemory : public testing::Test {
protected:
    OutOfMemory() : clock("01/01/26"), other(ui, app, clock) {
        const std::string sample = test::TempDir::Read(test::DataFile("raw/every_type/input.vkr"));
        path = dir.Write("job.vkr", sample);
        bytes = sample;
        EXPECT_TRUE(other.OnOpenDocument(dir.Write("other.vkr", sample)));
        other.AppendNewRecord(RawType::kComment);
        otherListing = DumpRawDocument(other);
    }

    // Runs action with the allocation after `count` successful ones failing; whether it failed.
    template <typename Action>
    bool FailingAfter(long count, Action action) {
        ui.messages.clear();
        test::FailAllocationAfter(count);
        action();
        const bool failed = test::AllocationFailed();
        test::FailAllocationAfter(-1);
        return failed;
    }

    void ExpectNothingElseChanged(long count) {
        EXPECT_EQ(test::TempDir::Read(path), bytes) << count;
        EXPECT_EQ(DumpRawDocument(other), otherListing) << count;
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(dir.Path()))
            names.insert(entry.path().filename().string());
        EXPECT_EQ(names, (std::set<std::string>{"job.vkr", "other.vkr"})) << count;
    }

    ScriptedUi ui;
    AppState app;
    FixedClock clock;
    test::TempDir dir;
    std::string path, bytes;
    CRawDoc other;
    std::string otherListing;
};

TEST_F(OutOfMemory, OpeningFailsWithAMessageAndChangesNothingElse) {
    const FileSettings settings = app.fileSettings = {0, 1, 1, 0, 1, 1, 1, 2};
    app.descLength = 7;
    long failures = 0;
    for (long count = 0; count < kMostAllocations; ++count) {
        CRawDoc doc(ui, app, clock);
        bool opened = false;
        if (!FailingAfter(count, [&] { opened = doc.OnOpenDocument(path); })) {
            ASSERT_TRUE(opened);
            break;
        }
        if (opened) continue;  // the failure was absorbed on the way
        ++failures;
        EXPECT_EQ(ui.Texts(), std::vector<std::string>{"Cannot open the file \"" + path +
                                                       "\":\nthere is not enough memory."});
        EXPECT_EQ(doc.RecordCount(), 0);
        EXPECT_EQ(app.fileSettings, settings) << count;
        EXPECT_EQ(app.descLength, 7) << count;
        ExpectNothingElseChanged(count);
    }
    EXPECT_GT(failures, 0);
}

TEST_F(OutOfMemory, SavingFailsWithAMessageAndLeavesTheFileAndTheDocument) {
    CRawDoc doc(ui, app, clock);
    ASSERT_TRUE(doc.OnOpenDocument(path));
    doc.validateRecords = false;
    doc.AppendNewRecord(RawType::kComment);
    doc.GetRecord(doc.RecordCount() - 1)->Set(RawField::Text, "ADDED");
    doc.Header()->recordCount = doc.RecordCount() - 1;  // as every save sets it first
    const std::string listing = DumpRawDocument(doc);
    long failures = 0;
    for (long count = 0; count < kMostAllocations; ++count) {
        bool saved = false;
        if (!FailingAfter(count, [&] { saved = doc.OnSaveDocument(path); })) {
            ASSERT_TRUE(saved);
            break;
        }
        if (saved) continue;
        ++failures;
        EXPECT_EQ(ui.Texts(), std::vector<std::string>{"Cannot save the file \"" + path +
                                                       "\":\nthere is not enough memory.\nThe file on disk "
                                                       "was not changed."});
        EXPECT_TRUE(doc.IsModified());
        EXPECT_TRUE(DumpRawDocument(doc) == listing) << count << ":\n" << DumpRawDocument(doc);
        ExpectNothingElseChanged(count);
    }
    EXPECT_GT(failures, 0);
    EXPECT_NE(test::TempDir::Read(path).find("6ADDED"), std::string::npos);
}

}  // namespace
}  // namespace vk
