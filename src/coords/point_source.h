#pragma once
// The kinds of file points can be taken from: the suite's coordinate files and five text
// formats of data collectors and adjustment programs. The order is that of the file dialog's
// filter list; the Select Points dialog keeps the index of the kind in use.

#include <array>
#include <optional>
#include <string_view>

namespace vk {

enum class PointSourceType : int {
    Vkc = 0,      // coordinate file, layout versions 2 and 3
    Crd = 1,      // coordinate file, layout versions 0 and 1
    Ascii = 2,    // comma-separated text
    Geolab = 3,   // "NEO" lines, space-separated from column 11
    StarNet = 4,  // space-separated text
    Sdr2x = 5,    // fixed columns, record types 02 and 08
    Sdr33 = 6,    // fixed columns, record types 02 and 08
};

inline constexpr int kPointSourceCount = 7;

struct PointSourceInfo {
    PointSourceType type;
    const char* filterName;  // the file dialog's entry, "Vekor (*.vkc)"
    const char* pattern;     // "*.vkc"
    const char* extension;   // ".vkc"
    const char* typeName;    // the name vktool's --type takes
};

[[nodiscard]] const std::array<PointSourceInfo, kPointSourceCount>& PointSources();
[[nodiscard]] const PointSourceInfo& SourceInfo(PointSourceType type);

[[nodiscard]] constexpr bool IsCoordinateFile(PointSourceType type) {
    return type == PointSourceType::Vkc || type == PointSourceType::Crd;
}

// The kind a file extension (with its dot, any case) stands for; ".dat" keeps an SDR kind in
// use and means SDR33 otherwise. Nothing for an extension of no kind.
[[nodiscard]] std::optional<PointSourceType> SourceTypeForExtension(std::string_view extension,
                                                                    PointSourceType current);
// The kind of a --type name ("vkc", "crd", "asc", "neo", "pts", "sdr2x", "sdr33").
[[nodiscard]] std::optional<PointSourceType> SourceTypeForName(std::string_view name);

}  // namespace vk
