#include "gui/print_renderer.h"

#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <cmath>

#include "core/raw_doc.h"
#include "editing/raw_view.h"
#include "gui/colour.h"
#include "gui/colour_contrast.h"
#include "gui/latin1.h"

namespace vk {

namespace {

constexpr int kPointSize = 9;
constexpr std::uint32_t kPaper = 0xFFFFFF;
const QColor kRule(0x80, 0x80, 0x80);

QFont PrintFont() {
    QFont font(QStringLiteral("DejaVu Sans Mono"));
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    font.setPointSize(kPointSize);
    return font;
}

// A painter on a printer or a PDF writer starts at the top left of the area inside the
// margins, so the area is that rectangle's size from the origin (not its place on the paper,
// which would put the margins in twice on the left and at the top).
QRectF PaintArea(const QPagedPaintDevice& device) {
    return QRectF(QPointF(0, 0), QSizeF(device.pageLayout().paintRectPixels(device.logicalDpiX()).size()));
}

}  // namespace

PrintRenderer::PrintRenderer(const CRawView& view, const QPaintDevice& device, const QRectF& area)
    : view_(view), area_(area), font_(PrintFont()) {
    bold_ = font_;
    bold_.setBold(true);
    const QFontMetricsF metrics(font_, &device);
    charWidth_ = std::max(metrics.horizontalAdvance(QLatin1Char('M')), 1.0);
    lineHeight_ = std::max(metrics.lineSpacing(), 1.0);
    const PageSpec spec{static_cast<int>(std::floor(area.width() / charWidth_)),
                        static_cast<int>(std::floor(area.height() / lineHeight_))};
    layout_ = LayOutPages(view, spec);
}

PrintRenderer::PrintRenderer(const CRawView& view, const QPagedPaintDevice& device)
    : PrintRenderer(view, device, PaintArea(device)) {}

void PrintRenderer::PaintPage(QPainter& painter, int page) const {
    painter.save();
    painter.setClipRect(area_);
    for (const PrintItem& item : PageItems(layout_, view_, page)) {
        const QRectF box(area_.left() + item.x * charWidth_, area_.top() + item.line * lineHeight_,
                         item.chars * charWidth_, lineHeight_);
        painter.setFont(item.bold ? bold_ : font_);
        // Light record colours are darkened until they read on white paper.
        painter.setPen(ToQColour(ReadableOn(item.colour, kPaper)));
        const Qt::Alignment align = (item.alignRight ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
        painter.drawText(box, static_cast<int>(align) | Qt::TextSingleLine, ToQt(item.text));
    }
    // A rule under the title and the job information.
    const double y = area_.top() + (layout_.BodyTop() - 0.5) * lineHeight_;
    painter.setPen(QPen(kRule, 0));
    painter.drawLine(QPointF(area_.left(), y), QPointF(area_.left() + layout_.page.charsWide * charWidth_, y));
    painter.restore();
}

bool PrintRenderer::PaintPages(QPainter& painter, QPagedPaintDevice& device, int first, int last,
                               const PrintProgress& progress) const {
    first = std::max(first, 0);
    last = std::min(last, PageCount() - 1);
    const int total = last - first + 1;
    for (int page = first; page <= last; ++page) {
        if (progress && !progress(page - first, total)) return false;
        if (page > first && !device.newPage()) return false;
        PaintPage(painter, page);
    }
    if (progress) progress(total, total);
    return true;
}

bool WritePdf(const CRawView& view, const QString& path, QPageLayout::Orientation orientation,
              const PrintProgress& progress, QString* error) {
    // The pages go to a new file that replaces the old one only once it is whole: a cancelled
    // or failed export leaves an earlier file of that name as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        if (error) *error = QStringLiteral("Cannot write %1: %2").arg(path, file.errorString());
        return false;
    }
    QPdfWriter writer(&file);
    writer.setCreator(QStringLiteral("VKEditor"));
    writer.setTitle(ToQt(view.GetRawDoc().GetTitle()));
    writer.setResolution(300);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), orientation, QMarginsF(15, 15, 15, 15),
                                     QPageLayout::Millimeter));
    QPainter painter;
    if (!painter.begin(&writer)) {
        if (error) *error = QStringLiteral("Cannot write %1.").arg(path);
        return false;
    }
    const PrintRenderer renderer(view, writer);
    const bool done = renderer.PaintPages(painter, writer, 0, renderer.PageCount() - 1, progress);
    painter.end();
    if (!done) {
        file.cancelWriting();
        if (error) *error = QStringLiteral("Export to PDF was cancelled.");
        return false;
    }
    if (!file.commit()) {
        if (error) *error = QStringLiteral("Cannot write %1: %2").arg(path, file.errorString());
        return false;
    }
    return true;
}

}  // namespace vk
