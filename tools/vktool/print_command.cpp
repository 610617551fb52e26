// print: the pages File Print would print, written into a PDF file without a display. The
// only vktool command that needs Qt: it renders with the editor's own page layout and painter
// on Qt's offscreen platform.

#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "app/doc_factory.h"
#include "app/doc_types.h"
#include "command.h"
#include "core/raw_doc.h"
#include "editing/raw_view.h"
#include "gui/print_renderer.h"
#include "platform/app_state.h"
#include "platform/clock.h"
#include "stderr_ui.h"

namespace vktool {
namespace {

// Qt needs a platform; without a display it is the offscreen one, unless the caller chose.
void ChooseOffscreenPlatform() {
    const bool display = std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
    if (!display && !std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
}

int Print(const std::string& in, const std::string& out, bool landscape) {
    ChooseOffscreenPlatform();
    static int argc = 1;
    static char name[] = "vktool";
    static char* argv[] = {name, nullptr};
    QGuiApplication qt(argc, argv);

    vk::StderrUi ui;
    vk::AppState app;
    vk::SystemClock clock;
    // The document and view of the file's kind, chosen by its extension as File Open does.
    const vk::DocType* type = vk::DocTypeForPath(in);
    if (!type) type = &vk::DocTypeOf(vk::DocKind::Raw);
    if (!type->available) {
        std::fprintf(stderr, "%s\n", vk::KindNotAvailableMessage(*type, in).c_str());
        return kExitUsage;
    }
    std::unique_ptr<vk::CRawDoc> doc = vk::MakeDocument(type->kind, ui, app, clock);
    if (!doc->OnOpenDocument(in)) return kExitUsage;
    if (doc->HadBadHeader()) return kExitRefused;
    std::unique_ptr<vk::CRawView> made = vk::MakeView(type->kind, *doc, ui);
    vk::CRawView& view = *made;
    view.OnInitialUpdate();
    QString error;
    const auto orientation = landscape ? QPageLayout::Landscape : QPageLayout::Portrait;
    if (!vk::WritePdf(view, QString::fromLocal8Bit(out.c_str()), orientation, nullptr, &error)) {
        std::fprintf(stderr, "vktool: %s\n", error.toLocal8Bit().constData());
        return kExitUsage;
    }
    return kExitOk;
}

int RunPrint(const std::vector<std::string>& operands) {
    std::vector<std::string> files;
    bool landscape = false;
    for (const std::string& a : operands) {
        if (a == "--landscape")
            landscape = true;
        else if (a.size() > 1 && a[0] == '-')
            return Usage("unknown option " + a);
        else
            files.push_back(a);
    }
    if (files.size() != 2) return Usage("print takes a file and a PDF file");
    return Print(files[0], files[1], landscape);
}

}  // namespace

const Command kPrintCommand{
    "print",
    "  print [--landscape] FILE OUT.pdf\n"
    "                         Write the pages the editor's File Print prints (job header,\n"
    "                         \"Page n of m\", the records) into OUT.pdf, on A4 paper;\n"
    "                         no display is needed.\n",
    "", RunPrint};

}  // namespace vktool
