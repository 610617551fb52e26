#include "xsection/xse_pair.h"

#include <cctype>

#include "xsection/xse_files.h"
#include "platform/paths.h"

namespace vk {

std::string XseBaseName(const std::string& path) {
    std::string base = BaseNameOf(path);
    for (char& c : base) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return base;
}

const char* XseDataExtension(bool templateFile) { return templateFile ? ".CTP" : ".CEW"; }
const char* XseIndexExtension(bool templateFile) { return templateFile ? ".CTX" : ".CEX"; }

XsePairNames XsePairNamesFor(const XseFiles& files, const std::string& folder, const std::string& base,
                             bool templateFile) {
    // The traces keep the length of the suite's names, so a save needs no longer names than
    // the pair itself.
    const std::string stem = folder + base + (templateFile ? ".CT" : ".CE");
    XsePairNames names;
    names.data = files.Resolve(folder + base + XseDataExtension(templateFile));
    names.index = files.Resolve(folder + base + XseIndexExtension(templateFile));
    names.newData = files.Resolve(stem + "1");
    names.newIndex = files.Resolve(stem + "2");
    names.oldData = files.Resolve(stem + "3");
    names.oldIndex = files.Resolve(stem + "4");
    return names;
}

std::vector<std::pair<std::string, std::string>> XseSwapRenames(const XsePairNames& n, bool hadData,
                                                                 bool hadIndex) {
    std::vector<std::pair<std::string, std::string>> renames;
    if (hadIndex) renames.emplace_back(n.index, n.oldIndex);
    if (hadData) renames.emplace_back(n.data, n.oldData);
    renames.emplace_back(n.newIndex, n.index);
    renames.emplace_back(n.newData, n.data);
    return renames;
}

bool SwapInXsePair(XseFiles& files, const XsePairNames& names) {
    const bool hadData = files.Exists(names.data), hadIndex = files.Exists(names.index);
    // The new files take the old ones' permissions and are on disk before any name changes.
    if (hadData) files.CopyMode(names.data, names.newData);
    if (hadIndex) files.CopyMode(names.index, names.newIndex);
    files.Sync(names.newData);
    files.Sync(names.newIndex);
    const auto renames = XseSwapRenames(names, hadData, hadIndex);
    for (size_t done = 0; done < renames.size(); ++done) {
        if (files.Rename(renames[done].first, renames[done].second)) continue;
        // Back the way it came, so the old pair is in its place again.
        while (done-- > 0) (void)files.Rename(renames[done].second, renames[done].first);
        return false;
    }
    files.Sync("");
    (void)files.Remove(names.oldData);
    (void)files.Remove(names.oldIndex);
    return true;
}

XsePairNames RecoverXsePair(XseFiles& files, const std::string& folder, const std::string& base,
                            bool templateFile) {
    const XsePairNames n = XsePairNamesFor(files, folder, base, templateFile);
    const bool data = files.Exists(n.data), index = files.Exists(n.index);
    const bool newData = files.Exists(n.newData), newIndex = files.Exists(n.newIndex);
    const bool oldData = files.Exists(n.oldData), oldIndex = files.Exists(n.oldIndex);
    bool keepNew = false;
    if (!data && index && newData && !newIndex) {
        // Cut short after the new index came in: the new data file follows it.
        keepNew = !files.Rename(n.newData, n.data);
    } else if (!data && oldData) {
        // Cut short while the old pair stepped aside: it comes back.
        if (oldIndex && !index) (void)files.Rename(n.oldIndex, n.index);
        (void)files.Rename(n.oldData, n.data);
    } else if (!index && oldIndex) {
        (void)files.Rename(n.oldIndex, n.index);
    }
    if (!keepNew) RemoveNewXsePair(files, n);
    XsePairNames now = XsePairNamesFor(files, folder, base, templateFile);
    if (files.Exists(now.data) && files.Exists(now.index)) {
        (void)files.Remove(now.oldData);
        (void)files.Remove(now.oldIndex);
    }
    return now;
}

bool IsReadOnlyXsePair(const XseFiles& files, const XsePairNames& names) {
    return (files.Exists(names.data) && files.IsReadOnly(names.data)) ||
           (files.Exists(names.index) && files.IsReadOnly(names.index));
}

void RemoveNewXsePair(XseFiles& files, const XsePairNames& names) {
    (void)files.Remove(names.newData);
    (void)files.Remove(names.newIndex);
}

}  // namespace vk
