#pragma once
// One record of a raw data file. Every value is kept as the text typed or read; numbers are
// read from the texts only where a tool needs them. A record recognises its type from a line,
// cuts a line into its fields, trims them, and lays itself out again as a fixed-width line of
// 87 + d characters, d being the file's description length (the header line is 498 long).

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "core/field_texts.h"
#include "core/raw_line_layout.h"
#include "core/raw_fields.h"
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

// The type of record a file line holds, from its first characters: 1 or 2 for a foresight, 2
// or 12 for an instrument point (by whether columns 1-10 are blank), the "6" prefixes, 15 for
// "4", 17 for the end-of-file character, 0 for anything else. A comment may still turn out to
// be a standard error when its text is read.
[[nodiscard]] int DetectLineType(std::string_view line);

class CRawRecordBase : public Record {
public:
    CRawRecordBase() = default;
    // A record of the type with all texts empty.
    CRawRecordBase(int type, int width);
    // A record from a line: width -1 makes a header, any other width is stored and the type is
    // detected from the line's first character. The line is kept as the source line, and serves
    // as the working line until FormatLine makes another; it is not parsed here.
    CRawRecordBase(std::string_view line, int width);

    [[nodiscard]] std::unique_ptr<Record> Clone() const override;

    // Removes leading and trailing blanks from the fields the record's type uses.
    virtual void TrimFields();
    // Lays the record out as its file line (trimming its fields first when asked), stores the
    // line as the working line and returns it. A width other than -1 becomes the record's
    // description width. The fields stay as they are.
    virtual const std::string& FormatLine(bool trim, int width);
    // Appends the record's file line, laid out to its description width, to out.
    void AppendLine(std::string& out) const;
    // The pieces of the record's file line; coordOrder (0 North-East, 1 East-North) numbers the
    // grid columns of a Coordinate Value's north and east and a Standard Error's Y and X.
    virtual void LayOut(LineLayout& layout, int coordOrder) const;
    // The grid column of the first field that the record's file line, laid out to description
    // width `width`, cannot hold whole (blanks at a field's end aside); 0 when it holds all.
    [[nodiscard]] int FirstCutColumn(int width, int coordOrder = 0) const;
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

    // The text of a field; empty for fields the type does not use.
    [[nodiscard]] std::string_view operator[](RawField field) const {
        return fields_.Get(static_cast<size_t>(field));
    }
    // The text of a field as a string of its own.
    [[nodiscard]] std::string Str(RawField field) const { return std::string((*this)[field]); }
    void Set(RawField field, std::string_view text) { fields_.Set(static_cast<size_t>(field), text); }
    // Removes leading and trailing blanks of one field.
    void TrimField(RawField field);

    int32_t type = RawType::kInvalid;
    int16_t descWidth = 0;  // header: the file's description length; others: last width used
    int32_t recordCount = 0;  // header: number of data records, set when saving
    // Header: the eight file settings. New observations also carry the document's
    // traverse-angle mode in slot 2 and new reference bearings its direction mode in slot 1.
    FileSettings settings{};

    // The line last produced by FormatLine, or set for ParseLine to read. While it is empty the
    // source line stands in for it.
    std::string workingLine;
    [[nodiscard]] std::string_view WorkingLine() const {
        return workingLine.empty() ? (*this)[RawField::SourceLine] : std::string_view(workingLine);
    }

protected:
    // Makes the record a fresh one of the line, as the line constructor does.
    void ResetToLine(std::string_view line, int width);
    // Rewrites a comment line cut at out[start...] that reads back as standard errors.
    void RewriteCutStandardErrorText(std::string& out, size_t start) const;
    // DetectType on a given line.
    int DetectTypeOf(std::string_view line, char c);
    // Fills the fields of the record's type from line, trimming them as they are stored when
    // asked (as TrimFields afterwards would).
    void ParseFields(std::string_view line, bool trim);
    // Narrows a field to count characters of its text from `from` on.
    void KeepField(RawField field, size_t from, size_t count) {
        fields_.Keep(static_cast<size_t>(field), from, count);
    }

private:
    // Room inside the record for the line of a typical record and a few edits; longer texts
    // move to the heap.
    static constexpr size_t kInlineText = 120;
    FieldTexts<kRawFieldCount, kInlineText> fields_;
};

// The record class every raw data document holds: adds the checks and line forms of Reference
// Bearings and Standard Errors, which are written in another type's form (a bearing's points
// joined by "-", a standard error as a comment "SE ..."); reading such a line gives them back.
class CRawRecord : public CRawRecordBase {
public:
    CRawRecord() = default;
    CRawRecord(int type, int width) : CRawRecordBase(type, width) {}
    // Detects the type and parses the line, trimming its fields.
    CRawRecord(std::string_view line, int width);

    [[nodiscard]] std::unique_ptr<Record> Clone() const override;

    // Makes the record the one the line constructor would make, reusing its buffer.
    void ReadLine(std::string_view line, int width);

    void TrimFields() override;
    void ParseLine(bool trim) override;
    // Adds the To Point of a Reference Bearing to its line.
    void LayOut(LineLayout& layout, int coordOrder) const override;
    // Adds the To Point of a Reference Bearing and the values of a Standard Error to the check.
    [[nodiscard]] int IsValid(bool trimFirst, int coordOrder = 0) override;

private:
    void ParseText(std::string_view line, bool trim);
    // Stores the values read from a standard error's text, normalised.
    void SetStandardErrorValues(const std::array<std::string_view, kSeCount>& values);
};

// Brings a standard error value to its stored form (leading "0" before a bare ".", a "." and
// zeros up to five decimals within the value's maximum length).
[[nodiscard]] std::string NormaliseStandardError(int index, std::string value);

// The value a standard error key selects by its first character ("PPM" PPM, any other "P..."
// PE); -1 for none.
[[nodiscard]] int StandardErrorIndex(std::string_view key);

// Reads a comment's text as a standard error: "SE", then tokens "KEY:value" each after one
// blank, each key selecting a value of its own. False (and the text stays a comment, kept
// whole) for any other text, so that writing the record again loses nothing.
[[nodiscard]] bool ReadStandardErrorText(std::string_view text, std::array<std::string_view, kSeCount>& values);

// The grid column of the first field that a line laid out as given cannot hold whole, for the
// description length `width`; 0 when it holds all.
[[nodiscard]] int FirstCutColumn(const LineLayout& layout, int width);

// The maximum length of each standard error value.
[[nodiscard]] int StandardErrorMaxLength(int index);

// The grid column showing a standard error value: Y and X in columns 1 and 2 in the file's
// coordinate order (0 North-East: Y first), Z to PPM in columns 3 to 10.
[[nodiscard]] int StandardErrorColumn(int index, int coordOrder);

}  // namespace vk
