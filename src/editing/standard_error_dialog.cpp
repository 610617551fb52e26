/*
 * Validates and orders the three fields of the standard-error dialog. The screen order, and
 * therefore the Tab order from NextField, puts Easting or Northing first according to eastFirst_.
 * OnOk trims every field and checks each against IsStandardErrorText; at the first bad value it
 * reports the problem and selects that field.
 */
#include "editing/standard_error_dialog.h"

#include "core/text_util.h"

namespace vk {

// Accepts an empty text, a lone "*", or digits with at most one point. A sign, such as "-1", is
// refused.
bool IsStandardErrorText(const std::string& text) {
    if (text.empty() || text == "*") return true;
    // A second point would make the value no number at all; it is refused like a letter.
    size_t points = 0;
    for (char c : text) {
        if (c == '.') {
            ++points;
        } else if (c < '0' || c > '9') {
            return false;
        }
    }
    return points <= 1;
}

std::array<StandardErrorDialog::Field, 3> StandardErrorDialog::ScreenOrder() const {
    // With eastFirst_ set, Easting comes before Northing; Elevation is always last.
    if (eastFirst_) return {kEasting, kNorthing, kElevation};
    return {kNorthing, kEasting, kElevation};
}

const char* StandardErrorDialog::Label(Field field) {
    switch (field) {
        case kNorthing:
            return "Northing";
        case kEasting:
            return "Easting";
        default:
            return "Elevation";
    }
}

// The field after the last one wraps round to the first; a field not found in the order also
// yields the first.
StandardErrorDialog::Field StandardErrorDialog::NextField(Field field) const {
    const std::array<Field, 3> order = ScreenOrder();
    for (size_t i = 0; i < order.size(); ++i)
        if (order[i] == field) return order[(i + 1) % order.size()];
    return order[0];
}

void StandardErrorDialog::SetValue(Field field, std::string text) {
    // Longer text is truncated to kFieldLimit characters.
    if (text.size() > kFieldLimit) text.resize(kFieldLimit);
    values_[field] = std::move(text);
}

bool StandardErrorDialog::OnOk() {
    // Cleared first so that a field left selected by an earlier failed OK does not remain after a
    // successful one.
    selected_.reset();
    // Fields are checked in screen order. Fields before the bad one are already trimmed, and those
    // after it are left untouched.
    for (Field field : ScreenOrder()) {
        values_[field] = Trimmed(values_[field]);
        if (IsStandardErrorText(values_[field])) continue;
        ui_.Tell("Not a valid number.", MsgIcon::Exclamation);
        selected_ = field;
        return false;
    }
    return true;
}

}  // namespace vk
