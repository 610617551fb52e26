#pragma once
// The editor's main window on Qt's offscreen platform, started with a command line and driven
// with real key and mouse events.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "app/editor_app.h"
#include "core/raw_doc.h"
#include "editing/raw_grid.h"
#include "editing/raw_view.h"
#include "gui/grid_widget.h"
#include "gui/main_window.h"
#include "gui/qt_ui.h"
#include "modal_script.h"
#include "platform/clock.h"
#include "platform/env.h"
#include "platform/settings_store.h"
#include "platform/shared_block.h"
#include "support/temp_dir.h"

namespace vk::test {

inline const std::string kSampleFile = VK_SOURCE_DIR "/examples/closed_traverse.vkr";

class EditorWindowTest : public testing::Test {
protected:
    EditorWindowTest() : clock_("01/02/26"), app_(AppServices{ui_, settings_, block_, env_, clock_}) {}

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
    CRawView& ActiveView() { return *app_.ActiveView(); }
    void Keys(QWidget* target, const QString& text) {
        Activate(target);
        QTest::keyClicks(target, text);
    }
    void Key(QWidget* target, Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        Activate(target);
        QTest::keyClick(target, key, mods);
    }
    // The offscreen platform leaves no window active after a modal dialog closes, where a
    // desktop gives the activation back to the main window (its shortcuts need it).
    void Activate(QWidget* target) {
        if (!QApplication::activeWindow() && target->window() == window_.get())
            QApplication::setActiveWindow(window_.get());
    }
    // A copy of the sample file in the test's folder.
    std::string Copy(const char* name) { return dir_.Write(name, TempDir::Read(kSampleFile)); }

    QtUi ui_;
    MemorySettingsStore settings_;
    MemorySharedBlock block_;
    FakeEnv env_;
    FixedClock clock_;
    TempDir dir_;
    VKEditorApp app_;
    std::unique_ptr<MainWindow> window_;
};

// A child of a dialog by its object name.
template <class T>
T* Child(QWidget* dialog, const char* name) {
    T* child = dialog->findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(child, nullptr) << name;
    return child;
}

// Clicks a dialog's button by its object name.
inline void Click(QWidget* dialog, const char* name) {
    if (auto* button = Child<QPushButton>(dialog, name)) QTest::mouseClick(button, Qt::LeftButton);
}

}  // namespace vk::test
