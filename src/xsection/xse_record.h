#pragma once
// One grid row of a cross-section or template document: a station row (station and the two
// side slopes; a template number in a template document) or a point row (offset across the
// alignment and elevation). Every value is kept as the text typed or read; numbers are read
// from the texts only when the row is written to its file.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "core/record.h"
#include "xsection/xse_types.h"

namespace vk {

struct XseFileRecord;

class XseRecord : public Record {
public:
    XseRecord() = default;
    XseRecord(int type, int templateFlag) : templateFlag(templateFlag), type(type) {}

    [[nodiscard]] std::unique_ptr<Record> Clone() const override;

    // A station row or a point row filled from a stored point: the station (template number
    // without decimals in a template document) and the slopes, a slope of exactly 0 left
    // empty; or the offset and elevation. Values that are not finite numbers (a damaged file)
    // are kept marked invalid.
    [[nodiscard]] static XseRecord StationFrom(const XseFileRecord& stored, int templateFlag);
    [[nodiscard]] static XseRecord PointFrom(const XseFileRecord& stored, int templateFlag);

    [[nodiscard]] bool IsStation() const { return type == XseType::kStation; }
    [[nodiscard]] bool IsPoint() const { return type == XseType::kPoint; }

    // The text behind a grid column (1 to 5) that this row's type uses; null for the others.
    [[nodiscard]] std::string* Field(int column);
    [[nodiscard]] const std::string* Field(int column) const;

    // The column of the first empty field (station row: station 1, left slope 2, right slope
    // 3; point row: offset 4, elevation 5); 0 when every field is filled.
    [[nodiscard]] int Check() const;
    // The column that keeps the row out of its file, 0 when it can be written: an empty
    // station, offset or elevation (slopes may stay empty), or any value that is not a plain
    // number, such as one marked invalid (between asterisks), which has no number to store.
    [[nodiscard]] int SaveCheck() const;
    // A row is blank when every field of its type is empty; a row of any other type counts as
    // blank.
    [[nodiscard]] bool IsBlank() const;
    // Removes leading and trailing blanks from every field.
    void TrimFields();

    int32_t templateFlag = 0;  // 1 in a template document
    int32_t type = XseType::kStation;
    std::string station, leftSlope, rightSlope;
    uint16_t leftFlag = kXseSlopeEmpty, rightFlag = kXseSlopeEmpty;
    std::string offset, elevation;
};

// Whether a value is marked invalid: it starts and ends with "*" (a lone "*" counts).
[[nodiscard]] bool IsMarkedInvalid(const std::string& text);
// Whether a text is a plain decimal number: an optional sign, digits and at most one point
// (blanks around it allowed).
[[nodiscard]] bool IsPlainNumber(std::string_view text);

}  // namespace vk
