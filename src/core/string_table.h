#pragma once
// The program's string table: the fixed messages of editing and saving (ids 20000 to 20023) and
// of coordinate files and transfers (ids 32950 to 32975), and the formatter that fills their
// "%1" and "%2" placeholders. Ids that no part of the program uses are not in the table.

#include <string>
#include <string_view>

namespace vk {

// Editing and saving.
inline constexpr int kIdsCopyRowsOrColumn = 20000;        // Copy of a selection of neither kind
inline constexpr int kIdsPasteOnlyInDescription = 20001;  // column paste outside Description
inline constexpr int kIdsInvalidRecord = 20007;           // %1 record index
inline constexpr int kIdsNotFound = 20008;                // %1 the text searched for
inline constexpr int kIdsInvalidPointId = 20009;
inline constexpr int kIdsInvalidDistance = 20010;
inline constexpr int kIdsInvalidHeight = 20011;
inline constexpr int kIdsInvalidAngle = 20012;
inline constexpr int kIdsRecordShortened = 20013;  // %1 row number
inline constexpr int kIdsErrorOpeningFile = 20016;
inline constexpr int kIdsErrorReadingFile = 20019;
inline constexpr int kIdsErrorInitializingStore = 20020;
inline constexpr int kIdsNoRecordsToSave = 20022;

// The two ranges of the table.
inline constexpr int kIdsEditingFirst = 20000, kIdsEditingLast = 20023;
inline constexpr int kIdsCoordsFirst = 32950, kIdsCoordsLast = 32975;

// The text of a string-table entry; an empty text for an id the table does not hold.
[[nodiscard]] const char* LoadString(int id);

// A text with every "%1" replaced by arg1 and every "%2" by arg2; any other "%" is kept.
[[nodiscard]] std::string FormatMessageText(std::string_view text, std::string_view arg1,
                                            std::string_view arg2 = {});
// The same with integer arguments, written in decimal.
[[nodiscard]] std::string FormatMessageText(std::string_view text, int arg1, int arg2 = 0);

// A string-table message with its placeholders filled.
[[nodiscard]] std::string FormatMessage(int id, int arg1, int arg2 = 0);
[[nodiscard]] std::string FormatMessage(int id, std::string_view arg1, std::string_view arg2 = {});

}  // namespace vk
