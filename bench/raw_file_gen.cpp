/*
 * Builds a whole raw data file as one string: a header line, then one line per generated record,
 * each ended by CR LF, then a last line filled with the end-of-file character. Every record is
 * drawn from one mt19937 seeded by the caller, so the same seed, count and description length give
 * the same text on one build. Record IDs count up from 1001, and some record types name the ID
 * before or after their own.
 */
#include "raw_file_gen.h"

#include <cstdio>
#include <random>

#include "core/raw_record.h"

namespace vk::bench {

namespace {

// Draws uniformly from [lo, hi) and prints the value with the given number of decimals; for
// example, lo 5, hi 900 and decimals 3 can give "417.250".
std::string Number(std::mt19937& rng, double lo, double hi, int decimals) {
    std::uniform_real_distribution<double> d(lo, hi);
    char text[48];
    std::snprintf(text, sizeof text, "%.*f", decimals, d(rng));
    return text;
}

// Prints four draws: a whole part below 360, then two two-digit fields below 60 and a last digit
// below 10. Draws 123, 45, 7 and 8 give "123.45078".
std::string Angle(std::mt19937& rng) {
    char text[32];
    std::snprintf(text, sizeof text, "%u.%02u%02u%u", static_cast<unsigned>(rng() % 360),
                  static_cast<unsigned>(rng() % 60), static_cast<unsigned>(rng() % 60),
                  static_cast<unsigned>(rng() % 10));
    return text;
}

CRawRecord MakeRecord(int i, std::mt19937& rng) {
    static const char* const kCodes[] = {"PT", "IP", "CL", "TREE", "FH", ""};
    static const char* const kTexts[] = {"IRON PIN", "HUB AND TACK", "CURB", "OAK 12IN", "", "FENCE CORNER"};
    // Of the 20 values of kind, 0-2 give an instrument point and 3-13 a foresight. Values 14-15
    // give a coordinate, and 16 to 19 give one each of elevation, standard error, reference
    // bearing and comment, so about 11 records in 20 are foresights.
    int kind = static_cast<int>(rng() % 20);
    int type = kind < 3 ? RawType::kInstrumentPoint
             : kind < 14 ? RawType::kForesight
             : kind < 16 ? RawType::kCoordinateValue
             : kind == 16 ? RawType::kElevation
             : kind == 17 ? RawType::kStandardError
             : kind == 18 ? RawType::kReferenceBearing
                          : RawType::kComment;
    CRawRecord r(type, 0);
    // Record i has ID 1000 + i, so record 1 is "1001". The instrument point's backsight 999 + i is
    // the ID of the record before, and a bearing's ToPoint 1001 + i is the ID of the record after.
    std::string id = std::to_string(1000 + i);
    switch (type) {
        case RawType::kInstrumentPoint:
            r.Set(RawField::InstrumentPoint, id);
            r.Set(RawField::InstrumentHeight, Number(rng, 1.2, 1.8, 3));
            r.Set(RawField::Backsight, std::to_string(999 + i));
            r.Set(RawField::Angle, "0.00000");
            break;
        case RawType::kForesight:
            r.Set(RawField::RodHeight, Number(rng, 1.2, 2.5, 3));
            r.Set(RawField::Angle, Angle(rng));
            r.Set(RawField::Distance, Number(rng, 5, 900, 3));
            r.Set(RawField::Vertical, Number(rng, -5, 5, 3));
            r.Set(RawField::Foresight, id);
            // Both tables hold an empty string, so some records carry no code or no text.
            r.Set(RawField::Code, kCodes[rng() % 6]);
            r.Set(RawField::Text, kTexts[rng() % 6]);
            break;
        case RawType::kCoordinateValue:
            r.Set(RawField::Point, id);
            r.Set(RawField::North, Number(rng, 4000, 6000, 4));
            r.Set(RawField::East, Number(rng, 4000, 6000, 4));
            r.Set(RawField::Elevation, Number(rng, 90, 120, 3));
            r.Set(RawField::Code, kCodes[rng() % 6]);
            r.Set(RawField::Text, kTexts[rng() % 6]);
            break;
        case RawType::kElevation:
            r.Set(RawField::Point, id);
            r.Set(RawField::Elevation, Number(rng, 90, 120, 3));
            r.Set(RawField::Text, kTexts[rng() % 6]);
            break;
        case RawType::kStandardError:
            r.Set(RawField::SeX, "0.01000");
            r.Set(RawField::SeY, "0.01000");
            r.Set(RawField::SeZ, "0.02000");
            r.Set(RawField::SePPM, "3");
            break;
        case RawType::kReferenceBearing:
            r.Set(RawField::Point, id);
            r.Set(RawField::ToPoint, std::to_string(1001 + i));
            r.Set(RawField::Bearing, "1" + Angle(rng));
            break;
        default:
            r.Set(RawField::Text, "Checked by party chief, rod level OK " + id);
            break;
    }
    return r;
}

}  // namespace

std::string MakeRawFile(int records, int descLength, uint32_t seed) {
    std::mt19937 rng(seed);
    CRawRecord header(RawType::kHeader, descLength);
    header.Set(RawField::Job, "BENCH");
    header.Set(RawField::Date, "01/02/26");
    header.Set(RawField::Version, "VER 1.0");
    header.recordCount = records;
    header.settings = {1, 1, 0, 1, 1, 0, 0, 0};
    std::string file = header.FormatLine(true, descLength) + "\r\n";
    // The reserve counts the header, every record and the end line, each at fixed width plus
    // description plus two bytes for CR LF.
    file.reserve(static_cast<size_t>(records + 2) * static_cast<size_t>(kRecordFixedWidth + descLength + 2));
    for (int i = 1; i <= records; ++i) file += MakeRecord(i, rng).FormatLine(true, descLength) + "\r\n";
    // The end line has the full record width but no CR LF after it.
    file.append(static_cast<size_t>(kRecordFixedWidth + descLength), kEndOfFileChar);
    return file;
}

}  // namespace vk::bench
