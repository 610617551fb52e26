/*
 * Keeps one static table of the point source kinds, with each kind's dialog filter, pattern,
 * extension and --type name, and looks kinds up in it by enum value, by extension and by name.
 * Rows follow enum order, so SourceInfo can index the table by the enum's value. Two kinds share
 * ".dat", so an extension lookup also needs the kind in use.
 */
#include "coords/point_source.h"

#include <cctype>

namespace vk {

namespace {

// Each byte is lowered through unsigned char, because passing a negative char to std::tolower is
// undefined. Strings of different lengths never match.
bool SameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

}  // namespace

const std::array<PointSourceInfo, kPointSourceCount>& PointSources() {
    static constexpr std::array<PointSourceInfo, kPointSourceCount> kSources = {{
        {PointSourceType::Vkc, "Vekor (*.vkc)", "*.vkc", ".vkc", "vkc"},
        {PointSourceType::Crd, "Vekor (*.crd)", "*.crd", ".crd", "crd"},
        {PointSourceType::Ascii, "ASCII (*.asc)", "*.asc", ".asc", "asc"},
        {PointSourceType::Geolab, "Geolab (*.neo)", "*.neo", ".neo", "neo"},
        {PointSourceType::StarNet, "StarNet (*.pts)", "*.pts", ".pts", "pts"},
        {PointSourceType::Sdr2x, "SDR2x (*.dat)", "*.dat", ".dat", "sdr2x"},
        {PointSourceType::Sdr33, "SDR33 (*.dat)", "*.dat", ".dat", "sdr33"},
    }};
    return kSources;
}

const PointSourceInfo& SourceInfo(PointSourceType type) {
    const int index = static_cast<int>(type);
    // A value outside 0..6 falls back to row 0 (Vkc) instead of reading past the table.
    return PointSources()[index >= 0 && index < kPointSourceCount ? static_cast<size_t>(index) : 0];
}

std::optional<PointSourceType> SourceTypeForExtension(std::string_view extension,
                                                      PointSourceType current) {
    // ".dat" is settled before the scan, which would otherwise always stop at the Sdr2x row. For
    // example, current Sdr2x gives Sdr2x, while current Vkc or Sdr33 gives Sdr33.
    if (SameIgnoringCase(extension, ".dat"))
        return current == PointSourceType::Sdr2x ? PointSourceType::Sdr2x : PointSourceType::Sdr33;
    for (const PointSourceInfo& s : PointSources())
        if (SameIgnoringCase(extension, s.extension)) return s.type;
    return std::nullopt;
}

std::optional<PointSourceType> SourceTypeForName(std::string_view name) {
    // Names match case-sensitively, unlike extensions: "SDR33" finds nothing.
    for (const PointSourceInfo& s : PointSources())
        if (name == s.typeName) return s.type;
    return std::nullopt;
}

}  // namespace vk
