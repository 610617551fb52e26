#include "editing/change_value_dialog.h"

#include <cmath>

#include "core/string_table.h"
#include "core/units.h"
#include "editing/raw_cells.h"
#include "editing/raw_view.h"

namespace vk {

namespace {

// One full turn in radians: angle results are reduced by whole turns towards zero.
constexpr double kFullTurn = 6.283185307179586;

// A number written as the change tools write every result ("%f"), without a negative zero.
std::string WrittenNumber(double value) { return PrintFixed(value == 0.0 ? 0.0 : value, 6); }

}  // namespace

// ---- Change Distance -------------------------------------------------------------------

void ChangeDistanceDialog::SetAction(Action a) {
    action = a;
    op = a == Action::AddSubtract ? '+' : '*';
}

void ChangeDistanceDialog::ToggleOperator() {
    switch (op) {
        case '+': op = '-'; break;
        case '-': op = '+'; break;
        case '*': op = '/'; break;
        default: op = '*'; break;
    }
}

int ChangeDistanceDialog::DistanceForms() const {
    return (boxes[0] ? kSlopeForm : 0) | (boxes[1] ? kHorizontalForm : 0);
}

bool ChangeDistanceDialog::CheckValue(std::string& text) const {
    // The check of a horizontal or slope distance cell: nine characters, no sign, and a
    // trailing "*" for a value in the other length unit.
    return CheckRawValue(ValueCheck{CheckKind::Distance, 9, false, true}, text, view_.GetCheckContext());
}

int ChangeDistanceDialog::InvalidValueMessage() const { return kIdsInvalidDistance; }

double ChangeDistanceDialog::Working(const std::string& text) const { return DecimalNumber(text); }

std::string ChangeDistanceDialog::Written(double value) const { return WrittenNumber(value); }

std::string ChangeDistanceDialog::Opposite(const std::string& old) const { return Written(-Working(old)); }

bool ChangeDistanceDialog::FormulaOperand() {
    std::string value = operand;
    if (!CheckValue(value)) return Refuse(InvalidValueMessage(), "operand");
    operand_ = Working(value);
    if (action == Action::Second && op == '/' && operand_ == 0.0) return Refuse(std::string("Cannot divide by zero."), "operand");
    return true;
}

bool ChangeDistanceDialog::Validate() {
    if (define == Define::Formula) return FormulaOperand();
    std::string in = input;
    std::string out = output;
    if (!CheckValue(in)) return Refuse(InvalidValueMessage(), "input");
    if (!CheckValue(out)) return Refuse(InvalidValueMessage(), "output");
    operand_ = Working(out) - Working(in);
    return true;
}

bool ChangeDistanceDialog::ComputeNewValue(const std::string& old, std::string& out) const {
    if (define == Define::Formula && action == Action::Second && !SecondActionHasOperand()) {
        out = Opposite(old);
        return true;
    }
    const double value = Working(old);
    double result = value + operand_;
    if (define == Define::Formula) {
        switch (op) {
            case '-': result = value - operand_; break;
            case '*': result = value * operand_; break;
            case '/': result = value / operand_; break;
            default: break;
        }
    }
    out = Written(result);
    return true;
}

// ---- Change Height ---------------------------------------------------------------------

bool ChangeHeightDialog::CheckValue(std::string& text) const {
    // A height as an elevation is checked: any width, signs allowed.
    return CheckNumber(text, -1, -1, -1, -1, false, false);
}

int ChangeHeightDialog::InvalidValueMessage() const { return kIdsInvalidHeight; }

bool ChangeHeightDialog::FormulaOperand() {
    if (action == Action::Second) return true;  // "Make Opposit" takes no operand
    // Text that does not read as a number reads as 0: only "0" itself is taken for zero.
    const double value = DecimalNumber(operand);
    if (value == 0.0 && operand != "0") return RefuseSilently("operand");
    operand_ = Working(operand);
    return true;
}

// ---- Change Angle ----------------------------------------------------------------------

bool ChangeAngleDialog::CheckValue(std::string& text) const {
    CheckContext context = view_.GetCheckContext();
    context.settings[kAngleUnit] = view_.GetAngleUnit();
    return CheckRawValue(ValueCheck{CheckKind::Angle}, text, context);
}

int ChangeAngleDialog::InvalidValueMessage() const { return kIdsInvalidAngle; }

// Angles are added as radians: packed degrees (or grads) cannot be added as decimal numbers
// (10.0000 less 9.5000 is ten minutes, not 0.5000).
double ChangeAngleDialog::Working(const std::string& text) const {
    return PackedToRadians(DecimalNumber(text), view_.GetAngleUnit());
}

std::string ChangeAngleDialog::Written(double radians) const {
    const double reduced = std::fmod(radians, kFullTurn);
    return WrittenNumber(DecimalNumber(RadiansToPacked(reduced, view_.GetAngleUnit(), 6)));
}

std::string ChangeAngleDialog::Opposite(const std::string& old) const {
    return !old.empty() && old.front() == '-' ? old.substr(1) : "-" + old;
}

}  // namespace vk
