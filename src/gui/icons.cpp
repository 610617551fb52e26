/*
 * Builds the program's icons. Standard commands take the desktop theme's icon and fall back to an
 * SVG compiled into the program. Record buttons are looked up in a table keyed by toolbar and
 * command. Each record button's icon is made in four steps: pick a colour that reads against the
 * palette's window colour, load the glyph's SVG, substitute that colour for its "#RECORD"
 * placeholder, and render it at several sizes with an Add or Insert mark on top.
 */
#include "gui/icons.h"

#include <QApplication>
#include <QFile>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QPixmap>
#include <QSvgRenderer>

#include "app/resources.h"
#include "editing/command_ids.h"
#include "gui/colour_contrast.h"

namespace vk {

namespace {

// One button of an add or insert toolbar: its glyph and the record colour it is drawn in.
struct RecordButton {
    // Toolbar resource the button sits on; the same command id can appear on two bars with
    // different glyphs or colours.
    int toolbar;
    int id;
    const char* glyph;
    // Slot in the user's record colour array, not a colour value itself.
    RecordColour colour;
    // True draws the insertion arrow, false the plus.
    bool insert;
};

// Lookups are by the pair (toolbar, id): 32844 and 32846 appear on both 134 and 135, with
// different colour slots.
constexpr RecordButton kRecordButtons[] = {
    {130, cmd::kAddInstrumentPoint, "instrument", kColourIP, false},
    {130, cmd::kAddForesight, "foresight", kColourFS, false},
    {130, cmd::kAddForesightTie, "tie", kColourForesightTie, false},
    {130, cmd::kAddReferenceBearing, "bearing", kColourDR, false},
    {130, cmd::kAddScale, "scale", kColourS, false},
    {130, cmd::kAddCoordinateValue, "coordinate", kColourC, false},
    {130, cmd::kAddElevation, "elevation", kColourE, false},
    {130, cmd::kAddLoopTraverse, "loop", kColourLT, false},
    {130, cmd::kAddOpenTraverse, "open", kColourOT, false},
    {130, cmd::kAddClosedTraverse, "closed", kColourCT, false},
    {130, cmd::kAddEndOfTraverse, "end", kColourET, false},
    {130, cmd::kAddStandardError, "stderror", kColourSE, false},
    {130, cmd::kAddComment, "comment", kColourComment, false},
    {131, cmd::kInsertInstrumentPoint, "instrument", kColourIP, true},
    {131, cmd::kInsertForesight, "foresight", kColourFS, true},
    {131, cmd::kInsertForesightTie, "tie", kColourForesightTie, true},
    {131, cmd::kInsertReferenceBearing, "bearing", kColourDR, true},
    {131, cmd::kInsertScale, "scale", kColourS, true},
    {131, cmd::kInsertCoordinateValue, "coordinate", kColourC, true},
    {131, cmd::kInsertElevation, "elevation", kColourE, true},
    {131, cmd::kInsertLoopTraverse, "loop", kColourLT, true},
    {131, cmd::kInsertOpenTraverse, "open", kColourOT, true},
    {131, cmd::kInsertClosedTraverse, "closed", kColourCT, true},
    {131, cmd::kInsertEndOfTraverse, "end", kColourET, true},
    {131, cmd::kInsertStandardError, "stderror", kColourSE, true},
    {131, cmd::kInsertComment, "comment", kColourComment, true},
    // Map check: one course button each (a course is typed as a line or a curve afterwards).
    {132, 32841, "course", kColourMapSL, false},
    {132, 32842, "course", kColourMapSL, true},
    // Cross sections: stations and points; templates: templates and points.
    {134, 32843, "station", kColourEwXS, false},
    {134, 32844, "point", kColourEwXSP, false},
    {134, 32845, "station", kColourEwXS, true},
    {134, 32846, "point", kColourEwXSP, true},
    {135, 32861, "template", kColourTmpTM, false},
    {135, 32844, "point", kColourTmpTMP, false},
    {135, 32860, "template", kColourTmpTM, true},
    {135, 32846, "point", kColourTmpTMP, true},
};

// Linear scan; returns a pointer into the static table, or null when the pair isn't listed.
const RecordButton* FindButton(int toolbar, int id) {
    for (const RecordButton& b : kRecordButtons)
        if (b.toolbar == toolbar && b.id == id) return &b;
    return nullptr;
}

// Theme names of the standard commands; the program's own icon has the same name.
const char* ThemeName(int id) {
    // Commands with no case here get null, which makes CommandIcon return an empty icon.
    switch (id) {
        case cmd::kFileNew: return "document-new";
        case cmd::kFileOpen: return "document-open";
        case cmd::kFileSave: return "document-save";
        case cmd::kCut: return "edit-cut";
        case cmd::kCopy: return "edit-copy";
        case cmd::kPaste: return "edit-paste";
        case cmd::kUndo: return "edit-undo";
        case cmd::kRedo: return "edit-redo";
        case cmd::kFilePrint: return "document-print";
        case cmd::kFilePrintPreview: return "document-print-preview";
        case cmd::kFileExportPdf: return "application-pdf";
        case cmd::kAbout: return "help-about";
        case cmd::kHelpTopics:
        case cmd::kHelp:
        case cmd::kContextHelp: return "help-contents";
        default: return nullptr;
    }
}

// Returns an empty array when the resource can't be opened, so the placeholder substitution below
// then finds nothing to replace.
QByteArray ReadResource(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The marks that tell Add from Insert: a plus at the bottom right for Add, an insertion
// arrow at the top left for Insert.
void DrawMarker(QPainter& p, int size, bool insert) {
    // Marker coordinates are laid out on a 16-unit grid and scaled: at size 48, s is 3 and the
    // plus spans 30 to 45 pixels.
    const qreal s = size / 16.0;
    p.setRenderHint(QPainter::Antialiasing);
    const QColor ink(0x20, 0x20, 0x20);
    if (insert) {
        QPainterPath arrow;
        arrow.moveTo(0, 0);
        arrow.lineTo(5.5 * s, 3 * s);
        arrow.lineTo(0, 6 * s);
        arrow.closeSubpath();
        p.fillPath(arrow, ink);
    } else {
        // A wide white stroke goes under the thinner dark one, so the plus keeps a halo on any
        // glyph colour.
        p.setPen(QPen(QColor(0xFF, 0xFF, 0xFF), 4 * s, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(12.5 * s, 10 * s), QPointF(12.5 * s, 15 * s));
        p.drawLine(QPointF(10 * s, 12.5 * s), QPointF(15 * s, 12.5 * s));
        p.setPen(QPen(ink, 1.6 * s, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(12.5 * s, 10 * s), QPointF(12.5 * s, 15 * s));
        p.drawLine(QPointF(10 * s, 12.5 * s), QPointF(15 * s, 12.5 * s));
    }
}

// Packs the palette's window colour as 0x00BBGGRR, the same layout as the record colours, so
// ReadableOn compares like with like.
std::uint32_t ToolbarBackground() {
    const QColor c = QApplication::palette().color(QPalette::Window);
    return static_cast<std::uint32_t>(c.red()) | static_cast<std::uint32_t>(c.green()) << 8 |
           static_cast<std::uint32_t>(c.blue()) << 16;
}

}  // namespace

QIcon ProgramIcon() {
    // Built on the first call and shared by later calls.
    static const QIcon icon(QStringLiteral(":/icons/vkeditor.svg"));
    return icon;
}

QIcon CommandIcon(int id) {
    const char* name = ThemeName(id);
    if (!name) return {};
    const QString theme = QString::fromLatin1(name);
    // The program's own SVG, named after the theme entry, is the fallback when the desktop theme
    // lacks that name.
    const QIcon own(QStringLiteral(":/icons/actions/%1.svg").arg(theme));
    return QIcon::fromTheme(theme, own);
}

bool IsRecordButton(int toolbarResource, int id) { return FindButton(toolbarResource, id) != nullptr; }

std::uint32_t RecordButtonColour(int toolbarResource, int id, const RecordColours& colours) {
    const RecordButton* b = FindButton(toolbarResource, id);
    // An unknown button yields 0.
    if (!b) return 0;
    // A pale record colour still has to show on the toolbar.
    return ReadableOn(colours[static_cast<size_t>(b->colour)], ToolbarBackground(), 3.0);
}

QByteArray RecordGlyphSvg(const QString& glyph, std::uint32_t colour) {
    QByteArray svg = ReadResource(QStringLiteral(":/icons/records/%1.svg").arg(glyph));
    // Reorders 0x00BBGGRR into RRGGBB hex: colour 0x00FF0000 gives 0x0000FF, printed as "ff" and
    // padded to "#0000ff".
    const QByteArray hex = QByteArray("#") + QByteArray::number((colour & 0xFF) << 16 | (colour & 0xFF00) |
                                                                    (colour >> 16 & 0xFF), 16)
                                                 .rightJustified(6, '0');
    return svg.replace("#RECORD", hex);
}

QIcon RecordButtonIcon(int toolbarResource, int id, const RecordColours& colours) {
    const RecordButton* b = FindButton(toolbarResource, id);
    if (!b) return {};
    // The glyph's colour has already been adjusted for the toolbar background, not taken raw from
    // the user's colours.
    QSvgRenderer renderer(RecordGlyphSvg(QString::fromLatin1(b->glyph), RecordButtonColour(toolbarResource, id, colours)));
    QIcon icon;
    // One pixmap per common toolbar size, so Qt can pick a sharp image for whichever icon size the
    // bar uses.
    for (int size : {16, 24, 32, 48}) {
        QPixmap pixmap(size, size);
        // Cleared first so the parts the glyph leaves bare stay see-through.
        pixmap.fill(Qt::transparent);
        QPainter p(&pixmap);
        renderer.render(&p, QRectF(0, 0, size, size));
        DrawMarker(p, size, b->insert);
        // Painting is finished before the pixmap is handed to the icon.
        p.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

}  // namespace vk
