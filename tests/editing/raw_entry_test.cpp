// Keystroke filters and value checks of the raw data cells, as tables of cases.

#include <gtest/gtest.h>

#include "core/raw_types.h"
#include "editing/raw_cells.h"

namespace vk {
namespace {

constexpr FileSettings kFeetDegreesBearings = {1, 1, 0, 1, 1, 0, 0, 0};

struct KeyCase {
    int type;
    int col;
    std::string text;  // what the editor holds, caret at the end
    char key;
    bool accepted;
};

TEST(RawEntry, KeystrokeFiltersByTypeAndColumn) {
    const KeyCase cases[] = {
        // Identifiers: printable, no "/", "*", "-", "+", at most ten.
        {RawType::kForesight, 8, "AB", 'c', true},
        {RawType::kForesight, 8, "AB", ' ', false},
        {RawType::kForesight, 8, "AB", '-', false},
        {RawType::kForesight, 8, "ABCDEFGHIJ", 'K', false},
        // Numbers: one point, a sign only first, "*" last and never after a lone sign.
        {RawType::kInstrumentPoint, 2, "1.5", '.', false},
        {RawType::kInstrumentPoint, 2, "", '-', true},
        {RawType::kInstrumentPoint, 2, "1", '-', false},
        {RawType::kInstrumentPoint, 2, "-", '*', false},
        {RawType::kInstrumentPoint, 2, "12", '*', true},
        {RawType::kInstrumentPoint, 2, "12*", '3', false},
        {RawType::kInstrumentPoint, 2, "1234567", '8', true},
        {RawType::kInstrumentPoint, 2, "12345678", '9', false},
        {RawType::kForesight, 6, "", '-', false},          // distances have no sign
        {RawType::kCoordinateValue, 2, "5000", '*', false},  // coordinates are not converted
        {RawType::kScale, 1, "0.9", 'x', false},
        // Angles: three digits before the point (four with a sign), five after.
        {RawType::kForesight, 5, "359", '1', false},
        {RawType::kForesight, 5, "-359", '.', true},
        {RawType::kForesight, 5, "45.30151", '2', false},
        {RawType::kForesightSlope, 7, "", '-', true},
        {RawType::kForesight, 7, "1.2", '*', true},  // a vertical distance in the horizontal form
        // Nothing goes in front of a leading sign ("3-5", "3-12.5").
        {RawType::kInstrumentPoint, 2, "-5", '\x01', false},
        {RawType::kForesightSlope, 7, "-12.5", '\x01', false},
        // Bearings start with their quadrant.
        {RawType::kReferenceBearing, 3, "", '5', false},
        {RawType::kReferenceBearing, 3, "", '4', true},
        // Code, description, comments.
        {RawType::kForesight, 9, "ABC", 'D', true},
        {RawType::kForesight, 9, "ABCD", 'E', false},
        {RawType::kElevation, 10, std::string(19, 'x'), 'y', true},
        {RawType::kElevation, 10, std::string(20, 'x'), 'y', false},
        {RawType::kComment, 1, std::string(105, 'x'), 'y', true},
        {RawType::kComment, 1, std::string(106, 'x'), 'y', false},
        {RawType::kLoopTraverse, 1, std::string(103, 'x'), 'y', false},
        // Standard errors: a lone "*" in an empty cell; short values of six characters.
        {RawType::kStandardError, 5, "", '*', true},
        {RawType::kStandardError, 5, "1", '*', false},
        {RawType::kStandardError, 1, "1", '*', true},
        {RawType::kStandardError, 6, "1.2345", '6', false},
        // Nothing is typed into a Foresight Tie or a Bad Record.
        {RawType::kForesightTie, 1, "", 'a', false},
        {RawType::kBadRecord, 1, "", 'a', false},
    };
    for (const KeyCase& c : cases) {
        const RawCell cell = RawCellAt(c.type, c.col, kFeetDegreesBearings);
        const std::string& text = c.text;
        const int end = static_cast<int>(text.size());
        if (c.key == '\x01') {
            // Every key that fits a number, typed with the caret before the sign.
            for (char key : std::string("0123456789.*+-"))
                EXPECT_FALSE(FilterRawKey(cell.filter, key, text, 0, 0, 20, kFeetDegreesBearings))
                    << "type " << c.type << " col " << c.col << " '" << key << "' before '" << text << "'";
            continue;
        }
        EXPECT_EQ(FilterRawKey(cell.filter, c.key, text, end, end, 20, kFeetDegreesBearings), c.accepted)
            << "type " << c.type << " col " << c.col << " text '" << c.text << "' key '" << c.key << "'";
    }
}

TEST(RawEntry, ATypedKeyReplacesTheSelection) {
    const RawCell angle = RawCellAt(RawType::kForesight, 5, kFeetDegreesBearings);
    // "123" with "23" selected: the digit replaces the selection and fits.
    EXPECT_TRUE(FilterRawKey(angle.filter, '4', "123", 1, 3, 20, kFeetDegreesBearings));
    EXPECT_FALSE(FilterRawKey(angle.filter, '4', "123", 3, 3, 20, kFeetDegreesBearings));
}

struct CheckCase {
    int type;
    int col;
    FileSettings settings;
    std::string typed;
    std::string stored;
    bool valid;
};

TEST(RawEntry, ValueChecksBringValuesToTheirNormalForm) {
    const FileSettings usFeet = {1, 1, 0, 1, 1, 1, 0, 0};
    const FileSettings metres = {1, 1, 0, 1, 0, 0, 0, 0};
    const FileSettings grads = {0, 0, 0, 1, 0, 0, 0, 0};
    const CheckCase cases[] = {
        {RawType::kForesight, 6, usFeet, "100*", "328.08333", true},
        {RawType::kForesight, 6, metres, "100*", "30.48000", true},
        {RawType::kForesight, 6, metres, "0.000", "", true},
        {RawType::kForesight, 6, metres, "1234567890", "1234567890", false},
        {RawType::kForesight, 5, metres, "45.5959", "45.59590", true},
        {RawType::kForesight, 5, metres, "45.6000", "45.6000", false},
        {RawType::kForesight, 5, grads, "399.5", "399.50000", true},
        {RawType::kForesight, 5, grads, "400.5", "400.5", false},
        {RawType::kForesight, 8, metres, " ab12 ", "AB12", true},
        {RawType::kForesight, 8, metres, "A-1", "A-1", false},
        {RawType::kForesight, 8, metres, "12345678901", "12345678901", false},
        {RawType::kElevation, 2, metres, "-10.5", "-10.50000", true},
        {RawType::kReferenceBearing, 3, metres, "245.3015", "245.30150", true},
        {RawType::kReferenceBearing, 3, metres, "291.0000", "291.0000", false},
        {RawType::kReferenceBearing, 3, grads, "350.5", "350.50000", true},  // azimuths
        {RawType::kStandardError, 1, metres, "0", "0.00000", true},
        {RawType::kStandardError, 1, metres, ".5", ".5", true},  // 16 decimals: kept as typed
        {RawType::kStandardError, 5, metres, "2.50", "2.5", true},
        {RawType::kStandardError, 5, metres, "-1", "-1", false},
        {RawType::kStandardError, 7, metres, "*", "*", true},
        {RawType::kComment, 1, metres, std::string(120, 'c'), std::string(106, 'c'), true},
        {RawType::kScale, 1, metres, "not checked", "not checked", true},
        // Heights and vertical distances are kept as typed unless typed in the other unit.
        {RawType::kForesight, 4, metres, "5*", "1.52400", true},
        {RawType::kInstrumentPoint, 2, usFeet, "1.5*", "4.92125", true},
        {RawType::kForesight, 7, metres, "-10*", "-3.04800", true},
        {RawType::kForesight, 7, metres, " 1.2 ", " 1.2 ", true},
        {RawType::kForesight, 4, metres, "x*", "x*", false},
    };
    for (const CheckCase& c : cases) {
        CheckContext context;
        context.settings = c.settings;
        std::string text = c.typed;
        EXPECT_EQ(CheckRawValue(RawCellAt(c.type, c.col, c.settings).check, text, context), c.valid)
            << c.typed;
        EXPECT_EQ(text, c.stored) << c.typed;
    }
}

TEST(RawEntry, DescriptionsAreTranslatedWordByWord) {
    const std::map<std::string, std::string> table = {{"12", "IRON PIN"}, {"7", "CURB"}};
    std::string code;
    EXPECT_EQ(TranslateDescription(" 12_7,NEW:12 ", table, code), "IRON PIN CURB,NEW:IRON PIN");
    EXPECT_EQ(code, "12");
    EXPECT_EQ(TranslateDescription("OLD FENCE", table, code), "OLD FENCE");
    EXPECT_EQ(code, "");
    EXPECT_EQ(TranslateDescription("0", table, code), "00");
    EXPECT_EQ(code, "0");
}

}  // namespace
}  // namespace vk
