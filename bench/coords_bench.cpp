// The Select Points dialog at a million points: loading a version 3 coordinate file into the
// dialog model against a plain ordered walk of the same store files (key by key, record by
// record), and "in Radius" with Add over the loaded points against a plain loop over the same
// coordinates. Figures are CPU time (user and system), as ratios against the baselines measured
// in the same run; the peak heap memory of a load is reported per point.

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "coords/coord_file.h"
#include "coords/select_points_dialog.h"
#include "platform/app_state.h"
#include "platform/scripted_ui.h"
#include "store/app_store.h"
#include "store/indexed_store.h"
#include "store/store_file.h"
#include "support/alloc_counter.h"
#include "support/ratio_reporter.h"

namespace {

constexpr int kPoints = 1000000;
// The points lie on a grid of 1000 x 1000 points 10 apart; the circle holds about 7,850.
constexpr double kCentreNorth = 10000.0, kCentreEast = 7000.0, kRadius = 500.0;

struct Fixture {
    std::string folder = (std::filesystem::temp_directory_path() / "vk_bench_coords").string();
    std::string path = folder + "/BIG.VKC";
    // Its index, named in the case of the data file's extension.
    std::string indexPath = folder + "/BIG.VKI";

    Fixture() {
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        vk::AppState app;
        if (vk::StartStore(app) != 0) return;
        vk::CoordFile file;
        if (!vk::NameCoordFile(file, path, 3) ||
            vk::OpenCoordFile(*vk::RunningStore(app), file, true) != 0)
            return;
        vk::Point p;
        p.code = "CP";
        p.description = "CONTROL POINT";
        for (int i = 1; i <= kPoints; ++i) {
            p.id = std::to_string(i);
            p.north = 5000.0 + (i % 1000) * 10.0;
            p.east = 2000.0 + (i / 1000) * 10.0;
            p.elevation = 100.0 + (i % 37);
            if (vk::AddCoordPoint(file, p) != 0) break;
        }
        vk::CloseCoordFile(file);
        (void)vk::ShutDownStore(app);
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
    std::unique_ptr<vk::SelectPointsDialog> dialog;

    Session() {
        dialog = std::make_unique<vk::SelectPointsDialog>(app, ui, vk::SelectPointsSetup{});
    }
};

// The plainest ordered walk of the pair: first key, then every next key and its record.
void BM_BaselineWalk(benchmark::State& state) {
    for (auto _ : state) {
        vk::IndexedStore store(vk::RealStoreFiles());
        if (store.Initialise(6, 14, 8) != 0 || store.OpenFile(1, Data().path, 10) != 0 ||
            store.OpenFile(2, Data().indexPath, 10) != 0) {
            state.SkipWithError("cannot open the pair");
            break;
        }
        std::vector<uint8_t> record(store.Header(1)->recordLength);
        std::string key;
        size_t count = 0;
        for (uint32_t at = store.FirstKey(2, key); at != 0; at = store.NextKey(2, key)) {
            if (store.ReadRecord(1, at, record) != 0) break;
            count += record[5];
        }
        benchmark::DoNotOptimize(count);
        (void)store.ShutDown();
    }
}

void BM_LoadIntoDialog(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto s = std::make_unique<Session>();
        state.ResumeTiming();
        if (!s->dialog->Load(Data().path) ||
            s->dialog->LoadedCount() != static_cast<size_t>(kPoints))
            state.SkipWithError("load failed");
        state.PauseTiming();
        s.reset();
        state.ResumeTiming();
    }
}

// The loaded points, for the radius benchmarks.
Session& Loaded() {
    static Session session;
    static const bool loaded = session.dialog->Load(Data().path);
    (void)loaded;
    return session;
}

void BM_BaselineRadiusLoop(benchmark::State& state) {
    // The same points in a plain vector, read through the same kind of point.
    static std::vector<vk::Point> points = [] {
        std::vector<vk::Point> v;
        Session& s = Loaded();
        s.dialog->SetMethod(vk::SelectMethod::All);
        s.dialog->OnAdd();
        for (size_t r = 0; r < s.dialog->RowCount(); ++r) v.push_back(s.dialog->RowPoint(r));
        s.dialog->OnRemove({});
        return v;
    }();
    std::vector<uint32_t> inside;
    for (auto _ : state) {
        inside.clear();
        for (size_t i = 0; i < points.size(); ++i) {
            const double dn = points[i].north - kCentreNorth;
            const double de = points[i].east - kCentreEast;
            if (dn * dn + de * de <= kRadius * kRadius) inside.push_back(static_cast<uint32_t>(i));
        }
        benchmark::DoNotOptimize(inside.data());
    }
    state.counters["inside"] = static_cast<double>(inside.size());
}

void BM_RadiusAdd(benchmark::State& state) {
    vk::SelectPointsDialog& d = *Loaded().dialog;
    for (auto _ : state) {
        state.PauseTiming();
        d.SetMethod(vk::SelectMethod::Circle);
        d.SetFieldText(vk::SpControl::CentreNorth, std::to_string(kCentreNorth));
        d.SetFieldText(vk::SpControl::CentreEast, std::to_string(kCentreEast));
        d.SetFieldText(vk::SpControl::Radius, std::to_string(kRadius));
        state.ResumeTiming();
        d.OnAdd();
        state.PauseTiming();
        state.counters["inside"] = static_cast<double>(d.RowCount());
        d.SetMethod(vk::SelectMethod::All);
        d.OnRemove({});
        state.ResumeTiming();
    }
}

// Sorting a million picked rows by a text column, as a click on its header does.
void BM_SortAllByDescription(benchmark::State& state) {
    vk::SelectPointsDialog& d = *Loaded().dialog;
    d.SetMethod(vk::SelectMethod::All);
    d.OnAdd();
    for (auto _ : state) {
        d.SortBy(5);
        state.PauseTiming();
        d.SortBy(0);
        state.ResumeTiming();
    }
    d.OnRemove({});
}

BENCHMARK(BM_BaselineWalk)->Unit(benchmark::kMillisecond)->MinTime(3.0);
BENCHMARK(BM_LoadIntoDialog)->Unit(benchmark::kMillisecond)->MinTime(3.0);
BENCHMARK(BM_BaselineRadiusLoop)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_RadiusAdd)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_SortAllByDescription)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void ReportMemory() {
    Session s;
    const size_t before = vk::bench::HeapInUse();
    vk::bench::ResetHeapPeak();
    if (!s.dialog->Load(Data().path)) return;
    const size_t peak = vk::bench::HeapPeak() - before;
    const size_t held = vk::bench::HeapInUse() - before;
    std::printf("%-44s %8.1f bytes (%.1f MB in all)\n", "peak memory of a load, per point",
                static_cast<double>(peak) / kPoints, peak / 1e6);
    std::printf("%-44s %8.1f bytes\n", "memory held once loaded, per point",
                static_cast<double>(held) / kPoints);
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    std::printf("version 3 coordinate file of %d points\n", kPoints);
    (void)Data();
    vk::bench::RatioReporter reporter(true);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatio("load into the dialog / ordered walk", "BM_LoadIntoDialog",
                        "BM_BaselineWalk", 1.5);
    reporter.PrintRatio("in Radius with Add / plain loop", "BM_RadiusAdd", "BM_BaselineRadiusLoop",
                        2.0);
    ReportMemory();
    benchmark::Shutdown();
    return 0;
}
