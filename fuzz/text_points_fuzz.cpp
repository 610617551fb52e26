// Reads arbitrary bytes as a text point file of one format (VK_POINT_FORMAT, the index of the
// format in the point source list), whole and again in small pieces. Whatever the input,
// reading must not crash, both ways must give the same points, and every point must have the
// field widths the rest of the program relies on.

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "coords/text_points.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    constexpr auto kType = static_cast<vk::PointSourceType>(VK_POINT_FORMAT);
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    // The description length comes from the first byte, so that every length is tried.
    const int descLength = size > 0 ? data[0] % 120 : 20;

    std::vector<vk::Point> whole;
    vk::TextPointReader reader(kType, descLength, whole);
    reader.Feed(bytes);
    reader.Finish();

    std::vector<vk::Point> pieces;
    vk::TextPointReader pieceReader(kType, descLength, pieces);
    for (size_t i = 0; i < bytes.size(); i += 13) pieceReader.Feed(bytes.substr(i, 13));
    pieceReader.Finish();

    if (whole.size() != pieces.size()) __builtin_trap();
    const size_t descWidth = static_cast<size_t>(descLength > 100 ? 100 : descLength);
    for (size_t i = 0; i < whole.size(); ++i) {
        const vk::Point& p = whole[i];
        if (p.id != pieces[i].id || p.description != pieces[i].description) __builtin_trap();
        if (p.id.size() != vk::kPointIdWidth || p.id.back() == ' ') __builtin_trap();
        if (p.code.size() != vk::kPointCodeWidth || p.description.size() != descWidth)
            __builtin_trap();
    }
    return 0;
}
