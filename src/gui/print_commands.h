#pragma once
// File Print, Print Preview, Print Setup and Export to PDF of the main window. The printer and
// its settings live as long as the window; the orientation chosen in Print Setup is kept by the
// application and used by every printout. Long printouts show a progress dialog that can be
// cancelled.

#include <QObject>
#include <memory>

class QPrinter;
class QWidget;

namespace vk {

class CRawView;
class VKEditorApp;
class Ui;

class PrintCommands : public QObject {
    Q_OBJECT

public:
    PrintCommands(VKEditorApp& app, Ui& ui, QWidget* parent);
    ~PrintCommands() override;

    [[nodiscard]] static bool Handles(int id);
    // Print Setup is always there; the others need a document.
    [[nodiscard]] static bool Enabled(int id, const CRawView* view);
    void Run(int id, CRawView* view);

    [[nodiscard]] QPrinter& Printer() { return *printer_; }
    // Writes the view's pages to a PDF file, with a progress dialog; messages go to the Ui.
    bool ExportPdf(const CRawView& view, const std::string& path);

private:
    void Print(CRawView& view);
    void Preview(CRawView& view);
    void Setup();
    void AskAndExportPdf(const CRawView& view);
    // Paints every page of the view on the printer (the print dialog's range when one was
    // chosen); false when cancelled.
    bool PaintOnPrinter(const CRawView& view, QPrinter& printer);
    void ApplyOrientation();

    VKEditorApp& app_;
    Ui& ui_;
    QWidget* parent_;
    std::unique_ptr<QPrinter> printer_;
};

}  // namespace vk
