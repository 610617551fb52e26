#pragma once
// Putting a rebuilt description table in place of the old one. A store pair is two files, so
// it cannot be replaced by one rename: the new pair is written whole beside the old one as
// base + ".TP1"/".TP2" first; then the old pair steps aside as base + ".TO1"/".TO2" and the new
// pair takes its names, one rename at a time. The names left at any moment tell how far the
// swap came, so the next open of the table finishes or undoes a swap that was cut short.

#include <string>

namespace vk {

class TableFiles;

// The names of the new pair while it is built, and of the old pair while it steps aside.
[[nodiscard]] std::string RebuiltDataName(const std::string& base);   // base + ".TP1"
[[nodiscard]] std::string RebuiltIndexName(const std::string& base);  // base + ".TP2"
[[nodiscard]] std::string OldDataName(const std::string& base);       // base + ".TO1"
[[nodiscard]] std::string OldIndexName(const std::string& base);      // base + ".TO2"

// Swaps the complete new pair in for the table's pair (whose files must be closed). True when
// the new pair is in place; false when a rename failed, after putting the old pair back as
// far as the files allow (what is left, RecoverTableSwap sorts out).
[[nodiscard]] bool SwapInRebuiltTable(TableFiles& files, const std::string& base);

// Finds the traces of a swap that was cut short and finishes it (when the new index is
// already in place and the new data file is whole beside it) or undoes it; then removes the
// leftovers of a rebuild once the table's pair is whole.
void RecoverTableSwap(TableFiles& files, const std::string& base);

}  // namespace vk
