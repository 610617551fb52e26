#pragma once
// Paints a view's printed pages, as the page layout lays them out, on any paint device: a
// printer, the print preview, a PDF file or an image. The layout is made in characters and
// lines of a fixed-pitch font measured on the device, so the pages look the same everywhere.

#include <QFont>
#include <QPageLayout>
#include <QRectF>
#include <QString>
#include <functional>

#include "editing/print_layout.h"

class QPagedPaintDevice;
class QPaintDevice;
class QPainter;

namespace vk {

class CRawView;

// Told before each page is painted (pages done, pages in all); false stops the printing.
using PrintProgress = std::function<bool(int done, int total)>;

class PrintRenderer {
public:
    // Lays out the view's pages for area, in the device's pixels.
    PrintRenderer(const CRawView& view, const QPaintDevice& device, const QRectF& area);
    // The same for the printable area of a printer or PDF writer.
    PrintRenderer(const CRawView& view, const QPagedPaintDevice& device);

    [[nodiscard]] int PageCount() const { return layout_.PageCount(); }
    [[nodiscard]] const PrintLayout& Layout() const { return layout_; }
    [[nodiscard]] const QFont& Font() const { return font_; }
    // One character and one line of the print font, in device pixels.
    [[nodiscard]] double CharWidth() const { return charWidth_; }
    [[nodiscard]] double LineHeight() const { return lineHeight_; }

    // Paints one page (0-based) in the area.
    void PaintPage(QPainter& painter, int page) const;
    // Paints pages first..last on a paged device, starting a new sheet before each but the
    // first. False when progress stopped it or the device failed.
    bool PaintPages(QPainter& painter, QPagedPaintDevice& device, int first, int last,
                    const PrintProgress& progress) const;

private:
    const CRawView& view_;
    QRectF area_;
    QFont font_;
    QFont bold_;
    double charWidth_ = 1;
    double lineHeight_ = 1;
    PrintLayout layout_;
};

// Writes every page of a view into a PDF file on A4 paper in the given orientation. False
// (and a message in error) when the file cannot be written or progress stopped it.
bool WritePdf(const CRawView& view, const QString& path, QPageLayout::Orientation orientation,
              const PrintProgress& progress, QString* error);

}  // namespace vk
