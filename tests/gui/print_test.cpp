// The printed pages of the sample files as the print path paints them: onto a device that keeps
// every text with its place, and onto images. Every page carries the title, "Page n of m" and
// the job information (what a cross-section or template document knows of itself); every
// record is printed once per column set, in order, and no line reaches past the printable area.

#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QTextItem>
#include <gtest/gtest.h>

#include <map>

#include "core/raw_doc.h"
#include "editing/raw_view.h"
#include "gui/print_renderer.h"
#include "platform/app_state.h"
#include "platform/clock.h"
#include "platform/scripted_ui.h"
#include "support/temp_dir.h"
#include "xsection/xse_doc.h"
#include "xsection/xse_view.h"

namespace vk {
namespace {

const std::string kSample = VK_SOURCE_DIR "/examples/closed_traverse.vkr";
constexpr int kDpi = 300;

struct DrawnText {
    QPointF baseline;
    QString text;
};

class RecordingEngine : public QPaintEngine {
public:
    RecordingEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawLines(const QLineF*, int) override {}
    void drawTextItem(const QPointF& p, const QTextItem& item) override { texts.push_back({p, item.text()}); }
    Type type() const override { return QPaintEngine::User; }

    std::vector<DrawnText> texts;
};

// An A4 sheet at 300 dpi that keeps what is written on it.
class TextRecorder : public QPaintDevice {
public:
    QPaintEngine* paintEngine() const override { return &engine; }
    int metric(PaintDeviceMetric m) const override {
        switch (m) {
            case PdmWidth: return 2480;
            case PdmHeight: return 3508;
            case PdmWidthMM: return 210;
            case PdmHeightMM: return 297;
            case PdmDpiX:
            case PdmDpiY:
            case PdmPhysicalDpiX:
            case PdmPhysicalDpiY: return kDpi;
            case PdmDepth: return 32;
            case PdmNumColors: return 0xFFFFFF;
            case PdmDevicePixelRatio: return 1;
            case PdmDevicePixelRatioScaled: return static_cast<int>(devicePixelRatioFScale());
            default: return 0;
        }
    }
    mutable RecordingEngine engine;
};

// Paints every page of a view's printout on an A4 sheet and checks each: the title, the
// fields of the header block (and not the absent ones), "Page n of m", every text inside the
// printable area; and every record's number once per column set, in order. Returns the number
// of pages.
int ExpectPagesWithHeaderAndRecordsInOrder(const CRawView& view, int records, const std::vector<std::string>& fields,
                                            const std::vector<std::string>& absent = {}) {
    TextRecorder sheet;
    const QRectF area(177, 177, 2480 - 354, 3508 - 354);  // 15 mm margins
    const PrintRenderer renderer(view, sheet, area);
    const int pages = renderer.PageCount();
    const size_t sets = renderer.Layout().columnSets.size();
    std::vector<std::vector<int>> recordsBySet(sets);
    for (int page = 0; page < pages; ++page) {
        SCOPED_TRACE(page);
        sheet.engine.texts.clear();
        QPainter painter(&sheet);
        renderer.PaintPage(painter, page);
        painter.end();
        QString all;
        for (const DrawnText& t : sheet.engine.texts) {
            all += t.text + QLatin1Char('\n');
            EXPECT_TRUE(area.contains(t.baseline)) << t.text.toStdString();
        }
        for (const std::string& expected : fields)
            EXPECT_TRUE(all.contains(QString::fromStdString(expected))) << expected << "\n" << all.toStdString();
        for (const std::string& missing : absent) EXPECT_FALSE(all.contains(QString::fromStdString(missing))) << missing;
        EXPECT_TRUE(all.contains(QStringLiteral("Page %1 of %2").arg(page + 1).arg(pages)));
        // The record numbers are the texts in the first column, below the job information.
        const PrintLayout& layout = renderer.Layout();
        const double numbersRight = area.left() + layout.columnSets.front().front().chars * renderer.CharWidth();
        const double bodyTop = area.top() + layout.BodyTop() * renderer.LineHeight();
        for (const DrawnText& t : sheet.engine.texts) {
            bool number = false;
            const int record = t.text.toInt(&number);
            if (number && t.baseline.x() < numbersRight && t.baseline.y() > bodyTop)
                recordsBySet[static_cast<size_t>(page) % sets].push_back(record);
        }
    }
    std::vector<int> all;
    for (int row = 1; row <= records; ++row) all.push_back(row);
    for (const auto& numbers : recordsBySet) EXPECT_EQ(numbers, all);
    return pages;
}

class PrintTest : public testing::Test {
protected:
    PrintTest() : clock_("01/02/26"), doc_(ui_, app_, clock_) {
        EXPECT_TRUE(doc_.OnOpenDocument(kSample));
        view_ = std::make_unique<CRawView>(doc_, ui_);
        view_->OnInitialUpdate();
    }

