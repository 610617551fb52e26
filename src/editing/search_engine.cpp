/*
 * Searches the view's grid for Find, Replace and the four change tools, one cell at a time.
 * Prepare rebuilds the text matcher from the shared search options before every operation. Search
 * walks the data cells in a ring that starts just after the start cell and ends on it, and makes
 * the first match current. ReplaceOne and ReplaceAll point open_ at a local list so that Match
 * collects new cell texts, then record them as one undo step. Passes screens each cell through the
 * column filter and the view's per-mode rule, and Match then tests the cell's text.
 */
#include "editing/search_engine.h"

#include <algorithm>
#include <cstdint>
#include <memory>

#include "core/string_table.h"
#include "editing/raw_grid.h"
#include "editing/raw_view.h"
#include "platform/search_options.h"
#include "platform/ui.h"

namespace vk {

namespace {

// A change tool passes over values already marked invalid: arithmetic on "*12.3.4*" would
// throw away what the surveyor typed.
bool IsMarkedInvalid(const std::string& text) {
    // At least two characters are needed so that a lone "*" does not count as both its first and
    // its last mark.
    return text.size() >= 2 && text.front() == '*' && text.back() == '*';
}

}  // namespace

// The rows below the fixed header rows; never negative, so an empty grid gives 0.
int SearchEngine::DataRows() const {
    const CRawGrid& grid = view_.Grid();
    return std::max(grid.GetRowCount() - grid.GetFixedRowCount(), 0);
}

int SearchEngine::DataColumns() const {
    const CRawGrid& grid = view_.Grid();
    return std::max(grid.GetColumnCount() - grid.GetFixedColumnCount(), 0);
}

// The find text is the front of the history, which is the latest entry, or empty when there is
// none; rebuilding the matcher every time picks up any option changed since the last operation.
void SearchEngine::Prepare() {
    const std::string find = options_.findHistory.empty() ? std::string() : options_.findHistory.front();
    matcher_ = TextMatcher(find, options_.numberMode, options_.matchCase, options_.wholeWord);
}

// The result is indexed by column number, and slot 0 stays off. An empty list turns every column
// on, and entries outside 1..count are ignored; e.g. count 5 and columns {2, 9} give
// [0,0,1,0,0,0].
std::vector<char> SearchEngine::ColumnFilter(const std::vector<int>& columns) const {
    const int count = DataColumns();
    std::vector<char> on(static_cast<size_t>(count) + 1, columns.empty() ? 1 : 0);
    on[0] = 0;
    for (int col : columns)
        if (col >= 1 && col <= count) on[static_cast<size_t>(col)] = 1;
    return on;
}

// col must lie within 1..DataColumns, because the filter is indexed without a check. Without a
// change rule the distance forms passed on are 0.
bool SearchEngine::Passes(int row, int col, int mode, const std::vector<char>& columnOn) const {
    if (!columnOn[static_cast<size_t>(col)]) return false;
    return view_.AcceptsSearchCell(row, col, mode, rule_ ? rule_->DistanceForms() : 0);
}

// The start cell is clamped into the data area; e.g. with 10 rows, a selection whose top is the
// header row 0 starts at row 1. {0, 0} means there is nothing to search.
CellPos SearchEngine::StartCell() const {
    const int rows = DataRows();
    const int cols = DataColumns();
    if (rows == 0 || cols == 0) return {0, 0};
    const CRawGrid& grid = view_.Grid();
    const CellRange sel = grid.GetSelection();
    CellPos at = sel.IsValid() ? CellPos{sel.top, sel.left} : grid.GetCurrentCell();
    at.row = std::clamp(at.row, 1, rows);
    at.col = std::clamp(at.col, 1, cols);
    return at;
}

// An empty cell never matches. In a change mode a missing rule, a rule that leaves the text alone,
// an invalid-marked value or a failed ComputeNewValue each count as no match. A new text is
// collected only while open_ is set.
bool SearchEngine::Match(int row, int col, int mode, bool replace, bool goTo) {
    const std::string text = view_.GetSearchText(row, col);
    if (text.empty()) return false;
    std::string changed;
    if (mode == kFindMode) {
        if (!matcher_.Matches(text)) return false;
        if (replace) changed = matcher_.Replace(text, replacement_);
    } else {
        if (!rule_ || !rule_->Changes(text) || IsMarkedInvalid(text)) return false;
        if (replace && !rule_->ComputeNewValue(text, changed)) return false;
    }
    if (replace && open_) open_->push_back({row, col, std::move(changed)});
    if (goTo) view_.GoToRecordCell(row, col, true);
    return true;
}

bool SearchEngine::Search(int mode, const std::vector<int>& columns) {
    Prepare();
    if (mode == kFindMode && options_.findHistory.empty()) return false;
    const int rows = DataRows();
    const int cols = DataColumns();
    if (rows == 0 || cols == 0) return false;
    const std::vector<char> columnOn = ColumnFilter(columns);
    const CellPos start = StartCell();
    // The cells in walk order are numbered 0 .. total-1; the walk starts after the current
    // cell and ends on it.
    const bool byRows = options_.byRows;
    // Example: by rows with 3 rows and 4 columns, start (2,3) gives first = 1*4+2 = 6. Forward,
    // index 7 is row 2, column 4; backward, step 11 gives (6+11)%12 = 5, which is row 2, column 2.
    const int64_t total = static_cast<int64_t>(rows) * cols;
    const int64_t first = byRows ? static_cast<int64_t>(start.row - 1) * cols + (start.col - 1)
                                 : static_cast<int64_t>(start.col - 1) * rows + (start.row - 1);
    // Stepping by total-1 moves one cell back without a negative remainder. After total steps the
    // index is back at first, so the start cell is tested last.
    const int64_t step = options_.searchDown ? 1 : total - 1;
    int64_t index = first;
    for (int64_t k = 0; k < total; ++k) {
        index = (index + step) % total;
        const int row = static_cast<int>(byRows ? index / cols : index % rows) + 1;
        const int col = static_cast<int>(byRows ? index % cols : index / rows) + 1;
        if (Passes(row, col, mode, columnOn) && Match(row, col, mode, false, true)) return true;
    }
    // Only Find reports a miss; the change tools fail without a message.
    if (mode == kFindMode)
        view_.GetUi().Tell(FormatMessage(kIdsNotFound, options_.findHistory.front()));
    return false;
}

// The items are moved into the step; an empty list records no step.
void SearchEngine::Commit(std::vector<CellItem>& items) {
    if (items.empty()) return;
    view_.RecordStep(std::make_unique<CellChangeStep>(view_, std::move(items)), true);
}

// The start cell is replaced only if it passes both the filter and the match, and that change is
// committed as its own step before the search moves on.
bool SearchEngine::ReplaceOne(int mode, const std::vector<int>& columns) {
    Prepare();
    const CellPos at = StartCell();
    if (at.row > 0 && Passes(at.row, at.col, mode, ColumnFilter(columns))) {
        std::vector<CellItem> items;
        open_ = &items;
        Match(at.row, at.col, mode, true, true);
        open_ = nullptr;
        Commit(items);
    }
    return Search(mode, columns);
}

// The range is clipped to the selection and to the data area, so an invalid selection changes
// nothing and returns 0. All collected changes become one undo step, and the grid is redrawn after
// the step is recorded.
int SearchEngine::ReplaceAll(bool selectionOnly, int mode, const std::vector<int>& columns) {
    Prepare();
    int top = 1, left = 1, bottom = DataRows(), right = DataColumns();
    if (selectionOnly) {
        const CellRange sel = view_.Grid().GetSelection();
        if (!sel.IsValid()) return 0;
        top = std::max(sel.top, top);
        left = std::max(sel.left, left);
        bottom = std::min(sel.bottom, bottom);
        right = std::min(sel.right, right);
    }
    const std::vector<char> columnOn = ColumnFilter(columns);
    std::vector<CellItem> items;
    open_ = &items;
    for (int row = top; row <= bottom; ++row)
        for (int col = left; col <= right; ++col)
            if (Passes(row, col, mode, columnOn)) Match(row, col, mode, true, false);
    open_ = nullptr;
    const int changed = static_cast<int>(items.size());
    Commit(items);
    view_.Grid().RedrawAll();
    return changed;
}

}  // namespace vk
