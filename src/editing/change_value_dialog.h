#pragma once
// The Change Distance dialog and the Change Height and Change Angle dialogs derived from it:
// one layout with two column boxes, "by Value" (Input --> Output; the difference is added to
// every value) or "Formula" ("[New] = [Old]" with an operator button and an operand).
// Distances may also be multiplied or divided; heights and angles may instead be made
// opposite. Results are written with six decimals and take the cell's normal form when stored.

#include <string>
#include <vector>

#include "editing/change_dialog.h"

namespace vk {

class ChangeDistanceDialog : public ChangeDialog {
public:
    static constexpr const char* kName = "Change Distance";

    // "Add / Substract", or the dialog's second action: "Multiply / Divide" for distances,
    // "Make Opposit" for heights and angles.
    enum class Action { AddSubtract, Second };

    explicit ChangeDistanceDialog(CRawView& view) : ChangeDistanceDialog(view, kDistanceMode) {}

    [[nodiscard]] const char* DialogName() const override { return kName; }
    [[nodiscard]] std::string Caption() const override { return "Change Distance"; }
    [[nodiscard]] std::vector<std::string> BoxCaptions() const override { return {"Slope", "Horizontal"}; }
    [[nodiscard]] virtual std::string SecondActionCaption() const { return "Multiply / Divide"; }
    // Whether the second action takes an operand ("Make Opposit" does not).
    [[nodiscard]] virtual bool SecondActionHasOperand() const { return true; }

    // Chooses the action; the operator starts again as "+" (or "*").
    void SetAction(Action a);
    // The operator button: "+" and "-", or "*" and "/".
    void ToggleOperator();

    [[nodiscard]] bool ComputeNewValue(const std::string& old, std::string& out) const override;
    [[nodiscard]] int DistanceForms() const override;

    // The fields: the two example values and the formula's operand, as typed.
    Action action = Action::AddSubtract;
    char op = '+';
    std::string input;
    std::string output;
    std::string operand;

protected:
    ChangeDistanceDialog(CRawView& view, int mode) : ChangeDialog(view, mode) {}

    [[nodiscard]] bool Validate() override;
    // The check an example value (and for distances the operand) must pass, and the message
    // of a value that fails it.
    [[nodiscard]] virtual bool CheckValue(std::string& text) const;
    [[nodiscard]] virtual int InvalidValueMessage() const;
    // A value as the arithmetic works on it: a number, or for angles radians.
    [[nodiscard]] virtual double Working(const std::string& text) const;
    // The operand of the formula; false refuses it (a message was shown or not).
    [[nodiscard]] virtual bool FormulaOperand();
    // A working value written back as a cell text.
    [[nodiscard]] virtual std::string Written(double value) const;
    // The text of a cell made opposite.
    [[nodiscard]] virtual std::string Opposite(const std::string& old) const;

    double operand_ = 0.0;
};

class ChangeHeightDialog : public ChangeDistanceDialog {
public:
    static constexpr const char* kName = "Change Height";

    explicit ChangeHeightDialog(CRawView& view) : ChangeDistanceDialog(view, kHeightMode) {}

    [[nodiscard]] const char* DialogName() const override { return kName; }
    [[nodiscard]] std::string Caption() const override { return "Change Height"; }
    [[nodiscard]] std::vector<std::string> BoxCaptions() const override { return {"Instrum.", "Rod"}; }
    [[nodiscard]] std::string SecondActionCaption() const override { return "Make Opposit"; }
    [[nodiscard]] bool SecondActionHasOperand() const override { return false; }
    [[nodiscard]] int DistanceForms() const override { return 0; }

protected:
    ChangeHeightDialog(CRawView& view, int mode) : ChangeDistanceDialog(view, mode) {}

    [[nodiscard]] bool CheckValue(std::string& text) const override;
    [[nodiscard]] int InvalidValueMessage() const override;
    [[nodiscard]] bool FormulaOperand() override;
};

class ChangeAngleDialog : public ChangeHeightDialog {
public:
    static constexpr const char* kName = "Change Angle";

    explicit ChangeAngleDialog(CRawView& view) : ChangeHeightDialog(view, kAngleMode) {}

    [[nodiscard]] const char* DialogName() const override { return kName; }
    [[nodiscard]] std::string Caption() const override { return "Change Angle"; }
    [[nodiscard]] std::vector<std::string> BoxCaptions() const override { return {"Vertical", "Horizontal"}; }

protected:
    [[nodiscard]] bool CheckValue(std::string& text) const override;
    [[nodiscard]] int InvalidValueMessage() const override;
    [[nodiscard]] double Working(const std::string& text) const override;
    [[nodiscard]] std::string Written(double radians) const override;
    [[nodiscard]] std::string Opposite(const std::string& old) const override;
};

}  // namespace vk
