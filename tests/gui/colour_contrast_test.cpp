// Record colours stay readable: on the grid's selection and on white paper every colour of the
// picker's palette reaches a readable contrast, keeping its hue; colours that already read
// well are left exactly as chosen.

#include "gui/colour_contrast.h"

#include <gtest/gtest.h>

#include "grid/grid_types.h"
#include "settings/record_colours.h"

namespace vk {
namespace {

int Channel(std::uint32_t colour, int shift) { return static_cast<int>((colour >> shift) & 0xFF); }

TEST(ColourContrast, EveryPaletteColourReadsOnTheSelectionAndOnPaper) {
    for (std::uint32_t background : {kGridColour3, std::uint32_t{0xFFFFFF}}) {
        for (std::uint32_t colour : kPalette) {
            SCOPED_TRACE(testing::Message() << std::hex << "colour " << colour << " on " << background);
            const std::uint32_t shown = ReadableOn(colour, background);
            EXPECT_GE(ContrastRatio(shown, background), kReadableContrast);
            if (ContrastRatio(colour, background) >= kReadableContrast) {
                EXPECT_EQ(shown, colour);
            }
            // The hue stays: channels keep their order (red stays red, teal stays teal).
            for (int a : {0, 8, 16}) {
                for (int b : {0, 8, 16}) {
                    if (Channel(colour, a) > Channel(colour, b)) {
                        EXPECT_GE(Channel(shown, a), Channel(shown, b));
                    }
                }
            }
        }
    }
}

TEST(ColourContrast, RatiosFollowTheGuidelinesFigures) {
    EXPECT_NEAR(ContrastRatio(0x000000, 0xFFFFFF), 21.0, 1e-9);
    EXPECT_NEAR(ContrastRatio(0xFFFFFF, 0xFFFFFF), 1.0, 1e-9);
    // Red text on the grid's cyan selection: the pair that was hard to read.
    EXPECT_LT(ContrastRatio(0x0000FF, kGridColour3), kReadableContrast);
    // On a dark background a dark colour is lightened instead.
    EXPECT_GT(RelativeLuminance(ReadableOn(0x000080, 0x000000)), RelativeLuminance(0x000080));
}

}  // namespace
}  // namespace vk
