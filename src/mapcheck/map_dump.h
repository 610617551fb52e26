#pragma once
// A readable listing of a map check document, one line for the header and one per course,
// quoted as the raw data listing quotes its values (core/raw_dump.h):
//
//   header job="..." operator="..." date="..." note="..." desclen=20 version="VER 1.0" count=3
//          options=63
//   <index> <type code> <kind> bearing="..." distance="..." radius="..." arc-length="..."
//          chord="..." central-angle="..." code="..." description="..."

#include <string>

namespace vk {

class CMapDoc;

[[nodiscard]] std::string DumpMapDocument(const CMapDoc& doc);

}  // namespace vk
