// Opening and saving a cross-section file of 2,000 stations with 50 points each (100,000
// points), against the store's own plain work on the same records in the same run: an ordered
// walk of the index reading every record (open), and a new pair filled by plain inserts of
// the records in key order (save). Figures are CPU time; the targets are 2 times each.

#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/app_state.h"
#include "platform/clock.h"
#include "platform/scripted_ui.h"
#include "store/indexed_store.h"
#include "store/store_file.h"
#include "support/ratio_reporter.h"
#include "xsection/xse_doc.h"
#include "xsection/xse_file_record.h"
#include "xsection/xse_key.h"

namespace {

// 2,000 stations of 50 points give the 100,000 records; stations are 20 apart, so s * 20.0 runs
// from 0 to 39,980.
constexpr int kStations = 2000;
constexpr int kPoints = 50;
// Store file numbers of the baselines' pair.
constexpr int kData = 1, kIndex = 2;

struct Fixture {
    std::string folder = (std::filesystem::temp_directory_path() / "vk_bench_xse").string();
    std::string path = folder + "/ROAD.CEW";
    std::vector<vk::XseFileRecord> records;  // in key order

    Fixture() {
        // Clearing the folder first means the file is always written fresh, never taken from an
        // earlier run.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        for (int s = 0; s < kStations; ++s) {
            for (int p = 0; p < kPoints; ++p) {
                vk::XseFileRecord r;
                r.station = s * 20.0;
                r.leftFlag = r.rightFlag = vk::kXseSlopeFilled;
                r.leftSlope = 2;
                r.rightSlope = 3;
                // Offsets rise with p around zero: p = 0 gives -18.75 and p = 49 gives 18.0, so
                // within a station the records follow offset order, matching the key order of
                // records.
                r.offset = (p - kPoints / 2) * 0.75;
                // Elevations stay between 100.00 and 104.99; for example s = 1, p = 2 gives (7 +
                // 26) % 500 = 33, so 100.33.
                r.elevation = 100 + 0.01 * ((s * 7 + p * 13) % 500);
                records.push_back(r);
            }
        }
        // The file itself, written by the program.
        vk::ScriptedUi ui;
        vk::AppState app;
        vk::FixedClock clock("01/02/26");
        vk::CXseDoc doc(ui, app, clock);
        doc.OnNewDocument();
        for (size_t i = 0; i < records.size(); ++i) {
            // A station row carrying the slopes opens each group of kPoints point rows, so the
            // document holds 2,000 station rows and 100,000 point rows.
            if (i % kPoints == 0) {
                doc.AppendNewRecord(vk::XseType::kStation);
                // Row(RecordCount() - 1) is the row appended just above.
                vk::XseRecord& row = *doc.Row(doc.RecordCount() - 1);
                row.station = std::to_string(records[i].station);
                row.leftSlope = "2";
                row.rightSlope = "3";
            }
            doc.AppendNewRecord(vk::XseType::kPoint);
            vk::XseRecord& row = *doc.Row(doc.RecordCount() - 1);
            row.offset = std::to_string(records[i].offset);
            row.elevation = std::to_string(records[i].elevation);
        }
        doc.validateRecords = false;
        if (!doc.OnSaveDocument(path)) std::fprintf(stderr, "the benchmark file could not be written\n");
    }
    ~Fixture() { std::filesystem::remove_all(folder); }
};

// The function-local static builds the fixture on the first call and destroys it at program exit,
// which removes the folder.
Fixture& Data() {
    static Fixture fixture;
    return fixture;
}

struct Session {
    vk::ScriptedUi ui;
    vk::AppState app;
    vk::FixedClock clock{"01/02/26"};
};

// A store as the program starts it, over the real files.
struct PlainStore {
    vk::IndexedStore store{vk::RealStoreFiles()};
    PlainStore() { (void)store.Initialise(6, 14, 8); }
};

