// Reading record fields from file lines and laying records out as file lines.

#include <array>
#include <cstdio>
#include <cstring>
#include <string_view>

#include "core/raw_observation.h"
#include "core/raw_record.h"
#include "core/text_util.h"

namespace vk {

namespace {

using F = RawField;

// Widths of the header line's text fields, in line order.
constexpr size_t kJobW = 15, kClientW = 25, kOperatorW = 20, kDateW = 8, kTempW = 6, kPressW = 7,
                 kBookW = 10, kPageW = 10, kNoteW = 80, kVersionW = 10;

// Appends a number as at least `width` digits with leading zeros, kept within its field.
void AppendPaddedNumber(std::string& out, long value, size_t width) {
    char digits[32];
    int n = std::snprintf(digits, sizeof digits, "%0*ld", static_cast<int>(width), value);
    AppendLeft(out, std::string_view(digits, n > 0 ? static_cast<size_t>(n) : 0), width);
}

// The code-and-text tail of an Elevation or Coordinate Value line: "'code,text", "'text" or
// "'code", nothing when both are empty.
void LayOutCodeText(LineLayout& layout, std::string_view code, std::string_view text) {
    if (code.empty() && text.empty()) return;
    layout.Add("'");
    if (code.empty() && text.find(',') != std::string_view::npos) {
        // The reader takes what precedes a text's first comma as the code; an empty code
        // before the comma keeps such a text whole.
        layout.Add(","), layout.Add(text, 10);
    } else if (code.empty() || text.empty()) {
        layout.Add(code.empty() ? text : code, code.empty() ? 10 : 9);
    } else {
        layout.Add(code, 9);
        layout.Add(",");
        layout.Add(text, 10);
    }
}

// The 498-character header line: job information, description length, line length, version,
// record count and the eight settings.
void AppendHeaderLine(std::string& out, const CRawRecordBase& r) {
    const size_t start = out.size();
    AppendLeft(out, r[F::Job], kJobW), out += ' ';
    AppendLeft(out, r[F::Client], kClientW), out += ' ';
    AppendLeft(out, r[F::OperatorName], kOperatorW), out += ' ';
    AppendLeft(out, r[F::Date], kDateW), out += ' ';
    AppendLeft(out, r[F::Temperature], kTempW), out += ' ';
    AppendLeft(out, r[F::Pressure], kPressW), out += ' ';
    AppendLeft(out, r[F::Book], kBookW), out += ' ';
    AppendLeft(out, r[F::Page], kPageW), out += ' ';
    AppendLeft(out, r[F::Note], kNoteW), out += ' ';
    AppendPaddedNumber(out, r.descWidth, 3), out += ' ';
    AppendPaddedNumber(out, kRecordFixedWidth + r.descWidth + 2, 3), out += ' ';
    AppendLeft(out, r[F::Version], kVersionW), out += ' ';
    AppendPaddedNumber(out, r.recordCount, 10);
    for (int32_t setting : r.settings) out += static_cast<char>('0' + setting);
    out.resize(start + kHeaderLineLength, ' ');
}

// A line of columns: blanks first, then each text copied into its column.
void AppendColumns(std::string& out, const LineLayout& layout) {
    size_t total = 0;
    for (size_t i = 0; i < layout.count; ++i) total += layout.pieces[i].width;
    const size_t start = out.size();
    out.resize(start + total, ' ');
    char* at = out.data() + start;
    for (size_t i = 0; i < layout.count; ++i) {
        const LinePiece& p = layout.pieces[i];
        const std::string_view text = ColumnText(p.text, p.width);
        if (!text.empty())
            std::memcpy(at + (p.align == LinePiece::Align::Right ? p.width - text.size() : 0), text.data(), text.size());
        at += p.width;
    }
}

size_t DescriptionWidth(int descWidth) { return descWidth > 0 ? static_cast<size_t>(descWidth) : 0; }

// Whether "6" + text, with the blanks that pad it, would be read as a record other than a
// comment: the text begins with another record's prefix ("DR ", "S ", "LT", "FT", ...).
bool ReadsAsAnotherRecord(std::string_view text) {
    char probe[6] = {'6'};
    const size_t n = std::min<size_t>(text.size(), 3);
    std::copy_n(text.data(), n, probe + 1);
    probe[n + 1] = ' ';
    return DetectLineType(std::string_view(probe, n + 2)) != RawType::kComment;
}

}  // namespace

void CRawRecordBase::LayOut(LineLayout& layout, int coordOrder) const {
    const auto& r = *this;
    switch (type) {
        case RawType::kInstrumentPoint:
        case RawType::kInstrumentPointSlope:
        case RawType::kForesight:
        case RawType::kForesightSlope: LayOutObservation(layout, r, type, DescriptionWidth(descWidth)); return;
        case RawType::kElevation:
            layout.Add("6E "), layout.Add(r[F::Point], 1), layout.Add(" ");
            layout.Add(r[F::Elevation], 2), layout.Add(" ");
            LayOutCodeText(layout, r[F::Code], r[F::Text]);
            return;
        case RawType::kCoordinateValue:
            // Files hold north first; the grid shows it first in North-East order.
            layout.Add("6C "), layout.Add(r[F::Point], 1), layout.Add(" ");
            layout.Add(r[F::North], coordOrder == 1 ? 3 : 2), layout.Add(" ");
            layout.Add(r[F::East], coordOrder == 1 ? 2 : 3);
            if (!r[F::Elevation].empty()) layout.Add(" "), layout.Add(r[F::Elevation], 4);
            layout.Add(" ");
            LayOutCodeText(layout, r[F::Code], r[F::Text]);
            return;
        case RawType::kLoopTraverse: layout.Add("6LT "), layout.Add(r[F::Text], 1); return;
        case RawType::kClosedTraverse: layout.Add("6CT "), layout.Add(r[F::Text], 1); return;
        case RawType::kOpenTraverse: layout.Add("6OT "), layout.Add(r[F::Text], 1); return;
        case RawType::kEndOfTraverse: layout.Add("6ET "), layout.Add(r[F::Text], 1); return;
        case RawType::kReferenceBearing:
            layout.Add("6DR "), layout.Add(r[F::Point], 1), layout.Add(" "), layout.Add(r[F::Bearing], 3);
            return;
        case RawType::kScale: layout.Add("6S "), layout.Add(r[F::Scale], 1); return;
        case RawType::kForesightTie: layout.Add("6FT "), layout.Add(r[F::Text], 1); return;
        case RawType::kComment:
            // A blank keeps a comment such as "S 1.0" or "C" from reading back as another record.
            layout.Add(ReadsAsAnotherRecord(r[F::Text]) ? "6 " : "6"), layout.Add(r[F::Text], 1);
            return;
        case RawType::kBadRecord: layout.Add("4"), layout.Add(r[F::Text], 1); return;
        case RawType::kStandardError: {
            // A comment "SE" followed by " KEY:value" for every value present; "SE " when none is.
            static constexpr std::string_view kKeys[kSeCount] = {" X:",  " Y:",  " Z:",  " D:",  " PE:",
                                                                 " RE:", " TE:", " IE:", " AZ:", " PPM:"};
            layout.wholeFields = true;
            layout.Add("6SE");
            bool any = false;
            for (int i = 0; i < kSeCount; ++i) {
                const std::string_view v = r[SeField(i)];
                if (v.empty()) continue;
                layout.Add(kKeys[i]);
                layout.Add(v, StandardErrorColumn(i, coordOrder));
                any = true;
            }
            if (!any) layout.Add(" ");
            return;
        }
        default:
            // A line of no known kind is written back as it came.
            layout.Add(WorkingLine());
            return;
    }
}

void CRawRecordBase::AppendLine(std::string& out) const {
    if (type == RawType::kHeader) {
        AppendHeaderLine(out, *this);
        return;
    }
    LineLayout layout;
    LayOut(layout, 0);
    const size_t start = out.size();
    if (layout.fixed) {
        AppendColumns(out, layout);
        return;
    }
    const size_t limit = kRecordFixedWidth + DescriptionWidth(descWidth);
    size_t kept = start;  // where the line ends with every field so far written whole
    bool anyField = false;
    for (size_t i = 0; i < layout.count; ++i) {
        const LinePiece& p = layout.pieces[i];
        // Where the line must be cut, a separator or key is not left at its end without the
        // field it introduces (it would read back as a field of its own, or change one), and
        // standard error values are left out rather than cut.
        const size_t after = out.size() - start + p.text.size();
        if (p.column == 0 ? anyField && after >= limit : layout.wholeFields && after > limit) {
            if (layout.wholeFields) out.resize(kept);
            break;
        }
        out.append(p.text);
        if (p.column != 0 || !anyField) kept = out.size();
        anyField = anyField || p.column != 0;
    }
    const bool cut = out.size() - start > limit;
    out.resize(start + limit, ' ');
    // Blanks a cut leaves at the end read back as nothing; they are written as padding.
    for (size_t i = out.size(); cut && i > start && IsBlank(out[i - 1]); --i) out[i - 1] = ' ';
    if (cut && type == RawType::kComment) RewriteCutStandardErrorText(out, start);
}

void CRawRecordBase::RewriteCutStandardErrorText(std::string& out, size_t start) const {
    // A comment beginning "SE" that is no standard error text may become one when its end is
    // cut off. It is then written as those standard errors are written, which is how the line
    // reads back, so that saving it once more gives the same line.
    std::array<std::string_view, kSeCount> values{};
    const std::string_view text = TrimmedRightView(std::string_view(out).substr(start + 1));
    if (!ReadStandardErrorText(text, values)) return;
    CRawRecordBase errors(RawType::kStandardError, descWidth);
    for (int i = 0; i < kSeCount; ++i)
        errors.Set(SeField(i), NormaliseStandardError(i, Trimmed(values[static_cast<size_t>(i)])));
    out.resize(start);
    errors.AppendLine(out);
}

int CRawRecordBase::FirstCutColumn(int width, int coordOrder) const {
    if (type == RawType::kHeader) return 0;
    LineLayout layout;
    LayOut(layout, coordOrder);
    return vk::FirstCutColumn(layout, width);
}

int FirstCutColumn(const LineLayout& layout, int width) {
    const size_t limit = kRecordFixedWidth + DescriptionWidth(width);
    size_t at = 0;
    // Blanks at a field's end are cut without loss; they are looked at only for a field that
    // does not fit as it is.
    const auto cut = [](std::string_view text, size_t room) {
        return text.size() > room && TrimmedRightView(text).size() > room;
    };
    for (size_t i = 0; i < layout.count; ++i) {
        const LinePiece& p = layout.pieces[i];
        if (p.align != LinePiece::Align::Free) {
            // An observation's description column is as wide as the file's description.
            const size_t room = p.column == 10 ? DescriptionWidth(width) : p.width;
            if (p.column != 0 && cut(p.text, room)) return p.column;
            at += p.width;
        } else {
            if (p.column != 0 && cut(p.text, limit - std::min(at, limit))) return p.column;
            at += p.text.size();
        }
    }
    return 0;
}

const std::string& CRawRecordBase::FormatLine(bool trim, int width) {
    if (width != -1) descWidth = static_cast<int16_t>(width);
    if (trim) TrimFields();
    std::string line;
    line.reserve(type == RawType::kHeader ? kHeaderLineLength : kRecordFixedWidth + DescriptionWidth(descWidth));
    AppendLine(line);
    workingLine = std::move(line);
    return workingLine;
}

void CRawRecordBase::ParseLine(bool trim) { ParseFields(WorkingLine(), trim); }

void CRawRecordBase::ParseFields(std::string_view w, bool trim) {
    // Each field is trimmed as it is stored, which is what TrimFields afterwards would do.
    const auto put = [this, trim](RawField field, std::string_view text) { Set(field, trim ? TrimmedView(text) : text); };
    switch (type) {
        case RawType::kHeader:
            if (w.size() < static_cast<size_t>(kHeaderLineLength)) {
                // Too short to be a header: it is read as whatever its first character says.
                type = DetectTypeOf(w, 0);
                ParseFields(w, trim);
                return;
            }
            put(F::Job, Mid(w, 0, 15));
            put(F::OperatorName, Mid(w, 42, 20));
            put(F::Date, Mid(w, 63, 8));
            put(F::Temperature, Mid(w, 72, 6));
            put(F::Pressure, Mid(w, 79, 7));
            put(F::Client, Mid(w, 16, 25));
            put(F::Book, Mid(w, 87, 10));
            put(F::Page, Mid(w, 98, 10));
            put(F::Note, Mid(w, 109, 80));
            put(F::Version, Mid(w, 198, 10));
            descWidth = static_cast<int16_t>(DecimalValue(Mid(w, 190, 3)));
            recordCount = DecimalValue(Mid(w, 209, 10));
            for (int i = 0; i < kFileSettingCount; ++i)
                settings[i] = static_cast<unsigned char>(w[219 + i]) - '0';
            return;
        case RawType::kInstrumentPoint:
        case RawType::kInstrumentPointSlope:
        case RawType::kForesight:
        case RawType::kForesightSlope: {
            if (IsForesightType(type)) Set(F::InstrumentPoint, "");
            for (const ObservationColumn& c : ObservationColumns(type)) {
                const std::string_view text = c.width ? Mid(w, c.start, c.width) : Mid(w, c.start);
                Set(c.field, trim && c.trimmed ? TrimmedView(text) : text);
            }
            if (IsForesightType(type)) return;
            // The combined text: the foresight and code columns trimmed, then the description.
            // It is made apart and stored last: storing a new text may move the record's texts,
            // and with them the line being parsed.
            const std::string_view lineDescription = (*this)[F::LineDescription];
            const std::string_view parts[] = {TrimmedView((*this)[F::LineForesight]), TrimmedView((*this)[F::LineCode]),
                                              lineDescription};
            if (parts[0].empty() && parts[1].empty()) {
                put(F::Text, lineDescription);
                return;
            }
            std::string combined;
            combined.reserve(parts[0].size() + parts[1].size() + parts[2].size());
            for (std::string_view part : parts) combined.append(part);
            put(F::Text, combined);
            return;
        }
        case RawType::kElevation:
        case RawType::kCoordinateValue: {
            std::string_view s = TrimmedLeftView(Mid(w, 3));
            std::string_view numbers = SplitOff(s, '\'');
            std::string_view code = SplitOff(s, ',');
            std::string_view text = s;
            if (text.empty()) std::swap(code, text);
            put(F::Point, SplitOff(numbers, ' '));
            if (type == RawType::kCoordinateValue) {
                put(F::North, SplitOff(numbers, ' '));
                put(F::East, SplitOff(numbers, ' '));
            }
            put(F::Elevation, numbers);
            put(F::Code, code);
            put(F::Text, text);
            return;
        }
        case RawType::kReferenceBearing: {
            std::string_view bearing = TrimmedLeftView(Mid(w, 4));
            put(F::Point, SplitOff(bearing, ' '));
            put(F::Bearing, bearing);
            return;
        }
        case RawType::kScale: put(F::Scale, TrimmedLeftView(Mid(w, 3))); return;
        case RawType::kComment:
        case RawType::kBadRecord: put(F::Text, Mid(w, 1)); return;
        default: put(F::Text, Mid(w, 4)); return;
    }
}

void CRawRecord::LayOut(LineLayout& layout, int coordOrder) const {
    const auto& r = *this;
    if (type == RawType::kReferenceBearing) {
        // Both points in one token, joined by "-".
        layout.Add("6DR "), layout.Add(r[F::Point], 1), layout.Add("-"), layout.Add(r[F::ToPoint], 2);
        layout.Add(" "), layout.Add(r[F::Bearing], 3);
        return;
    }
    CRawRecordBase::LayOut(layout, coordOrder);
}

void CRawRecord::ParseLine(bool trim) { ParseText(WorkingLine(), trim); }

void CRawRecord::ParseText(std::string_view line, bool trim) {
    // A standard error's line is a comment line.
    if (type == RawType::kStandardError) type = RawType::kComment;
    ParseFields(line, trim);
    if (type == RawType::kReferenceBearing) {
        std::string_view point = operator[](F::Point);
        size_t dash = point.find('-');
        if (dash != std::string_view::npos) {
            std::string toPoint(point.substr(dash + 1));
            toPoint.resize(std::min(toPoint.find('-'), toPoint.size()));
            Set(F::ToPoint, toPoint);
            KeepField(F::Point, 0, dash);
            // Read and trimmed is what a save trims it to.
            if (trim) TrimField(F::Point), TrimField(F::ToPoint);
        }
    } else if (type == RawType::kComment) {
        std::array<std::string_view, kSeCount> values{};
        if (ReadStandardErrorText(operator[](F::Text), values)) {
            type = RawType::kStandardError;
            SetStandardErrorValues(values);
        }
    }
}

void CRawRecord::SetStandardErrorValues(const std::array<std::string_view, kSeCount>& values) {
    // The values are views into this record's texts: those that stay as read are shared first,
    // before storing the normalised ones may move the texts. Each is trimmed before it is
    // normalised.
    std::array<std::string, kSeCount> normal;
    for (int i = 0; i < kSeCount; ++i) {
        const std::string_view value = TrimmedView(values[static_cast<size_t>(i)]);
        normal[static_cast<size_t>(i)] = NormaliseStandardError(i, std::string(value));
        if (normal[static_cast<size_t>(i)] == value) Set(SeField(i), value);
    }
    for (int i = 0; i < kSeCount; ++i)
        if (normal[static_cast<size_t>(i)] != operator[](SeField(i))) Set(SeField(i), normal[static_cast<size_t>(i)]);
    Set(F::Text, "");
}

int StandardErrorIndex(std::string_view key) {
    if (key.empty()) return -1;
    switch (key[0]) {
        case 'X': return kSeX;
        case 'Y': return kSeY;
        case 'Z': return kSeZ;
        case 'D': return kSeD;
        case 'A': return kSeAZ;
        case 'R': return kSeRE;
        case 'T': return kSeTE;
        case 'I': return kSeIE;
        case 'P': return key == "PPM" ? kSePPM : kSePE;
        default: return -1;
    }
}

bool ReadStandardErrorText(std::string_view text, std::array<std::string_view, kSeCount>& values) {
    if (text != "SE" && !text.starts_with("SE ")) return false;
    std::string_view rest = text.substr(std::min<size_t>(3, text.size()));
    std::array<bool, kSeCount> seen{};
    while (!rest.empty()) {
        const std::string_view token = SplitOff(rest, ' ');
        const size_t colon = token.find(':');
        const int index = colon == std::string_view::npos ? -1 : StandardErrorIndex(token.substr(0, colon));
        if (index < 0 || seen[static_cast<size_t>(index)]) return false;
        seen[static_cast<size_t>(index)] = true;
        values[static_cast<size_t>(index)] = token.substr(colon + 1);
    }
    return true;
}

int StandardErrorColumn(int index, int coordOrder) {
    if (index == kSeX) return coordOrder == 1 ? 1 : 2;
    if (index == kSeY) return coordOrder == 1 ? 2 : 1;
    return index + 1;
}

int StandardErrorMaxLength(int index) {
    switch (index) {
        case kSePE:
        case kSeRE:
        case kSeAZ: return 6;
        case kSePPM: return 5;
        default: return 16;
    }
}

std::string NormaliseStandardError(int index, std::string v) {
    if (v.empty() || v == "*") return v;
    // A value marked invalid at entry keeps its marker so the record check still finds it.
    if (v.size() > 1 && v.front() == '*' && v.back() == '*') return v;
    const size_t m = static_cast<size_t>(StandardErrorMaxLength(index));
    if (v[0] == '.' && v.size() < m) v.insert(v.begin(), '0');
    size_t dot = v.find('.');
    if (dot == std::string::npos) {
        if (index == kSePPM || v.size() >= m - 1) return v;
        v += '.';
        dot = v.size() - 1;
    }
    while (v.size() < m && v.size() - dot - 1 < 5) v += '0';
    return v;
}

}  // namespace vk
