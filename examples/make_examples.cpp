// Writes the sample files of examples/ with the program's own document code:
//   make_examples OUTPUT_FOLDER
// closed_traverse.vkr is a small closed traverse: control coordinates and an elevation, a
// reference bearing, instrument set-ups with their foresights, standard errors and comments.

#include <cstdio>
#include <string>

#include "core/raw_doc.h"
#include "platform/app_state.h"
#include "platform/clock.h"
#include "platform/scripted_ui.h"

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

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_examples OUTPUT_FOLDER\n");
        return 2;
    }
    return MakeClosedTraverse(argv[1]) ? 0 : 1;
}
