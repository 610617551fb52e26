/*
 * Parses and checks the integer fields of the tool dialogs. IntegerFieldValue parses by hand, and
 * ReadIntegerField adds the range check and tells the user which rule failed, so a caller only
 * keeps its dialog open on an empty result.
 */
#include "editing/dialog_fields.h"

#include <cstdint>
#include <limits>

#include "core/string_table.h"
#include "core/text_util.h"
#include "platform/ui.h"

namespace vk {

std::optional<int> IntegerFieldValue(std::string_view text) {
    text = TrimmedView(text);
    size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    // A lone sign, or text that is empty after trimming, is no number.
    if (i == text.size()) return std::nullopt;
    int64_t value = 0;
    for (; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
        value = value * 10 + (text[i] - '0');
        // Accumulating in 64 bits and stopping just above INT_MAX keeps long digit runs from
        // overflowing, yet still lets -2147483648 reach the final range check.
        if (value > static_cast<int64_t>(std::numeric_limits<int>::max()) + 1) return std::nullopt;
    }
    if (negative) value = -value;
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(value);
}

std::string IntegerFieldMessage() { return "Please enter an integer."; }

std::string IntegerRangeMessage(int minimum, int maximum) {
    return FormatMessageText("Please enter an integer between %1 and %2.", minimum, maximum);
}

std::optional<int> ReadIntegerField(Ui& ui, std::string_view text, int minimum, int maximum) {
    const std::optional<int> value = IntegerFieldValue(text);
    if (!value) {
        ui.Tell(IntegerFieldMessage(), MsgIcon::Exclamation);
        return std::nullopt;
    }
    if (*value < minimum || *value > maximum) {
        ui.Tell(IntegerRangeMessage(minimum, maximum), MsgIcon::Exclamation);
        return std::nullopt;
    }
    return value;
}

}  // namespace vk
