// Reading record fields from file lines and laying records out as file lines.

#include <cstdio>
#include <initializer_list>
#include <string_view>

#include "core/raw_record.h"
#include "core/text_util.h"

namespace vk {

namespace {

// Widths of the header line's text fields, in line order.
constexpr size_t kJobW = 15, kClientW = 25, kOperatorW = 20, kDateW = 8, kTempW = 6, kPressW = 7,
                 kBookW = 10, kPageW = 10, kNoteW = 80, kVersionW = 10;

// Appends a number as at least `width` digits with leading zeros, kept within its field.
void AppendPaddedNumber(std::string& out, long value, size_t width) {
    char digits[32];
    int n = std::snprintf(digits, sizeof digits, "%0*ld", static_cast<int>(width), value);
    AppendLeft(out, std::string_view(digits, n > 0 ? static_cast<size_t>(n) : 0), width);
}

void Append(std::string& out, std::initializer_list<std::string_view> parts) {
    for (std::string_view p : parts) out.append(p);
}

// The code-and-text tail of an Elevation or Coordinate Value line.
std::string CodeText(const std::string& code, const std::string& text) {
    std::string out;
    if (code.empty() && text.empty()) return out;
    out += '\'';
    if (code.empty() || text.empty()) {
        out += code.empty() ? text : code;
    } else {
        Append(out, {code, ",", text});
    }
    return out;
}

// Cuts the code and text off an Elevation or Coordinate Value line; returns the numbers part.
std::string SplitCodeText(const std::string& line, std::string& code, std::string& text) {
    std::string s = Mid(line, 3);
    TrimLeft(s);
    std::string numbers = SplitOff(s, '\'');
    code = SplitOff(s, ',');
    text = std::move(s);
    if (text.empty()) {
        text = std::move(code);
        code.clear();
    }
    return numbers;
}

}  // namespace

std::string CRawRecordBase::BuildLine() const {
    const size_t d = descWidth > 0 ? static_cast<size_t>(descWidth) : 0;
    std::string line;
    line.reserve(kHeaderLineLength > kRecordFixedWidth + d ? kHeaderLineLength : kRecordFixedWidth + d);
    switch (type) {
        case RawType::kHeader: {
            AppendLeft(line, job, kJobW), line += ' ';
            AppendLeft(line, client, kClientW), line += ' ';
            AppendLeft(line, operatorName, kOperatorW), line += ' ';
            AppendLeft(line, date, kDateW), line += ' ';
            AppendLeft(line, temperature, kTempW), line += ' ';
            AppendLeft(line, pressure, kPressW), line += ' ';
            AppendLeft(line, book, kBookW), line += ' ';
            AppendLeft(line, page, kPageW), line += ' ';
            AppendLeft(line, note, kNoteW), line += ' ';
            AppendPaddedNumber(line, descWidth, 3), line += ' ';
            AppendPaddedNumber(line, kRecordFixedWidth + descWidth + 2, 3), line += ' ';
            AppendLeft(line, version, kVersionW), line += ' ';
            AppendPaddedNumber(line, recordCount, 10);
            for (int32_t s : settings) line += static_cast<char>('0' + s);
            FitToWidth(line, kHeaderLineLength);
            return line;
        }
        case RawType::kInstrumentPoint:
        case RawType::kInstrumentPointSlope:
            line += type == RawType::kInstrumentPoint ? '2' : '1';
            AppendRight(line, instrumentPoint, 10), line += ' ';
            AppendRight(line, instrumentHeight, 8), line += ' ';
            AppendRight(line, backsight, 10), line += ' ';
            AppendRight(line, rodHeight, 8), line += ' ';
            AppendRight(line, angle, 10), line += ' ';
            AppendRight(line, distance, 9), line += ' ';
            AppendRight(line, vertical, 9), line += ' ';
            AppendLeft(line, lineForesight, 10), line += ' ';
            AppendLeft(line, lineCode, 4);
            AppendLeft(line, lineDescription, d);
            return line;
        case RawType::kForesight:
        case RawType::kForesightSlope:
            line += type == RawType::kForesight ? '2' : '1';
            line.append(31, ' ');
            AppendRight(line, rodHeight, 8), line += ' ';
            AppendRight(line, angle, 10), line += ' ';
            AppendRight(line, distance, 9), line += ' ';
            AppendRight(line, vertical, 9), line += ' ';
            AppendRight(line, foresight, 10), line += ' ';
            AppendLeft(line, code, 4);
            AppendLeft(line, text, d);
            return line;
        case RawType::kElevation:
            Append(line, {"6E ", point, " ", elevation, " ", CodeText(code, text)});
            break;
        case RawType::kCoordinateValue:
            Append(line, {"6C ", point, " ", north, " ", east});
            if (!elevation.empty()) Append(line, {" ", elevation});
            Append(line, {" ", CodeText(code, text)});
            break;
        case RawType::kLoopTraverse: Append(line, {"6LT ", text}); break;
        case RawType::kClosedTraverse: Append(line, {"6CT ", text}); break;
        case RawType::kOpenTraverse: Append(line, {"6OT ", text}); break;
        case RawType::kEndOfTraverse: Append(line, {"6ET ", text}); break;
        case RawType::kReferenceBearing: Append(line, {"6DR ", point, " ", bearing}); break;
        case RawType::kScale: Append(line, {"6S ", scale}); break;
        case RawType::kForesightTie: Append(line, {"6FT ", text}); break;
        case RawType::kComment: Append(line, {"6", text}); break;
        case RawType::kBadRecord: Append(line, {"4", text}); break;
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

void CRawRecordBase::ParseLine(bool trim) {
    const std::string& w = workingLine;
    switch (type) {
        case RawType::kHeader:
            if (w.size() < static_cast<size_t>(kHeaderLineLength)) {
                // Too short to be a header: it is read as whatever its first character says.
                type = DetectType(0);
                ParseLine(trim);
                return;
            }
            job = Mid(w, 0, 15);
            client = Mid(w, 16, 25);
            operatorName = Mid(w, 42, 20);
            date = Mid(w, 63, 8);
            temperature = Mid(w, 72, 6);
            pressure = Mid(w, 79, 7);
            book = Mid(w, 87, 10);
            page = Mid(w, 98, 10);
            note = Mid(w, 109, 80);
            descWidth = static_cast<int16_t>(DecimalValue(Mid(w, 190, 3)));
            version = Mid(w, 198, 10);
            recordCount = DecimalValue(Mid(w, 209, 10));
            for (int i = 0; i < kFileSettingCount; ++i)
                settings[i] = static_cast<unsigned char>(w[219 + i]) - '0';
            break;
        case RawType::kInstrumentPoint:
        case RawType::kInstrumentPointSlope:
            instrumentHeight = Mid(w, 12, 8);
            backsight = Mid(w, 21, 10);
            rodHeight = Mid(w, 32, 8);
            angle = Mid(w, 41, 10);
            distance = Mid(w, 52, 9);
            vertical = Mid(w, 62, 9);
            lineForesight = Mid(w, 72, 10);
            lineCode = Mid(w, 83, 4);
            lineDescription = Mid(w, 87);
            text = Trimmed(lineForesight) + Trimmed(lineCode) + lineDescription;
            break;
        case RawType::kForesight:
        case RawType::kForesightSlope:
            instrumentPoint.clear();
            rodHeight = Mid(w, 32, 8);
            angle = Mid(w, 41, 10);
            distance = Mid(w, 52, 9);
            vertical = Mid(w, 62, 9);
            foresight = Mid(w, 72, 10);
            code = Mid(w, 83, 4);
            text = Mid(w, 87);
            break;
        case RawType::kElevation: {
            std::string numbers = SplitCodeText(w, code, text);
            point = SplitOff(numbers, ' ');
            elevation = std::move(numbers);
            break;
        }
        case RawType::kCoordinateValue: {
            std::string numbers = SplitCodeText(w, code, text);
            point = SplitOff(numbers, ' ');
            north = SplitOff(numbers, ' ');
            east = SplitOff(numbers, ' ');
            elevation = std::move(numbers);
            break;
        }
        case RawType::kReferenceBearing:
            bearing = Mid(w, 4);
            TrimLeft(bearing);
            point = SplitOff(bearing, ' ');
            break;
        case RawType::kScale:
            scale = Mid(w, 3);
            TrimLeft(scale);
            break;
        case RawType::kComment:
        case RawType::kBadRecord: text = Mid(w, 1); break;
        default: text = Mid(w, 4); break;
    }
    if (trim) TrimFields();
}

const std::string& CRawRecord::FormatLine(bool trim, int width) {
    if (width != -1) descWidth = static_cast<int16_t>(width);
    if (trim) TrimFields();
    // Both are written in another type's form; the writer parses the line again afterwards,
    // which brings the fields back.
    if (type == RawType::kReferenceBearing) {
        point += '-';
        point += toPoint;
    } else if (type == RawType::kStandardError) {
        text = StandardErrorText();
        type = RawType::kComment;
    }
    return CRawRecordBase::FormatLine(false, -1);
}

void CRawRecord::ParseLine(bool trim) {
    CRawRecordBase::ParseLine(trim);
    if (type == RawType::kReferenceBearing) {
        size_t dash = point.find('-');
        if (dash != std::string::npos) {
            toPoint = point.substr(dash + 1);
            point.resize(dash);
            size_t second = toPoint.find('-');
            if (second != std::string::npos) toPoint.resize(second);
        }
    } else if (type == RawType::kComment && (text.starts_with("SE ") || text == "SE")) {
        type = RawType::kStandardError;
        ParseStandardError();
    }
}

void CRawRecord::ParseStandardError() {
    for (std::string& v : seValues) v.clear();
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
        if (index >= 0) seValues[index] = NormaliseStandardError(index, std::move(value));
        key = SplitOff(text, ':');
        value = SplitOff(text, ' ');
    }
}

std::string CRawRecord::StandardErrorText() const {
    static constexpr const char* kKeys[kSeCount] = {" X:",  " Y:",  " Z:",  " D:",  " PE:",
                                                    " RE:", " TE:", " IE:", " AZ:", " PPM:"};
    std::string out = "SE";
    bool any = false;
    for (int i = 0; i < kSeCount; ++i) {
        if (seValues[i].empty()) continue;
        out += kKeys[i];
        out += seValues[i];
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
