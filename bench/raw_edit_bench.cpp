// Editing large raw data files in the view: deleting half the rows with undo and redo, and
// clearing every cell as one step. The time per row must stay flat from 10,000 to 100,000 rows
// (the 10,000-row run is the baseline of the 100,000-row one).

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "core/raw_doc.h"
#include "editing/command_ids.h"
#include "editing/raw_grid.h"
#include "editing/raw_view.h"
#include "platform/app_state.h"
#include "platform/clock.h"
#include "platform/scripted_ui.h"
#include "support/raw_session.h"
#include "support/ratio_reporter.h"

namespace {

std::string FileOf(int records) { return vk::bench::GeneratedRawFile("vk_bench_edit", records); }

// A document opened from a file and its view, without a window.
struct Session : vk::bench::RawSession {
    explicit Session(int records) : RawSession(FileOf(records)) {}
};

void BM_DeleteHalfUndoRedo(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto s = std::make_unique<Session>(rows);
        s->view->Grid().SetSelection(vk::CellRange{1, 0, rows / 2, 10}, false);
        state.ResumeTiming();
        s->view->OnCommand(vk::cmd::kDelete);
        s->view->OnCommand(vk::cmd::kUndo);
        s->view->OnCommand(vk::cmd::kRedo);
        state.PauseTiming();
        if (s->doc.RecordCount() != rows - rows / 2 + 1) state.SkipWithError("delete failed");
        s.reset();
        state.ResumeTiming();
    }
    state.counters["rows"] = rows;
}

void BM_ClearAllCells(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto s = std::make_unique<Session>(rows);
        s->view->Grid().SetSelection(vk::CellRange{1, 1, rows, 10}, false);
        state.ResumeTiming();
        s->view->OnCommand(vk::cmd::kClear);
        state.PauseTiming();
        if (s->view->History().Size() != 1) state.SkipWithError("clear failed");
        s.reset();
        state.ResumeTiming();
    }
    state.counters["rows"] = rows;
}

BENCHMARK(BM_DeleteHalfUndoRedo)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_ClearAllCells)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->MinTime(1.0);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    vk::bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // Ten times the rows may take ten times as long and no more than half again of that.
    auto perRow = [&](const char* name, const char* label) {
        const double small = reporter.Seconds(std::string(name) + "/10000") / 10000;
        const double large = reporter.Seconds(std::string(name) + "/100000") / 100000;
        if (small <= 0 || large <= 0) {
            std::printf("%-52s not measured in this run\n", label);
            return;
        }
        const double ratio = large / small;
        std::printf("%-52s %6.2f  (limit 1.50: %s)  [%.2f us/row at 10k, %.2f us/row at 100k]\n", label, ratio,
                    ratio <= 1.5 ? "met" : "NOT MET", small * 1e6, large * 1e6);
    };
    perRow("BM_DeleteHalfUndoRedo", "delete half + undo + redo, per row 100k / 10k");
    perRow("BM_ClearAllCells", "clear every cell, per row 100k / 10k");
    benchmark::Shutdown();
    return 0;
}
