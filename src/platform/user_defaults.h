#pragma once
// The user defaults: one application-wide set of values that new files and new records take,
// loaded at start-up (from the settings store or the suite's shared block) and written at exit.
// The loader and writer live with the settings code; this is only the data, at its defaults.

#include <array>
#include <cstdint>
#include <string>

#include "platform/file_settings.h"

namespace vk {

// Record colours, 0x00BBGGRR, in the order of their setting names.
enum RecordColour : int {
    kColourIP, kColourFS, kColourE, kColourDR, kColourC, kColourS, kColourLT, kColourOT,
    kColourCT, kColourET, kColourSE, kColourComment, kColourBad, kColourMapSL, kColourMapTC,
    kColourMapNTC, kColourEwXS, kColourEwXSP, kColourTmpTM, kColourTmpTMP,
    kColourForesightTie,  // kept only for the run; it has no stored value
    kRecordColourCount
};

inline constexpr std::array<uint32_t, kRecordColourCount> kDefaultRecordColours = {
    0x0000FF, 0x000000, 0x808000, 0xFF0000, 0xFF00FF, 0x008080, 0x800080, 0x800080,
    0x800080, 0x800000, 0x000080, 0x008000, 0x00FF00, 0x808000, 0x000000,
    0xFF0000, 0x0000FF, 0x000000, 0x0000FF, 0x000000,
    0x000000};

struct UserDefaults {
    // Raw file information.
    std::string job, operatorName, client, temperature, pressure, book, page, note, date;
    bool dateToday = true;

    std::string coordFileFilter = "*.crd";
    std::string dataPath;

    // Raw file measurement settings and description length.
    FileSettings fileSettings = kDefaultFileSettings;
    int descLen = 20;

    // Raw edit switches.
    bool editElev = true, editCode = true, editDesc = true, descFilter = false;
    std::string descTableFile;  // written at exit, never read back
    int distComponent = 1;      // 1 slope distance/vertical angle, 0 horizontal/vertical distance

    // New-record defaults of raw data ("Other Edit Options").
    bool checkRawRecords = true;  // on at every start
    bool defCode = true, defDesc = true, defRodHeight = true, defBacksight = true;
    bool defHorzAngle = true, defVertAngle = true, defForesight = true;

    // Toolbar visibility: raw add, raw insert, map, cross-section, template.
    bool tbRawAdd = true, tbRawInsert = true, tbMap = true, tbXsec = true, tbTmp = true;

    // Map check defaults.
    std::string mapJob = "Job", mapClient = "Client", mapOperator = "Operator", mapDate, mapNote;
    int mapDescLen = 20;
    int mapOptions = 63;
    bool mapEditCode = true, mapEditDesc = true, mapDescFilter = false;
    bool checkMapRecords = true;  // on at every start

    std::array<uint32_t, kRecordColourCount> colours = kDefaultRecordColours;
};

}  // namespace vk
