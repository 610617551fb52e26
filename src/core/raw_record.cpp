/*
 * Names record categories, tells a line's record type from its first character and what follows,
 * and resets, trims and measures raw records. ResetToLine clears a record, stores the line as its
 * SourceLine and then picks its type. CRawRecord::ReadLine parses the fields from that stored
 * line. Trimming follows a per-type list and narrows each field to its trimmed part; CRawRecord
 * adds the Standard Error values and a Reference Bearing's ToPoint. DescriptionLength reports how
 * long a record's description runs and which grid column shows it.
 */
#include "core/raw_record.h"

#include <span>

#include "core/text_util.h"

namespace vk {

// Types not listed, the header among them, get an empty string.
const char* RawCategoryName(int type) {
    switch (type) {
        case RawType::kForesight:
        case RawType::kForesightSlope: return "Foresight";
        case RawType::kInstrumentPoint:
        case RawType::kInstrumentPointSlope: return "Instr.Point";
        case RawType::kElevation: return "Elevation";
        case RawType::kCoordinateValue: return "Coord.Value";
        case RawType::kLoopTraverse: return "Loop Trav";
        case RawType::kClosedTraverse: return "Closed Trav.";
        case RawType::kOpenTraverse: return "Open Trav.";
        case RawType::kEndOfTraverse: return "End of Trav.";
        case RawType::kReferenceBearing: return "Ref.Bearing";
        case RawType::kScale: return "Scale";
        case RawType::kForesightTie: return "Foresight Tie";
        case RawType::kComment: return "Comment";
        case RawType::kBadRecord: return "Bad Record";
        case RawType::kStandardError: return "Std. Error";
        default: return "";
    }
}

CRawRecordBase::CRawRecordBase(int type_, int width) : type(type_) {
    descWidth = static_cast<int16_t>(width);
}

CRawRecordBase::CRawRecordBase(std::string_view line, int width) { ResetToLine(line, width); }

// Every per-line member is reset, so one record can be reused for the next line without keeping
// earlier fields, count or settings.
void CRawRecordBase::ResetToLine(std::string_view line, int width) {
    fields_.Clear();
    workingLine.clear();
    recordCount = 0;
    settings = FileSettings{};
    Set(RawField::SourceLine, fields_.Append(line));
    // line is rebound to the SourceLine the record now holds, and detection reads that.
    line = (*this)[RawField::SourceLine];
    // A width of -1 marks the header line: its type is fixed and its description width is 0.
    if (width == -1) {
        type = RawType::kHeader;
        descWidth = 0;
    } else {
        descWidth = static_cast<int16_t>(width);
        type = DetectTypeOf(line, 0);
    }
}

std::unique_ptr<Record> CRawRecordBase::Clone() const {
    return std::make_unique<CRawRecordBase>(*this);
}

void CRawRecordBase::TrimField(RawField field) {
    const std::string_view v = (*this)[field];
    const std::string_view t = TrimmedView(v);
    // Only a field that changed is narrowed: Keep gets the trimmed text's offset within the field
    // and its length, so "  12 " keeps offset 2, length 2.
    if (t.size() != v.size()) fields_.Keep(static_cast<size_t>(field), static_cast<size_t>(t.data() - v.data()), t.size());
}

// Detects from the working line, with c standing in for its first character.
int CRawRecordBase::DetectType(char c) { return DetectTypeOf(WorkingLine(), c); }

int DetectLineType(std::string_view line) {
    // An empty line reads as '\0' and falls through to kInvalid.
    const char c = line.empty() ? '\0' : line[0];
    switch (c) {
        case kEndOfFileChar: return RawType::kEndOfFile;
        case '1':
        case '2': {
            // Blanks in columns 1 to 10 mean a foresight, anything there an Instrument Point; '1'
            // starts the slope forms, '2' the plain ones.
            const bool blank = TrimmedView(line.substr(1, 10)).empty();
            if (c == '1') return blank ? RawType::kForesightSlope : RawType::kInstrumentPointSlope;
            return blank ? RawType::kForesight : RawType::kInstrumentPoint;
        }
        case '4': return RawType::kBadRecord;
        case '6': {
            // Prefixes are tried in this order; all but FT need a blank after them, and any other
            // line starting with '6' is a comment.
            std::string_view rest = line.substr(1);
            if (rest.starts_with("DR ")) return RawType::kReferenceBearing;
            if (rest.starts_with("S ")) return RawType::kScale;
            if (rest.starts_with("C ")) return RawType::kCoordinateValue;
            if (rest.starts_with("E ")) return RawType::kElevation;
            if (rest.starts_with("LT ")) return RawType::kLoopTraverse;
            if (rest.starts_with("OT ")) return RawType::kOpenTraverse;
            if (rest.starts_with("CT ")) return RawType::kClosedTraverse;
            if (rest.starts_with("ET ")) return RawType::kEndOfTraverse;
            if (rest.starts_with("FT")) return RawType::kForesightTie;
            return RawType::kComment;
        }
        default: return RawType::kInvalid;
    }
}

int CRawRecordBase::DetectTypeOf(std::string_view line, char c) {
    // A given first character stands in for the line's own; the rest of the line still counts.
    std::string substituted;
    // A copy is made only when c differs from the line's first character; it puts c in front of
    // the rest of the line.
    if (c != 0 && (line.empty() || line[0] != c)) {
        substituted.assign(1, c);
        substituted.append(Mid(line, 1));
        line = substituted;
    }
    const int type = DetectLineType(line);
    // Observation types also get columns 1 to 10 stored as InstrumentPoint.
    if (IsObservationType(type)) Set(RawField::InstrumentPoint, Mid(line, 1, 10));
    return type;
}

namespace {

using F = RawField;

constexpr RawField kForesightTrim[] = {F::RodHeight, F::Angle, F::Distance, F::Vertical,
                                       F::Foresight, F::Code,  F::Text};
constexpr RawField kInstrumentTrim[] = {F::InstrumentPoint, F::InstrumentHeight, F::Backsight, F::RodHeight,
                                        F::Angle,           F::Distance,         F::Vertical,  F::Text};
constexpr RawField kElevationTrim[] = {F::Text, F::Elevation, F::Point, F::Code};
constexpr RawField kCoordinateTrim[] = {F::Text, F::Elevation, F::Point, F::North, F::East, F::Code};
constexpr RawField kBearingTrim[] = {F::Bearing, F::Point};
constexpr RawField kScaleTrim[] = {F::Scale};
constexpr RawField kHeaderTrim[] = {F::Job,    F::OperatorName, F::Date, F::Temperature, F::Pressure,
                                    F::Client, F::Book,         F::Page, F::Note,        F::Version};
constexpr RawField kTextTrim[] = {F::Text};

// The fields each type trims, in the order they are trimmed.
std::span<const RawField> TrimmedFields(int type) {
    // Types without a list of their own, comments and traverses among them, trim only Text; the
    // Standard Error values and ToPoint are handled by CRawRecord::TrimFields.
    switch (type) {
        case RawType::kForesight:
        case RawType::kForesightSlope: return kForesightTrim;
        case RawType::kInstrumentPoint:
        case RawType::kInstrumentPointSlope: return kInstrumentTrim;
        case RawType::kElevation: return kElevationTrim;
        case RawType::kCoordinateValue: return kCoordinateTrim;
        case RawType::kReferenceBearing: return kBearingTrim;
        case RawType::kScale: return kScaleTrim;
        case RawType::kHeader: return kHeaderTrim;
        default: return kTextTrim;
    }
}

}  // namespace

void CRawRecordBase::TrimFields() {
    for (RawField f : TrimmedFields(type)) TrimField(f);
}

// column is written only for the listed types; any other type leaves it untouched and returns 0.
int CRawRecordBase::DescriptionLength(int* column) const {
    const int textLength = static_cast<int>((*this)[RawField::Text].size());
    int length = 0;
    int col = 0;
    switch (type) {
        case RawType::kForesight:
        case RawType::kForesightSlope:
            length = textLength;
            col = 10;
            break;
        case RawType::kLoopTraverse:
        case RawType::kClosedTraverse:
        case RawType::kOpenTraverse:
        case RawType::kEndOfTraverse:
            // The first 83 characters of a traverse's text are not counted: a 100-character text
            // gives 17, and a shorter text gives a negative length.
            length = textLength - 83;
            col = 1;
            break;
        case RawType::kComment:
            // A comment's text is shown in the first column of its row.
            length = textLength - 86;
            col = 1;
            break;
        default: return 0;
    }
    if (column) *column = col;
    return length;
}

CRawRecord::CRawRecord(std::string_view line, int width) { ReadLine(line, width); }

void CRawRecord::ReadLine(std::string_view line, int width) {
    ResetToLine(line, width);
    // Fields are parsed from the SourceLine the record now holds, not from the argument.
    ParseText((*this)[RawField::SourceLine], true);
}

std::unique_ptr<Record> CRawRecord::Clone() const { return std::make_unique<CRawRecord>(*this); }

void CRawRecord::TrimFields() {
    if (type == RawType::kStandardError) {
        // A Standard Error trims its ten values by index, then Text, and skips the base class
        // list.
        for (int i = 0; i < kSeCount; ++i) TrimField(SeField(i));
        TrimField(RawField::Text);
        return;
    }
    CRawRecordBase::TrimFields();
    // ToPoint is not in the bearing's trim list, so it is trimmed here after Bearing and Point.
    if (type == RawType::kReferenceBearing) TrimField(RawField::ToPoint);
}

}  // namespace vk
