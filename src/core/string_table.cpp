/*
 * Maps string-table ids to fixed message texts and fills their "%1" and "%2" placeholders.
 * LoadString finds an id by binary search in a table sorted by id and gives an empty text for ids
 * it does not hold; FormatMessage loads the text and passes it to FormatMessageText, which
 * substitutes the arguments in one pass.
 */
#include "core/string_table.h"

#include <algorithm>
#include <iterator>

namespace vk {

namespace {

struct Entry {
    int id;
    const char* text;
};

// Sorted by id.
constexpr Entry kTable[] = {
    {kIdsCopyRowsOrColumn,
     "You may only copy entire rows (by highlighting the row numbers)\n"
     "or a column of cells (by highlighting the cells in a single column)."},
    {kIdsPasteOnlyInDescription, "This data can be pasted only\nin the 'Description' column"},
    {kIdsInvalidRecord, "INVALID Record %1.\nIgnore and continue to save?"},
    {kIdsNotFound, "\"%1\"\nNOT Found."},
    {kIdsInvalidPointId, "INVALID Point ID."},
    {kIdsInvalidDistance, "INVALID Distance."},
    {kIdsInvalidHeight, "INVALID Height."},
    {kIdsInvalidAngle, "INVALID Angle."},
    {kIdsRecordShortened, "Record %1 will be SHORTENED."},
    {kIdsErrorOpeningFile, "ERROR Opening File"},
    {kIdsErrorReadingFile, "ERROR Reading from File"},
    {kIdsErrorInitializingStore, "ERROR initializing store."},
    {kIdsNoRecordsToSave, "No records to save."},
};

// LoadString's binary search depends on this order, so an entry added out of id order stops the
// build rather than making lookups fail.
static_assert(std::is_sorted(std::begin(kTable), std::end(kTable),
                             [](const Entry& a, const Entry& b) { return a.id < b.id; }));

}  // namespace

const char* LoadString(int id) {
    auto it = std::lower_bound(std::begin(kTable), std::end(kTable), id,
                               [](const Entry& e, int key) { return e.id < key; });
    // lower_bound gives the first entry whose id is not below the key, so the id must still match;
    // e.g. id 20002 lands on 20007 and yields "".
    return it != std::end(kTable) && it->id == id ? it->text : "";
}

std::string FormatMessageText(std::string_view text, std::string_view arg1, std::string_view arg2) {
    std::string out;
    out.reserve(text.size() + arg1.size() + arg2.size());
    for (size_t i = 0; i < text.size(); ++i) {
        // A "%" followed by anything else, or ending the text, is copied unchanged, so "50%" stays
        // "50%"; argument text is never rescanned, so a "%1" inside arg1 stays literal.
        if (text[i] == '%' && i + 1 < text.size() && (text[i + 1] == '1' || text[i + 1] == '2')) {
            out += text[i + 1] == '1' ? arg1 : arg2;
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

std::string FormatMessageText(std::string_view text, int arg1, int arg2) {
    return FormatMessageText(text, std::to_string(arg1), std::to_string(arg2));
}

std::string FormatMessage(int id, int arg1, int arg2) {
    return FormatMessageText(LoadString(id), arg1, arg2);
}

std::string FormatMessage(int id, std::string_view arg1, std::string_view arg2) {
    return FormatMessageText(LoadString(id), arg1, arg2);
}

}  // namespace vk
