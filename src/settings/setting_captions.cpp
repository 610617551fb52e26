/*
 * Supplies the captions of the settings toggles and the order in which a toggle cycles. The file
 * settings' captions come from one table indexed by setting and value, whose unused third slots
 * are empty; two further options have fixed pairs of captions.
 */
#include "settings/setting_captions.h"

#include <array>
#include <cstddef>

namespace vk {

namespace {

using Captions = std::array<const char*, 3>;

// In FileSetting order; a setting with two values has "" as its third caption.
constexpr std::array<Captions, kFileSettingCount> kCaptions = {{
    {"&Grad", "De&gree", ""},
    {"&Azimuth", "Be&aring", ""},
    {"Horiz. Angles", "Azimuths", "Deflection Angles"},
    {"S&outh", "N&orth", ""},
    {"Me&tre", "Foo&t", ""},
    {"International", "US", ""},
    {"North-&East", "&East-North", ""},
    {"Zenith", "Nadir", "Horizontal"},
}};

}  // namespace

// Only traverse angles and vertical reference have three values; every other setting has two.
int FileSettingValueCount(FileSetting which) { return which == kTravAngles || which == kVertRef ? 3 : 2; }

int NextFileSettingValue(FileSetting which, int value) {
    const int count = FileSettingValueCount(which);
    // Wraps to 0 after the last value and also sends any negative or too large value to 0; e.g.
    // traverse angles 2 goes to 0, angle unit 0 goes to 1.
    return value >= 0 && value + 1 < count ? value + 1 : 0;
}

const char* FileSettingCaption(FileSetting which, int value) {
    // Bounds are checked before indexing, so an unknown setting or a value past the setting's
    // count gives an empty caption instead of reading outside the table.
    if (which < 0 || which >= kFileSettingCount || value < 0 || value >= FileSettingValueCount(which)) return "";
    return kCaptions[static_cast<size_t>(which)][static_cast<size_t>(value)];
}

const char* DistComponentCaption(int value) {
    // Any value other than 1 gets the horizontal and vertical distance caption;
    // CurveDefinitionCaption likewise treats anything but 1 as arc.
    return value == 1 ? "Slope Dist.\nVert. Angle" : "Horiz. Dist.\nVert. Dist.";
}

const char* CurveDefinitionCaption(int value) { return value == 1 ? "&Chord" : "Ar&c"; }

}  // namespace vk
