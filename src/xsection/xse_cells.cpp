/*
 * Ties each cross-section grid column to the raw data key filter and distance check, and sends
 * typed keys and committed values through them. Columns outside station to elevation get a default
 * filter and check. The station column of a template document skips the raw checks: keys are
 * limited to digits within the cell width, and a committed value is trimmed and must be all
 * digits. The document's unit switches in XseUnits become the distance unit and foot settings that
 * the raw check reads.
 */
#include "xsection/xse_cells.h"

#include <algorithm>

#include "core/text_util.h"
#include "xsection/xse_types.h"

namespace vk {

namespace {

// The one cell width, used as the key filter's limit, the check's width and the template number's
// length limit.
constexpr int kWidth = 10;

// Also true for an empty string, since all_of holds over no characters.
bool IsDigits(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

// A sign is allowed only for columns from kXseOffset on, so the station and slope columns take no
// minus.
KeyFilter XseKeyFilter(int column) {
    if (column < kXseStation || column > kXseElevation) return {};
    KeyFilter filter;
    filter.kind = KeyFilterKind::Number;
    filter.limit = kWidth;
    filter.sign = column >= kXseOffset;
    filter.convert = true;
    return filter;
}

ValueCheck XseValueCheck(int column) {
    if (column < kXseStation || column > kXseElevation) return {};
    ValueCheck check;
    check.kind = CheckKind::Distance;
    check.width = kWidth;
    check.sign = column >= kXseOffset;
    check.convert = true;
    // Only the two slope columns drop a zero; every other column keeps it.
    check.keepZero = column != kXseLeftSlope && column != kXseRightSlope;
    return check;
}

bool FilterXseKey(int column, bool templateDoc, char c, const std::string& text, int selStart, int selEnd) {
    if (templateDoc && column == kXseStation) {
        // The selection is counted as zero when selEnd is before selStart, and it is capped at the
        // text's length so that the subtraction cannot wrap. The digit is taken when the remaining
        // text is shorter than 10. For example, 9 digits with nothing selected take a tenth digit;
        // 10 digits with 2 selected leave 8 and take one.
        const size_t selected = static_cast<size_t>(std::max(selEnd - selStart, 0));
        return c >= '0' && c <= '9' && text.size() - std::min(selected, text.size()) < static_cast<size_t>(kWidth);
    }
    // The units only matter to the value check; the filter reads none of the settings.
    return FilterRawKey(XseKeyFilter(column), c, text, selStart, selEnd, 0, FileSettings{});
}

// In a template document the station text is trimmed in place before the digit test, so
// surrounding blanks do not make it fail.
bool CheckXseValue(int column, bool templateDoc, const XseUnits& units, std::string& text) {
    if (templateDoc && column == kXseStation) {
        Trim(text);
        return IsDigits(text);
    }
    CheckContext context;
    // The switches are turned into the settings' numbers: metres becomes distance unit 0 and feet
    // 1; the US survey foot becomes foot setting 1 and the international foot 0.
    context.settings[kDistUnit] = units.metres ? 0 : 1;
    context.settings[kFootDef] = units.usFoot ? 1 : 0;
    return CheckRawValue(XseValueCheck(column), text, context);
}

const char* XseColumnCaption(int column, bool templateDoc) {
    switch (column) {
        case kXseStation: return templateDoc ? "Template" : "Station";
        case kXseLeftSlope: return "Left Slope";
        case kXseRightSlope: return "Right Slope";
        case kXseOffset: return "Offset";
        case kXseElevation: return "Elevation";
        default: return "";
    }
}

}  // namespace vk
