#pragma once
// The search engine behind Find, Replace and the four change tools. It walks the grid of a
// view from the current cell in a circle (by rows or by columns, forward or backward, the
// current cell last) and asks a match operation about each cell; Replace and the change tools
// collect the changed cells into one undo step. It reaches records only through the view's
// virtual interface, so every kind of view searches the same way.

#include <string>
#include <vector>

#include "editing/text_match.h"
#include "editing/undo_steps.h"
#include "grid/grid_types.h"

namespace vk {

class CRawView;
struct SearchOptions;

// What a search looks for: text (Find and Replace) or the cells a change tool changes.
enum SearchMode : int {
    kFindMode = 0,
    kPointIdMode = 1,
    kDistanceMode = 2,
    kAngleMode = 3,
    kHeightMode = 4,
};

// The observation forms the distance tool covers (its "Horizontal" and "Slope" boxes).
inline constexpr int kHorizontalForm = 1;
inline constexpr int kSlopeForm = 2;

// What the open change dialog tells the engine about a cell of its columns.
class ChangeRule {
public:
    virtual ~ChangeRule() = default;
    // Whether the tool changes a cell holding this (non-empty) text.
    [[nodiscard]] virtual bool Changes(const std::string& /*old*/) const { return true; }
    // The new text of a cell; false when the cell keeps its text.
    [[nodiscard]] virtual bool ComputeNewValue(const std::string& old, std::string& out) const = 0;
    // The distance forms covered (kHorizontalForm, kSlopeForm); 0 for the other tools.
    [[nodiscard]] virtual int DistanceForms() const { return 0; }
};

class SearchEngine {
public:
    SearchEngine(CRawView& view, SearchOptions& options) : view_(view), options_(options) {}

    // The open change dialog (modes 1 to 4); null for Find and Replace.
    void SetChangeRule(const ChangeRule* rule) { rule_ = rule; }
    // The text Replace puts in place of what it finds.
    void SetReplacement(std::string text) { replacement_ = std::move(text); }

    // Walks the grid from the current cell (the current cell itself last) and makes the first
    // matching cell current; false when none matched (in find mode after saying so). columns
    // empty: every column.
    bool Search(int mode, const std::vector<int>& columns);
    // Changes the current cell, when it passes the filters and matches, as one undo step, then
    // searches on; returns what the search returned.
    bool ReplaceOne(int mode, const std::vector<int>& columns);
    // Changes every matching cell of the selection (or of the whole grid) as one undo step,
    // row by row; returns the number of cells changed.
    int ReplaceAll(bool selectionOnly, int mode, const std::vector<int>& columns);
    // The test of one cell. With replace, a match adds the cell's new text to the open step;
    // with goTo, a matching cell becomes current.
    bool Match(int row, int col, int mode, bool replace, bool goTo);

    // The cell searches start from: the top-left cell of the selection (or the current cell),
    // as a data cell; row 0 when the grid has no data cells.
    [[nodiscard]] CellPos StartCell() const;

private:
    // Prepares the text comparison from the options (every operation does this first).
    void Prepare();
    [[nodiscard]] bool Passes(int row, int col, int mode, const std::vector<char>& columnOn) const;
    [[nodiscard]] std::vector<char> ColumnFilter(const std::vector<int>& columns) const;
    [[nodiscard]] int DataRows() const;
    [[nodiscard]] int DataColumns() const;
    // Records the collected changes as one cell-change step (none when nothing changed).
    void Commit(std::vector<CellItem>& items);

    CRawView& view_;
    SearchOptions& options_;
    const ChangeRule* rule_ = nullptr;
    std::string replacement_;
    TextMatcher matcher_;
    std::vector<CellItem>* open_ = nullptr;  // the replace step being filled
};

}  // namespace vk
