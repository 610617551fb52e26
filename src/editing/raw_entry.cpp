// Keystroke filters and value checks of the raw data cells.

#include <algorithm>

#include "core/text_util.h"
#include "core/units.h"
#include "editing/raw_cells.h"

namespace vk {

namespace {

bool IsSign(char c) { return c == '+' || c == '-'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The text with the selection taken out, and the text the typed character would make.
struct Typing {
    // base is the text without the selection, next is the text after the key replaces the
    // selection, and pos is where the key lands.
    std::string base;
    std::string next;
    size_t pos;
};

// The selection is clamped into the text, and a reversed one becomes empty. For example, "12.5"
// with 1..3 selected and '7' typed gives base "15", next "175" and pos 1.
Typing Type(char c, const std::string& text, int selStart, int selEnd) {
    const size_t size = text.size();
    size_t from = std::min(static_cast<size_t>(std::max(selStart, 0)), size);
    size_t to = std::clamp(static_cast<size_t>(std::max(selEnd, 0)), from, size);
    Typing t;
    t.base = text.substr(0, from) + text.substr(to);
    t.next = text.substr(0, from) + c + text.substr(to);
    t.pos = from;
    return t;
}

// Nothing goes in front of a leading sign ("3-5").
bool InFrontOfSign(const Typing& t) { return t.pos == 0 && !t.base.empty() && IsSign(t.base[0]); }

bool NumberKey(const KeyFilter& f, char c, const Typing& t) {
    // A lone "*" is tested first, so it passes even where convert is off or the limit would refuse
    // it.
    if (f.loneStar && c == '*' && t.next == "*") return true;
    if (static_cast<int>(t.next.size()) > f.limit) return false;
    if (InFrontOfSign(t)) return false;
    // A "*" may only stand at the end, so once one is present no further key is taken.
    if (t.base.find('*') != std::string::npos) return false;  // nothing follows a "*"
    if (IsDigit(c)) return true;
    if (c == '.') return t.base.find('.') == std::string::npos;
    if (IsSign(c)) return f.sign && t.pos == 0;
    // A "*" may only be typed at the end, and not right after a bare sign: "-" followed by "*" is
    // refused.
    if (c == '*') return f.convert && t.pos == t.base.size() && !(t.base.size() == 1 && IsSign(t.base[0]));
    return false;
}

bool AngleKey(const KeyFilter& f, char c, const Typing& t) {
    if (static_cast<int>(t.next.size()) >= f.limit) return false;
    if (InFrontOfSign(t)) return false;
    if (IsSign(c)) return f.sign && t.pos == 0;
    if (!IsDigit(c) && c != '.') return false;
    if (c == '.' && t.base.find('.') != std::string::npos) return false;
    const std::string& n = t.next;
    const size_t dot = n.find('.');
    const size_t before = dot == std::string::npos ? n.size() : dot;
    const bool signed_ = !n.empty() && IsSign(n[0]);
    // The integer part may have at most 3 digits, or 4 with a sign, and there may be at most 5
    // decimals. For example, "123.45678" passes and "123.456789" is refused.
    if (before > (signed_ ? 4u : 3u)) return false;
    return dot == std::string::npos || n.size() - dot - 1 <= 5;
}

}  // namespace

bool FilterRawKey(const KeyFilter& filter, char c, const std::string& text, int selStart, int selEnd,
                  int descLength, const FileSettings& settings) {
    const Typing t = Type(c, text, selStart, selEnd);
    const int length = static_cast<int>(t.next.size());
    switch (filter.kind) {
        // A None filter refuses every key, which makes the cell read-only while typing.
        case KeyFilterKind::None: return false;
        case KeyFilterKind::Identifier: {
            const auto u = static_cast<unsigned char>(c);
            // Only printable ASCII without the space is allowed, and "/", "*", "-" and "+" are
            // also excluded.
            if (u < 33 || u > 126 || c == '/' || c == '*' || c == '-' || c == '+') return false;
            return length <= 10;
        }
        case KeyFilterKind::Number: return NumberKey(filter, c, t);
        case KeyFilterKind::Angle: return AngleKey(filter, c, t);
        case KeyFilterKind::Bearing:
            // With bearings the text starts with its quadrant, 1 (NE) to 4 (NW).
            if (settings[kDirection] == 1 && !(t.next[0] >= '1' && t.next[0] <= '4')) return false;
            return AngleKey({KeyFilterKind::Angle, filter.limit, false}, c, t);
        case KeyFilterKind::Code: return length <= 4;
        case KeyFilterKind::Description: return length <= descLength;
        case KeyFilterKind::Comment: return length <= descLength + filter.extra;
    }
    return false;
}

namespace {

// True for text made only of "0" and ".", such as "0.00", and also for "." and "".
bool OnlyZeros(const std::string& text) {
    return text.find_first_not_of("0.") == std::string::npos;
}

// Drops zeros beyond the fifth decimal.
void DropZerosBeyondFive(std::string& text) {
    // Only zeros after the fifth decimal are dropped: "1.2345600" becomes "1.23456", and "1.50"
    // stays as it is.
    const size_t dot = text.find('.');
    if (dot == std::string::npos) return;
    while (text.size() - dot - 1 > 5 && text.back() == '0') text.pop_back();
}

bool CheckDistance(std::string& text, int width, bool sign, bool convert, const FileSettings& s,
                   bool keepZero = false) {
    Trim(text);
    // Empty or all-zero text is committed as an empty cell unless keepZero is set.
    if (text.empty() || (!keepZero && OnlyZeros(text))) {
        text.clear();
        return true;
    }
    // A trailing "*" with convert set sends the text through the other-unit reading; anything else
    // goes through the plain number check.
    const bool ok = convert && text.back() == '*'
                        ? ReadOtherUnitDistance(text, width, !sign, true, s[kDistUnit], s[kFootDef])
                        : CheckNumber(text, -1, width, width, -1, !sign, false);
    if (ok) DropZerosBeyondFive(text);
    return ok;
}

bool CheckAngle(std::string& text, const FileSettings& s) {
    const bool degrees = s[kAngleUnit] != 0;
    return CheckNumber(text, degrees ? 359.59599999999 : 399.99999999999, 5, 9, -1, false, degrees);
}

// With bearings a stored bearing is its quadrant digit (1 NE, 2 SE, 3 SW, 4 NW) followed by an
// angle of at most a right angle; with azimuths it is a plain angle.
bool CheckBearing(std::string& text, const FileSettings& s) {
    // With azimuths a bearing is checked exactly like an angle.
    if (s[kDirection] != 1) return CheckAngle(text, s);
    Trim(text);
    if (text.empty()) return true;
    // The text needs a quadrant digit from 1 to 4 and at least one character of angle after it.
    if (text[0] < '1' || text[0] > '4' || text.size() < 2) return false;
    const bool degrees = s[kAngleUnit] != 0;
    std::string angle = text.substr(1);
    if (!CheckNumber(angle, degrees ? 90.0 : 100.0, 5, 8, -1, true, degrees)) return false;
    // The quadrant digit is put back in front of the normalised angle.
    text = text.substr(0, 1) + angle;
    return true;
}

bool CheckStandardError(std::string& text, bool shortValue, const FileSettings& s) {
    Trim(text);
    // An empty cell and a lone "*" are both kept unchanged.
    if (text.empty() || text == "*") return true;
    // Any all-zero value is stored as "0.00000".
    if (OnlyZeros(text)) {
        text = "0.00000";
        return true;
    }
    if (!shortValue) return CheckDistance(text, 16, false, true, s);
    if (!CheckNumber(text, -1, 6, 6, -1, true, false)) return false;
    if (text.find('.') != std::string::npos) {
        while (text.back() == '0') text.pop_back();
        if (text.back() == '.') text.pop_back();
    }
    return true;
}

}  // namespace

bool CheckRawValue(const ValueCheck& check, std::string& text, const CheckContext& context, std::string* code) {
    // code is cleared first, so every check except a translated description hands back an empty
    // code.
    if (code) code->clear();
    const FileSettings& s = context.settings;
    switch (check.kind) {
        case CheckKind::None: return true;
        case CheckKind::Identifier: return CheckPointId(text) == kPointIdOk;
        case CheckKind::Code:
            // Codes longer than 4 characters are cut, and the commit never fails.
            if (text.size() > 4) text.resize(4);
            return true;
        case CheckKind::Description: {
            // Translation runs only when a table is given and has entries.
            if (context.descTable && !context.descTable->empty()) {
                std::string found;
                text = TranslateDescription(text, *context.descTable, found);
                if (code) *code = found;
            }
            // A negative description length counts as 0, which empties the text.
            const size_t limit = static_cast<size_t>(std::max(context.descLength, 0));
            if (text.size() > limit) text.resize(limit);
            return true;
        }
        case CheckKind::Angle: return CheckAngle(text, s);
        case CheckKind::Bearing: return CheckBearing(text, s);
        case CheckKind::Distance:
            return CheckDistance(text, check.width, check.sign, check.convert, s, check.keepZero);
        case CheckKind::Height:
            // Heights are kept as typed unless, after trimming the right side, they end in "*";
            // only then are they converted like a distance.
            if (TrimmedRightView(text).ends_with('*'))
                return CheckDistance(text, check.width, check.sign, check.convert, s);
            return true;
        case CheckKind::SeLong: return CheckStandardError(text, false, s);
        case CheckKind::SeShort: return CheckStandardError(text, true, s);
        case CheckKind::Comment: {
            const size_t limit = static_cast<size_t>(std::max(context.descLength + check.extra, 0));
            if (text.size() > limit) text.resize(limit);
            return true;
        }
    }
    return true;
}

std::string TranslateDescription(const std::string& text, const std::map<std::string, std::string>& table,
                                 std::string& code) {
    code.clear();
    const std::string t = Trimmed(text);
    // A lone "0" is answered before any table lookup.
    if (t == "0") {
        code = "0";
        return "00";
    }
    std::string out;
    size_t i = 0;
    while (i < t.size()) {
        const size_t end = t.find_first_of(" ,:_", i);
        const std::string word = t.substr(i, end == std::string::npos ? std::string::npos : end - i);
        // Empty words between neighbouring separators are not looked up.
        auto it = word.empty() ? table.end() : table.find(word);
        if (it != table.end()) {
            out += it->second;
            // Only the first word found in the table sets the code.
            if (code.empty()) code = word;
        } else {
            out += word;
        }
        if (end == std::string::npos) break;
        // Separators are copied, with "_" turned into a blank. For example, with the table {MH:
        // MANHOLE}, "MH_2,X" becomes "MANHOLE 2,X" with the code "MH".
        out += t[end] == '_' ? ' ' : t[end];
        i = end + 1;
    }
    return out;
}

}  // namespace vk
