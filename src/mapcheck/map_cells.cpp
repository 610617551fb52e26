/*
 * Describes the map check columns as cells and runs the raw data filters and checks on them under
 * settings derived from the map file's options. MapCellAt gives each column its kind, key filter
 * and value check. FilterMapKey and CheckMapValue first handle the Distance column's curve marker;
 * otherwise they pass the work to FilterRawKey and CheckRawValue with the settings from
 * RawSettingsOfMap.
 */
#include "mapcheck/map_cells.h"

#include "mapcheck/map_record.h"

namespace vk {

namespace {

// These are shorthands for the numeric filter and the distance check. They pass the limit and sign
// through and set their fourth member to true.
KeyFilter Number(int limit, bool sign) { return {KeyFilterKind::Number, limit, sign, true}; }
ValueCheck Distance(bool sign) { return {CheckKind::Distance, 9, sign, true}; }

}  // namespace

MapCell MapCellAt(int column) {
    switch (column) {
        case kMapBearing: return {CellKind::Numeric, {KeyFilterKind::Bearing, 10}, {CheckKind::Bearing}};
        // Only Distance sets curveMarker, the aggregate's fourth member; Arc Length and Chord
        // share its filter and check without the marker.
        case kMapDistance: return {CellKind::Numeric, Number(9, false), Distance(false), true};
        // A minus sign on the radius turns a curve to the left.
        case kMapRadius: return {CellKind::Numeric, Number(9, true), Distance(true)};
        case kMapArcLength:
        case kMapChord: return {CellKind::Numeric, Number(9, false), Distance(false)};
        // The central angle accepts a sign, which the closure reads as a left turn.
        case kMapCentralAngle: return {CellKind::Numeric, {KeyFilterKind::Angle, 10, true}, {CheckKind::Angle}};
        case kMapCode: return {CellKind::Identifier, {KeyFilterKind::Code, 4}, {CheckKind::Code}};
        case kMapDescription: return {CellKind::FreeText, {KeyFilterKind::Description}, {CheckKind::Description}};
        // Any other column, such as 0, gets a default cell of kind None.
        default: return {};
    }
}

FileSettings RawSettingsOfMap(const MapFileOptions& options) {
    // Starting from the defaults means that settings with no map option keep their default values.
    FileSettings s = kDefaultFileSettings;
    // Each option maps to 1 when it is set and to 0 otherwise.
    s[kAngleUnit] = options.Degrees() ? 1 : 0;
    s[kDirection] = options.Bearings() ? 1 : 0;
    s[kAzimDirection] = options.AzimuthNorth() ? 1 : 0;
    s[kDistUnit] = options.Feet() ? 1 : 0;
    s[kFootDef] = options.UsFoot() ? 1 : 0;
    return s;
}

bool FilterMapKey(const MapCell& cell, char c, const std::string& text, int selStart, int selEnd, int descLength,
                  const MapFileOptions& options) {
    // A marker letter passes only when the selection covers all the text, for example typing C
    // over a fully selected 12.5. With the caret at the end it is refused here rather than handed
    // to the raw filter.
    if (cell.curveMarker && (c == 'c' || c == 'C' || c == 'r' || c == 'R'))
        return selStart <= 0 && selEnd >= static_cast<int>(text.size());
    return FilterRawKey(cell.filter, c, text, selStart, selEnd, descLength, RawSettingsOfMap(options));
}

CheckContext MapCheckContext(const MapFileOptions& options, int descLength,
                             const std::map<std::string, std::string>* descTable) {
    CheckContext context;
    context.settings = RawSettingsOfMap(options);
    context.descLength = descLength;
    context.descTable = descTable;
    return context;
}

bool CheckMapValue(const MapCell& cell, std::string& text, const CheckContext& context, std::string* code) {
    // A Distance text that starts with a marker letter is normalised and accepted at once,
    // whatever follows, so "cR" becomes "C". The code is cleared for a marker.
    if (cell.curveMarker && !text.empty()) {
        const char first = text.front();
        if (first == 'c' || first == 'C' || first == 'r' || first == 'R') {
            text = (first == 'c' || first == 'C') ? "C" : "R";
            if (code) code->clear();
            return true;
        }
    }
    // Any other text goes through the column's raw check.
    return CheckRawValue(cell.check, text, context, code);
}

}  // namespace vk
