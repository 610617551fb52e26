#pragma once
// A map check document in a temporary folder, with a scripted Ui and a fresh AppState.

#include <gtest/gtest.h>

#include <string>

#include "mapcheck/map_doc.h"
#include "platform/app_state.h"
#include "platform/clock.h"
#include "platform/scripted_ui.h"
#include "support/temp_dir.h"

namespace vk::test {

// A header line of a map check file with description length d and the given job, count 0.
inline std::string MapHeaderLine(const std::string& job, int d = 20) {
    MapCheckRecord header(MapType::kHeader, d);
    header.job = job;
    header.version = "VER 1.0";
    return header.FormatLine(d);
}

// A data line of description length d.
inline std::string MapDataLine(const std::string& bearing, const std::string& distance, const std::string& radius = "",
                               const std::string& arc = "", const std::string& chord = "",
                               const std::string& central = "", int d = 20) {
    MapCheckRecord r(MapType::kData, d);
    r.bearing = bearing;
    r.distance = distance;
    r.radius = radius;
    r.arcLength = arc;
    r.chord = chord;
    r.centralAngle = central;
    return r.FormatLine(d);
}

class MapDocTest : public ::testing::Test {
protected:
    MapDocTest() : clock_("01/02/26"), doc_(ui_, app_, clock_) {}

    // Opens a file of the given lines (each ended with CR LF) under the given name.
    void OpenLines(const std::vector<std::string>& lines, const std::string& name = "in.vkm") {
        std::string bytes;
        for (const std::string& l : lines) bytes += l + "\r\n";
        ASSERT_TRUE(doc_.OnOpenDocument(dir_.Write(name, bytes)));
    }
    MapCheckRecord& Rec(int i) { return *doc_.MapRecord(i); }

    ScriptedUi ui_;
    AppState app_;
    FixedClock clock_;
    TempDir dir_;
    CMapDoc doc_;
};

}  // namespace vk::test
