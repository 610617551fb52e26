#pragma once
// A raw data document's description table, loaded as the document's switches and table path
// say (see LoadDescriptionTable in desc_table.h), through the application's store and the
// system's files.

namespace vk {

class CRawDoc;

// Fills the document's description map; true when a table was loaded. When the user created or
// picked another table for a table that could not be found, the document names that one now.
bool LoadDescriptionTable(CRawDoc& doc);

}  // namespace vk
