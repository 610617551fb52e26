/*
 * Turns stored cross-section values into the text fields of a grid row and checks those texts.
 * StationFrom and PointFrom fill a row from a stored record and write a non-finite number as text
 * between asterisks. Field maps a grid column to the string that the row's type uses. Check,
 * SaveCheck and IsBlank walk the columns through Field, so columns the type lacks are passed over.
 */
#include "xsection/xse_record.h"

#include <cmath>

#include "core/text_util.h"
#include "core/units.h"
#include "xsection/xse_file_record.h"

namespace vk {

namespace {

// A stored number as a row shows it; a value that is no finite number is kept marked invalid,
// so that it is seen and never written back as a number.
std::string ValueText(double value, int decimals) {
    // NaN becomes *nan*, positive infinity *inf* and negative infinity *-inf*; none is a plain
    // number, so SaveCheck keeps such a row out of the file.
    if (!std::isfinite(value)) return std::isnan(value) ? "*nan*" : value > 0 ? "*inf*" : "*-inf*";
    return PrintFixed(value, decimals);
}

}  // namespace

bool IsMarkedInvalid(const std::string& text) {
    return !text.empty() && text.front() == '*' && text.back() == '*';
}

bool IsPlainNumber(std::string_view text) {
    text = TrimmedView(text);
    // One leading sign is dropped before the scan; a second sign, or a blank after the sign, fails
    // in the loop.
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) text.remove_prefix(1);
    bool digit = false, point = false;
    for (char c : text) {
        if (c >= '0' && c <= '9') {
            digit = true;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            return false;
        }
    }
    // At least one digit is needed: "", "+", "." and "-." are rejected, while "5." and ".5" pass.
    return digit;
}

std::unique_ptr<Record> XseRecord::Clone() const { return std::make_unique<XseRecord>(*this); }

XseRecord XseRecord::StationFrom(const XseFileRecord& stored, int templateFlag) {
    XseRecord row(XseType::kStation, templateFlag);
    // A template number is printed with 0 decimals, a station with 5.
    row.station = ValueText(stored.station, templateFlag ? 0 : 5);
    // A slope of exactly 0 stays empty text, which SaveCheck accepts for the slope columns.
    if (stored.leftSlope != 0) row.leftSlope = ValueText(stored.leftSlope, 5);
    if (stored.rightSlope != 0) row.rightSlope = ValueText(stored.rightSlope, 5);
    row.leftFlag = stored.leftFlag;
    row.rightFlag = stored.rightFlag;
    return row;
}

XseRecord XseRecord::PointFrom(const XseFileRecord& stored, int templateFlag) {
    XseRecord row(XseType::kPoint, templateFlag);
    row.offset = ValueText(stored.offset, 5);
    row.elevation = ValueText(stored.elevation, 5);
    return row;
}

std::string* XseRecord::Field(int column) {
    // The non-const overload reuses the const one; the pointer it gets names a member of this row,
    // which is not const here.
    return const_cast<std::string*>(static_cast<const XseRecord*>(this)->Field(column));
}

const std::string* XseRecord::Field(int column) const {
    if (IsStation()) {
        switch (column) {
            case kXseStation: return &station;
            case kXseLeftSlope: return &leftSlope;
            case kXseRightSlope: return &rightSlope;
            default: return nullptr;
        }
    }
    if (IsPoint()) {
        switch (column) {
            case kXseOffset: return &offset;
            case kXseElevation: return &elevation;
            default: return nullptr;
        }
    }
    return nullptr;
}

int XseRecord::Check() const {
    for (int column = kXseStation; column <= kXseElevation; ++column)
        if (const std::string* field = Field(column); field && field->empty()) return column;
    return 0;
}

int XseRecord::SaveCheck() const {
    for (int column = kXseStation; column <= kXseElevation; ++column) {
        const std::string* field = Field(column);
        if (!field) continue;
        const bool slope = column == kXseLeftSlope || column == kXseRightSlope;
        // An empty field fails unless it is a slope; a filled one fails unless it is a plain
        // number. Example: station "12.5", left slope "" and right slope "1:2" give 3.
        if (field->empty() ? !slope : !IsPlainNumber(*field)) return column;
    }
    return 0;
}

bool XseRecord::IsBlank() const {
    for (int column = kXseStation; column <= kXseElevation; ++column)
        if (const std::string* field = Field(column); field && !field->empty()) return false;
    return true;
}

void XseRecord::TrimFields() {
    // All five strings are trimmed, whatever the row's type, including those that Field does not
    // expose.
    for (std::string* field : {&station, &leftSlope, &rightSlope, &offset, &elevation}) Trim(*field);
}

}  // namespace vk
