#pragma once
// The record kinds of each file kind with the colour setting that draws them, and the sixteen
// colours the colour picker offers. Colours are 0x00BBGGRR.

#include <array>
#include <cstdint>
#include <span>

#include "platform/user_defaults.h"

namespace vk {

// The file kinds of the Record Color dialog, in the order of its list (the views' GetFileKind).
inline constexpr int kFileKindCount = 4;
inline constexpr std::array<const char*, kFileKindCount> kFileKindNames = {
    "Raw Data File", "Map Check File", "Cross Section File", "Template File"};

struct ColourRow {
    const char* label;     // "Instr.Point", "Tang Curve", ...
    RecordColour setting;  // where the colour is kept
};

// The rows of a file kind, in the order the dialog shows them; none for an unknown kind.
[[nodiscard]] std::span<const ColourRow> ColourRows(int fileKind);

inline constexpr int kPaletteSize = 16;
// The picker's buttons "CLR", "CLR2" ... "CLR16", in order.
inline constexpr std::array<uint32_t, kPaletteSize> kPalette = {
    0x0000FF, 0x008000, 0x00FFFF, 0xFF0000, 0x800080, 0x808000, 0x000080, 0x008080,
    0x00FF00, 0x800000, 0xFF00FF, 0xFFFF00, 0x000000, 0x808080, 0xC0C0C0, 0xFFFFFF};

// The palette button that holds a colour, or -1 when the palette does not have it.
[[nodiscard]] int PaletteIndexOf(uint32_t colour);

}  // namespace vk
