#pragma once
// "Other Edit Options": which values a new raw data record takes from the records before it,
// for every open raw data file and for the user defaults. Opened by the Raw Data File
// Settings dialog's "Other Options"; its OK applies at once.

#include <array>
#include <string>
#include <vector>

#include "settings/settings_dialog_model.h"

namespace vk {

class CRawView;
struct AppState;

// The new-record defaults, in the order the dialog lists them.
enum class NewRecordDefault { Backsight, HorzAngle, Foresight, RodHeight, Code, Description, VertAngle };
inline constexpr int kNewRecordDefaultCount = 7;

struct NewRecordDefaults {
    std::array<bool, kNewRecordDefaultCount> on{true, true, true, true, true, true, true};

    void CopyGroup(int /*group*/, const NewRecordDefaults& from) { on = from.on; }
    bool operator==(const NewRecordDefaults&) const = default;
};

class OtherEditOptionsDialog : public EntrySettingsDialog<NewRecordDefaults> {
public:
    static constexpr const char* kName = "Other Edit Options";

    OtherEditOptionsDialog(AppState& app, Ui& ui, std::vector<CRawView*> views, const std::string& startTitle);

    [[nodiscard]] const char* DialogName() const override { return kName; }
    [[nodiscard]] const char* Caption() const override { return "Other Edit Options"; }

    // The check box's label ("Backsight ID") and its explanation ("( Previous Instr.Point ID )").
    [[nodiscard]] static const char* Label(NewRecordDefault which);
    [[nodiscard]] static const char* Explanation(NewRecordDefault which);

    [[nodiscard]] bool Value(NewRecordDefault which) const { return Current().on[Index(which)]; }
    void SetValue(NewRecordDefault which, bool on);

    bool Apply() override;

protected:
    void StoreDefaultGroup(int group) override;

private:
    [[nodiscard]] static size_t Index(NewRecordDefault which) { return static_cast<size_t>(which); }

    AppState& app_;
    std::vector<CRawView*> views_;
};

}  // namespace vk
