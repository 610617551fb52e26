/*
 * Orders the rows of the point list. PointBefore compares two points directly. SortPointRows
 * instead builds one key per row, either the number or a TextHead packing the first 24 upper-cased
 * characters into three 64-bit words. It stable-sorts those keys and writes the rows back in that
 * order. Points are read again only when two heads tie and a text runs past 24 characters; NaN
 * numbers go last.
 */
#include "coords/point_order.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <string_view>

#include "coords/point_filter.h"

namespace vk {

namespace {

bool NumberBefore(double a, double b) {
    // NaN comes after every number, and two NaNs are not before each other, so they count as equal
    // and the sort keeps a strict weak order.
    return !std::isnan(a) && (std::isnan(b) || a < b);
}

double NumberOf(const Point& p, PointField field) {
    switch (field) {
        case PointField::North:
            return p.north;
        case PointField::East:
            return p.east;
        default:
            return p.elevation;
    }
}

std::string_view TextOf(const Point& p, PointField field) {
    switch (field) {
        case PointField::Id:
            return p.id;
        case PointField::Code:
            return p.code;
        default:
            return p.description;
    }
}

bool IsNumber(PointField field) {
    return field == PointField::North || field == PointField::East ||
           field == PointField::Elevation;
}

// The first 24 characters of a text in upper case, big-endian in three words and zero-filled
// after a shorter text: two heads that differ order their texts as the whole texts would. Most
// texts (IDs, codes, descriptions of the usual length) are whole in their head.
struct TextHead {
    static constexpr size_t kWords = 3;
    static constexpr size_t kLength = kWords * 8;
    std::array<uint64_t, kWords> words{};
    uint32_t length = 0;  // of the whole text
    uint32_t row = 0;

    TextHead(std::string_view text, uint32_t index)
        : length(static_cast<uint32_t>(text.size())), row(index) {
        for (size_t i = 0; i < kLength; ++i) {
            const auto c =
                i < text.size()
                    ? static_cast<unsigned char>(std::toupper(static_cast<unsigned char>(text[i])))
                    : 0u;
            // Earlier characters land in higher bits of word i / 8, so comparing words as unsigned
            // numbers compares texts character by character; the zero fill puts "AB" before "ABC",
            // whose third byte is 'C'.
            words[i / 8] = words[i / 8] << 8 | c;
        }
    }
};

}  // namespace

bool PointBefore(const Point& a, const Point& b, PointField field) {
    if (IsNumber(field)) return NumberBefore(NumberOf(a, field), NumberOf(b, field));
    return CompareNoCase(TextOf(a, field), TextOf(b, field)) < 0;
}

void SortPointRows(const std::vector<Point>& points, std::vector<uint32_t>& rows,
                   PointField field) {
    if (IsNumber(field)) {
        struct NumberKey {
            double value;
            uint32_t row;
        };
        std::vector<NumberKey> keys;
        keys.reserve(rows.size());
        for (uint32_t r : rows) keys.push_back({NumberOf(points[r], field), r});
        std::stable_sort(keys.begin(), keys.end(), [](const NumberKey& a, const NumberKey& b) {
            return NumberBefore(a.value, b.value);
        });
        for (size_t i = 0; i < keys.size(); ++i) rows[i] = keys[i].row;
        return;
    }
    std::vector<TextHead> keys;
    keys.reserve(rows.size());
    for (uint32_t r : rows) keys.emplace_back(TextOf(points[r], field), r);
    std::stable_sort(keys.begin(), keys.end(), [&](const TextHead& a, const TextHead& b) {
        for (size_t w = 0; w < TextHead::kWords; ++w)
            if (a.words[w] != b.words[w]) return a.words[w] < b.words[w];
        // When both texts lie whole in their heads, equal heads leave only the length to compare;
        // equal lengths give false, so the stable sort keeps their order.
        if (a.length <= TextHead::kLength && b.length <= TextHead::kLength)
            return a.length < b.length;
        // At least one text runs past 24 characters, so the full case-blind comparison decides,
        // matching PointBefore.
        return CompareNoCase(TextOf(points[a.row], field), TextOf(points[b.row], field)) < 0;
    });
    for (size_t i = 0; i < keys.size(); ++i) rows[i] = keys[i].row;
}

}  // namespace vk
