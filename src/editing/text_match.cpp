/*
 * Implements TextMatcher's three ways of matching: by number, by whole word, or by any occurrence.
 * The constructor prepares the needle once: it is upper-cased when case does not matter and, in
 * number mode, the find text is read as a number. Matches and Replace then pick a path from the
 * mode flags. Same and FindFrom do the case-blind comparison by upper-casing only the cell side,
 * because the needle is already upper-case. Word boundaries come from kWordSeparators.
 */
#include "editing/text_match.h"

#include <utility>

#include "core/units.h"

namespace vk {

namespace {

// Upper case of the C locale: only a to z change, whatever the desktop's locale.
char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

bool IsSeparator(char c) { return kWordSeparators.find(c) != std::string_view::npos; }

}  // namespace

// Only the characters are checked, not their order, so an empty text passes too.
bool IsNumberText(std::string_view text) {
    return text.find_first_not_of("0123456789.+-") == std::string_view::npos;
}

TextMatcher::TextMatcher(std::string find, bool numberMode, bool matchCase, bool wholeWord)
    : find_(std::move(find)), numberMode_(numberMode), matchCase_(matchCase), wholeWord_(wholeWord) {
    // Upper-casing the needle here lets every later comparison upper-case just the cell text.
    needle_ = find_;
    if (!matchCase_)
        for (char& c : needle_) c = Upper(c);
    if (numberMode_) {
        // numberFind_ is what keeps a find text such as "abc" from matching through whatever
        // DecimalNumber makes of it.
        numberFind_ = IsNumberText(find_);
        number_ = DecimalNumber(find_);
    }
}

// Both callers pass the needle as b, so only a is upper-cased; b must already be in needle form.
bool TextMatcher::Same(std::string_view a, std::string_view b) const {
    if (a.size() != b.size()) return false;
    if (matchCase_) return a == b;
    for (size_t i = 0; i < a.size(); ++i)
        if (Upper(a[i]) != b[i]) return false;
    return true;
}

size_t TextMatcher::FindFrom(std::string_view cell, size_t from) const {
    // An empty needle would match at every position, so it matches nowhere; a cell shorter than
    // the needle cannot hold it.
    if (needle_.empty() || cell.size() < needle_.size()) return std::string_view::npos;
    if (matchCase_) return cell.find(needle_, from);
    const char first = needle_[0];
    // The bound keeps substr inside the cell. For example, with cell "abcd" and needle "CD", i
    // runs from 0 to 2 and returns 2.
    for (size_t i = from; i + needle_.size() <= cell.size(); ++i) {
        if (Upper(cell[i]) != first) continue;
        if (Same(cell.substr(i, needle_.size()), needle_)) return i;
    }
    return std::string_view::npos;
}

bool TextMatcher::Matches(std::string_view cell) const {
    if (cell.empty() || find_.empty()) return false;
    // A find text that is no number finds nothing in number mode (it does not stand for 0).
    if (numberMode_) return numberFind_ && IsNumberText(cell) && DecimalNumber(cell) == number_;
    if (!wholeWord_) return FindFrom(cell, 0) != std::string_view::npos;
    size_t start = 0;
    // Using <= visits the word after a final separator. For "a,b" the words are "a" (0..1) and "b"
    // (2..3), and start then reaches 4 and stops. needle_ is never empty here, so an empty word
    // never matches.
    while (start <= cell.size()) {
        size_t end = start;
        while (end < cell.size() && !IsSeparator(cell[end])) ++end;
        if (Same(cell.substr(start, end - start), needle_)) return true;
        start = end + 1;
    }
    return false;
}

std::string TextMatcher::Replace(std::string_view cell, std::string_view replacement) const {
    // The whole cell becomes the replacement, whatever it held.
    if (numberMode_) return std::string(replacement);
    std::string out;
    out.reserve(cell.size() + replacement.size());
    if (wholeWord_) {
        size_t start = 0;
        while (start <= cell.size()) {
            size_t end = start;
            while (end < cell.size() && !IsSeparator(cell[end])) ++end;
            const std::string_view word = cell.substr(start, end - start);
            if (!word.empty() && Same(word, needle_))
                out += replacement;
            else
                out += word;
            // The separator that ended the word is copied back. For example, "a,b" with needle "A"
            // and replacement "x" gives "x,b".
            if (end < cell.size()) out += cell[end];
            start = end + 1;
        }
        return out;
    }
    // Every occurrence, scanning on after each one replaced.
    size_t from = 0;
    // from moves past each match, so matches never overlap and the replacement text is never
    // searched. For example, "aaa" with "aa" and replacement "R" gives "R" followed by "a".
    for (size_t at = FindFrom(cell, 0); at != std::string_view::npos; at = FindFrom(cell, from)) {
        out.append(cell.substr(from, at - from));
        out += replacement;
        from = at + needle_.size();
    }
    out.append(cell.substr(from));
    return out;
}

}  // namespace vk
