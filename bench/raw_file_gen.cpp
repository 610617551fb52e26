#include "raw_file_gen.h"

#include <cstdio>
#include <random>

#include "core/raw_record.h"

namespace vk::bench {

namespace {

std::string Number(std::mt19937& rng, double lo, double hi, int decimals) {
    std::uniform_real_distribution<double> d(lo, hi);
    char text[48];
    std::snprintf(text, sizeof text, "%.*f", decimals, d(rng));
    return text;
}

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
    int kind = static_cast<int>(rng() % 20);
    int type = kind < 3 ? RawType::kInstrumentPoint
             : kind < 14 ? RawType::kForesight
             : kind < 16 ? RawType::kCoordinateValue
             : kind == 16 ? RawType::kElevation
             : kind == 17 ? RawType::kStandardError
             : kind == 18 ? RawType::kReferenceBearing
                          : RawType::kComment;
    CRawRecord r(type, 0);
    std::string id = std::to_string(1000 + i);
    switch (type) {
        case RawType::kInstrumentPoint:
            r.instrumentPoint = id;
            r.instrumentHeight = Number(rng, 1.2, 1.8, 3);
            r.backsight = std::to_string(999 + i);
            r.angle = "0.00000";
            break;
        case RawType::kForesight:
            r.rodHeight = Number(rng, 1.2, 2.5, 3);
            r.angle = Angle(rng);
            r.distance = Number(rng, 5, 900, 3);
            r.vertical = Number(rng, -5, 5, 3);
            r.foresight = id;
            r.code = kCodes[rng() % 6];
            r.text = kTexts[rng() % 6];
            break;
        case RawType::kCoordinateValue:
            r.point = id;
            r.north = Number(rng, 4000, 6000, 4);
            r.east = Number(rng, 4000, 6000, 4);
            r.elevation = Number(rng, 90, 120, 3);
            r.code = kCodes[rng() % 6];
            r.text = kTexts[rng() % 6];
            break;
        case RawType::kElevation:
            r.point = id;
            r.elevation = Number(rng, 90, 120, 3);
            r.text = kTexts[rng() % 6];
            break;
        case RawType::kStandardError:
            r.seValues[kSeX] = "0.01000";
            r.seValues[kSeY] = "0.01000";
            r.seValues[kSeZ] = "0.02000";
            r.seValues[kSePPM] = "3";
            break;
        case RawType::kReferenceBearing:
            r.point = id;
            r.toPoint = std::to_string(1001 + i);
            r.bearing = Angle(rng);
            r.bearing.insert(0, "1");
            break;
        default:
            r.text = "Checked by party chief, rod level OK ";
            r.text += id;
            break;
    }
    return r;
}

}  // namespace

std::string MakeRawFile(int records, int descLength, uint32_t seed) {
    std::mt19937 rng(seed);
    CRawRecord header(RawType::kHeader, descLength);
    header.job = "BENCH";
    header.date = "01/02/26";
    header.version = "VER 1.0";
    header.recordCount = records;
    header.settings = {1, 1, 0, 1, 1, 0, 0, 0};
    std::string file = header.FormatLine(true, descLength) + "\r\n";
    file.reserve(static_cast<size_t>(records + 2) * static_cast<size_t>(kRecordFixedWidth + descLength + 2));
    for (int i = 1; i <= records; ++i) file += MakeRecord(i, rng).FormatLine(true, descLength) + "\r\n";
    file.append(static_cast<size_t>(kRecordFixedWidth + descLength), kEndOfFileChar);
    return file;
}

}  // namespace vk::bench
