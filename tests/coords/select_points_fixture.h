#pragma once
// A Select Points dialog over a small ASCII point file in a temporary folder, with a scripted
// Ui, as the tests of the dialog model use it.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "coords/select_points_dialog.h"
#include "core/text_util.h"
#include "platform/app_state.h"
#include "platform/scripted_ui.h"
#include "support/temp_dir.h"

namespace vk::test {

// Eleven points: numeric and alphanumeric IDs, codes after ";", one without elevation (20)
// and one whose elevation 0 means none (3).
inline constexpr const char* kSamplePoints =
    "1,1000,1000,100,IRON PIN;IP\n"
    "2,1010,1000,105,LOT 5;IP\n"
    "3,1020,1020,0,CORNER LOT\n"
    "5,1000,1050,110,LOTS;CP\n"
    "9,1100,1100,120,lot 9\n"
    "10,1005,1005,95,FENCE\n"
    "20,1200,900,,TREE;TR\n"
    "A1,900,900,90,BM\n"
    "a5,950,950,91,bm\n"
    "A9,990,990,92,\n"
    "B7,2000,2000,200,\n";

class SelectPointsTest : public ::testing::Test {
protected:
    // A dialog as the caller sets it up; the sample file is loaded when load is set.
    void Open(bool load = true, int coordOrder = 0) {
        SelectPointsSetup setup;
        setup.type = PointSourceType::Ascii;
        setup.coordOrder = coordOrder;
        if (load) setup.fileName = dir_.Write("points.asc", kSamplePoints);
        dialog_ = std::make_unique<SelectPointsDialog>(app_, ui_, setup);
        dialog_->OnInitDialog();
    }

    SelectPointsDialog& D() { return *dialog_; }

    // The trimmed IDs of the picked list, in row order.
    std::vector<std::string> Rows() {
        std::vector<std::string> ids;
        for (size_t r = 0; r < D().RowCount(); ++r) ids.push_back(Trimmed(D().RowPoint(r).id));
        return ids;
    }
    // Types into a field and leaves it, as the user would; returns whether it was taken.
    bool Type(SpControl field, const std::string& text) {
        D().SetFieldText(field, text);
        return D().OnLeaveField(field);
    }
    // The last message shown, and forgets every message.
    std::string LastMessage() {
        const std::string text = ui_.messages.empty() ? std::string() : ui_.messages.back().text;
        ui_.messages.clear();
        return text;
    }

    AppState app_;
    ScriptedUi ui_;
    TempDir dir_;
    std::unique_ptr<SelectPointsDialog> dialog_;
};

}  // namespace vk::test
