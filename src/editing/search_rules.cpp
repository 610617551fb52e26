/*
 * Turns what the user types into the Find, Replace and change dialogs into stored search options.
 * PushHistory keeps each history most-recent-first, without duplicates and within
 * kSearchHistoryLength entries. ParseColumnList reads a typed column list, JoinColumnList writes
 * one back, and NumberModeFindText reduces a zero-valued find text to "0".
 */
#include "editing/search_rules.h"

#include <algorithm>

#include "core/text_util.h"
#include "platform/search_options.h"

namespace vk {

// rotate moves an existing entry to the front and keeps the others in order, e.g. [a,b,c] plus c
// gives [c,a,b]. When the history is full it is cut to one less than the limit before the insert,
// so it stays at the limit.
void PushHistory(std::vector<std::string>& history, const std::string& text) {
    if (text.empty()) return;
    auto it = std::find(history.begin(), history.end(), text);
    if (it != history.end()) {
        std::rotate(history.begin(), it, it + 1);
        return;
    }
    if (history.size() >= kSearchHistoryLength) history.resize(kSearchHistoryLength - 1);
    history.insert(history.begin(), text);
}

namespace {

// A column number: digits only, blanks around them allowed; -1 when it is none.
int ColumnNumber(std::string_view piece) {
    piece = TrimmedView(piece);
    // Signs, points and letters make the piece no number at all.
    if (piece.empty() || piece.find_first_not_of("0123456789") != std::string_view::npos) return -1;
    return DecimalValue(piece);  // held at the 32-bit limit, far past every column
}

void AddColumn(std::vector<int>& columns, int col, int lastColumn) {
    if (col < 1 || col > lastColumn) return;
    if (std::find(columns.begin(), columns.end(), col) == columns.end()) columns.push_back(col);
}

}  // namespace

// Columns keep the order in which they first appear. E.g. "3, 7-5, x, 2-99" with lastColumn 8
// gives 3,5,6,7,2,4,8: the range 7-5 is reversed, x is skipped, and 2-99 adds only the columns not
// yet listed.
std::vector<int> ParseColumnList(std::string_view text, int lastColumn) {
    std::vector<int> columns;
    while (!text.empty()) {
        std::string_view piece = SplitOff(text, ',');
        const size_t dash = piece.find('-');
        if (dash == std::string_view::npos) {
            AddColumn(columns, ColumnNumber(piece), lastColumn);
            continue;
        }
        const int a = ColumnNumber(piece.substr(0, dash));
        const int b = ColumnNumber(piece.substr(dash + 1));
        // A piece with a dash and a non-number on either side is dropped whole; "-3", for
        // instance, has an empty left side.
        if (a < 0 || b < 0) continue;
        // Only the data columns of the range are visited, however far it reaches.
        const int from = std::max(std::min(a, b), 1);
        const int to = std::min(std::max(a, b), lastColumn);
        for (int col = from; col <= to; ++col) AddColumn(columns, col, lastColumn);
    }
    return columns;
}

std::string JoinColumnList(const std::vector<int>& columns) {
    std::string text;
    for (int col : columns) {
        if (!text.empty()) text += ',';
        text += std::to_string(col);
    }
    return text;
}

// Non-empty text whose DecimalValue is nonzero, or that holds any character besides digit 0, ".",
// "+" and "-", is returned unchanged.
std::string NumberModeFindText(const std::string& text) {
    if (text.empty() || DecimalValue(text) != 0) return text;
    if (text.find_first_not_of("0.+-") != std::string::npos) return text;
    return "0";
}

}  // namespace vk
