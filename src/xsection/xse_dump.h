#pragma once
// A readable listing of a cross-section or template document, in the conventions of the raw
// data listing: one header line, then one line per row with the fields its type uses.
//
//   header name="ROAD" template=0 stations=3 points=9
//   <row> 31 Station station="12.50000" left-slope="" right-slope="2.00000"
//   <row> 32 Point offset="-10.20000" elevation="102.30000"
//
// A template document's station rows are "Template" rows with a template="..." field.

#include <string>

namespace vk {

class CXseDoc;

[[nodiscard]] std::string DumpXseDocument(const CXseDoc& doc);

// The name of a row type: "Station" (or "Template" in a template document), "Point".
[[nodiscard]] const char* XseKindName(int type, bool templateDoc);

}  // namespace vk
