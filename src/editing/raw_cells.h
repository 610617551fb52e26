#pragma once
// What each cell of the raw data grid is: the record field behind it, the kind of cell, the
// keystroke filter that guards typing into it, and the value check that runs when an edit is
// committed. All of it follows from the row's record type, the column and the file settings.

#include <map>
#include <optional>
#include <string>

#include "core/raw_fields.h"
#include "platform/file_settings.h"

namespace vk {

enum class CellKind { None, Identifier, FreeText, Numeric };

enum class KeyFilterKind { None, Identifier, Number, Angle, Bearing, Code, Description, Comment };

struct KeyFilter {
    KeyFilterKind kind = KeyFilterKind::None;
    int limit = 0;          // Number and Angle: longest text (Angle: fewer than this)
    bool sign = false;      // a leading "+" or "-" may be typed
    bool convert = false;   // a trailing "*" marks a value in the other length unit
    bool loneStar = false;  // a lone "*" may be typed into an empty cell
    int extra = 0;          // Comment: characters allowed beyond the description length
};

// Height: heights and vertical distances are kept as typed, but a value ending in "*" is
// converted from the other length unit as a Distance is.
enum class CheckKind { None, Identifier, Code, Description, Angle, Bearing, Distance, Height, SeLong, SeShort, Comment };

struct ValueCheck {
    CheckKind kind = CheckKind::None;
    int width = 0;         // Distance, Height: cell width
    bool sign = false;     // Distance, Height: negative values allowed
    bool convert = false;  // Distance, Height: a trailing "*" converts from the other unit
    bool keepZero = false;  // Distance: a zero is kept in its normal form instead of emptied
    int extra = 0;         // Comment: characters allowed beyond the description length
};

struct RawCell {
    std::optional<RawField> field;  // none: the column edits nothing of this type
    CellKind kind = CellKind::None;
    KeyFilter filter;
    ValueCheck check;
};

// The cell of a data column (1 to 10) in a row of the given record type.
[[nodiscard]] RawCell RawCellAt(int type, int column, const FileSettings& settings);

// The first column a new or visited record of the type is edited in: 1, but for a Foresight
// 4 (Rod Height) when heights are on and 5 (the angle) when they are off.
[[nodiscard]] int RawFirstEditColumn(int type, bool heightsOn);

// Whether c may be typed into a cell whose editor holds text with selStart..selEnd selected
// (the character replaces the selection). descLength is the file's description length.
[[nodiscard]] bool FilterRawKey(const KeyFilter& filter, char c, const std::string& text, int selStart,
                                int selEnd, int descLength, const FileSettings& settings);

// What a value check needs besides the text.
struct CheckContext {
    FileSettings settings{};
    int descLength = 20;
    // The document's description table; translation applies when it has entries.
    const std::map<std::string, std::string>* descTable = nullptr;
};

// Runs a value check: brings text to its normal form and returns whether it is valid. A
// description translated through the table hands back the code of its first translated word
// in code (empty when none).
[[nodiscard]] bool CheckRawValue(const ValueCheck& check, std::string& text, const CheckContext& context,
                                 std::string* code = nullptr);

// Translates a raw description through a description table: words separated by " ", ",", ":"
// or "_" that the table holds are replaced by their texts, "_" separators become blanks. The
// code of the first translated word is handed back. A description "0" becomes "00" with
// code "0".
[[nodiscard]] std::string TranslateDescription(const std::string& text,
                                               const std::map<std::string, std::string>& table,
                                               std::string& code);

}  // namespace vk
