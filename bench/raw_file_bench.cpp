// Opening and saving a raw data file of 100,000 records, each against a plain baseline over the
// same bytes in the same run: reading every line with std::getline, and writing the same bytes
// with one stream. Also reports the peak heap memory of an open against the file size.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/raw_doc.h"
#include "platform/app_state.h"
#include "platform/clock.h"
#include "platform/scripted_ui.h"
#include "raw_file_gen.h"
#include "support/alloc_counter.h"
#include "support/ratio_reporter.h"

namespace {

constexpr int kRecords = 100000;

struct Fixture {
    std::string folder = (std::filesystem::temp_directory_path() / "vk_bench_raw").string();
    std::string input = folder + "/in.vkr";
    std::string output = folder + "/out.vkr";
    std::string bytes;
    std::vector<std::string> lines;  // the file cut into its lines, ends included

    Fixture() {
        std::filesystem::create_directories(folder);
        bytes = vk::bench::MakeRawFile(kRecords);
        std::ofstream(input, std::ios::binary) << bytes;
        size_t pos = 0;
        while (pos < bytes.size()) {
            size_t lf = bytes.find('\n', pos);
            size_t end = lf == std::string::npos ? bytes.size() : lf + 1;
            lines.push_back(bytes.substr(pos, end - pos));
            pos = end;
        }
    }
    ~Fixture() { std::filesystem::remove_all(folder); }
};

Fixture& Data() {
    static Fixture fixture;
    return fixture;
}

struct Session {
    vk::ScriptedUi ui;
    vk::AppState app;
    vk::FixedClock clock{"01/02/26"};
};

void BM_BaselineGetline(benchmark::State& state) {
    for (auto _ : state) {
        std::ifstream in(Data().input, std::ios::binary);
        std::string line;
        size_t count = 0;
        while (std::getline(in, line)) count += line.size();
        benchmark::DoNotOptimize(count);
    }
}

void BM_Open(benchmark::State& state) {
    Session s;
    for (auto _ : state) {
        state.PauseTiming();
        auto doc = std::make_unique<vk::CRawDoc>(s.ui, s.app, s.clock);
        state.ResumeTiming();
        if (!doc->OnOpenDocument(Data().input)) state.SkipWithError("open failed");
        benchmark::DoNotOptimize(doc->RecordCount());
        state.PauseTiming();
        doc.reset();
        state.ResumeTiming();
    }
}

void BM_BaselineWrite(benchmark::State& state) {
    for (auto _ : state) {
        std::ofstream out(Data().output, std::ios::binary | std::ios::trunc);
        for (const std::string& line : Data().lines) out.write(line.data(), static_cast<std::streamsize>(line.size()));
        out.close();
    }
}

// Saving a freshly opened document: every record is made from its line on the way, as in the
// first save after opening a file.
void BM_Save(benchmark::State& state) {
    Session s;
    for (auto _ : state) {
        state.PauseTiming();
        auto doc = std::make_unique<vk::CRawDoc>(s.ui, s.app, s.clock);
        if (!doc->OnOpenDocument(Data().input)) state.SkipWithError("open failed");
        doc->validateRecords = false;
        state.ResumeTiming();
        if (!doc->OnSaveDocument(Data().output)) state.SkipWithError("save failed");
        state.PauseTiming();
        doc.reset();
        state.ResumeTiming();
    }
}

// Saving again a document whose records are all in use already.
void BM_SaveAgain(benchmark::State& state) {
    Session s;
    vk::CRawDoc doc(s.ui, s.app, s.clock);
    if (!doc.OnOpenDocument(Data().input)) state.SkipWithError("open failed");
    doc.validateRecords = false;
    for (auto _ : state) {
        if (!doc.OnSaveDocument(Data().output)) state.SkipWithError("save failed");
    }
}

BENCHMARK(BM_BaselineGetline)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_Open)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_BaselineWrite)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_Save)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_SaveAgain)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// Peak heap use of opening the file, and of the document once every record is in use (as after
// a save), measured once outside the timed runs.
void ReportMemory() {
    Session s;
    const double size = static_cast<double>(Data().bytes.size());
    auto report = [size](const char* what, size_t bytes, bool limited) {
        std::printf("%-44s %8.2f MB (%.1f x file%s)\n", what, bytes / 1e6, bytes / size,
                    limited ? (bytes / size <= 20 ? ", limit 20: met" : ", limit 20: NOT MET") : "");
    };
    size_t before = vk::bench::HeapInUse();
    vk::bench::ResetHeapPeak();
    vk::CRawDoc doc(s.ui, s.app, s.clock);
    if (!doc.OnOpenDocument(Data().input)) return;
    report("peak memory while opening", vk::bench::HeapPeak() - before, true);
    doc.validateRecords = false;
    if (!doc.OnSaveDocument(Data().output)) return;
    report("peak memory through open and first save", vk::bench::HeapPeak() - before, true);
    report("memory held with every record in use", vk::bench::HeapInUse() - before, false);
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    std::printf("raw data file of %d records, %.1f MB\n", kRecords, Data().bytes.size() / 1e6);
    vk::bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatio("open / getline baseline", "BM_Open", "BM_BaselineGetline", 3.0);
    reporter.PrintRatio("first save / one-stream write baseline", "BM_Save", "BM_BaselineWrite", 3.0);
    reporter.PrintRatio("later save / one-stream write baseline", "BM_SaveAgain", "BM_BaselineWrite", 3.0);
    ReportMemory();
    benchmark::Shutdown();
    return 0;
}
