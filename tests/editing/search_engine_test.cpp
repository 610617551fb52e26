// The search engine: the four walk orders, the filters, the not-found message, Replace and
// Replace All as single undo steps, Find Next and Find Prev.

#include "editing/search_engine.h"

#include <gtest/gtest.h>

#include "editing/raw_view_fixture.h"

namespace vk {
namespace {

using test::RawViewTest;

const std::string kSample = VK_SOURCE_DIR "/examples/closed_traverse.vkr";

// A view that lets the engine examine no cell and remembers the order it asked in.
class WalkSpyView : public CRawView {
public:
    using CRawView::CRawView;
    bool AcceptsSearchCell(int row, int col, int /*mode*/, int /*forms*/) const override {
        visited.push_back({row, col});
        return false;
    }
    mutable std::vector<CellPos> visited;
};

// The walk orders as the table of the search lists them, with 10 data columns.
std::vector<CellPos> ExpectedWalk(bool byRows, bool down, int r, int c, int last) {
    std::vector<CellPos> v;
    auto rowRange = [&](int row, int from, int to) {
        for (int col = from; from <= to ? col <= to : col >= to; col += from <= to ? 1 : -1) v.push_back({row, col});
    };
    auto colRange = [&](int col, int from, int to) {
        for (int row = from; from <= to ? row <= to : row >= to; row += from <= to ? 1 : -1) v.push_back({row, col});
    };
    if (byRows && down) {
        if (c < 10) rowRange(r, c + 1, 10);
        for (int row = r + 1; row <= last; ++row) rowRange(row, 1, 10);
        for (int row = 1; row <= r - 1; ++row) rowRange(row, 1, 10);
        rowRange(r, 1, c);
    } else if (byRows) {
        if (c > 1) rowRange(r, c - 1, 1);
        for (int row = r - 1; row >= 1; --row) rowRange(row, 10, 1);
        for (int row = last; row >= r + 1; --row) rowRange(row, 10, 1);
        rowRange(r, 10, c);
    } else if (down) {
        if (r < last) colRange(c, r + 1, last);
        for (int col = c + 1; col <= 10; ++col) colRange(col, 1, last);
        for (int col = 1; col <= c - 1; ++col) colRange(col, 1, last);
        colRange(c, 1, r);
    } else {
        if (r > 1) colRange(c, r - 1, 1);
        for (int col = c - 1; col >= 1; --col) colRange(col, last, 1);
        for (int col = 10; col >= c + 1; --col) colRange(col, last, 1);
        colRange(c, last, r);
    }
    return v;
}

TEST_F(RawViewTest, EachWalkOrderVisitsEveryCellOnceTheCurrentCellLast) {
    ASSERT_TRUE(doc_.OnOpenDocument(kSample));
    WalkSpyView& spy = MakeViewOf<WalkSpyView>();
    app_.search.findHistory = {"5"};
    const int last = Rows();
    const CellPos starts[] = {{3, 2}, {1, 1}, {last, 10}, {7, 10}, {1, 5}};
    for (bool byRows : {true, false}) {
        for (bool down : {true, false}) {
            for (CellPos start : starts) {
                SCOPED_TRACE(testing::Message() << "byRows " << byRows << " down " << down << " from "
                                                << start.row << "," << start.col);
                app_.search.byRows = byRows;
                app_.search.searchDown = down;
                Go(start.row, start.col);
                spy.visited.clear();
                SearchEngine engine(spy, app_.search);
                EXPECT_FALSE(engine.Search(kFindMode, {}));
                EXPECT_EQ(spy.visited, ExpectedWalk(byRows, down, start.row, start.col, last));
            }
        }
    }
    // The edge case of the table: by rows and down from row 3, column 2, row 3's columns 3 to
    // 10 come first and its columns 1 and 2 last.
    app_.search.byRows = app_.search.searchDown = true;
    Go(3, 2);
    spy.visited.clear();
    SearchEngine(spy, app_.search).Search(kFindMode, {});
    EXPECT_EQ(spy.visited.front(), (CellPos{3, 3}));
    EXPECT_EQ(spy.visited[spy.visited.size() - 2], (CellPos{3, 1}));
    EXPECT_EQ(spy.visited.back(), (CellPos{3, 2}));
}

class SearchTest : public RawViewTest {
protected:
    void SetUp() override { OpenFile(kSample); }
    bool Find(const std::string& text, std::vector<int> columns = {}) {
        app_.search.findHistory.insert(app_.search.findHistory.begin(), text);
        return SearchEngine(View(), app_.search).Search(kFindMode, columns);
    }
    CellPos At() { return Grid().GetCurrentCell(); }
};

TEST_F(SearchTest, FindsTheNextMatchAndTheCurrentCellLast) {
    Go(1, 1);
    ASSERT_TRUE(Find("IRON PIN"));
    EXPECT_EQ(At(), (CellPos{11, 10}));
    ASSERT_TRUE(Find("IRON PIN"));
    EXPECT_EQ(At(), (CellPos{13, 10}));
    // Substrings ignore case unless Match Case is on.
    ASSERT_TRUE(Find("iron p"));
    EXPECT_EQ(At(), (CellPos{16, 10}));
    app_.search.matchCase = true;
    EXPECT_FALSE(Find("iron p"));
    EXPECT_EQ(ui_.Texts().back(), "\"iron p\"\nNOT Found.");
    EXPECT_EQ(At(), (CellPos{16, 10}));
    app_.search.matchCase = false;
    // A text only the current cell holds is found after the whole grid was examined.
    Go(14, 10);
    const size_t messages = ui_.messages.size();
    ASSERT_TRUE(Find("OAK 40"));
    EXPECT_EQ(At(), (CellPos{14, 10}));
    EXPECT_EQ(ui_.messages.size(), messages);
}

TEST_F(SearchTest, NumberModeAndColumnFilters) {
    app_.search.numberMode = true;
    Go(1, 1);
    // 1.600 is found as 1.6, but a cell holding other characters never is.
    ASSERT_TRUE(Find("1.6"));
    EXPECT_EQ(At(), (CellPos{9, 4}));
    View().SetCellValue(12, 3, "100M", nullptr);  // stored as typed
    Go(11, 1);
    ASSERT_TRUE(Find("100", {1, 3, 8}));
    EXPECT_EQ(At(), (CellPos{18, 8}));  // passes over 100M in row 12
    // Only the listed columns are examined: 101 is a Backsight (3) and a Foresight (8).
    Go(1, 1);
    ASSERT_TRUE(Find("101", {8}));
    EXPECT_EQ(At(), (CellPos{10, 8}));
    EXPECT_FALSE(Find("101", {5, 6}));
}

TEST_F(SearchTest, FindPrevWalksBackOnceAndKeepsTheDirection) {
    app_.search.findHistory = {"IRON PIN"};
    Go(13, 10);
    Command(cmd::kFindPrev);
    EXPECT_EQ(At(), (CellPos{11, 10}));
    EXPECT_TRUE(app_.search.searchDown);
    Command(cmd::kFindNext);
    EXPECT_EQ(At(), (CellPos{13, 10}));
    // Without a find text both do nothing and are disabled.
    app_.search.findHistory.clear();
    EXPECT_FALSE(Enabled(cmd::kFindNext));
    EXPECT_FALSE(Enabled(cmd::kFindPrev));
    EXPECT_TRUE(Enabled(cmd::kFind));
}

TEST_F(SearchTest, ReplaceChangesTheCurrentCellThenMovesToTheNextMatch) {
    app_.search.findHistory = {"IRON PIN"};
    SearchEngine engine(View(), app_.search);
    engine.SetReplacement("IRON ROD");
    Go(1, 1);
    // The current cell does not match: nothing changes, no step; the next match is shown.
    EXPECT_TRUE(engine.ReplaceOne(kFindMode, {}));
    EXPECT_EQ(View().History().Size(), 0u);
    EXPECT_EQ(At(), (CellPos{11, 10}));
    EXPECT_TRUE(engine.ReplaceOne(kFindMode, {}));
    EXPECT_EQ(View().GetFieldText(11, 10), "IRON ROD");
    EXPECT_EQ(At(), (CellPos{13, 10}));
    EXPECT_EQ(View().History().Size(), 1u);
    Command(cmd::kUndo);
    EXPECT_EQ(View().GetFieldText(11, 10), "IRON PIN");
}

TEST_F(SearchTest, ReplaceAllOnASelectionIsOneStepAndUndoRestoresTheFileByteForByte) {
    const std::string original = SaveBytes();
    app_.search.findHistory = {"1.6"};
    app_.search.numberMode = true;
    SearchEngine engine(View(), app_.search);
    engine.SetReplacement("1.55");
    Select(10, 4, 14, 4);
    EXPECT_EQ(engine.ReplaceAll(true, kFindMode, {}), 5);
    for (int row = 9; row <= 18; ++row)
        EXPECT_EQ(View().GetFieldText(row, 4), row >= 10 && row <= 14 ? "1.55" : "1.600") << row;
    EXPECT_EQ(View().History().Size(), 1u);
    const std::string replaced = SaveBytes();
    Command(cmd::kUndo);
    EXPECT_EQ(SaveBytes(), original);
    Command(cmd::kRedo);
    EXPECT_EQ(SaveBytes(), replaced);
    // The whole file; with nothing to replace no step is recorded and redo survives.
    Command(cmd::kUndo);
    EXPECT_EQ(engine.ReplaceAll(false, kFindMode, {}), 10);
    Command(cmd::kUndo);
    // A text in number mode stands for no number; in text mode it is not there either.
    app_.search.findHistory = {"no such text"};
    EXPECT_EQ(engine.ReplaceAll(false, kFindMode, {}), 0);
    app_.search.numberMode = false;
    EXPECT_EQ(engine.ReplaceAll(false, kFindMode, {}), 0);
    EXPECT_TRUE(Enabled(cmd::kRedo));
    EXPECT_TRUE(ui_.messages.empty());
}

TEST_F(SearchTest, ReplacedTextsGoThroughTheCellChecks) {
    // Whole words keep their separators; identifiers take their normal form, an invalid result
    // is kept between asterisks.
    app_.search.findHistory = {"pin"};
    app_.search.wholeWord = true;
    SearchEngine engine(View(), app_.search);
    engine.SetReplacement("rod");
    engine.ReplaceAll(false, kFindMode, {10});
    EXPECT_EQ(View().GetFieldText(11, 10), "IRON rod");
    EXPECT_EQ(View().GetFieldText(10, 10), "CONTROL rod NORTH");
    app_.search.wholeWord = false;
    app_.search.findHistory = {"TR"};
    engine.SetReplacement("tr 9");
    engine.ReplaceAll(false, kFindMode, {8});
    EXPECT_EQ(View().GetFieldText(14, 8), "*TR 91*");
    EXPECT_GT(ui_.beeps, 0);
}

}  // namespace
}  // namespace vk
