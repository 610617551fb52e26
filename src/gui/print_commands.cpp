/*
 * Carries out the main window's print commands on one QPrinter that lives as long as this object.
 * Run commits the view's open edit and reapplies the application's stored orientation before
 * printing, previewing or exporting. Setup and Preview write the orientation the user picked back
 * to the application. Print and Preview paint through PaintOnPrinter, and PDF export goes through
 * WritePdf; both report to a window-modal progress dialog whose Cancel stops the job.
 */
#include "gui/print_commands.h"

#include <QApplication>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QProgressDialog>

#include "app/editor_app.h"
#include "app/resources.h"
#include "core/raw_doc.h"
#include "editing/raw_view.h"
#include "gui/latin1.h"
#include "gui/print_renderer.h"
#include "platform/ui.h"

namespace vk {

namespace {

// These are the codes kept in the application's printerOrientation; any value other than
// kLandscape is read as portrait.
constexpr short kPortrait = 1;
constexpr short kLandscape = 2;

// A progress dialog that appears when a printout takes longer than half a second.
class PrintProgressDialog {
public:
    PrintProgressDialog(QWidget* parent, const QString& label) : dialog_(label, QStringLiteral("Cancel"), 0, 1, parent) {
        dialog_.setWindowTitle(QStringLiteral("VKEditor"));
        dialog_.setWindowModality(Qt::WindowModal);
        dialog_.setMinimumDuration(500);
    }
    PrintProgress Callback() {
        return [this](int done, int total) {
            dialog_.setMaximum(total);
            dialog_.setValue(done);
            // The label names the page about to be painted, capped at total: with done 3 and total
            // 3 it reads "Page 3 of 3", not "Page 4 of 3".
            dialog_.setLabelText(QStringLiteral("Page %1 of %2").arg(std::min(done + 1, total)).arg(total));
            // processEvents lets the dialog repaint and its Cancel button be clicked during the
            // painting loop; returning false makes PaintPages stop.
            QApplication::processEvents();
            return !dialog_.wasCanceled();
        };
    }

private:
    QProgressDialog dialog_;
};

// Takes the document's path, or its title when it has none, drops an extension found after the
// last slash and adds ".pdf". For example, "/data/site.vkr" gives "/data/site.pdf", and
// "a.b/notes" gives "a.b/notes.pdf".
std::string PdfNameOf(const CRawView& view) {
    std::string path = view.GetRawDoc().GetPathName();
    if (path.empty()) path = view.GetRawDoc().GetTitle();
    const size_t slash = path.find_last_of('/');
    const size_t dot = path.find_last_of('.');
    if (dot != std::string::npos && (slash == std::string::npos || dot > slash)) path.erase(dot);
    return path + ".pdf";
}

}  // namespace

PrintCommands::PrintCommands(VKEditorApp& app, Ui& ui, QWidget* parent)
    : QObject(parent), app_(app), ui_(ui), parent_(parent), printer_(std::make_unique<QPrinter>()) {
    // The printer starts with the stored orientation, so the first dialog opened on it already
    // shows that orientation.
    ApplyOrientation();
}

PrintCommands::~PrintCommands() = default;

bool PrintCommands::Handles(int id) {
    return id == cmd::kFilePrint || id == cmd::kFilePrintPreview || id == cmd::kFilePrintSetup ||
           id == cmd::kFileExportPdf;
}

bool PrintCommands::Enabled(int id, const CRawView* view) { return id == cmd::kFilePrintSetup || view; }

void PrintCommands::Run(int id, CRawView* view) {
    if (id == cmd::kFilePrintSetup) {
        Setup();
        return;
    }
    if (!view) return;
    // The edit still open in the view is committed first, so the printout includes it.
    view->CommitEdit();
    ApplyOrientation();
    switch (id) {
        case cmd::kFilePrint: Print(*view); break;
        case cmd::kFilePrintPreview: Preview(*view); break;
        case cmd::kFileExportPdf: AskAndExportPdf(*view); break;
        default: break;
    }
}

void PrintCommands::ApplyOrientation() {
    printer_->setPageOrientation(app_.printerOrientation == kLandscape ? QPageLayout::Landscape
                                                                       : QPageLayout::Portrait);
}

void PrintCommands::Setup() {
    ApplyOrientation();
    QPageSetupDialog dialog(printer_.get(), parent_);
    if (dialog.exec() != QDialog::Accepted) return;
    app_.printerOrientation =
        printer_->pageLayout().orientation() == QPageLayout::Landscape ? kLandscape : kPortrait;
}

bool PrintCommands::PaintOnPrinter(const CRawView& view, QPrinter& printer) {
    QPainter painter;
    if (!painter.begin(&printer)) {
        ui_.ShowMessage({"The printer cannot be opened.", kAppCaption, MsgButtons::Ok, MsgIcon::Exclamation});
        return false;
    }
    const PrintRenderer renderer(view, printer);
    int first = 0;
    int last = renderer.PageCount() - 1;
    // Only a page range with a positive fromPage narrows the job. The dialog's 1-based numbers
    // become 0-based, so pages 2 to 5 paint pages 1 to 4, and last is capped at the final page.
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        first = printer.fromPage() - 1;
        last = std::min(last, printer.toPage() - 1);
    }
    PrintProgressDialog progress(parent_, QStringLiteral("Printing..."));
    const bool done = renderer.PaintPages(painter, printer, first, last, progress.Callback());
    if (!done) printer.abort();
    painter.end();
    return done;
}

void PrintCommands::Print(CRawView& view) {
    QPrintDialog dialog(printer_.get(), parent_);
    // The dialog's page range is limited to 1..PageCount, laid out with the printer's current
    // settings.
    dialog.setMinMax(1, PrintRenderer(view, *printer_).PageCount());
    if (dialog.exec() != QDialog::Accepted) return;
    (void)PaintOnPrinter(view, *printer_);
}

void PrintCommands::Preview(CRawView& view) {
    QPrintPreviewDialog dialog(printer_.get(), parent_);
    dialog.setWindowTitle(QStringLiteral("Print Preview - ") + ToQt(view.GetRawDoc().GetTitle()));
    dialog.resize(parent_ ? parent_->size() * 0.9 : QSize(900, 700));
    connect(&dialog, &QPrintPreviewDialog::paintRequested, this,
            [this, &view](QPrinter* printer) { (void)PaintOnPrinter(view, *printer); });
    dialog.exec();
    // The preview's own page setup can change the orientation, and the result is stored whether or
    // not the user then printed.
    app_.printerOrientation =
        printer_->pageLayout().orientation() == QPageLayout::Landscape ? kLandscape : kPortrait;
}

void PrintCommands::AskAndExportPdf(const CRawView& view) {
    FileDialogOptions options;
    options.caption = "Export to PDF";
    options.filters = {{"PDF Files (*.pdf)", "*.pdf"}};
    options.initialPath = PdfNameOf(view);
    const std::optional<std::string> path = ui_.AskSaveFileName(options);
    if (path) (void)ExportPdf(view, *path);
}

bool PrintCommands::ExportPdf(const CRawView& view, const std::string& path) {
    PrintProgressDialog progress(parent_, QStringLiteral("Exporting to PDF..."));
    QString error;
    const auto orientation = app_.printerOrientation == kLandscape ? QPageLayout::Landscape : QPageLayout::Portrait;
    if (WritePdf(view, ToQt(path), orientation, progress.Callback(), &error)) return true;
    ui_.ShowMessage({FromQt(error), kAppCaption, MsgButtons::Ok, MsgIcon::Exclamation});
    return false;
}

}  // namespace vk
