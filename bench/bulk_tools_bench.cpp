// The bulk tools on large raw data files: Replace All, Change All of every distance, and a
// Find whose only match is in the last cell. The time per cell must stay flat from 10,000 to
// 100,000 rows of 10 columns (within 1.5 times), and Replace All over 100,000 rows must stay
// within 3 times a plain loop that applies the same replacement to the same texts in memory.
// Figures are CPU time (user and system) of the benchmark's thread.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core/raw_doc.h"
#include "editing/change_value_dialog.h"
#include "editing/command_ids.h"
#include "editing/raw_grid.h"
#include "editing/raw_view.h"
#include "editing/search_engine.h"
#include "platform/app_state.h"
#include "platform/clock.h"
#include "platform/scripted_ui.h"
#include "support/raw_session.h"
#include "support/ratio_reporter.h"

namespace {

constexpr int kColumns = 10;
const char* const kFind = "PIN";
const char* const kReplacement = "ROD";

std::string FileOf(int records) { return vk::bench::GeneratedRawFile("vk_bench_bulk", records); }

// A document opened from a file and its view, without a window; every record already read,
// as the baseline's texts are.
struct Session : vk::bench::RawSession {
    int rows = 0;

    explicit Session(int records) : RawSession(FileOf(records)) {
        rows = doc.RecordCount() - 1;
        for (int row = 1; row <= rows; ++row) (void)view->GetRecordType(row);
    }
    void Undo() { view->OnCommand(vk::cmd::kUndo); }
};

Session& SessionOf(int rows) {
    static std::unique_ptr<Session> small;
    static std::unique_ptr<Session> large;
    std::unique_ptr<Session>& s = rows <= 10000 ? small : large;
    if (!s) s = std::make_unique<Session>(rows);
    return *s;
}

void BM_ReplaceAll(benchmark::State& state) {
    Session& s = SessionOf(static_cast<int>(state.range(0)));
    s.app.search.findHistory = {kFind};
    vk::SearchEngine engine(*s.view, s.app.search);
    engine.SetReplacement(kReplacement);
    int changed = 0;
    for (auto _ : state) {
        changed = engine.ReplaceAll(false, vk::kFindMode, {});
        state.PauseTiming();
        s.Undo();
        state.ResumeTiming();
    }
    state.counters["cells"] = static_cast<double>(s.rows) * kColumns;
    state.counters["changed"] = changed;
}

// The baseline: the same texts in a plain vector, the same replacement (every occurrence,
// case ignored), no view, no undo step.
bool SameIgnoringCase(char a, char b) {
    return std::toupper(static_cast<unsigned char>(a)) == std::toupper(static_cast<unsigned char>(b));
}

void BM_PlainReplaceLoop(benchmark::State& state) {
    Session& s = SessionOf(static_cast<int>(state.range(0)));
    std::vector<std::string> texts;
    texts.reserve(static_cast<size_t>(s.rows) * kColumns);
    for (int row = 1; row <= s.rows; ++row)
        for (int col = 1; col <= kColumns; ++col) texts.push_back(s.view->GetFieldText(row, col));
    const std::string find = kFind;
    const std::string replacement = kReplacement;
    std::vector<std::string> work;
    for (auto _ : state) {
        state.PauseTiming();
        work = texts;
        state.ResumeTiming();
        for (std::string& text : work) {
            auto at = std::search(text.begin(), text.end(), find.begin(), find.end(), SameIgnoringCase);
            if (at == text.end()) continue;
            std::string out;
            size_t from = 0;
            while (at != text.end()) {
                const size_t pos = static_cast<size_t>(at - text.begin());
                out.append(text, from, pos - from);
                out += replacement;
                from = pos + find.size();
                at = std::search(text.begin() + static_cast<std::ptrdiff_t>(from), text.end(), find.begin(), find.end(),
                                 SameIgnoringCase);
            }
            out.append(text, from, std::string::npos);
            text = std::move(out);
        }
        benchmark::DoNotOptimize(work.data());
    }
    state.counters["cells"] = static_cast<double>(texts.size());
}

void BM_ChangeAllDistances(benchmark::State& state) {
    Session& s = SessionOf(static_cast<int>(state.range(0)));
    vk::ChangeDistanceDialog dialog(*s.view);
    dialog.define = vk::ChangeDialog::Define::Formula;
    dialog.operand = "0.5";
    dialog.selectionOnly = false;
    int changed = 0;
    for (auto _ : state) {
        changed = dialog.OnChangeAll();
        state.PauseTiming();
        s.Undo();
        state.ResumeTiming();
    }
    state.counters["cells"] = static_cast<double>(s.rows) * kColumns;
    state.counters["changed"] = changed;
}

void BM_FindLastCell(benchmark::State& state) {
    Session& s = SessionOf(static_cast<int>(state.range(0)));
    // The only match: a description in the last row, found from the first cell.
    s.view->OnCommand(vk::cmd::kAddForesight);
    const int last = s.doc.RecordCount() - 1;
    s.view->SetCellValue(last, kColumns, "UNIQUE MARK", nullptr);
    s.app.search.findHistory = {"unique mark"};
    vk::SearchEngine engine(*s.view, s.app.search);
    bool found = false;
    for (auto _ : state) {
        state.PauseTiming();
        s.view->GoToRecordCell(1, 1, true);
        state.ResumeTiming();
        found = engine.Search(vk::kFindMode, {});
    }
    if (!found || s.view->Grid().GetCurrentCell().row != last) state.SkipWithError("not found in the last row");
    s.Undo();
    state.counters["cells"] = static_cast<double>(last) * kColumns;
}

BENCHMARK(BM_PlainReplaceLoop)->Arg(100000)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_ReplaceAll)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_ChangeAllDistances)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_FindLastCell)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->MinTime(1.0);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    vk::bench::RatioReporter reporter(/*cpuTime=*/true);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // Ten times the rows may take ten times as long and no more than half again of that.
    auto perCell = [&](const char* name, const char* label) {
        const double small = reporter.Seconds(std::string(name) + "/10000") / (10000.0 * kColumns);
        const double large = reporter.Seconds(std::string(name) + "/100000") / (100000.0 * kColumns);
        if (small <= 0 || large <= 0) {
            std::printf("%-52s not measured in this run\n", label);
            return;
        }
        const double ratio = large / small;
        std::printf("%-52s %6.2f  (limit 1.50: %s)  [%.1f ns/cell at 10k, %.1f ns/cell at 100k]\n", label, ratio,
                    ratio <= 1.5 ? "met" : "NOT MET", small * 1e9, large * 1e9);
    };
    perCell("BM_ReplaceAll", "Replace All, CPU per cell 100k / 10k rows");
    perCell("BM_ChangeAllDistances", "Change All distances, CPU per cell 100k / 10k rows");
    perCell("BM_FindLastCell", "Find the last cell, CPU per cell 100k / 10k rows");
    reporter.PrintRatio("Replace All / plain replace loop, 100k rows", "BM_ReplaceAll/100000",
                           "BM_PlainReplaceLoop/100000", 3.0);
    benchmark::Shutdown();
    return 0;
}
