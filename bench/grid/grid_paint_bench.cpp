// Painting the grid widget: one full 1200 x 800 frame of a 100,000-row grid rendered at the top
// and at the bottom, and the bottom of a 1,000-row grid, must all cost the same (the widget
// visits only the rows on the screen). Paint times are the painting thread's processor time.
// Also reports the heap bytes each filled cell costs and
// the time to fill a row of 11 cells at 10,000 and at 100,000 rows.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QSize>
#include <QtGlobal>
#include <cstdio>
#include <ctime>
#include <memory>
#include <string>

#include "grid/cell_grid.h"
#include "gui/grid_widget.h"
#include "platform/scripted_ui.h"
#include "support/alloc_counter.h"
#include "support/ratio_reporter.h"

namespace {

constexpr int kRows = 100000;
constexpr int kSmallRows = 1000;
constexpr int kCols = 11;
const QSize kFrame(1200, 800);

// Six digits, so that every row shows texts of the same lengths wherever it lies.
std::string Padded(int n) {
    std::string digits = std::to_string(n);
    return std::string(digits.size() < 6 ? 6 - digits.size() : 0, '0') + digits;
}

// Texts of the lengths a raw data view shows: identifiers, codes, numbers and, every fifth
// row, a description too long to live inside the cell.
void FillRow(vk::COXCellGrid& grid, int row) {
    const std::string n = Padded(row);
    grid.SetCellTextRight(row, 0, n, false);
    grid.SetCellText(row, 1, "PT" + n, false);
    grid.SetCellText(row, 2, "TRV", false);
    grid.SetCellTextRight(row, 3, "50" + n + ".123", false);
    grid.SetCellTextRight(row, 4, "20" + n + ".456", false);
    grid.SetCellTextRight(row, 5, "101.250", false);
    grid.SetCellTextRight(row, 6, "123.4512", false);
    grid.SetCellTextRight(row, 7, "90.0130", false);
    grid.SetCellTextRight(row, 8, "152.345", false);
    grid.SetCellTextRight(row, 9, "1.520", false);
    grid.SetCellText(row, 10, row % 5 == 0 ? "EDGE OF PAVEMENT AT DRIVEWAY" : "FENCE CORNER",
                     false);
}

std::unique_ptr<vk::COXCellGrid> MakeGrid(vk::Ui& ui, int rows) {
    auto grid = std::make_unique<vk::COXCellGrid>(ui, rows, kCols, 1, 1);
    for (int col = 0; col < kCols; ++col)
        grid->SetCellTextCentre(0, col, "Col " + std::to_string(col), false);
    for (int row = 1; row < rows; ++row) FillRow(*grid, row);
    return grid;
}

// A filled grid shown in a widget of the frame size.
struct Painted {
    vk::ScriptedUi ui;
    std::unique_ptr<vk::COXCellGrid> grid;
    std::unique_ptr<vk::GridWidget> widget;
    QImage image{kFrame, QImage::Format_ARGB32_Premultiplied};

