#include "gui/colour_contrast.h"

#include <algorithm>
#include <cmath>

namespace vk {

namespace {

double Channel(std::uint32_t colour, int shift) {
    const double c = static_cast<double>((colour >> shift) & 0xFF) / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// Mixes each channel t of the way from colour toward target (0 black, 0xFFFFFF white).
std::uint32_t Mix(std::uint32_t colour, std::uint32_t target, double t) {
    std::uint32_t out = 0;
    for (int shift : {0, 8, 16}) {
        const double from = static_cast<double>((colour >> shift) & 0xFF);
        const double to = static_cast<double>((target >> shift) & 0xFF);
        out |= static_cast<std::uint32_t>(std::lround(from + (to - from) * t)) << shift;
    }
    return out;
}

}  // namespace

double RelativeLuminance(std::uint32_t colour) {
    return 0.2126 * Channel(colour, 0) + 0.7152 * Channel(colour, 8) + 0.0722 * Channel(colour, 16);
}

double ContrastRatio(std::uint32_t a, std::uint32_t b) {
    const double la = RelativeLuminance(a);
    const double lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

std::uint32_t ReadableOn(std::uint32_t text, std::uint32_t background, double minRatio) {
    text &= 0xFFFFFF;
    if (ContrastRatio(text, background) >= minRatio) return text;
    // Toward black on a light background, toward white on a dark one; the least step that
    // reaches the ratio, found by halving (the ratio grows steadily along the way).
    const std::uint32_t target = RelativeLuminance(background) > 0.18 ? 0x000000 : 0xFFFFFF;
    double lo = 0.0;
    double hi = 1.0;
    for (int i = 0; i < 16; ++i) {
        const double mid = (lo + hi) / 2;
        if (ContrastRatio(Mix(text, target, mid), background) >= minRatio)
            hi = mid;
        else
            lo = mid;
    }
    return Mix(text, target, hi);
}

}  // namespace vk
