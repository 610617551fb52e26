#pragma once
// A view over a document in a temporary folder, with a fake widget, so that editing sessions
// run in tests as a user would drive them: commands by id, typing through the cell editor's
// filter, Enter/Tab/Esc to end an edit. ViewFixture serves every kind of view; RawViewTest is
// the raw data view's.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/raw_doc.h"
#include "editing/command_ids.h"
#include "editing/raw_grid.h"
#include "editing/raw_view.h"
#include "grid/grid_fixture.h"
#include "platform/app_state.h"
#include "platform/clock.h"
#include "platform/scripted_ui.h"
#include "support/temp_dir.h"

namespace vk::test {

template <class DocT, class ViewT>
class ViewFixture : public ::testing::Test {
protected:
    ViewFixture() : clock_("01/02/26"), doc_(ui_, app_, clock_) {}

    // A new, empty document and its view.
    void NewFile() {
        doc_.OnNewDocument();
        MakeView();
    }
    // Opens a file of the given bytes.
    void OpenBytes(const std::string& bytes, const std::string& name = "in.vkr") {
        ASSERT_TRUE(doc_.OnOpenDocument(dir_.Write(name, bytes)));
        MakeView();
    }
    void OpenFile(const std::string& path) {
        ASSERT_TRUE(doc_.OnOpenDocument(path));
        MakeView();
    }
    void MakeView() { (void)MakeViewOf<ViewT>(); }
    // The same with a view of a class derived from the fixture's view class.
    template <class ViewClass>
    ViewClass& MakeViewOf() {
        view_.reset();
        auto view = std::make_unique<ViewClass>(doc_, ui_);
        ViewClass& made = *view;
        view_ = std::move(view);
        CRawGrid& g = view_->Grid();
        g.SetFont(GridMetrics{16, 8}, false);
        g.SetScrollBarExtents(16, 16);
        g.SetWindowSize(1400, 600);
        g.Create(host_, view_.get(), 1);
        view_->OnInitialUpdate();
        return made;
    }

    ViewT& View() { return *view_; }
    CRawGrid& Grid() { return view_->Grid(); }
    int Rows() { return doc_.RecordCount() - 1; }
    void Command(int id) { ASSERT_TRUE(view_->OnCommand(id)) << id; }
    bool Enabled(int id) {
        CommandState state;
        EXPECT_TRUE(view_->OnUpdateCommand(id, state)) << id;
        return state.enabled;
    }
    void Go(int row, int col) { view_->GoToRecordCell(row, col, true); }

    // Types characters as a user would: the first one starts the edit from the grid, the
    // others go to the editor; both ask the cell's keystroke filter. Returns what the editor
    // holds.
    std::string Type(const std::string& text) {
        for (char c : text) {
            if (!Grid().IsEditActive()) {
                Grid().OnChar(c);
                continue;
            }
            if (Grid().GetCellEdit()->OnChar(c, {})) {
                host_.editorText.replace(static_cast<size_t>(host_.selStart),
                                         static_cast<size_t>(host_.selEnd - host_.selStart), 1, c);
                host_.selStart = host_.selEnd = host_.selStart + 1;
            }
        }
        return Grid().IsEditActive() ? host_.editorText : std::string();
    }
    // Ends the edit with a key: '\r' Enter, '\t' Tab, '\x1b' Esc.
    void End(char key, bool shift = false) {
        ASSERT_TRUE(Grid().IsEditActive());
        Grid().GetCellEdit()->OnChar(key, KeyMods{shift, false});
    }
    // Types into a cell and presses Enter; returns the stored field text.
    std::string Enter(int row, int col, const std::string& text) {
        Go(row, col);
        Type(text);
        if (Grid().IsEditActive()) End('\r');
        return view_->GetFieldText(row, col);
    }
    // Selects a block of cells (rows and columns inclusive).
    void Select(int top, int left, int bottom, int right) {
        Grid().SetSelection(CellRange{top, left, bottom, right}, false);
    }
    std::string SaveBytes(const std::string& name = "out.vkr") {
        doc_.validateRecords = false;
        const std::string path = dir_.File(name);
        EXPECT_TRUE(doc_.OnSaveDocument(path));
        return TempDir::Read(path);
    }

    ScriptedUi ui_;
    AppState app_;
    FixedClock clock_;
    TempDir dir_;
    DocT doc_;
    FakeGridHost host_;
    std::unique_ptr<ViewT> view_;
};

class RawViewTest : public ViewFixture<CRawDoc, CRawView> {
protected:
    CRawRecord& Rec(int row) { return *doc_.GetRecord(row); }
};

}  // namespace vk::test
