// The arithmetic of the numeric fields: what a surveyor may type and what it becomes.

#include "coords/expression.h"

#include <gtest/gtest.h>

#include <string>

namespace vk {
namespace {

// One table row: the text typed, whether EvaluateExpression must accept it, and the value
// expected, which is read only for accepted rows.
struct EvalCase {
    const char* text;
    bool valid;
    double value;
};

// Refusals sit beside the accepted forms they resemble. "5/0" and "5/(2-2)" must come back empty
// instead of giving an infinity, "5,000" is not read with a thousands separator, and "1e308*10"
// fails because the product leaves the finite double range.
constexpr EvalCase kEvalCases[] = {
    {"5000", true, 5000},
    {"  5000.25 ", true, 5000.25},
    {"5000+12.5", true, 5012.5},
    {"10-2-3", true, 5},  // left to right
    {"2+3*4", true, 14},  // * before +
    {"(2+3)*4", true, 20},
    {"100/8/5", true, 2.5},
    {"-5", true, -5},
    {"--5", true, 5},
    {"+.5", true, 0.5},
    {"2.", true, 2},
    {"1e3/4", true, 250},
    {"1E-2", true, 0.01},
    {"-(3-(4*2))", true, 5},
    {"", false, 0},
    {"   ", false, 0},
    {"abc", false, 0},
    {"5,000", false, 0},
    {"1.2.3", false, 0},
    {"5/0", false, 0},
    {"5/(2-2)", false, 0},
    {"(1+2", false, 0},
    {"1+2)", false, 0},
    {"3*", false, 0},
    {"2e", false, 0},
    {"inf", false, 0},
    {"nan", false, 0},
    {"0x10", false, 0},
    {"1e308*10", false, 0},  // not a finite value
};

TEST(ExpressionTest, EvaluatesWhatASurveyorTypes) {
    for (const EvalCase& c : kEvalCases) {
        const std::optional<double> v = EvaluateExpression(c.text);
        EXPECT_EQ(v.has_value(), c.valid) << c.text;
        // The value is compared only when both sides say accepted, so a row accepted by mistake
        // fails once, on has_value, and not a second time on its value.
        if (v && c.valid) {
            EXPECT_DOUBLE_EQ(*v, c.value) << c.text;
        }
    }
}

TEST(ExpressionTest, DeepNestingIsRefusedWithoutRunningOutOfStack) {
    // Thirty levels of parentheses must still evaluate. A hundred thousand parentheses, or a
    // hundred thousand leading minus signs, must come back empty instead of running out of stack.
    EXPECT_TRUE(EvaluateExpression(std::string(30, '(') + "1" + std::string(30, ')')));
    EXPECT_FALSE(EvaluateExpression(std::string(100000, '(') + "1" + std::string(100000, ')')));
    EXPECT_FALSE(EvaluateExpression(std::string(100000, '-') + "1"));
}

TEST(ExpressionTest, ParseDecimalTakesOnlyAWholeNumber) {
    double v = 0;
    EXPECT_TRUE(ParseDecimal("-12.5", v));
    EXPECT_DOUBLE_EQ(v, -12.5);
    EXPECT_TRUE(ParseDecimal("+3e2", v));
    EXPECT_DOUBLE_EQ(v, 300);
    // The whole string must be one number. Surrounding spaces, an operator, trailing letters, an
    // exponent past the double range and "infinity" are all refused.
    for (const char* bad : {"", "-", ".", " 1", "1 ", "1+1", "1e999", "infinity", "12a"})
        EXPECT_FALSE(ParseDecimal(bad, v)) << bad;
}

TEST(ExpressionTest, FieldValuesDropTrailingZeros) {
    EXPECT_EQ(FormatFieldValue(5012.5), "5012.5");
    EXPECT_EQ(FormatFieldValue(-3), "-3");
    // 1e-10 keeps its digits, but -1e-12 comes out as a bare "0" with no minus sign, and 2e20
    // switches to exponent form.
    EXPECT_EQ(FormatFieldValue(1e-10), "0.0000000001");
    EXPECT_EQ(FormatFieldValue(-1e-12), "0");
    EXPECT_EQ(FormatFieldValue(2e20), "2e+20");
}

}  // namespace
}  // namespace vk
