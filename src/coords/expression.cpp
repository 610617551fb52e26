/*
 * Evaluates typed arithmetic by recursive descent: Run calls Sum, Sum calls Product, Product calls
 * Factor, and Factor reads a Number or goes back into Sum inside parentheses. All levels share one
 * read position and one ok flag. A failure sets the flag and returns 0, and the loops stop on it;
 * Run then checks the flag, any text left over and whether the value is finite. ParseDecimal
 * reuses the same scanner for one signed number, and the two formatters turn values back into
 * text.
 */
#include "coords/expression.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace vk {

namespace {

// Bounds the recursion in Factor, where each sign or opening parenthesis adds one level, so 33
// nested signs or parentheses fail instead of deepening the stack.
constexpr int kMaxDepth = 32;

// The length of the unsigned decimal number at the start of text: digits with at most one
// point (at least one digit), then an optional exponent; 0 when there is none.
size_t ScanUnsignedDecimal(std::string_view text) {
    size_t pos = 0;
    size_t digits = 0;
    bool point = false;
    for (; pos < text.size(); ++pos) {
        const char c = text[pos];
        if (c >= '0' && c <= '9') {
            ++digits;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    // A lone "." or a text that starts with no digit gives 0 here.
    if (digits == 0) return 0;
    // The exponent counts only when digits follow it: for "2e+" the length is 1 and "e+" is left
    // over, which makes the caller fail.
    if (pos < text.size() && (text[pos] == 'e' || text[pos] == 'E')) {
        size_t p = pos + 1;
        if (p < text.size() && (text[p] == '+' || text[p] == '-')) ++p;
        const size_t expStart = p;
        while (p < text.size() && text[p] >= '0' && text[p] <= '9') ++p;
        if (p > expStart) pos = p;
    }
    return pos;
}

// The value of a text that ScanUnsignedDecimal accepted whole (with an optional sign).
double DecimalValueOf(std::string_view number) {
    // strtod needs a NUL-terminated string, which a string_view does not give.
    const std::string copy(number);
    return std::strtod(copy.c_str(), nullptr);
}

// A recursive-descent reader over the text; every failure leaves ok false.
class Parser {
public:
    explicit Parser(std::string_view text) : text_(text) {}

    std::optional<double> Run() {
        const double value = Sum(0);
        SkipBlanks();
        if (!ok_ || pos_ != text_.size() || !std::isfinite(value)) return std::nullopt;
        return value;
    }

private:
    void SkipBlanks() {
        while (pos_ < text_.size() && (text_[pos_] == ' ' || text_[pos_] == '\t')) ++pos_;
    }
    // The next character after blanks, or 0 at the end.
    char Peek() {
        SkipBlanks();
        return pos_ < text_.size() ? text_[pos_] : '\0';
    }

    double Sum(int depth) {
        double value = Product(depth);
        // The loop also stops once ok_ is false, so a failed operand does not go on consuming
        // text.
        for (char op = Peek(); ok_ && (op == '+' || op == '-'); op = Peek()) {
            ++pos_;
            const double rhs = Product(depth);
            value = op == '+' ? value + rhs : value - rhs;
        }
        return value;
    }

    double Product(int depth) {
        double value = Factor(depth);
        for (char op = Peek(); ok_ && (op == '*' || op == '/'); op = Peek()) {
            ++pos_;
            const double rhs = Factor(depth);
            // Division by exactly zero fails the whole expression instead of yielding an infinity.
            if (op == '/' && rhs == 0.0) return Fail();
            value = op == '*' ? value * rhs : value / rhs;
        }
        return value;
    }

    double Factor(int depth) {
        if (depth > kMaxDepth) return Fail();
        const char c = Peek();
        // Signs nest through Factor itself, so "--5" is 5 and each sign costs one level of depth.
        if (c == '+' || c == '-') {
            ++pos_;
            const double value = Factor(depth + 1);
            return c == '-' ? -value : value;
        }
        if (c == '(') {
            ++pos_;
            const double value = Sum(depth + 1);
            if (Peek() != ')') return Fail();
            ++pos_;
            return value;
        }
        return Number();
    }

    double Number() {
        const size_t length = ScanUnsignedDecimal(text_.substr(pos_));
        if (length == 0) return Fail();
        const double value = DecimalValueOf(text_.substr(pos_, length));
        pos_ += length;
        return value;
    }

    double Fail() {
        ok_ = false;
        return 0.0;
    }

    std::string_view text_;
    size_t pos_ = 0;
    bool ok_ = true;
};

}  // namespace

std::optional<double> EvaluateExpression(std::string_view text) {
    return Parser(text).Run();
}

bool ParseDecimal(std::string_view text, double& value) {
    const size_t sign = !text.empty() && (text[0] == '+' || text[0] == '-') ? 1 : 0;
    const size_t length = ScanUnsignedDecimal(text.substr(sign));
    if (length == 0 || sign + length != text.size()) return false;
    const double v = DecimalValueOf(text);
    if (!std::isfinite(v)) return false;
    value = v;
    return true;
}

std::string FormatFieldValue(double value) {
    char buffer[64];
    // From 1e15 upward the fixed form is dropped for ten significant digits, so 1e15 prints as
    // "1e+15".
    if (std::fabs(value) >= 1e15) {
        std::snprintf(buffer, sizeof buffer, "%.10g", value);
        return buffer;
    }
    std::snprintf(buffer, sizeof buffer, "%.10f", value);
    std::string text = buffer;
    while (!text.empty() && text.back() == '0') text.pop_back();
    if (!text.empty() && text.back() == '.') text.pop_back();
    // A tiny negative such as -1e-12 prints as "-0.0000000000" and strips to "-0", which is shown
    // as "0".
    if (text == "-0") text = "0";
    return text;
}

std::string FormatCoordinate(double value) {
    // The largest double has 309 integer digits; with the sign, the point and ten decimals it
    // still fits.
    char buffer[400];  // room for the widest double in fixed form
    std::snprintf(buffer, sizeof buffer, "%.10f", value);
    return buffer;
}

}  // namespace vk
