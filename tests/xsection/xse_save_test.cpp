// Saving never harms the old pair: write faults injected through the store's file interface at
// every write of a save, renames failing at every step of the swap, and a save killed between
// any two steps of the swap all leave a whole pair behind, which the next open reads.

#include <gtest/gtest.h>

#include "xsection/xse_files.h"
#include "store/faulty_store_files.h"
#include "store/indexed_store.h"
#include "xse_doc_fixture.h"
#include "xsection/xse_pair.h"

namespace vk::test {
namespace {

constexpr const char* kFolder = "/job/";
constexpr const char* kOldRows = "S\t10.00000\t1.50000\t\nP\t-2.00000\t5.00000\nP\t2.00000\t6.00000\n";
constexpr const char* kNewRows =
    "S\t20.00000\t\t2.00000\nP\t0.00000\t7.00000\nP\t1.00000\t8.00000\nS\t30.00000\t\t\nP\t5.00000\t9.00000\n";

class XseSaveTest : public XseDocTest {
protected:
    void SetUp() override {
        app_.store = std::make_shared<IndexedStore>(faulty_);
        ASSERT_EQ(app_.store->Initialise(6, 14, 8), kStoreOk);
        // The old pair, written by a healthy save.
        CXseDoc& doc = Edited();
        AddRows(doc, {"S 10 1.5 -", "P -2 5", "P 2 6"});
        ASSERT_TRUE(doc.OnSaveDocument(Path()));
        old_ = faulty_.memory.files;
    }
    std::string Path() const { return std::string(kFolder) + "ROAD.CEW"; }
    // A new document over the memory files.
    CXseDoc& Edited() {
        New();
        doc_->UseFiles(names_);
        doc_->validateRecords = false;
        return *doc_;
    }
    // The rows the pair on "disk" opens into, after the next open has tidied up.
    std::string Reopened() {
        doc_ = std::make_unique<CXseDoc>(ui_, app_, clock_);
        doc_->UseFiles(names_);
        faulty_.Heal();
        return doc_->OnOpenDocument(Path()) ? RowListing(*doc_) : "(not opened)";
    }
    // A document with new rows ready to save over the old pair.
    CXseDoc& Changed() {
        CXseDoc& doc = Edited();
        AddRows(doc, {"S 20 - 2", "P 0 7", "P 1 8", "S 30 - -", "P 5 9"});
        return doc;
    }
    // The file names on "disk".
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& [name, bytes] : faulty_.memory.files) names.push_back(name);
        return names;
    }

    FaultyStoreFiles faulty_;
    MemoryXseFiles names_{faulty_.memory};
    std::map<std::string, std::string> old_;
};

TEST_F(XseSaveTest, AFailedWriteAnywhereLeavesTheOldPair) {
    // How many writes a healthy save makes.
    const int before = faulty_.Count(FaultyStoreFiles::kWrite);
    ASSERT_TRUE(Changed().OnSaveDocument(Path()));
    const int writes = faulty_.Count(FaultyStoreFiles::kWrite) - before;
    EXPECT_EQ(Reopened(), kNewRows);
    ASSERT_GT(writes, 10);

    for (int n = 1; n <= writes; ++n) {
        faulty_.memory.files = old_;
        CXseDoc& doc = Changed();
        faulty_.Fail(FaultyStoreFiles::kWrite, n, true);  // the disk is full from the n-th write on
        ui_.messages.clear();
        EXPECT_FALSE(doc.OnSaveDocument(Path())) << "write " << n;
        EXPECT_TRUE(doc.IsModified());
        ASSERT_EQ(ui_.messages.size(), 1u) << "write " << n;
        EXPECT_EQ(faulty_.memory.files, old_) << "write " << n;
        EXPECT_EQ(Reopened(), kOldRows) << "write " << n;
        EXPECT_EQ(SharedXseContext(app_).open, 0);
    }
    // And a save that fails once at the n-th write (a moment's error) also leaves it.
    for (int n = 1; n <= writes; n += 7) {
        faulty_.memory.files = old_;
        CXseDoc& doc = Changed();
        faulty_.Fail(FaultyStoreFiles::kWrite, n, false);
        EXPECT_FALSE(doc.OnSaveDocument(Path())) << "write " << n;
        EXPECT_EQ(Reopened(), kOldRows) << "write " << n;
    }
    faulty_.memory.files = old_;
    ASSERT_TRUE(Changed().OnSaveDocument(Path()));
    EXPECT_EQ(Reopened(), kNewRows);
}

TEST_F(XseSaveTest, AFailedRenameOfTheSwapPutsTheOldPairBack) {
    for (int n = 1; n <= 4; ++n) {
        faulty_.memory.files = old_;
        CXseDoc& doc = Changed();
        names_.failingRenames = {names_.renames + n};
        EXPECT_FALSE(doc.OnSaveDocument(Path())) << "rename " << n;
        names_.failingRenames.clear();
        EXPECT_EQ(faulty_.memory.files, old_) << "rename " << n;
        EXPECT_EQ(Reopened(), kOldRows) << "rename " << n;
    }
}

TEST_F(XseSaveTest, ASaveKilledBetweenStepsOfTheSwapIsFinishedOrUndoneAtTheNextOpen) {
    // The complete new pair beside the old one, as a save leaves it before the swap.
    const XsePairNames names = XsePairNamesFor(names_, kFolder, "ROAD", false);
    CXseDoc& doc = Changed();
    ASSERT_TRUE(doc.OnSaveDocument(std::string(kFolder) + "NEW.CEW"));
    std::map<std::string, std::string> both = old_;
    both[names.newData] = faulty_.memory.files[std::string(kFolder) + "NEW.CEW"];
    both[names.newIndex] = faulty_.memory.files[std::string(kFolder) + "NEW.CEX"];

    const auto renames = XseSwapRenames(names, true, true);
    for (size_t done = 0; done <= renames.size(); ++done) {
        faulty_.memory.files = both;
        for (size_t i = 0; i < done; ++i) ASSERT_TRUE(names_.Rename(renames[i].first, renames[i].second));
        // Until the new index is in place the old pair comes back; from then on the new one.
        EXPECT_EQ(Reopened(), done < 3 ? kOldRows : kNewRows) << done << " renames";
        EXPECT_EQ(Names(), (std::vector<std::string>{names.data, names.index})) << done << " renames";
    }
}

TEST_F(XseSaveTest, ANewPairKilledHalfWayIsRemovedAndTheFirstSaveOfAFileCanBeFinished) {
    // Killed while the new pair was written: the old pair stands, the half pair goes.
    const XsePairNames names = XsePairNamesFor(names_, kFolder, "ROAD", false);
    faulty_.memory.files = old_;
    faulty_.memory.files[names.newData] = "half";
    EXPECT_EQ(Reopened(), kOldRows);
    EXPECT_EQ(faulty_.memory.files, old_);

    // The first save of a file, killed after its new index came in: finished.
    const XsePairNames fresh = XsePairNamesFor(names_, kFolder, "FRESH", false);
    faulty_.memory.files[fresh.newData] = old_[names.data];
    faulty_.memory.files[fresh.index] = old_[names.index];
    doc_ = std::make_unique<CXseDoc>(ui_, app_, clock_);
    doc_->UseFiles(names_);
    ASSERT_TRUE(doc_->OnOpenDocument(fresh.data));
    EXPECT_EQ(RowListing(*doc_), kOldRows);
}

}  // namespace
}  // namespace vk::test