    explicit Painted(int rows) : grid(MakeGrid(ui, rows)) {
        widget = std::make_unique<vk::GridWidget>(*grid, nullptr, 1);
        widget->resize(kFrame);
        widget->show();
        QApplication::processEvents();
        grid->SetCurrentCell(1, 1);
    }
    ~Painted() { widget.reset(); }
};

// The processor time this thread has used: painting runs on this thread alone, and other
// programs running on the machine do not count against it.
double ThreadSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

// Paints full frames with the first rows on the screen (top) or with the last row at the
// bottom of the screen (the scroll maximum would leave only the last row under the header).
void PaintFrames(benchmark::State& state, Painted& p, bool bottom) {
    p.grid->OnVScroll(vk::ScrollCommand::Top);
    const int page = p.grid->FullyVisibleRowCount();
    if (bottom) {
        const int max = p.grid->GetScrollMax(vk::ScrollBarKind::Vertical);
        p.grid->OnVScroll(vk::ScrollCommand::ThumbPosition, max - page + 1);
        if (!p.grid->IsLastRowVisible() || p.grid->FullyVisibleRowCount() != page)
            state.SkipWithError("the frame at the bottom is not full");
    }
    for (auto _ : state) {
        const double start = ThreadSeconds();
        p.widget->render(&p.image);
        benchmark::DoNotOptimize(p.image.constBits());
        state.SetIterationTime(ThreadSeconds() - start);
    }
    state.counters["rows"] = page;
}

template <int Rows>
void BM_Fill(benchmark::State& state) {
    vk::ScriptedUi ui;
    for (auto _ : state) {
        auto grid = MakeGrid(ui, Rows);
        state.PauseTiming();
        grid.reset();
        state.ResumeTiming();
    }
}

BENCHMARK(BM_Fill<10000>)->Name("BM_Fill10k")->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_Fill<100000>)->Name("BM_Fill100k")->Unit(benchmark::kMillisecond)->MinTime(2.0);

// Heap bytes per filled cell: the whole grid (row arrays, sizes and cells) over the number of
// cells set, measured once outside the timed runs.
void ReportMemory() {
    vk::ScriptedUi ui;
    const size_t before = vk::bench::HeapInUse();
    auto empty = std::make_unique<vk::COXCellGrid>(ui, kRows, kCols, 1, 1);
    const size_t structure = vk::bench::HeapInUse() - before;
    empty.reset();
    auto grid = MakeGrid(ui, kRows);
    const size_t total = vk::bench::HeapInUse() - before;
    if (total == 0) {
        std::printf("%-44s      not measured in this build\n", "heap per filled cell");
        return;
    }
    const double cells = static_cast<double>(kRows) * kCols;
    std::printf("%-44s %8.1f bytes (grid of %d x %d, empty grid %.1f MB, filled %.1f MB)\n",
                "heap per filled cell", static_cast<double>(total) / cells, kRows, kCols,
                static_cast<double>(structure) / 1e6, static_cast<double>(total) / 1e6);
}

void ReportFill(const vk::bench::RatioReporter& reporter) {
    const double small = reporter.Seconds("BM_Fill10k") / 10000 * 1e9;
    const double large = reporter.Seconds("BM_Fill100k") / kRows * 1e9;
    if (small <= 0 || large <= 0) return;
    std::printf("%-44s %8.0f ns\n", "fill time per row of 11 cells, 10,000 rows", small);
    std::printf("%-44s %8.0f ns\n", "fill time per row of 11 cells, 100,000 rows", large);
    std::printf("%-44s %8.2f\n", "per-row fill time, 100,000 / 10,000 rows", large / small);
}

// The paint benchmarks share two shown grids, which must go before the QApplication does.
void RegisterPaints(Painted& large, Painted& small) {
    auto add = [](const char* name, Painted& p, bool bottom) {
        benchmark::RegisterBenchmark(
            name, [&p, bottom](benchmark::State& state) { PaintFrames(state, p, bottom); })
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond)
            ->MinTime(2.0);
    };
    add("BM_PaintTop", large, false);
    add("BM_PaintBottom", large, true);
    add("BM_PaintBottomSmallGrid", small, true);
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    // Frames are painted into images; no display is needed or wanted.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    std::printf("grid of %d x %d text cells, frame %d x %d\n", kRows, kCols, kFrame.width(),
                kFrame.height());
    Painted large(kRows);
    Painted small(kSmallRows);
    RegisterPaints(large, small);
    vk::bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatio("paint at bottom / paint at top", "BM_PaintBottom", "BM_PaintTop", 1.2);
    reporter.PrintRatio("100,000-row bottom / 1,000-row bottom", "BM_PaintBottom",
                        "BM_PaintBottomSmallGrid", 1.2);
    ReportFill(reporter);
    ReportMemory();
    benchmark::Shutdown();
    return 0;
}