void BM_BaselineWalk(benchmark::State& state) {
    PlainStore plain;
    vk::IndexedStore& store = plain.store;
    const std::string folder = Data().folder;
    std::array<uint8_t, vk::kXseRecordLength> bytes{};
    // Both files are opened and closed inside each iteration, so the walk's time includes opening
    // them, as BM_Open's does.
    for (auto _ : state) {
        if (store.OpenFile(kData, folder + "/ROAD.CEW", 2) != 0 || store.OpenFile(kIndex, folder + "/ROAD.CEX", 2) != 0)
            state.SkipWithError("open failed");
        std::string key;
        double sum = 0;
        // FirstKey and NextKey fill key and return a record position; a position of 0 ends the
        // walk.
        for (uint32_t p = store.FirstKey(kIndex, key); p != 0; p = store.NextKey(kIndex, key)) {
            (void)store.ReadRecord(kData, p, bytes);
            // Summing the elevations and passing the sum to DoNotOptimize keeps the reads and
            // decoding from being optimised away.
            sum += vk::XseFileRecord::DecodeFrom(bytes.data()).elevation;
        }
        benchmark::DoNotOptimize(sum);
        store.CloseFile(kData);
        store.CloseFile(kIndex);
    }
}

void BM_Open(benchmark::State& state) {
    Session s;
    for (auto _ : state) {
        auto doc = std::make_unique<vk::CXseDoc>(s.ui, s.app, s.clock);
        if (!doc->OnOpenDocument(Data().path)) state.SkipWithError("open failed");
        benchmark::DoNotOptimize(doc->RecordCount());
        // Only the open is timed; destroying the document happens with timing paused.
        state.PauseTiming();
        doc.reset();
        state.ResumeTiming();
    }
}

void BM_BaselineInserts(benchmark::State& state) {
    PlainStore plain;
    vk::IndexedStore& store = plain.store;
    const std::string data = Data().folder + "/PLAIN.CEW", index = Data().folder + "/PLAIN.CEX";
    std::array<uint8_t, vk::kXseRecordLength> bytes{};
    for (auto _ : state) {
        // The old pair is deleted untimed, so each iteration creates its files from nothing.
        state.PauseTiming();
        std::filesystem::remove(data);
        std::filesystem::remove(index);
        state.ResumeTiming();
        if (store.CreateDataFile(kData, data, vk::kXseRecordLength, 1024, 2) != 0 ||
            store.CreateIndexFile(kIndex, index, vk::kXseKeyLength, 0, 0, 0, 2048, 2) != 0)
            state.SkipWithError("create failed");
        for (const vk::XseFileRecord& r : Data().records) {
            r.EncodeTo(bytes.data());
            // Each record gets a new data position, its bytes are written there, and its
            // station/offset key is added pointing at that position; keys arrive in ascending
            // order.
            const uint32_t position = store.NewRecord(kData);
            (void)store.WriteRecord(kData, position, bytes);
            (void)store.AddKey(kIndex, vk::XseKey(r.station, r.offset), position, vk::kSplitAscending);
        }
        store.CloseFile(kData);
        store.CloseFile(kIndex);
    }
}

// Saving over the file: the rows are written into a new pair, which then replaces the old one.
void BM_Save(benchmark::State& state) {
    Session s;
    vk::CXseDoc doc(s.ui, s.app, s.clock);
    // The document is opened once, outside the timed loop; every iteration then saves it over the
    // same path it came from.
    if (!doc.OnOpenDocument(Data().path)) state.SkipWithError("open failed");
    doc.validateRecords = false;
    for (auto _ : state)
        if (!doc.OnSaveDocument(Data().path)) state.SkipWithError("save failed");
}

// Each benchmark reports in milliseconds and runs for at least 2 seconds.
BENCHMARK(BM_BaselineWalk)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_Open)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_BaselineInserts)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_Save)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    std::printf("cross-section file of %d stations with %d points each\n", kStations, kPoints);
    (void)Data();
    vk::bench::RatioReporter reporter(true);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // Each ratio divides the first named benchmark by the second and is set against the target of
    // 2.0.
    reporter.PrintRatio("open / plain ordered walk", "BM_Open", "BM_BaselineWalk", 2.0);
    reporter.PrintRatio("save / plain inserts", "BM_Save", "BM_BaselineInserts", 2.0);
    benchmark::Shutdown();
    return 0;
}
