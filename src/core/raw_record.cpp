#include "core/raw_record.h"

#include "core/text_util.h"

namespace vk {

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

CRawRecordBase::CRawRecordBase(const std::string& line, int width)
    : sourceLine(line), workingLine(line) {
    if (width == -1) {
        type = RawType::kHeader;
        descWidth = 0;
    } else {
        descWidth = static_cast<int16_t>(width);
        type = DetectType(0);
    }
}

std::unique_ptr<Record> CRawRecordBase::Clone() const {
    return std::make_unique<CRawRecordBase>(*this);
}

int CRawRecordBase::DetectType(char c) {
    if (c == 0) c = workingLine.empty() ? '\0' : workingLine[0];
    switch (c) {
        case kEndOfFileChar: return RawType::kEndOfFile;
        case '1':
        case '2': {
            instrumentPoint = Mid(workingLine, 1, 10);
            bool blank = Trimmed(instrumentPoint).empty();
            if (c == '1') return blank ? RawType::kForesightSlope : RawType::kInstrumentPointSlope;
            return blank ? RawType::kForesight : RawType::kInstrumentPoint;
        }
        case '4': return RawType::kBadRecord;
        case '6': {
            std::string_view rest = std::string_view(workingLine).substr(1);
            auto starts = [&](std::string_view prefix) { return rest.starts_with(prefix); };
            if (starts("DR ")) return RawType::kReferenceBearing;
            if (starts("S ")) return RawType::kScale;
            if (starts("C ")) return RawType::kCoordinateValue;
            if (starts("E ")) return RawType::kElevation;
            if (starts("LT ")) return RawType::kLoopTraverse;
            if (starts("OT ")) return RawType::kOpenTraverse;
            if (starts("CT ")) return RawType::kClosedTraverse;
            if (starts("ET ")) return RawType::kEndOfTraverse;
            if (starts("FT")) return RawType::kForesightTie;
            return RawType::kComment;
        }
        default: return RawType::kInvalid;
    }
}

void CRawRecordBase::TrimFields() {
    switch (type) {
        case RawType::kForesight:
        case RawType::kForesightSlope:
            for (std::string* f : {&rodHeight, &angle, &distance, &vertical, &foresight, &code, &text})
                Trim(*f);
            break;
        case RawType::kInstrumentPoint:
        case RawType::kInstrumentPointSlope:
            for (std::string* f : {&instrumentPoint, &instrumentHeight, &backsight, &rodHeight, &angle,
                                   &distance, &vertical, &text})
                Trim(*f);
            break;
        case RawType::kElevation:
            for (std::string* f : {&text, &elevation, &point, &code}) Trim(*f);
            break;
        case RawType::kCoordinateValue:
            for (std::string* f : {&text, &elevation, &point, &north, &east, &code}) Trim(*f);
            break;
        case RawType::kReferenceBearing:
            Trim(bearing);
            Trim(point);
            break;
        case RawType::kScale: Trim(scale); break;
        case RawType::kHeader:
            for (std::string* f : {&job, &operatorName, &date, &temperature, &pressure, &client, &book,
                                   &page, &note, &version})
                Trim(*f);
            break;
        default: Trim(text); break;
    }
}

int CRawRecordBase::DescriptionLength(int* column) const {
    int length = 0;
    int col = 0;
    switch (type) {
        case RawType::kForesight:
        case RawType::kForesightSlope:
            length = static_cast<int>(text.size());
            col = 10;
            break;
        case RawType::kLoopTraverse:
        case RawType::kClosedTraverse:
        case RawType::kOpenTraverse:
        case RawType::kEndOfTraverse:
            length = static_cast<int>(text.size()) - 83;
            col = 1;
            break;
        case RawType::kComment:
            // A comment's text is shown in the first column of its row.
            length = static_cast<int>(text.size()) - 86;
            col = 1;
            break;
        default: return 0;
    }
    if (column) *column = col;
    return length;
}

CRawRecord::CRawRecord(const std::string& line, int width) : CRawRecordBase(line, width) {
    ParseLine(true);
}

std::unique_ptr<Record> CRawRecord::Clone() const { return std::make_unique<CRawRecord>(*this); }

void CRawRecord::TrimFields() {
    if (type == RawType::kStandardError) {
        for (std::string& v : seValues) Trim(v);
        Trim(text);
        return;
    }
    CRawRecordBase::TrimFields();
    if (type == RawType::kReferenceBearing) Trim(toPoint);
}

}  // namespace vk
