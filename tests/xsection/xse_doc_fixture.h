#pragma once
// A cross-section document over real files in a temporary folder, with a scripted Ui and a
// fresh AppState; helpers to fill rows and to list them the way tests/data/xsection/rows.txt
// does.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/app_state.h"
#include "platform/clock.h"
#include "platform/scripted_ui.h"
#include "support/temp_dir.h"
#include "xsection/xse_doc.h"

namespace vk::test {

// The rows of a document, one line each: S<TAB>station<TAB>left<TAB>right or
// P<TAB>offset<TAB>elevation.
inline std::string RowListing(const CXseDoc& doc) {
    std::string out;
    for (int i = 1; i < doc.RecordCount(); ++i) {
        const XseRecord& r = *doc.Row(i);
        if (r.IsStation())
            out += "S\t" + r.station + "\t" + r.leftSlope + "\t" + r.rightSlope + "\n";
        else
            out += "P\t" + r.offset + "\t" + r.elevation + "\n";
    }
    return out;
}

// Appends rows given as listing lines ("S 10 1.5 -", "P -3 100"; "-" is an empty field).
inline void AddRows(CXseDoc& doc, const std::vector<std::string>& lines) {
    for (const std::string& line : lines) {
        std::vector<std::string> f;
        size_t at = 0;
        while (at <= line.size()) {
            const size_t space = line.find(' ', at);
            std::string word = line.substr(at, space == std::string::npos ? std::string::npos : space - at);
            f.push_back(word == "-" ? std::string() : word);
            if (space == std::string::npos) break;
            at = space + 1;
        }
        const bool station = f[0] == "S";
        doc.AppendNewRecord(station ? XseType::kStation : XseType::kPoint);
        XseRecord& r = *doc.Row(doc.RecordCount() - 1);
        if (station) {
            r.station = f.size() > 1 ? f[1] : "";
            r.leftSlope = f.size() > 2 ? f[2] : "";
            r.rightSlope = f.size() > 3 ? f[3] : "";
        } else {
            r.offset = f.size() > 1 ? f[1] : "";
            r.elevation = f.size() > 2 ? f[2] : "";
        }
    }
}

class XseDocTest : public ::testing::Test {
protected:
    XseDocTest() : clock_("01/02/26") {}

    // A new document of the kind (template or not).
    CXseDoc& New(bool templateDoc = false) {
        doc_ = templateDoc ? std::make_unique<CTmpDoc>(ui_, app_, clock_) : std::make_unique<CXseDoc>(ui_, app_, clock_);
        EXPECT_TRUE(doc_->OnNewDocument());
        return *doc_;
    }
    // Opens a path in a fresh document; null when the open fails.
    CXseDoc* Open(const std::string& path) {
        doc_ = std::make_unique<CXseDoc>(ui_, app_, clock_);
        return doc_->OnOpenDocument(path) ? doc_.get() : nullptr;
    }
    // Copies the pair of a golden case into the folder under the same names.
    void CopyCase(const std::string& name, const std::string& base = "ROAD", bool templateFile = false) {
        for (const char* ext : templateFile ? std::vector<const char*>{".CTP", ".CTX"}
                                            : std::vector<const char*>{".CEW", ".CEX"})
            dir_.Write(base + ext, TempDir::Read(DataFile("xsection/" + name + "/" + base + ext)));
    }
    bool Save(const std::string& name) {
        doc_->validateRecords = false;
        return doc_->OnSaveDocument(dir_.File(name));
    }

    ScriptedUi ui_;
    AppState app_;
    FixedClock clock_;
    TempDir dir_;
    std::unique_ptr<CXseDoc> doc_;
};

}  // namespace vk::test
