// Printing large raw data files: the page layout with every page's text, and the whole
// printout painted into a PDF. The CPU time per page must stay flat from 10,000 to 100,000
// records (the 10,000-record run is the baseline of the 100,000-record one), so a printout
// takes time in proportion to its pages.

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>

#include "core/raw_doc.h"
#include "editing/print_layout.h"
#include "editing/raw_view.h"
#include "gui/print_renderer.h"
#include "platform/app_state.h"
#include "platform/clock.h"
#include "platform/scripted_ui.h"
#include "support/raw_session.h"
#include "support/ratio_reporter.h"

namespace {

namespace fs = std::filesystem;

const fs::path& Folder() {
    static const fs::path folder = fs::temp_directory_path() / "vk_bench_print";
    fs::create_directories(folder);
    return folder;
}

std::string FileOf(int records) { return vk::bench::GeneratedRawFile("vk_bench_print", records); }

struct Session : vk::bench::RawSession {
    explicit Session(int records) : RawSession(FileOf(records)) {}
};

std::map<std::string, int> pages;  // pages of each measured case

void BM_LayoutAndText(benchmark::State& state) {
    Session s(static_cast<int>(state.range(0)));
    int count = 0;
    for (auto _ : state) {
        const vk::PrintLayout layout = vk::LayOutPages(*s.view, {96, 64});
        count = layout.PageCount();
        size_t bytes = 0;
        for (int p = 0; p < count; ++p) bytes += vk::PageText(layout, *s.view, p).size();
        benchmark::DoNotOptimize(bytes);
    }
    pages["BM_LayoutAndText/" + std::to_string(state.range(0))] = count;
}
BENCHMARK(BM_LayoutAndText)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_PrintPdf(benchmark::State& state) {
    Session s(static_cast<int>(state.range(0)));
    const QString path = QString::fromStdString((Folder() / "out.pdf").string());
    int count = 0;
    for (auto _ : state) {
        auto progress = [&count](int, int total) {
            count = total;
            return true;
        };
        if (!vk::WritePdf(*s.view, path, QPageLayout::Portrait, progress, nullptr)) std::abort();
    }
    pages["BM_PrintPdf/" + std::to_string(state.range(0))] = count;
}
BENCHMARK(BM_PrintPdf)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QGuiApplication qt(argc, argv);
    benchmark::Initialize(&argc, argv);
    vk::bench::RatioReporter reporter(true);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // Ten times the records may take ten times as long per printout, and per page no more than
    // half again of the smaller printout's time.
    auto perPage = [&](const std::string& name, const char* label) {
        const std::string small = name + "/10000";
        const std::string large = name + "/100000";
        const double a = reporter.Seconds(small) / std::max(pages[small], 1);
        const double b = reporter.Seconds(large) / std::max(pages[large], 1);
        if (a <= 0 || b <= 0) {
            std::printf("%-52s not measured in this run\n", label);
            return;
        }
        std::printf("%-52s %6.2f  (limit 1.50: %s)  [%d and %d pages; %.0f and %.0f us CPU per page]\n", label,
                    b / a, b / a <= 1.5 ? "met" : "NOT MET", pages[small], pages[large], a * 1e6, b * 1e6);
    };
    perPage("BM_LayoutAndText", "layout and page text, CPU per page 100k / 10k");
    perPage("BM_PrintPdf", "printout into a PDF, CPU per page 100k / 10k");
    benchmark::Shutdown();
    return 0;
}
