// Reading record fields from file lines and laying records out as file lines.

#include <cstdio>
#include <initializer_list>
#include <string_view>

#include "core/raw_record.h"
#include "core/text_util.h"

namespace vk {

namespace {

using F = RawField;

// Widths of the header line's text fields, in line order.
constexpr size_t kJobW = 15, kClientW = 25, kOperatorW = 20, kDateW = 8, kTempW = 6, kPressW = 7,
                 kBookW = 10, kPageW = 10, kNoteW = 80, kVersionW = 10;

void Append(std::string& out, std::initializer_list<std::string_view> parts) {
    for (std::string_view p : parts) out.append(p);
}

// Appends a number as at least `width` digits with leading zeros, kept within its field.
void AppendPaddedNumber(std::string& out, long value, size_t width) {
    char digits[32];
    int n = std::snprintf(digits, sizeof digits, "%0*ld", static_cast<int>(width), value);
    AppendLeft(out, std::string_view(digits, n > 0 ? static_cast<size_t>(n) : 0), width);
}

// The code-and-text tail of an Elevation or Coordinate Value line: "'code,text", "'text" or
// "'code", empty when both are.
void AppendCodeText(std::string& out, std::string_view code, std::string_view text) {
    if (code.empty() && text.empty()) return;
    out += '\'';
    if (code.empty() || text.empty()) {
        out.append(code.empty() ? text : code);
    } else {
        Append(out, {code, ",", text});
    }
}

}  // namespace

std::string CRawRecordBase::BuildLine() const {
    const auto& r = *this;
    const size_t d = descWidth > 0 ? static_cast<size_t>(descWidth) : 0;
    std::string line;
    line.reserve(std::max(static_cast<size_t>(kHeaderLineLength), kRecordFixedWidth + d));
    switch (type) {
        case RawType::kHeader: {
            AppendLeft(line, r[F::Job], kJobW), line += ' ';
            AppendLeft(line, r[F::Client], kClientW), line += ' ';
            AppendLeft(line, r[F::OperatorName], kOperatorW), line += ' ';
            AppendLeft(line, r[F::Date], kDateW), line += ' ';
            AppendLeft(line, r[F::Temperature], kTempW), line += ' ';
            AppendLeft(line, r[F::Pressure], kPressW), line += ' ';
            AppendLeft(line, r[F::Book], kBookW), line += ' ';
            AppendLeft(line, r[F::Page], kPageW), line += ' ';
            AppendLeft(line, r[F::Note], kNoteW), line += ' ';
            AppendPaddedNumber(line, descWidth, 3), line += ' ';
            AppendPaddedNumber(line, kRecordFixedWidth + descWidth + 2, 3), line += ' ';
            AppendLeft(line, r[F::Version], kVersionW), line += ' ';
            AppendPaddedNumber(line, recordCount, 10);
            for (int32_t s : settings) line += static_cast<char>('0' + s);
            FitToWidth(line, kHeaderLineLength);
            return line;
        }
        case RawType::kInstrumentPoint:
        case RawType::kInstrumentPointSlope:
            line += type == RawType::kInstrumentPoint ? '2' : '1';
            AppendRight(line, r[F::InstrumentPoint], 10), line += ' ';
            AppendRight(line, r[F::InstrumentHeight], 8), line += ' ';
            AppendRight(line, r[F::Backsight], 10), line += ' ';
            AppendRight(line, r[F::RodHeight], 8), line += ' ';
            AppendRight(line, r[F::Angle], 10), line += ' ';
            AppendRight(line, r[F::Distance], 9), line += ' ';
            AppendRight(line, r[F::Vertical], 9), line += ' ';
            AppendLeft(line, r[F::LineForesight], 10), line += ' ';
            AppendLeft(line, r[F::LineCode], 4);
            AppendLeft(line, r[F::LineDescription], d);
            return line;
        case RawType::kForesight:
        case RawType::kForesightSlope:
            line += type == RawType::kForesight ? '2' : '1';
            line.append(31, ' ');
            AppendRight(line, r[F::RodHeight], 8), line += ' ';
            AppendRight(line, r[F::Angle], 10), line += ' ';
            AppendRight(line, r[F::Distance], 9), line += ' ';
            AppendRight(line, r[F::Vertical], 9), line += ' ';
            AppendRight(line, r[F::Foresight], 10), line += ' ';
            AppendLeft(line, r[F::Code], 4);
            AppendLeft(line, r[F::Text], d);
            return line;
        case RawType::kElevation:
            Append(line, {"6E ", r[F::Point], " ", r[F::Elevation], " "});
            AppendCodeText(line, r[F::Code], r[F::Text]);
            break;
        case RawType::kCoordinateValue:
            Append(line, {"6C ", r[F::Point], " ", r[F::North], " ", r[F::East]});
            if (!r[F::Elevation].empty()) Append(line, {" ", r[F::Elevation]});
            line += ' ';
            AppendCodeText(line, r[F::Code], r[F::Text]);
            break;
        case RawType::kLoopTraverse: Append(line, {"6LT ", r[F::Text]}); break;
        case RawType::kClosedTraverse: Append(line, {"6CT ", r[F::Text]}); break;
        case RawType::kOpenTraverse: Append(line, {"6OT ", r[F::Text]}); break;
        case RawType::kEndOfTraverse: Append(line, {"6ET ", r[F::Text]}); break;
        case RawType::kReferenceBearing: Append(line, {"6DR ", r[F::Point], " ", r[F::Bearing]}); break;
        case RawType::kScale: Append(line, {"6S ", r[F::Scale]}); break;
        case RawType::kForesightTie: Append(line, {"6FT ", r[F::Text]}); break;
        case RawType::kComment: Append(line, {"6", r[F::Text]}); break;
        case RawType::kBadRecord: Append(line, {"4", r[F::Text]}); break;
        default: line = workingLine; break;
    }
    FitToWidth(line, kRecordFixedWidth + d);
    return line;
}

const std::string& CRawRecordBase::FormatLine(bool trim, int width) {
    if (width != -1) descWidth = static_cast<int16_t>(width);
    if (trim) TrimFields();
    workingLine = BuildLine();
    return workingLine;
}

void CRawRecordBase::ParseLine(bool trim) { ParseFields(workingLine, trim); }

void CRawRecordBase::ParseFields(std::string_view w, bool trim) {
    switch (type) {
        case RawType::kHeader:
            if (w.size() < static_cast<size_t>(kHeaderLineLength)) {
                // Too short to be a header: it is read as whatever its first character says.
                type = DetectTypeOf(w, 0);
                ParseFields(w, trim);
                return;
            }
            Set(F::Job, Mid(w, 0, 15));
            Set(F::OperatorName, Mid(w, 42, 20));
            Set(F::Date, Mid(w, 63, 8));
            Set(F::Temperature, Mid(w, 72, 6));
            Set(F::Pressure, Mid(w, 79, 7));
            Set(F::Client, Mid(w, 16, 25));
            Set(F::Book, Mid(w, 87, 10));
            Set(F::Page, Mid(w, 98, 10));
            Set(F::Note, Mid(w, 109, 80));
            Set(F::Version, Mid(w, 198, 10));
            descWidth = static_cast<int16_t>(DecimalValue(Mid(w, 190, 3)));
            recordCount = DecimalValue(Mid(w, 209, 10));
            for (int i = 0; i < kFileSettingCount; ++i)
                settings[i] = static_cast<unsigned char>(w[219 + i]) - '0';
            break;
        case RawType::kInstrumentPoint:
        case RawType::kInstrumentPointSlope: {
            Set(F::InstrumentHeight, Mid(w, 12, 8));
            Set(F::Backsight, Mid(w, 21, 10));
            Set(F::RodHeight, Mid(w, 32, 8));
            Set(F::Angle, Mid(w, 41, 10));
            Set(F::Distance, Mid(w, 52, 9));
            Set(F::Vertical, Mid(w, 62, 9));
            std::string_view lineForesight = Mid(w, 72, 10);
            std::string_view lineCode = Mid(w, 83, 4);
            std::string_view lineDescription = Mid(w, 87);
            Set(F::LineForesight, lineForesight);
            Set(F::LineCode, lineCode);
            Set(F::LineDescription, lineDescription);
            // The combined text: the foresight and code columns trimmed, then the description.
            // It is stored last: storing a new text may move the record's texts, and with them
            // the line being parsed.
            std::string combined(TrimmedView(lineForesight));
            Append(combined, {TrimmedView(lineCode), lineDescription});
            Set(F::Text, combined);
            break;
        }
        case RawType::kForesight:
        case RawType::kForesightSlope:
            Set(F::InstrumentPoint, "");
            Set(F::RodHeight, Mid(w, 32, 8));
            Set(F::Angle, Mid(w, 41, 10));
            Set(F::Distance, Mid(w, 52, 9));
            Set(F::Vertical, Mid(w, 62, 9));
            Set(F::Foresight, Mid(w, 72, 10));
            Set(F::Code, Mid(w, 83, 4));
            Set(F::Text, Mid(w, 87));
            break;
        case RawType::kElevation:
        case RawType::kCoordinateValue: {
            std::string_view s = TrimmedLeftView(Mid(w, 3));
            std::string_view numbers = SplitOff(s, '\'');
            std::string_view code = SplitOff(s, ',');
            std::string_view text = s;
            if (text.empty()) std::swap(code, text);
            Set(F::Point, SplitOff(numbers, ' '));
            if (type == RawType::kCoordinateValue) {
                Set(F::North, SplitOff(numbers, ' '));
                Set(F::East, SplitOff(numbers, ' '));
            }
            Set(F::Elevation, numbers);
            Set(F::Code, code);
            Set(F::Text, text);
            break;
        }
        case RawType::kReferenceBearing: {
            std::string_view bearing = TrimmedLeftView(Mid(w, 4));
            Set(F::Point, SplitOff(bearing, ' '));
            Set(F::Bearing, bearing);
            break;
        }
        case RawType::kScale: Set(F::Scale, TrimmedLeftView(Mid(w, 3))); break;
        case RawType::kComment:
        case RawType::kBadRecord: Set(F::Text, Mid(w, 1)); break;
        default: Set(F::Text, Mid(w, 4)); break;
    }
    if (trim) TrimFields();
}

const std::string& CRawRecord::FormatLine(bool trim, int width) {
    if (width != -1) descWidth = static_cast<int16_t>(width);
    if (trim) TrimFields();
    // Both are written in another type's form; the writer parses the line again afterwards,
    // which brings the fields back.
    if (type == RawType::kReferenceBearing) {
        std::string joined(operator[](F::Point));
        Append(joined, {"-", operator[](F::ToPoint)});
        Set(F::Point, joined);
    } else if (type == RawType::kStandardError) {
        Set(F::Text, StandardErrorText());
        type = RawType::kComment;
    }
    return CRawRecordBase::FormatLine(false, -1);
}

void CRawRecord::ParseLine(bool trim) { ParseText(workingLine, trim); }

void CRawRecord::ParseText(std::string_view line, bool trim) {
    ParseFields(line, trim);
    if (type == RawType::kReferenceBearing) {
        std::string_view point = operator[](F::Point);
        size_t dash = point.find('-');
        if (dash != std::string_view::npos) {
            std::string toPoint(point.substr(dash + 1));
            toPoint.resize(std::min(toPoint.find('-'), toPoint.size()));
            Set(F::ToPoint, toPoint);
            KeepField(F::Point, 0, dash);
        }
    } else if (type == RawType::kComment) {
        std::string_view text = operator[](F::Text);
        if (text.starts_with("SE ") || text == "SE") {
            type = RawType::kStandardError;
            ParseStandardError();
        }
    }
}

void CRawRecord::ParseStandardError() {
    for (int i = 0; i < kSeCount; ++i) Set(SeField(i), "");
    std::string text = Str(F::Text);
    SplitOff(text, ' ');  // the "SE" itself
    std::string key = SplitOff(text, ':');
    std::string value = SplitOff(text, ' ');
    while (!key.empty()) {
        int index = -1;
        switch (key[0]) {
            case 'X': index = kSeX; break;
            case 'Y': index = kSeY; break;
            case 'Z': index = kSeZ; break;
            case 'D': index = kSeD; break;
            case 'A': index = kSeAZ; break;
            case 'R': index = kSeRE; break;
            case 'T': index = kSeTE; break;
            case 'I': index = kSeIE; break;
            case 'P': index = key == "PPM" ? kSePPM : kSePE; break;
            default: break;
        }
        if (index >= 0) Set(SeField(index), NormaliseStandardError(index, std::move(value)));
        key = SplitOff(text, ':');
        value = SplitOff(text, ' ');
    }
    Set(F::Text, text);
}

std::string CRawRecord::StandardErrorText() const {
    static constexpr const char* kKeys[kSeCount] = {" X:",  " Y:",  " Z:",  " D:",  " PE:",
                                                    " RE:", " TE:", " IE:", " AZ:", " PPM:"};
    std::string out = "SE";
    bool any = false;
    for (int i = 0; i < kSeCount; ++i) {
        std::string_view v = operator[](SeField(i));
        if (v.empty()) continue;
        Append(out, {kKeys[i], v});
        any = true;
    }
    if (!any) out += ' ';
    return out;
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
