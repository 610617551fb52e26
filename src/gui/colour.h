#pragma once
// Colours are kept as 0x00BBGGRR; Qt takes them as red, green and blue.

#include <QColor>
#include <cstdint>

namespace vk {

inline QColor ToQColour(uint32_t colour) {
    return QColor(static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
                  static_cast<int>((colour >> 16) & 0xFF));
}

}  // namespace vk
