#pragma once
// Open raw data files with their views, for the settings and colour dialogs: each file is a
// new document with a title, filled through its view as a user would fill it.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/raw_doc.h"
#include "editing/command_ids.h"
#include "editing/raw_grid.h"
#include "editing/raw_view.h"
#include "grid/grid_fixture.h"
#include "platform/app_state.h"
#include "platform/clock.h"
#include "platform/scripted_ui.h"

namespace vk::test {

class SettingsTest : public ::testing::Test {
protected:
    SettingsTest() : clock_("03/04/26") {}
    ~SettingsTest() override {
        // Views go before their documents.
        for (auto& f : files_) f->view.reset();
    }

    // A new raw data file titled `title` and its view. A view of another kind may be given.
    template <class ViewClass = CRawView>
    ViewClass& NewFile(const std::string& title) {
        auto file = std::make_unique<File>();
        file->doc = std::make_unique<CRawDoc>(ui_, app_, clock_);
        file->doc->OnNewDocument();
        file->doc->SetTitle(title);
        auto view = std::make_unique<ViewClass>(*file->doc, ui_);
        ViewClass& shown = *view;
        CRawGrid& g = view->Grid();
        g.SetFont(GridMetrics{16, 8}, false);
        g.SetScrollBarExtents(16, 16);
        g.SetWindowSize(1400, 600);
        g.Create(file->host, view.get(), 1);
        view->OnInitialUpdate();
        file->view = std::move(view);
        files_.push_back(std::move(file));
        return shown;
    }

    // Adds a record of the type through the view's Add command and sets fields of it.
    static CRawRecord& AddRecord(CRawView& view, int addCommand,
                                 std::initializer_list<std::pair<RawField, const char*>> fields = {}) {
        EXPECT_TRUE(view.OnCommand(addCommand));
        CRawDoc& doc = view.GetRawDoc();
        CRawRecord& r = *doc.GetRecord(doc.RecordCount() - 1);
        for (const auto& [field, text] : fields) r.Set(field, text);
        return r;
    }

    CRawDoc& Doc(int file) { return files_.at(static_cast<size_t>(file))->view->GetRawDoc(); }
    CRawView& ViewOf(int file) { return *files_.at(static_cast<size_t>(file))->view; }

    ScriptedUi ui_;
    AppState app_;
    FixedClock clock_;

private:
    struct File {
        std::unique_ptr<CRawDoc> doc;
        FakeGridHost host;
        std::unique_ptr<CRawView> view;
    };
    std::vector<std::unique_ptr<File>> files_;
};

}  // namespace vk::test
