#pragma once
// The Change Point ID dialog: point identifiers of the Instr. Point, Backsight and Foresight
// columns, changed as numbers (an amount added) or as texts (a prefix and a suffix put
// around them). "by Value" takes the change from an example: Input 1 and Output A1B put "A"
// before and "B" after every identifier; Input 100 and Output 1100 add 1000.

#include <cstdint>
#include <string>
#include <vector>

#include "editing/change_dialog.h"

namespace vk {

class ChangePointIdDialog : public ChangeDialog {
public:
    static constexpr const char* kName = "Change Point ID";

    explicit ChangePointIdDialog(CRawView& view);

    [[nodiscard]] const char* DialogName() const override { return kName; }
    [[nodiscard]] std::string Caption() const override { return "Change Point ID"; }
    [[nodiscard]] std::vector<std::string> BoxCaptions() const override {
        return {"Instr. Point", "Backsight", "Foresight"};
    }

    [[nodiscard]] bool ComputeNewValue(const std::string& old, std::string& out) const override;

    // The fields. numberMode is "Field is a" "Number" (else "String"), the same choice as the
    // Find dialog's; delta is the formula's amount for numbers, prefix and suffix its texts.
    bool numberMode = false;
    std::string input;
    std::string output;
    std::string delta;
    std::string prefix;
    std::string suffix;

protected:
    [[nodiscard]] bool Validate() override;
    void StoreOptions() override;

private:
    [[nodiscard]] bool ValidateNumbers();
    [[nodiscard]] bool ValidateTexts();

    int64_t delta_ = 0;
    std::string prefix_;
    std::string suffix_;
};

}  // namespace vk
