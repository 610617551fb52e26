// Coordinate files loaded into the Select Points dialog from the generated pairs: a count
// that is wrong is put right, an empty or damaged pair gives its message and never a crash,
// and nothing but the header repair is ever written.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "coords/coord_file.h"
#include "coords/select_points_fixture.h"
#include "core/text_util.h"
#include "store/app_store.h"

namespace vk {
namespace {

namespace fs = std::filesystem;
using test::SelectPointsTest;

class CoordLoadTest : public SelectPointsTest {
protected:
    // Copies a generated case's pair into the temporary folder; returns the data file's path.
    std::string CopyCase(const std::string& name) {
        std::string data;
        for (const auto& entry : fs::directory_iterator(test::DataFile("coords/" + name))) {
            const std::string file = entry.path().filename().string();
            const std::string ext = entry.path().extension().string();
            if (file.rfind("repaired", 0) == 0 ||
                (ext != ".VKC" && ext != ".VKI" && ext != ".CRD" && ext != ".IDX"))
                continue;
            fs::copy_file(entry.path(), dir_.File(file), fs::copy_options::overwrite_existing);
            if (ext == ".VKC" || ext == ".CRD") data = dir_.File(file);
        }
        return data;
    }
    void OpenOn(const std::string& path) {
        SelectPointsSetup setup;
        setup.fileName = path;
        dialog_ = std::make_unique<SelectPointsDialog>(app_, ui_, setup);
        dialog_->OnInitDialog();
    }
};

TEST_F(CoordLoadTest, AWrongCountIsPutRightAndEveryPointListed) {
    const std::string data = CopyCase("v3_count_short");
    OpenOn(data);
    EXPECT_TRUE(ui_.messages.empty()) << LastMessage();
    EXPECT_EQ(D().LoadedCount(), 12u);
    EXPECT_EQ(test::TempDir::Read(data),
              test::TempDir::Read(test::DataFile("coords/v3_count_short/repaired.VKC")));
    EXPECT_EQ(RunningStore(app_), nullptr);  // shut down after the load
    // Loaded again, nothing more changes.
    D().Load(data);
    EXPECT_EQ(test::TempDir::Read(data),
              test::TempDir::Read(test::DataFile("coords/v3_count_short/repaired.VKC")));
}

TEST_F(CoordLoadTest, EmptyMissingAndOverrunPairsGiveTheirMessages) {
    const struct {
        const char* name;
        const char* message;
    } cases[] = {
        {"v3_count_zero", "File is EMPTY"},
        {"v3_count_overrun", "File Format ERROR"},
        {"v2_no_header_key", "ERROR open coord file"},
        {"v3_no_index", "ERROR open coord file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        OpenOn(CopyCase(c.name));
        EXPECT_EQ(LastMessage(), c.message);
        EXPECT_EQ(D().LoadedCount(), 0u);
        EXPECT_FALSE(D().AddEnabled());
    }
}

TEST_F(CoordLoadTest, ACancelledWalkLeavesTheDialogAsItWas) {
    // A pair of 10,000 points made with the program's own code.
    ASSERT_EQ(StartStore(app_), 0);
    CoordFile file;
    ASSERT_TRUE(NameCoordFile(file, dir_.File("big.vkc"), 3));
    ASSERT_EQ(OpenCoordFile(*RunningStore(app_), file, true), 0);
    for (int i = 1; i <= 10000; ++i) {
        Point p;
        p.id = std::to_string(i);
        p.north = i;
        p.east = -i;
        ASSERT_EQ(AddCoordPoint(file, p), 0);
    }
    CloseCoordFile(file);
    (void)ShutDownStore(app_);

    Open();
    D().OnAdd();
    uint64_t reported = 0;
    D().progress = [&](uint64_t done, uint64_t total) {
        reported = done;
        EXPECT_EQ(total, 10000u);
        return done < 8000;
    };
    EXPECT_FALSE(D().Load(dir_.File("big.vkc")));
    EXPECT_EQ(reported, 8192u);
    EXPECT_EQ(D().RowCount(), 11u);
    EXPECT_EQ(D().Title(), "Vekor Select Points from: " + dir_.File("points.asc"));
    EXPECT_EQ(RunningStore(app_), nullptr);
    D().progress = nullptr;
    EXPECT_TRUE(D().Load(dir_.File("BIG.VKC")));
    EXPECT_EQ(D().LoadedCount(), 10000u);
    EXPECT_TRUE(ui_.messages.empty());
}

// A walk steps along the index from point to point: points added in a shuffled order, over
// many index nodes, come back every one, in the order of their IDs and with their own values.
TEST_F(CoordLoadTest, AWalkListsEveryPointInTheOrderOfItsIds) {
    ASSERT_EQ(StartStore(app_), 0);
    CoordFile file;
    ASSERT_TRUE(NameCoordFile(file, dir_.File("WALK.VKC"), 3));
    ASSERT_EQ(OpenCoordFile(*RunningStore(app_), file, true), 0);
    std::vector<int> ids(3000);
    for (size_t i = 0; i < ids.size(); ++i) ids[i] = static_cast<int>(i) + 1;
    std::shuffle(ids.begin(), ids.end(), std::mt19937(11));
    for (int id : ids) {
        Point p;
        p.id = std::to_string(id);
        p.north = id * 2.0;
        p.description = "P" + std::to_string(id);
        ASSERT_EQ(AddCoordPoint(file, p), 0);
    }
    CloseCoordFile(file);
    (void)ShutDownStore(app_);

    OpenOn(dir_.File("WALK.VKC"));
    ASSERT_EQ(D().LoadedCount(), ids.size()) << LastMessage();
    D().OnAdd();
    ASSERT_EQ(D().RowCount(), ids.size());
    std::vector<std::string> keys;
    for (size_t r = 0; r < D().RowCount(); ++r) {
        const Point& p = D().RowPoint(r);
        const int id = std::stoi(p.id);
        EXPECT_EQ(p.north, id * 2.0) << p.id;
        EXPECT_EQ(Trimmed(p.description), "P" + std::to_string(id)) << p.id;
        keys.push_back(p.id);  // right-justified, so text order is key order
    }
    EXPECT_TRUE(std::is_sorted(keys.begin(), keys.end()));
    EXPECT_EQ(std::adjacent_find(keys.begin(), keys.end()), keys.end());
}

// Damaged pairs: bytes changed at random places in either file. Whatever the damage, the load
// ends with points or with one of the messages, the index is never written and the data file
// changes at most in the header record's count.
TEST_F(CoordLoadTest, DamagedPairsNeverCrashAndAreNotWritten) {
    const std::string clean = test::TempDir::Read(test::DataFile("coords/v2_alpha/ALPHA.VKC"));
    const std::string cleanIndex = test::TempDir::Read(test::DataFile("coords/v2_alpha/ALPHA.VKI"));
    std::mt19937 random(7);
    for (int round = 0; round < 120; ++round) {
        std::string data = clean;
        std::string index = cleanIndex;
        std::string& target = round % 2 ? index : data;
        const int changes = 1 + static_cast<int>(random() % 8);
        for (int i = 0; i < changes; ++i)
            target[random() % target.size()] = static_cast<char>(random() % 256);
        if (round % 15 == 14) target.resize(random() % target.size());
        const std::string dataPath = dir_.Write("ALPHA.VKC", data);
        dir_.Write("ALPHA.VKI", index);
        OpenOn(dataPath);
        for (const Message& m : ui_.messages)
            EXPECT_TRUE(m.text == "ERROR open coord file" || m.text == "File is EMPTY" ||
                        m.text == "File Format ERROR")
                << m.text;
        ui_.messages.clear();
        EXPECT_EQ(test::TempDir::Read(dir_.File("ALPHA.VKI")), index) << round;
        const std::string after = test::TempDir::Read(dataPath);
        ASSERT_EQ(after.size(), data.size()) << round;
        size_t differing = 0;
        for (size_t i = 0; i < after.size(); ++i) differing += after[i] != data[i];
        EXPECT_LE(differing, 4u) << round;
        EXPECT_EQ(RunningStore(app_), nullptr);
    }
}

}  // namespace
}  // namespace vk
