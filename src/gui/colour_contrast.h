#pragma once
// Keeping coloured text readable: the contrast ratio of two colours as the web's accessibility
// guidelines measure it (1 to 21), and a text colour darkened or lightened, keeping its hue,
// until it reads on a given background. Colours are 0x00BBGGRR.

#include <cstdint>

namespace vk {

// Contrast of body text that reads comfortably.
inline constexpr double kReadableContrast = 4.5;

[[nodiscard]] double RelativeLuminance(std::uint32_t colour);
[[nodiscard]] double ContrastRatio(std::uint32_t a, std::uint32_t b);

// The text colour itself when it reaches minRatio on background; otherwise the same hue moved
// toward black (or toward white on a dark background) just far enough to reach it.
[[nodiscard]] std::uint32_t ReadableOn(std::uint32_t text, std::uint32_t background,
                                       double minRatio = kReadableContrast);

}  // namespace vk
