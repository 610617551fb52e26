/*
 * Maps a record type and a grid column to the RawCell that edits it: the record field behind the
 * cell, its kind, the keystroke filter and the check run on commit. RawCellAt drops columns
 * outside 1 to 10 and sends observation types to ObservationCell. Every other type goes through a
 * switch on the type, which uses the small builders in the anonymous namespace so related cells
 * share the same filter and check settings. The coordinate-order setting decides whether
 * North/East and X/Y fields sit in columns 2 or 3. A RawCell without a field means the column
 * edits nothing for that type.
 */
#include "editing/raw_cells.h"

#include <algorithm>

#include "core/raw_types.h"
#include "core/text_util.h"
#include "core/units.h"

namespace vk {

namespace {

using F = RawField;

// FilterRawKey's Identifier case checks the length against 10 itself, so this limit only records
// the width.
KeyFilter Ident() { return {KeyFilterKind::Identifier, 10}; }
// limit is the longest text that may be typed, sign allows a leading "+" or "-", and convert
// allows a trailing "*".
KeyFilter Number(int limit, bool sign, bool convert) { return {KeyFilterKind::Number, limit, sign, convert}; }
// AngleKey refuses a text of limit characters or more, so a limit of 10 lets at most 9 be typed.
KeyFilter AngleKeys(int limit, bool sign) { return {KeyFilterKind::Angle, limit, sign}; }

ValueCheck Check(CheckKind kind) { return {kind}; }
ValueCheck Distance(int width, bool sign, bool convert) { return {CheckKind::Distance, width, sign, convert}; }
// A height or vertical distance: signed, converted when typed in the other unit.
RawCell HeightCell(RawField field, int width) {
    // The filter limit and the check width are both the given width, so typing and committing use
    // the same bound.
    return {field, CellKind::Numeric, Number(width, true, true), {CheckKind::Height, width, true, true}};
}

// check defaults to CheckKind::None, so a cell built without one accepts any committed text, as
// the Scale cell does.
RawCell Cell(RawField field, CellKind kind, KeyFilter filter, ValueCheck check = {}) {
    return {field, kind, filter, check};
}
RawCell IdentCell(RawField field) { return Cell(field, CellKind::Identifier, Ident(), Check(CheckKind::Identifier)); }
RawCell CodeCell(RawField field) {
    // Typing stops at 4 characters, and the Code check also cuts committed text to 4.
    return Cell(field, CellKind::Identifier, {KeyFilterKind::Code, 4}, Check(CheckKind::Code));
}
RawCell DescCell(RawField field) {
    return Cell(field, CellKind::FreeText, {KeyFilterKind::Description}, Check(CheckKind::Description));
}
// extra is the number of characters allowed beyond the file's description length. It goes into
// both the filter and the check so that typing and committing agree: 83 for traverse records and
// 86 for comments.
RawCell CommentCell(int extra) {
    KeyFilter filter{KeyFilterKind::Comment};
    filter.extra = extra;
    ValueCheck check{CheckKind::Comment};
    check.extra = extra;
    return Cell(F::Text, CellKind::FreeText, filter, check);
}

// Elevations may lie below the datum, so a sign may be typed.
RawCell ElevationCell() {
    return Cell(F::Elevation, CellKind::Numeric, Number(10, true, true), Distance(10, true, true));
}

// The point, code and description cells that Elevation and Coordinate Value rows share.
RawCell PointRowCell(int column) {
    // Any other column returns an empty cell, so callers must handle their type's own numeric
    // columns before calling.
    if (column == 1) return IdentCell(F::Point);
    if (column == 9) return CodeCell(F::Code);
    if (column == 10) return DescCell(F::Text);
    return {};
}

RawCell ObservationCell(int type, int column) {
    const bool instrument = IsInstrumentType(type);
    // In slope form, column 7 holds a vertical angle; otherwise it holds a vertical distance,
    // checked as a height.
    const bool slope = IsSlopeForm(type);
    // A foresight uses columns 4 to 10; an instrument point 1 to 7, 9 and 10, where its code and
    // description are the columns of its own file line, the fields that are written.
    if (!instrument && column < 4) return {};
    switch (column) {
        case 1: return IdentCell(F::InstrumentPoint);
        case 2: return HeightCell(F::InstrumentHeight, 8);
        case 3: return IdentCell(F::Backsight);
        case 4: return HeightCell(F::RodHeight, 8);
        case 5: return Cell(F::Angle, CellKind::Numeric, AngleKeys(10, true), Check(CheckKind::Angle));
        case 6: return Cell(F::Distance, CellKind::Numeric, Number(9, false, true), Distance(9, false, true));
        case 7:
            if (slope) return Cell(F::Vertical, CellKind::Numeric, AngleKeys(9, true), Check(CheckKind::Angle));
            return HeightCell(F::Vertical, 9);
        // An instrument point has no foresight, so column 8 edits nothing for it.
        case 8: return instrument ? RawCell{} : IdentCell(F::Foresight);
        // On an instrument row, columns 9 and 10 edit the line's own code and description rather
        // than the point's.
        case 9: return CodeCell(instrument ? F::LineCode : F::Code);
        case 10: return DescCell(instrument ? F::LineDescription : F::Text);
        default: return {};
    }
}

RawCell StandardErrorCell(int column, bool eastFirst) {
    // Columns 3 to 10 index this table at column - 3, so column 5 gives kFields[2], SePE.
    // RawCellAt only passes columns 1 to 10, which keeps the index within the eight entries.
    static constexpr RawField kFields[] = {F::SeZ, F::SeD, F::SePE, F::SeRE, F::SeTE, F::SeIE, F::SeAZ, F::SePPM};
    RawField field = column == 1   ? (eastFirst ? F::SeX : F::SeY)
                     : column == 2 ? (eastFirst ? F::SeY : F::SeX)
                                   : kFields[column - 3];
    // Columns 5, 6, 9 and 10 (SePE, SeRE, SeAZ, SePPM) take at most 6 unsigned characters without
    // conversion. The others take 16 characters, and a trailing "*" converts them.
    const bool shortValue = column == 5 || column == 6 || column == 9 || column == 10;
    KeyFilter filter = shortValue ? Number(6, false, false) : Number(16, false, true);
    // A lone "*" may go into an empty cell; CheckStandardError then keeps it as it stands.
    filter.loneStar = true;
    return Cell(field, CellKind::Numeric, filter, Check(shortValue ? CheckKind::SeShort : CheckKind::SeLong));
}

}  // namespace

RawCell RawCellAt(int type, int column, const FileSettings& settings) {
    // Out-of-range columns are answered before any type lookup.
    if (column < 1 || column > 10) return {};
    const bool eastFirst = settings[kCoordOrder] == 1;
    if (IsObservationType(type)) return ObservationCell(type, column);
    switch (type) {
        case RawType::kElevation: return column == 2 ? ElevationCell() : PointRowCell(column);
        case RawType::kCoordinateValue:
            if (column == 2 || column == 3) {
                // Column 2 is North unless east comes first, and column 3 is the opposite. For
                // example, with eastFirst set, column 2 gives (true != true) = false, which is
                // East.
                const bool north = (column == 2) != eastFirst;
                // Coordinates take 16 characters and may be signed, but a trailing "*" conversion
                // is not offered.
                return Cell(north ? F::North : F::East, CellKind::Numeric, Number(16, true, false),
                            Distance(16, true, false));
            }
            return column == 4 ? ElevationCell() : PointRowCell(column);
        case RawType::kReferenceBearing:
            if (column == 1) return IdentCell(F::Point);
            if (column == 2) return IdentCell(F::ToPoint);
            if (column == 3) return Cell(F::Bearing, CellKind::Numeric, {KeyFilterKind::Bearing, 10}, Check(CheckKind::Bearing));
            return {};
        case RawType::kScale:
            // Scale has no value check, so any typed number is committed as it is.
            if (column == 1) return Cell(F::Scale, CellKind::Numeric, Number(16, false, false));
            return {};
        case RawType::kStandardError: return StandardErrorCell(column, eastFirst);
        case RawType::kLoopTraverse:
        case RawType::kClosedTraverse:
        case RawType::kOpenTraverse:
        case RawType::kEndOfTraverse: return column == 1 ? CommentCell(83) : RawCell{};
        case RawType::kComment: return column == 1 ? CommentCell(86) : RawCell{};
        case RawType::kForesightTie:
        case RawType::kBadRecord:
            // Shown, but nothing is typed into them.
            return column == 1 ? RawCell{F::Text, CellKind::FreeText, {}, {}} : RawCell{};
        default: return {};
    }
}

int RawFirstEditColumn(int type, bool heightsOn) {
    // A foresight row starts at Rod Height (4) when heights are on and at the angle (5) when they
    // are off; every other type starts at column 1.
    if (IsForesightType(type)) return heightsOn ? 4 : 5;
    return 1;
}

}  // namespace vk
