// Writes the sample files of examples/ with the program's own document code:
//   make_examples OUTPUT_FOLDER
// closed_traverse.vkr is a small closed traverse: control coordinates and an elevation, a
// reference bearing, instrument set-ups with their foresights, standard errors and comments.
// lot_with_curve.vkm is the boundary of a small lot with a curve, as a map check file.
// CONTROL.VKC/CONTROL.VKI is a coordinate file (layout version 3) of the control around it, to
// try Insert > Coords From File on.
// ROAD7.CEW (with ROAD7.CEX) holds ground cross sections of a road at four stations, and
// TWOLANE.CTP (with TWOLANE.CTX) two design templates of the same road.

#include <cstdio>
#include <initializer_list>
#include <string>
#include <utility>

#include "coords/coord_file.h"
#include "core/raw_doc.h"
#include "mapcheck/map_doc.h"
#include "xsection/xse_doc.h"
#include "platform/app_state.h"
#include "platform/clock.h"
#include "platform/scripted_ui.h"
#include "store/app_store.h"

namespace {

using vk::RawField;
using vk::RawType;

struct Builder {
    vk::CRawDoc& doc;

    vk::CRawRecord& Add(int type) {
        doc.AppendNewRecord(type);
        return *doc.GetRecord(doc.RecordCount() - 1);
    }
    void Comment(const char* text) { Add(RawType::kComment).Set(RawField::Text, text); }
    void Coordinate(const char* id, const char* north, const char* east, const char* elev, const char* code,
                    const char* desc) {
        auto& r = Add(RawType::kCoordinateValue);
        r.Set(RawField::Point, id);
        r.Set(RawField::North, north);
        r.Set(RawField::East, east);
        r.Set(RawField::Elevation, elev);
        r.Set(RawField::Code, code);
        r.Set(RawField::Text, desc);
    }
    void Setup(const char* at, const char* height, const char* backsight, const char* rod) {
        auto& r = Add(RawType::kInstrumentPoint);
        r.Set(RawField::InstrumentPoint, at);
        r.Set(RawField::InstrumentHeight, height);
        r.Set(RawField::Backsight, backsight);
        r.Set(RawField::RodHeight, rod);
    }
    void Shot(const char* angle, const char* distance, const char* vertical, const char* id, const char* code,
              const char* desc) {
        auto& r = Add(RawType::kForesight);
        r.Set(RawField::Angle, angle);
        r.Set(RawField::Distance, distance);
        r.Set(RawField::Vertical, vertical);
        if (id) r.Set(RawField::Foresight, id);
        r.Set(RawField::Code, code);
        r.Set(RawField::Text, desc);
    }
};

bool MakeClosedTraverse(const std::string& folder) {
    vk::ScriptedUi ui;
    vk::AppState app;
    app.fileSettings = {1, 1, 0, 1, 0, 0, 0, 0};  // degrees, bearings, horizontal angles, metres
    app.defaults.job = "LOT12";
    app.defaults.client = "HARBOUR ROAD ESTATES";
    app.defaults.operatorName = "J. KARLSSON";
    app.defaults.temperature = "18C";
    app.defaults.pressure = "1013MB";
    app.defaults.book = "FB-27";
    app.defaults.page = "14";
    app.defaults.note = "Closed traverse around lot 12, control from the 2024 network";
    vk::FixedClock clock("05/14/26");
    vk::CRawDoc doc(ui, app, clock);
    doc.OnNewDocument();
    doc.distComponent = 0;
    Builder b{doc};

    b.Comment("Party: J. Karlsson (instrument), M. Okafor (rod). Overcast, light wind.");
    auto& se = b.Add(RawType::kStandardError);
    se.Set(RawField::SeX, "0.00500");
    se.Set(RawField::SeY, "0.00500");
    se.Set(RawField::SeZ, "0.01000");
    se.Set(RawField::SePPM, "2");
    b.Coordinate("100", "5000.00000", "5000.00000", "100.00000", "CP", "CONTROL PIN");
    b.Coordinate("101", "5142.41800", "5000.00000", "", "CP", "CONTROL PIN NORTH");
    auto& closing = b.Add(RawType::kStandardError);  // ends the control group's standard errors
    for (int i = 0; i < vk::kSeCount; ++i) closing.Set(vk::SeField(i), "*");
    auto& elev = b.Add(RawType::kElevation);
    elev.Set(RawField::Point, "BM7");
    elev.Set(RawField::Elevation, "101.27400");
    elev.Set(RawField::Code, "BM");
    elev.Set(RawField::Text, "BENCH MARK ON CULVERT");
    auto& bearing = b.Add(RawType::kReferenceBearing);
    bearing.Set(RawField::Point, "100");
    bearing.Set(RawField::ToPoint, "101");
    bearing.Set(RawField::Bearing, "10.0000");
    b.Add(RawType::kClosedTraverse).Set(RawField::Text, "LOT 12 BOUNDARY");

    b.Setup("100", "1.512", "101", "1.600");
    b.Shot("0.00000", "142.41800", "-0.512", "101", "CP", "CONTROL PIN NORTH");
    b.Shot("87.15240", "96.30500", "0.214", "1", "IP", "IRON PIN");
    b.Setup("1", "1.488", "100", "1.600");
    b.Shot("91.44070", "120.55200", "-0.327", "2", "IP", "IRON PIN");
    b.Shot("34.12020", "18.90400", "0.051", "TR1", "TREE", "OAK 40CM");
    b.Setup("2", "1.530", "1", "1.600");
    b.Shot("88.30120", "96.28100", "0.402", "3", "IP", "IRON PIN");
    b.Setup("3", "1.495", "2", "1.600");
    b.Shot("92.43180", "120.61900", "-0.131", "100", "CP", "CONTROL PIN");
    b.Comment("Closure checked in the field: misclose 0.008 m");
    b.Add(RawType::kEndOfTraverse).Set(RawField::Text, "LOT 12 BOUNDARY");

    doc.validateRecords = false;
    return doc.OnSaveDocument(folder + "/closed_traverse.vkr");
}

// A lot of five lines and a curve, in feet with bearings, keyed from its deed. It closes to a
// few thousandths of a foot, as a deed's rounded figures do.
bool MakeLotWithCurve(const std::string& folder) {
    vk::ScriptedUi ui;
    vk::AppState app;
    app.defaults.mapJob = "LOT7";
    app.defaults.mapOperator = "M. OKAFOR";
    app.defaults.mapNote = "Lot 7, Harbour Road Estates: courses from the deed of 1987";
    app.defaults.mapOptions = 15;  // degrees, bearings, azimuths from north, feet, curves by arc
    vk::FixedClock clock("05/14/26");
    vk::CMapDoc doc(ui, app, clock);
    doc.OnNewDocument();
    struct Course {
        const char* bearing;
        const char* distance;
        const char* radius;
        const char* centralAngle;
        const char* code;
        const char* description;
    };
    // N 12 30 E 150.00; a curve to the right tangent to it, radius 80, through 45 degrees;
    // N 57 30 E 60.00; S 32 30 E 120.00; S 32 30 W 95.00; S 70 09 10 W 139.93.
    const Course courses[] = {
        {"112.30000", "150.00000", "", "", "IP", "IRON PIN FOUND"},
        {"", "", "80.00000", "45.00000", "PC", "CURVE ALONG ROAD"},
        {"157.30000", "60.00000", "", "", "IP", "IRON PIN SET"},
        {"232.30000", "120.00000", "", "", "IP", "IRON PIN SET"},
        {"332.30000", "95.00000", "", "", "FN", "FENCE CORNER"},
        {"370.09100", "139.93000", "", "", "IP", "POINT OF BEGINNING"},
    };
    for (const Course& c : courses) {
        doc.AppendNewRecord(vk::MapType::kTangentCurve);
        vk::MapCheckRecord& r = *doc.MapRecord(doc.RecordCount() - 1);
        r.bearing = c.bearing;
        r.distance = c.distance;
        r.radius = c.radius;
        r.centralAngle = c.centralAngle;
        r.code = c.code;
        r.description = c.description;
        r.Classify();
    }
    return doc.OnSaveDocument(folder + "/lot_with_curve.vkm");
}

struct ControlPoint {
    const char* id;
    double north, east, elevation;
    const char* code;
    const char* description;
};

// The traverse's control, the bench mark, the lot corners computed from an earlier survey and
// the network points further out.
constexpr double kNone = vk::kNoElevation;
constexpr ControlPoint kControl[] = {
    {"100", 5000.000, 5000.000, 100.000, "CP", "CONTROL PIN"},
    {"101", 5142.418, 5000.000, kNone, "CP", "CONTROL PIN NORTH"},
    {"102", 4903.212, 5186.540, 99.412, "CP", "CONTROL PIN EAST"},
    {"BM7", 5061.350, 4968.214, 101.274, "BM", "BM ON CULVERT"},
    {"1", 5016.324, 5094.872, 100.563, "IP", "IRON PIN"},
    {"2", 4915.781, 5161.216, 99.847, "IP", "IRON PIN"},
    {"3", 4849.604, 5080.801, 99.120, "IP", "IRON PIN"},
    {"200", 5214.930, 5212.448, 102.905, "IP", "LOT 13 CORNER"},
    {"201", 5231.007, 5330.112, 103.377, "IP", "LOT 13 CORNER"},
    {"N2401", 6012.553, 4105.982, 118.204, "NET", "NETWORK 2024 PILLAR"},
    {"N2402", 5950.104, 6230.417, 96.551, "NET", "NETWORK 2024 PILLAR"},
    {"N2403", 3987.661, 6044.093, 87.930, "NET", "NETWORK 2024 PILLAR"},
    {"N2404", 4121.308, 3902.776, 92.118, "NET", "NETWORK 2024 PILLAR"},
    {"TR1", 4986.410, 5113.707, kNone, "TREE", "OAK 40CM"},
};

bool MakeControlFile(const std::string& folder) {
    vk::AppState app;
    if (vk::StartStore(app) != 0) return false;
    vk::CoordFile file;
    vk::CoordFileDefaults defaults;
    defaults.version = 3;
    defaults.descLength = 20;
    bool ok = vk::NameCoordFile(file, folder + "/CONTROL.VKC", 3);
    if (ok) {
        std::remove(file.DataName().c_str());
        std::remove(file.IndexName().c_str());
        ok = vk::OpenCoordFile(*vk::RunningStore(app), file, true, false, defaults) == 0;
    }
    for (const ControlPoint& c : kControl) {
        if (!ok) break;
        vk::Point p;
        p.id = c.id;
        p.north = c.north;
        p.east = c.east;
        p.elevation = c.elevation;
        p.code = c.code;
        p.description = c.description;
        ok = vk::AddCoordPoint(file, p) == 0;
    }
    vk::CloseCoordFile(file);
    (void)vk::ShutDownStore(app);
    return ok;
}

// A station (template) row and its points, given as offset/elevation pairs.
void AddSection(vk::CXseDoc& doc, const char* station, const char* left, const char* right,
                std::initializer_list<std::pair<const char*, const char*>> points) {
    doc.AppendNewRecord(vk::XseType::kStation);
    vk::XseRecord& row = *doc.Row(doc.RecordCount() - 1);
    row.station = station;
    row.leftSlope = left;
    row.rightSlope = right;
    for (const auto& [offset, elevation] : points) {
        doc.AppendNewRecord(vk::XseType::kPoint);
        vk::XseRecord& point = *doc.Row(doc.RecordCount() - 1);
        point.offset = offset;
        point.elevation = elevation;
    }
}

bool SaveSections(vk::CXseDoc& doc, const std::string& path) {
    doc.validateRecords = false;
    return doc.OnSaveDocument(path);
}

// Ground sections of a rural road every 20 m: the ditches, the road edges and the crown.
bool MakeCrossSection(const std::string& folder) {
    vk::ScriptedUi ui;
    vk::AppState app;
    vk::FixedClock clock("05/14/26");
    vk::CXseDoc doc(ui, app, clock);
    doc.OnNewDocument();
    AddSection(doc, "0.00000", "2.00000", "2.00000",
               {{"-15.00000", "101.42000"}, {"-9.50000", "100.61000"}, {"-6.00000", "99.87000"},
                {"-3.50000", "100.52000"}, {"0.00000", "100.64000"}, {"3.50000", "100.55000"},
                {"6.00000", "99.91000"}, {"9.50000", "100.74000"}, {"15.00000", "101.60000"}});
    AddSection(doc, "20.00000", "2.00000", "2.00000",
               {{"-15.00000", "101.88000"}, {"-9.00000", "100.97000"}, {"-6.00000", "100.12000"},
                {"-3.50000", "100.78000"}, {"0.00000", "100.90000"}, {"3.50000", "100.80000"},
                {"6.00000", "100.15000"}, {"9.00000", "101.02000"}, {"15.00000", "102.05000"}});
    AddSection(doc, "40.00000", "", "3.00000",
               {{"-14.00000", "102.31000"}, {"-6.00000", "100.44000"}, {"-3.50000", "101.10000"},
                {"0.00000", "101.21000"}, {"3.50000", "101.12000"}, {"6.00000", "100.47000"},
                {"12.00000", "101.38000"}});
    AddSection(doc, "60.00000", "", "3.00000",
               {{"-12.00000", "102.70000"}, {"-6.00000", "100.76000"}, {"-3.50000", "101.43000"},
                {"0.00000", "101.55000"}, {"3.50000", "101.44000"}, {"6.00000", "100.80000"},
                {"11.00000", "101.66000"}});
    return SaveSections(doc, folder + "/ROAD7.CEW");
}

// Two design templates: a two-lane road with 2.5 % crossfall and ditches, and the same with a
// 2 m shoulder on the right.
bool MakeTemplate(const std::string& folder) {
    vk::ScriptedUi ui;
    vk::AppState app;
    vk::FixedClock clock("05/14/26");
    vk::CTmpDoc doc(ui, app, clock);
    doc.OnNewDocument();
    AddSection(doc, "1", "2.00000", "2.00000",
               {{"-6.50000", "-0.88750"}, {"-5.00000", "-0.13750"}, {"-3.50000", "-0.08750"},
                {"0.00000", "0.00000"}, {"3.50000", "-0.08750"}, {"5.00000", "-0.13750"},
                {"6.50000", "-0.88750"}});
    AddSection(doc, "2", "2.00000", "3.00000",
               {{"-6.50000", "-0.88750"}, {"-5.00000", "-0.13750"}, {"-3.50000", "-0.08750"},
                {"0.00000", "0.00000"}, {"3.50000", "-0.08750"}, {"5.50000", "-0.18750"},
                {"7.00000", "-0.98750"}});
    return SaveSections(doc, folder + "/TWOLANE.CTP");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_examples OUTPUT_FOLDER\n");
        return 2;
    }
    const bool made = MakeClosedTraverse(argv[1]);
    const bool lot = MakeLotWithCurve(argv[1]);
    const bool control = MakeControlFile(argv[1]);
    const bool sections = MakeCrossSection(argv[1]) && MakeTemplate(argv[1]);
    return made && lot && control && sections ? 0 : 1;
}
