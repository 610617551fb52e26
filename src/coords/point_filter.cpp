/*
 * Matches points against a PointFilter. Prepare normalises the inputs once: it trims and orders
 * the Block bounds, upper-cases the search text unless case matters, and orders the Elev and Rect
 * ends. Matches then compares each point against those prepared inputs without redoing that work.
 * Block IDs compare either as whole numbers of any length or as text regardless of case. Desc and
 * Code search the right-trimmed field for the prepared text, anywhere or as a whole
 * blank-separated word.
 */
#include "coords/point_filter.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "core/text_util.h"

namespace vk {

namespace {

char Upper(char c) {
    return static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
}

std::string UpperCopy(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = Upper(c);
    return out;
}

// A whole number written in digits, without its leading zeros ("" for zero), so that two of
// any length compare by length first, then digit by digit.
std::string_view Significant(std::string_view digits) {
    while (!digits.empty() && digits.front() == '0') digits.remove_prefix(1);
    return digits;
}

int CompareWholeNumbers(std::string_view a, std::string_view b) {
    a = Significant(a);
    b = Significant(b);
    // Comparing by length avoids converting long IDs to a number: "12" against "9" has two digits
    // against one, so it comes after; "007" and "7" compare equal.
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    return a.compare(b);
}

// Text search of Desc and Code, in the form Prepare left the text in.
bool ContainsText(std::string_view field, const std::string& text, bool matchCase, bool wholeWord) {
    // Only the field needs upper-casing here, because Prepare already upper-cased text when case
    // does not matter.
    const std::string upper = matchCase ? std::string() : UpperCopy(field);
    const std::string_view f = matchCase ? field : std::string_view(upper);
    if (!wholeWord) return f.find(text) != std::string_view::npos;
    // A whole word must be bounded by the field's ends or by blanks: in "OLD OAK", "OAK" matches
    // at the end but "OA" does not.
    if (f == text) return true;
    const size_t n = text.size();
    if (f.size() > n && f.substr(0, n) == text && f[n] == ' ') return true;
    if (f.size() > n && f.substr(f.size() - n) == text && f[f.size() - n - 1] == ' ') return true;
    // The search starts at 1 because a match at 0 was settled by the prefix test above, and this
    // keeps at - 1 in range.
    for (size_t at = f.find(text, 1); at != std::string_view::npos; at = f.find(text, at + 1))
        if (f[at - 1] == ' ' && at + n < f.size() && f[at + n] == ' ') return true;
    return false;
}

}  // namespace

bool AllDigits(std::string_view text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

int CompareNoCase(std::string_view a, std::string_view b) {
    const size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        const auto x = static_cast<unsigned char>(Upper(a[i]));
        const auto y = static_cast<unsigned char>(Upper(b[i]));
        if (x != y) return x < y ? -1 : 1;
    }
    // A text that is a prefix of the other comes first: "AB" before "ABC".
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

void PointFilter::Prepare() {
    switch (method) {
        case SelectMethod::Block:
            start = Trimmed(start);
            end = Trimmed(end);
            // The ordering follows the chosen comparison: "20" and "3" swap as numbers, but as
            // texts "20" already comes before "3".
            if (numbers ? CompareWholeNumbers(start, end) > 0 : CompareNoCase(start, end) > 0)
                std::swap(start, end);
            break;
        case SelectMethod::Desc:
        case SelectMethod::Code:
            if (!matchCase) text = UpperCopy(text);
            break;
        case SelectMethod::Elev:
            if (low > high) std::swap(low, high);
            break;
        case SelectMethod::Rect:
            if (north1 > north2) std::swap(north1, north2);
            if (east1 > east2) std::swap(east1, east2);
            break;
        default:
            break;
    }
}

bool PointFilter::Matches(const Point& p) const {
    switch (method) {
        case SelectMethod::All:
            return true;
        case SelectMethod::Block: {
            const std::string_view id = TrimmedView(p.id);
            // In number mode an ID holding any non-digit never matches, whatever the bounds.
            if (numbers)
                return AllDigits(id) && CompareWholeNumbers(start, id) <= 0 &&
                       CompareWholeNumbers(id, end) <= 0;
            return CompareNoCase(start, id) <= 0 && CompareNoCase(id, end) <= 0;
        }
        case SelectMethod::Desc:
            return ContainsText(TrimmedRightView(p.description), text, matchCase, wholeWord);
        case SelectMethod::Code:
            return ContainsText(TrimmedRightView(p.code), text, matchCase, wholeWord);
        case SelectMethod::Elev:
            // A point without an elevation carries kNoElevation, so it matches only a range
            // reaching down to that value.
            return low <= p.elevation && p.elevation <= high;
        case SelectMethod::Circle: {
            const double dn = p.north - north;
            const double de = p.east - east;
            // Comparing squares avoids a square root; a negative radius squares the same as its
            // positive.
            return dn * dn + de * de <= radius * radius;
        }
        case SelectMethod::Rect:
            return north1 <= p.north && p.north <= north2 && east1 <= p.east && p.east <= east2;
    }
    // Reached only for a method value outside the enum.
    return false;
}

}  // namespace vk
