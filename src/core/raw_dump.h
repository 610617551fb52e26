#pragma once
// A readable listing of a raw data document, one line for the header and one per data record
// with the fields its type uses. vktool prints it; tests compare against it.
//
//   header job="..." operator="..." date="..." temperature="..." pressure="..." client="..."
//          book="..." page="..." note="..." desclen=20 version="VER 1.0" count=3 settings=11010000
//   <index> <type code> <category name> <field>="<value>" ...
//
// Values are quoted; a backslash, a double quote and every byte outside 32..126 are written as
// \\, \" and \xHH.

#include <functional>
#include <string>
#include <string_view>

namespace vk {

class CRawDoc;

[[nodiscard]] std::string DumpRawDocument(const CRawDoc& doc);

// The same listing handed to out a line at a time (each with its "\n"), so that a large file is
// listed without holding its listing or making its records: lines not yet in use are read
// through the document's scratch record.
void DumpRawDocument(const CRawDoc& doc, const std::function<void(std::string_view)>& out);

// The value quoted as the listing writes it.
[[nodiscard]] std::string QuoteValue(const std::string& value);
// Appends the value quoted as the listing writes it.
void AppendQuoted(std::string& out, std::string_view value);
// Appends one field of a listing line: a blank, the name, "=" and the value quoted.
void AppendNamedField(std::string& out, std::string_view name, std::string_view value);

}  // namespace vk
