#pragma once
// The search options shared by every view and by the Find, Replace and change dialogs. They
// live from program start to end and are stored nowhere.

#include <string>
#include <vector>

namespace vk {

// The find history keeps at most this many texts (the replace history too).
inline constexpr size_t kSearchHistoryLength = 10;

struct SearchOptions {
    // Find texts, most recent first; the first is the text searched for.
    std::vector<std::string> findHistory;
    // Replacement texts, most recent first.
    std::vector<std::string> replaceHistory;
    // Compare as numbers ("Number") instead of texts ("String"); also the point-ID tool's
    // number/text choice.
    bool numberMode = false;
    // Text comparison only.
    bool matchCase = false;
    bool wholeWord = false;
    // Data columns searched; empty means every column.
    std::vector<int> searchColumns;
    // Walk row by row (else column by column), forward (else backward).
    bool byRows = true;
    bool searchDown = true;
};

}  // namespace vk
