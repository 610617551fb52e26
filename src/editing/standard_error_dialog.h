#pragma once
// The Standard Error dialog of Coords From File: the standard errors of a group of inserted
// points, northing, easting and elevation, shown in the file's coordinate order. Each value
// may stay empty, be "*", or be a plain decimal number.

#include <array>
#include <optional>
#include <string>

#include "platform/ui.h"

namespace vk {

class StandardErrorDialog : public DialogModel {
public:
    static constexpr const char* kName = "Standard Error";
    static constexpr const char* kPrompt =
        "Please enter the Standard Error values for this group of points:";
    static constexpr size_t kFieldLimit = 16;

    enum Field : int { kNorthing = 0, kEasting = 1, kElevation = 2 };

    // coordOrder: 0 North-East (Northing shown first), 1 East-North (Easting first).
    StandardErrorDialog(Ui& ui, int coordOrder) : ui_(ui), eastFirst_(coordOrder == 1) {}

    [[nodiscard]] const char* DialogName() const override { return kName; }

    // The fields from top to bottom, and their labels.
    [[nodiscard]] std::array<Field, 3> ScreenOrder() const;
    [[nodiscard]] static const char* Label(Field field);
    // The field Enter moves to: the next one down, from the last back to the first.
    [[nodiscard]] Field NextField(Field field) const;

    void SetValue(Field field, std::string text);
    [[nodiscard]] const std::string& Value(Field field) const { return values_[field]; }

    // "OK": true when every value is acceptable (blanks around a value are dropped). Otherwise
    // "Not a valid number." is shown, the first offending field on the screen is named in
    // SelectedField() and the dialog stays open.
    bool OnOk();
    [[nodiscard]] std::optional<Field> SelectedField() const { return selected_; }

private:
    Ui& ui_;
    bool eastFirst_;
    std::array<std::string, 3> values_;
    std::optional<Field> selected_;
};

// Whether a text may stand as a standard error: empty, "*", or digits with at most one ".".
[[nodiscard]] bool IsStandardErrorText(const std::string& text);

}  // namespace vk
