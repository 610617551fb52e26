#pragma once
// One record of a raw data file. Every value is kept as the text typed or read; numbers are
// read from the texts only where a tool needs them. A record recognises its type from a line,
// cuts a line into its fields, trims them, and lays itself out again as a fixed-width line of
// 87 + d characters, d being the file's description length (the header line is 498 long).

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "core/raw_types.h"
#include "core/record.h"
#include "platform/file_settings.h"

namespace vk {

// Length of the fixed part of a record line; the description (d characters) follows it.
inline constexpr int kRecordFixedWidth = 87;
// Length of a header line.
inline constexpr int kHeaderLineLength = 498;
// The character that fills the end-of-file run.
inline constexpr char kEndOfFileChar = 26;

class CRawRecordBase : public Record {
public:
    CRawRecordBase() = default;
    // A record of the type with all texts empty.
    CRawRecordBase(int type, int width);
    // A record from a line: width -1 makes a header, any other width is stored and the type is
    // detected from the line's first character. The line is not parsed here.
    CRawRecordBase(const std::string& line, int width);

    [[nodiscard]] std::unique_ptr<Record> Clone() const override;

    // Removes leading and trailing blanks from the fields the record's type uses.
    virtual void TrimFields();
    // Lays the record out as its file line (trimming its fields first when asked), stores the
    // line as the working line and returns it. A width other than -1 becomes the record's
    // description width.
    virtual const std::string& FormatLine(bool trim, int width);
    // The type that a line starting with c has; c = 0 looks at the working line. For an
    // observation line the untrimmed instrument point columns are stored as a side effect.
    virtual int DetectType(char c);
    // Fills the type's fields from the working line, then trims them when asked.
    virtual void ParseLine(bool trim);

    // How far the record's text reaches beyond its line's fixed part; column receives the grid
    // column holding that text (untouched for types without such text).
    [[nodiscard]] int DescriptionLength(int* column = nullptr) const;

    // The record check before saving: 0 when the record is complete, otherwise the
    // grid column (1 to 10) of its first field that is marked invalid ("*...*") or required and
    // empty. With trimFirst the fields are trimmed first and stay trimmed. coordOrder is the
    // file's coordinate order (0 North-East, 1 East-North): it decides which grid column shows
    // north and east of a Coordinate Value and Y and X of a Standard Error, so the column
    // reported is always the column where the offending field is shown.
    [[nodiscard]] virtual int IsValid(bool trimFirst, int coordOrder = 0);

    // Source and working lines.
    std::string sourceLine;   // the line as read or pasted; never changed
    std::string workingLine;  // the line being parsed, or the line last formatted
    int32_t type = RawType::kInvalid;

    // Header only.
    std::string job, operatorName, date, temperature, pressure, client, book, page, note;
    int16_t descWidth = 0;  // header: the file's description length; others: last width used
    std::string version;
    int32_t recordCount = 0;
    // Header: the eight file settings. New observations also carry the document's
    // traverse-angle mode in slot 2 and new reference bearings its direction mode in slot 1.
    FileSettings settings{};

    // Observations.
    std::string instrumentPoint, instrumentHeight, backsight, rodHeight, angle, distance,
        vertical, foresight;
    // Foresight, Elevation, Coordinate Value.
    std::string code;
    // Description, comment or marker text; an Instrument Point's combined text.
    std::string text;
    // Instrument Point: its line's foresight, code and description columns, carried unchanged.
    std::string lineForesight, lineCode, lineDescription;
    std::string bearing;    // Reference Bearing
    std::string point;      // Elevation, Coordinate Value; Reference Bearing's From Point
    std::string scale;      // Scale
    std::string elevation;  // Elevation, Coordinate Value (may be empty)
    std::string north, east;

protected:
    // Builds the line of the record's current type from its fields.
    [[nodiscard]] std::string BuildLine() const;
};

// Standard error values, in the order they are stored and shown.
enum SeIndex : int { kSeX, kSeY, kSeZ, kSeD, kSePE, kSeRE, kSeTE, kSeIE, kSeAZ, kSePPM, kSeCount };

// The record class every raw data document holds: adds the fields of Reference Bearings and
// Standard Errors, which are written in another type's form (a bearing's points joined by "-",
// a standard error as a comment "SE ...") and restored by parsing the written line again.
class CRawRecord : public CRawRecordBase {
public:
    CRawRecord() = default;
    CRawRecord(int type, int width) : CRawRecordBase(type, width) {}
    // Detects the type and parses the line, trimming its fields.
    CRawRecord(const std::string& line, int width);

    [[nodiscard]] std::unique_ptr<Record> Clone() const override;

    void TrimFields() override;
    const std::string& FormatLine(bool trim, int width) override;
    void ParseLine(bool trim) override;
    // Adds the To Point of a Reference Bearing and the values of a Standard Error to the check.
    [[nodiscard]] int IsValid(bool trimFirst, int coordOrder = 0) override;

    // The comment text a Standard Error is written as: "SE" and " X:value" ... for every value
    // that is not empty; "SE " when none is.
    [[nodiscard]] std::string StandardErrorText() const;

    std::string toPoint;                       // Reference Bearing
    std::array<std::string, kSeCount> seValues;  // Standard Error: X, Y, Z, D, PE, RE, TE, IE, AZ, PPM

private:
    void ParseStandardError();
};

// Brings a standard error value to its stored form (leading "0" before a bare ".", a "." and
// zeros up to five decimals within the value's maximum length).
[[nodiscard]] std::string NormaliseStandardError(int index, std::string value);

// The maximum length of each standard error value.
[[nodiscard]] int StandardErrorMaxLength(int index);

}  // namespace vk
