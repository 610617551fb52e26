#pragma once
// The editor's main window over an application with in-memory settings, suite block and
// environment, a fixed date and a temporary folder, driven with real key events on Qt's
// offscreen platform.

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/editor_app.h"
#include "gui/grid_widget.h"
#include "gui/main_window.h"
#include "gui/qt_ui.h"
#include "platform/clock.h"
#include "platform/env.h"
#include "platform/settings_store.h"
#include "platform/shared_block.h"
#include "support/temp_dir.h"

namespace vk::test {

class MainWindowFixture : public testing::Test {
protected:
    MainWindowFixture() : clock_("01/02/26"), app_(AppServices{ui_, settings_, block_, env_, clock_}) {}

    // Starts the application and its window with a command line.
    void Start(const std::vector<std::string>& args) {
        ASSERT_TRUE(app_.Start());
        window_ = std::make_unique<MainWindow>(app_, ui_, settings_);
        ui_.SetMainWindow(window_.get());
        app_.OpenCommandLine(ParseCommandLine(args));
        window_->show();
        QApplication::setActiveWindow(window_.get());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
    }
    GridWidget* ActiveGrid() { return window_->GridOf(*app_.ActiveView()); }
    void Keys(QWidget* target, const QString& text) { QTest::keyClicks(target, text); }
    void Key(QWidget* target, Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QTest::keyClick(target, key, mods);
    }

    QtUi ui_;
    MemorySettingsStore settings_;
    MemorySharedBlock block_;
    FakeEnv env_;
    FixedClock clock_;
    TempDir dir_;
    VKEditorApp app_;
    std::unique_ptr<MainWindow> window_;
};

}  // namespace vk::test
