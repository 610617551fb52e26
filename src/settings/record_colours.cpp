/*
 * Maps each file kind to its rows of label and colour setting, and finds a colour's button in the
 * picker palette. These arrays alone decide the order of the dialog's rows, so reordering them
 * reorders the dialog without moving where any colour is stored.
 */
#include "settings/record_colours.h"

#include <algorithm>

namespace vk {

namespace {

constexpr ColourRow kRawRows[] = {
    {"Instr.Point", kColourIP},   {"Foresight", kColourFS},    {"Ref.Bearing", kColourDR},
    {"Scale", kColourS},          {"Coord.Value", kColourC},   {"Elevation", kColourE},
    {"Loop Trav", kColourLT},     {"Closed Trav.", kColourCT}, {"Open Trav.", kColourOT},
    {"End of Trav.", kColourET},  {"Std. Error", kColourSE},   {"Comment", kColourComment},
    {"Bad Record", kColourBad},   {"Foresight Tie", kColourForesightTie},
};
constexpr ColourRow kMapRows[] = {
    {"Line", kColourMapSL}, {"Tang Curve", kColourMapTC}, {"NTng Curve", kColourMapNTC}};
constexpr ColourRow kCrossSectionRows[] = {{"Station", kColourEwXS}, {"Point", kColourEwXSP}};
constexpr ColourRow kTemplateRows[] = {{"Template", kColourTmpTM}, {"Point", kColourTmpTMP}};

}  // namespace

// Kinds 0 to 3 follow kFileKindNames; any other value gives an empty span, so callers see zero
// rows.
std::span<const ColourRow> ColourRows(int fileKind) {
    switch (fileKind) {
        case 0: return kRawRows;
        case 1: return kMapRows;
        case 2: return kCrossSectionRows;
        case 3: return kTemplateRows;
        default: return {};
    }
}

int PaletteIndexOf(uint32_t colour) {
    // A linear search; if the palette held a colour twice, the first button would be returned.
    const auto it = std::find(kPalette.begin(), kPalette.end(), colour);
    return it == kPalette.end() ? -1 : static_cast<int>(it - kPalette.begin());
}

}  // namespace vk
