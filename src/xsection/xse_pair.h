#pragma once
// The files of a cross-section or template pair, and replacing a pair without harm.
//
// A pair is two files, so it cannot be replaced by one rename. A save writes the new pair whole
// beside the old one first (".CE1"/".CE2", for templates ".CT1"/".CT2"), closed and complete;
// then, one rename at a time, the old index steps aside (".CE4"), then the old data file
// (".CE3"), the new index takes the index's name and the new data file the data file's name;
// last the old pair is removed. Which names exist at any moment tells how far a swap came, so
// the next open or save finishes a swap that was cut short once the new index is in place (the
// new data file follows it) and undoes it before that (the old pair comes back). Either way a
// whole pair is left: the old one or the new one.

#include <string>
#include <utility>
#include <vector>

namespace vk {

class XseFiles;

struct XsePairNames {
    std::string data, index;        // the pair, found whatever the case of its names
    std::string newData, newIndex;  // the new pair while a save writes it
    std::string oldData, oldIndex;  // the old pair while it steps aside
};

// The base name of the pair a path names: the file name without folder and extension, in upper
// case as the suite names its files.
[[nodiscard]] std::string XseBaseName(const std::string& path);

// The data and index extensions of a kind: ".CEW"/".CEX", or ".CTP"/".CTX" for templates.
[[nodiscard]] const char* XseDataExtension(bool templateFile);
[[nodiscard]] const char* XseIndexExtension(bool templateFile);

// The names of the pair with the base name in folder (folder ends with its separator or is
// empty). The pair's names are those of existing files whose names differ from the suite's
// (upper-case) names only in case; otherwise the suite's names.
[[nodiscard]] XsePairNames XsePairNamesFor(const XseFiles& files, const std::string& folder,
                                           const std::string& base, bool templateFile);

// The renames of a swap in their order, for a pair of which the data file and the index exist
// or not.
[[nodiscard]] std::vector<std::pair<std::string, std::string>> XseSwapRenames(const XsePairNames& names,
                                                                              bool hadData, bool hadIndex);

// Puts the complete new pair in place of the pair (whose files must be closed; either may be
// missing), with the old files' permissions and its data on disk first. True when the new pair
// is in place; false when a rename failed, after putting the
// old pair back as far as the files allow (RecoverXsePair sorts out the rest).
[[nodiscard]] bool SwapInXsePair(XseFiles& files, const XsePairNames& names);

// Finds the traces of a swap that was cut short and finishes or undoes it, then removes what
// earlier saves left. Returns the pair's names as they are afterwards.
XsePairNames RecoverXsePair(XseFiles& files, const std::string& folder, const std::string& base,
                            bool templateFile);

// Whether the pair must not be replaced: a file of it is read-only.
[[nodiscard]] bool IsReadOnlyXsePair(const XseFiles& files, const XsePairNames& names);

// Removes the new pair of a save that is given up.
void RemoveNewXsePair(XseFiles& files, const XsePairNames& names);

}  // namespace vk