    ScriptedUi ui_;
    AppState app_;
    FixedClock clock_;
    CRawDoc doc_;
    std::unique_ptr<CRawView> view_;
};

TEST_F(PrintTest, EveryPageCarriesTheJobHeaderItsNumberAndWholeRowsInOrder) {
    const int pages = ExpectPagesWithHeaderAndRecordsInOrder(
        *view_, doc_.RecordCount() - 1,
        {"Vekor Raw Data: closed_traverse.vkr", "Job: LOT12", "Operator: J. KARLSSON", "Date: 05/14/26",
         "Client: HARBOUR ROAD ESTATES", "Book: FB-27"});
    EXPECT_GE(pages, 2);  // the sample's columns do not all fit across a portrait page
}

// The sample cross-section and template pairs have no job header: their pages say what the
// document knows of itself.
TEST(XsePrintTest, SamplePairsPrintTheirKindUnitsCountsAndRanges) {
    struct Sample {
        const char* base;
        const char* data;
        const char* index;
        std::vector<std::string> fields;
        std::vector<std::string> absent;
    };
    const Sample samples[] = {
        {"ROAD7", "ROAD7.CEW", "ROAD7.CEX",
         {"Vekor Cross Section File: ROAD7.CEW", "Units: Feet (US survey foot)", "Stations: 4", "Points: 32",
          "Station range: 0.00000 to 60.00000", "Offset range: -15.00000 to 15.00000", "Station", "Elevation"},
         {"Job:", "Templates:"}},
        {"TWOLANE", "TWOLANE.CTP", "TWOLANE.CTX",
         {"Vekor Template File: TWOLANE.CTP", "Templates: 2", "Points: 14", "Offset range: -6.50000 to 7.00000",
          "Template"},
         {"Job:", "Station range:", "Stations:"}},
    };
    for (const Sample& sample : samples) {
        SCOPED_TRACE(sample.data);
        // A copy, so that opening can never touch the samples.
        test::TempDir dir;
        for (const char* file : {sample.data, sample.index})
            dir.Write(file, test::TempDir::Read(std::string(VK_SOURCE_DIR "/examples/") + file));
        ScriptedUi ui;
        AppState app;
        FixedClock clock("01/02/26");
        CXseDoc doc(ui, app, clock);
        ASSERT_TRUE(doc.OnOpenDocument(dir.File(sample.data))) << testing::PrintToString(ui.Texts());
        CXseView view(doc, ui);
        view.OnInitialUpdate();
        ExpectPagesWithHeaderAndRecordsInOrder(view, doc.RecordCount() - 1, sample.fields, sample.absent);
    }
}

// The pages as images: ink in the title line, and nothing below the last printed line.
TEST_F(PrintTest, PagesRenderedAsImagesKeepTheirLinesInsideTheArea) {
    QImage image(1240, 1754, QImage::Format_RGB32);  // A4 at 150 dpi
    image.setDotsPerMeterX(5906);
    image.setDotsPerMeterY(5906);
    const QRectF area(88, 88, 1240 - 176, 1754 - 176);
    const PrintRenderer renderer(*view_, image, area);
    const PrintLayout& layout = renderer.Layout();
    const double lineHeight = renderer.LineHeight();
    for (int page = 0; page < renderer.PageCount(); ++page) {
        SCOPED_TRACE(page);
        image.fill(Qt::white);
        QPainter painter(&image);
        renderer.PaintPage(painter, page);
        painter.end();
        if (const char* dir = std::getenv("VK_PRINT_IMAGES"))
            image.save(QStringLiteral("%1/page%2.png").arg(QString::fromLocal8Bit(dir)).arg(page + 1));
        auto inked = [&image](int top, int bottom) {
            for (int y = std::max(top, 0); y < std::min(bottom, image.height()); ++y)
                for (int x = 0; x < image.width(); ++x)
                    if (qGray(image.pixel(x, y)) < 128) return true;
            return false;
        };
        EXPECT_TRUE(inked(static_cast<int>(area.top()), static_cast<int>(area.top() + lineHeight)));
        const auto& block = layout.blocks[static_cast<size_t>(page) / layout.columnSets.size()];
        const int usedBottom =
            static_cast<int>(area.top() + (layout.BodyTop() + static_cast<int>(block.size())) * lineHeight);
        EXPECT_FALSE(inked(usedBottom + 2, image.height()));
        EXPECT_LE(usedBottom, static_cast<int>(area.bottom()) + 2);
    }
}

}  // namespace
}  // namespace vk
