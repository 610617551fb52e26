// vkeditor: the editor's desktop program.
//   vkeditor [FILE...]   or, as the suite starts it, vkeditor "A.vkr*B.vkr"

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/editor_app.h"
#include "gui/icons.h"
#include "gui/main_window.h"
#include "gui/qt_settings_store.h"
#include "gui/qt_ui.h"
#include "platform/clock.h"
#include "platform/env.h"
#include "platform/shared_block.h"

namespace {

// Qt ends the process with a long message when there is no display to connect to; say in one
// line what is missing and how to run the editor anyway.
bool HaveDisplay() {
#if defined(__linux__) || defined(__unix__)
    auto set = [](const char* name) {
        const char* v = std::getenv(name);
        return v && *v;
    };
    return set("QT_QPA_PLATFORM") || set("DISPLAY") || set("WAYLAND_DISPLAY");
#else
    return true;
#endif
}

}  // namespace

int main(int argc, char** argv) {
    if (!HaveDisplay()) {
        std::fprintf(stderr,
                     "vkeditor: no display (DISPLAY is not set); run it in a desktop session, or under a "
                     "virtual display with: xvfb-run -a ./scripts/run\n");
        return 1;
    }
    QApplication qapp(argc, argv);
    QApplication::setApplicationName(QStringLiteral("VKEditor"));
    QApplication::setOrganizationName(QStringLiteral("Vekor Works"));
    QApplication::setWindowIcon(vk::ProgramIcon());
    QGuiApplication::setDesktopFileName(QStringLiteral("vkeditor"));

    vk::QtUi ui;
    vk::QtSettingsStore settings;
    vk::SystemSharedBlock sharedBlock;
    vk::SystemEnv env;
    vk::SystemClock clock;
    vk::VKEditorApp app(vk::AppServices{ui, settings, sharedBlock, env, clock});
    if (!app.Start()) return 1;

    vk::MainWindow window(app, ui, settings);
    ui.SetMainWindow(&window);
    app.OpenCommandLine(vk::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc)));
    window.show();
    window.activateWindow();
    const int status = qapp.exec();
    (void)settings.Sync();
    return status;
}
