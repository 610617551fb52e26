// Raw data files of 10,000 to 1,000,000 records against plain line I/O over the same bytes, in
// CPU time (user and system):
// - opening and saving as the editor does (with the record check) and as `vktool rewrite`
//   does, against a getline copy that also syncs and renames its output;
// - the record check of every record (`vktool check`) against a getline read;
// - the listing (`vktool dump`) written to a file against the getline copy;
// - the cost per record at 1,000,000 records against that at 10,000.
// Then the real programs run as child processes: their CPU time against the getline baselines
// run the same way, and their peak memory (maxrss) against the file's size, also for a file of
// 1,000,000 one-character lines.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "core/raw_doc.h"
#include "core/raw_dump.h"
#include "editing/raw_view.h"
#include "platform/app_state.h"
#include "platform/clock.h"
#include "platform/scripted_ui.h"
#include "raw_file_gen.h"
#include "support/ratio_reporter.h"

namespace {

namespace fs = std::filesystem;

constexpr int kSizes[] = {10000, 100000, 1000000};

// A folder of this run's own, so that runs started at the same time leave each other's files alone.
const std::string& Folder() {
    static const std::string folder =
        (fs::temp_directory_path() / ("vk_bench_raw_" + std::to_string(::getpid()))).string();
    return folder;
}

std::string MixedFile(int records) { return Folder() + "/mixed_" + std::to_string(records) + ".vkr"; }
std::string OnesFile() { return Folder() + "/ones_1000000.vkr"; }
std::string OutputFile() { return Folder() + "/out.vkr"; }

// The test files, made once per run.
void MakeFiles() {
    fs::create_directories(Folder());
    for (int n : kSizes) std::ofstream(MixedFile(n), std::ios::binary) << vk::bench::MakeRawFile(n);
    std::string ones = vk::bench::MakeRawFile(1);
    ones.resize(ones.find('\n') + 1);  // the header line
    ones.reserve(ones.size() + 3000000);
    for (int i = 0; i < 1000000; ++i) ones += "6\r\n";
    std::ofstream(OnesFile(), std::ios::binary) << ones;
}

// ---- Baselines ---------------------------------------------------------------------------

size_t GetlineRead(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::string line;
    size_t count = 0;
    while (std::getline(in, line)) count += line.size();
    return count;
}

// Copies the file line by line into a temporary file beside out, syncs it and renames it over
// out, as a safe save does.
void GetlineCopy(const std::string& path, const std::string& out) {
    const std::string temp = out + ".tmp";
    {
        std::ifstream in(path, std::ios::binary);
        std::ofstream copy(temp, std::ios::binary | std::ios::trunc);
        std::string line;
        while (std::getline(in, line)) {
            line += '\n';
            copy.write(line.data(), static_cast<std::streamsize>(line.size()));
        }
    }
    const int fd = ::open(temp.c_str(), O_RDONLY);
    ::fsync(fd);
    ::close(fd);
    fs::rename(temp, out);
    const int folder = ::open(fs::path(out).parent_path().c_str(), O_RDONLY | O_DIRECTORY);
    ::fsync(folder);
    ::close(folder);
}

// ---- What the programs do ------------------------------------------------------------------

struct Session {
    vk::ScriptedUi ui;
    vk::AppState app;
    vk::FixedClock clock{"01/02/26"};
    vk::CRawDoc doc{ui, app, clock};
};

bool OpenSave(const std::string& path, bool check) {
    Session s;
    if (!s.doc.OnOpenDocument(path)) return false;
    s.doc.validateRecords = check;
    return s.doc.OnSaveDocument(OutputFile());
}

int CheckAll(const std::string& path) {
    Session s;
    if (!s.doc.OnOpenDocument(path)) return -1;
    int incomplete = 0;
    for (int i = 1; i < s.doc.RecordCount(); ++i) incomplete += s.doc.CheckRecord(i) != 0;
    return incomplete;
}

bool DumpTo(const std::string& path, const std::string& out) {
    Session s;
    if (!s.doc.OnOpenDocument(path)) return false;
    std::FILE* f = std::fopen(out.c_str(), "wb");
    if (!f) return false;
    vk::DumpRawDocument(s.doc, [f](std::string_view line) { std::fwrite(line.data(), 1, line.size(), f); });
    return std::fclose(f) == 0;
}

// ---- In-process benchmarks ------------------------------------------------------------------

void BM_GetlineRead(benchmark::State& state) {
    const std::string path = MixedFile(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(GetlineRead(path));
}

void BM_GetlineCopy(benchmark::State& state) {
    const std::string path = MixedFile(static_cast<int>(state.range(0)));
    for (auto _ : state) GetlineCopy(path, OutputFile());
}

void BM_Open(benchmark::State& state) {
    const std::string path = MixedFile(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        Session s;
        if (!s.doc.OnOpenDocument(path)) state.SkipWithError("open failed");
        benchmark::DoNotOptimize(s.doc.RecordCount());
    }
}

// vktool rewrite: open and save without the record check.
void BM_Rewrite(benchmark::State& state) {
    const std::string path = MixedFile(static_cast<int>(state.range(0)));
    for (auto _ : state)
        if (!OpenSave(path, false)) state.SkipWithError("rewrite failed");
}

// The editor: open and save with the record check on, as a new document has it.
void BM_EditorOpenSave(benchmark::State& state) {
    const std::string path = MixedFile(static_cast<int>(state.range(0)));
    for (auto _ : state)
        if (!OpenSave(path, true)) state.SkipWithError("save refused");
}

void BM_Check(benchmark::State& state) {
    const std::string path = MixedFile(static_cast<int>(state.range(0)));
    for (auto _ : state)
        if (CheckAll(path) != 0) state.SkipWithError("incomplete records");
}

void BM_Dump(benchmark::State& state) {
    const std::string path = MixedFile(static_cast<int>(state.range(0)));
    for (auto _ : state)
        if (!DumpTo(path, Folder() + "/listing.txt")) state.SkipWithError("dump failed");
}

void Sizes(benchmark::internal::Benchmark* b) {
    for (int n : kSizes) b->Arg(n);
    b->Unit(benchmark::kMillisecond)->MinTime(1.0);
}

BENCHMARK(BM_GetlineRead)->Apply(Sizes);
BENCHMARK(BM_GetlineCopy)->Apply(Sizes);
BENCHMARK(BM_Open)->Apply(Sizes);
BENCHMARK(BM_Rewrite)->Apply(Sizes);
BENCHMARK(BM_EditorOpenSave)->Apply(Sizes);
BENCHMARK(BM_Check)->Apply(Sizes);
BENCHMARK(BM_Dump)->Apply(Sizes);

// ---- Child processes -------------------------------------------------------------------------

// What this program does when it is started as a child: one operation, then exit.
int RunChild(const std::vector<std::string>& args) {
    const std::string& op = args[0];
    if (op == "idle") return 0;
    if (op == "read") return GetlineRead(args[1]) > 0 ? 0 : 1;
    if (op == "copy") return GetlineCopy(args[1], args[2]), 0;
    if (op == "editor") {
        // The editor's document and its view (without a window), opened and saved.
        Session s;
        if (!s.doc.OnOpenDocument(args[1])) return 1;
        vk::CRawView view(s.doc, s.ui);
        view.OnInitialUpdate();
        return args.size() < 3 || s.doc.OnSaveDocument(args[2]) ? 0 : 1;
    }
    return 2;
}

struct Usage {
    double cpuSeconds = 0;
    double maxrssMB = 0;
};

// Runs a program with its standard output going to stdoutPath; the child's CPU time and peak
// memory. The least of `runs` runs is kept (the least disturbed one).
Usage RunProgram(const std::vector<std::string>& argv, const std::string& stdoutPath = "/dev/null", int runs = 3) {
    Usage best{1e30, 1e30};
    for (int run = 0; run < runs; ++run) {
        const pid_t pid = ::fork();
        if (pid == 0) {
            const int out = ::open(stdoutPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            ::dup2(out, 1);
            std::vector<char*> args;
            for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
            args.push_back(nullptr);
            ::execv(args[0], args.data());
            ::_exit(127);
        }
        int status = 0;
        rusage usage{};
        ::wait4(pid, &status, 0, &usage);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
            std::printf("  (%s exited with %d)\n", argv[1].c_str(), WIFEXITED(status) ? WEXITSTATUS(status) : -1);
        const double cpu = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
        best.cpuSeconds = std::min(best.cpuSeconds, cpu);
        best.maxrssMB = std::min(best.maxrssMB, static_cast<double>(usage.ru_maxrss) / 1024.0);
    }
    return best;
}

void PrintLimit(const char* label, double value, double limit, const char* unit) {
    std::printf("%-58s %8.2f%s (limit %.2f: %s)\n", label, value, unit, limit, value <= limit ? "met" : "NOT MET");
}

void ReportChildren(const std::string& self) {
    const std::string mixed = MixedFile(1000000);
    const double mixedMB = static_cast<double>(fs::file_size(mixed)) / 1048576.0;
    const double onesMB = static_cast<double>(fs::file_size(OnesFile())) / 1048576.0;
    const std::string tool = VKTOOL_PATH;
    std::printf("\nPrograms as child processes, 1,000,000 records (%.1f MB); CPU user + system, peak RSS\n", mixedMB);

    const Usage idle = RunProgram({self, "child", "idle"});
    const Usage read = RunProgram({self, "child", "read", mixed});
    const Usage copy = RunProgram({self, "child", "copy", mixed, OutputFile()});
    const Usage rewrite = RunProgram({tool, "rewrite", mixed, OutputFile()});
    const Usage check = RunProgram({tool, "check", mixed});
    const Usage dump = RunProgram({tool, "dump", mixed}, Folder() + "/listing.txt");
    const Usage editor = RunProgram({self, "child", "editor", mixed, OutputFile()});
    std::printf("%-58s %8.2f MB\n", "peak RSS of a child that does nothing", idle.maxrssMB);
    std::printf("%-58s %8.3f s, %.1f MB\n", "getline read", read.cpuSeconds, read.maxrssMB);
    std::printf("%-58s %8.3f s, %.1f MB\n", "getline copy, synced and renamed", copy.cpuSeconds, copy.maxrssMB);
    PrintLimit("vktool rewrite CPU / getline copy", rewrite.cpuSeconds / copy.cpuSeconds, 2.0, "x");
    PrintLimit("editor document open + save CPU / getline copy", editor.cpuSeconds / copy.cpuSeconds, 2.0, "x");
    PrintLimit("vktool check CPU / getline read", check.cpuSeconds / read.cpuSeconds, 1.5, "x");
    PrintLimit("vktool dump CPU / getline copy", dump.cpuSeconds / copy.cpuSeconds, 3.0, "x");
    PrintLimit("vktool rewrite peak RSS / file", rewrite.maxrssMB / mixedMB, 2.0, "x");
    PrintLimit("editor document open + save peak RSS / file", editor.maxrssMB / mixedMB, 2.0, "x");
    PrintLimit("vktool check peak RSS / file", check.maxrssMB / mixedMB, 1.5, "x");
    PrintLimit("vktool dump peak RSS / file", dump.maxrssMB / mixedMB, 1.5, "x");

    std::printf("\n1,000,000 one-character lines (%.1f MB): peak RSS\n", onesMB);
    PrintLimit("editor document and view, opened", RunProgram({self, "child", "editor", OnesFile()}).maxrssMB, 100,
               " MB");
    PrintLimit("vktool check", RunProgram({tool, "check", OnesFile()}).maxrssMB, 100, " MB");
    PrintLimit("vktool dump", RunProgram({tool, "dump", OnesFile()}, Folder() + "/listing.txt").maxrssMB, 100, " MB");
    PrintLimit("vktool rewrite", RunProgram({tool, "rewrite", OnesFile(), OutputFile()}).maxrssMB, 100, " MB");
}

// The CPU time per record at the largest size against that at the smallest, for an operation
// and for its baseline.
void ReportLinearity(const vk::bench::RatioReporter& reporter) {
    const std::string small = "/" + std::to_string(kSizes[0]);
    const std::string large = "/" + std::to_string(kSizes[2]);
    const double scale = static_cast<double>(kSizes[0]) / kSizes[2];
    std::printf("\nCPU per record at 1,000,000 records / at 10,000\n");
    for (const char* name : {"BM_GetlineCopy", "BM_Open", "BM_Rewrite", "BM_EditorOpenSave", "BM_Check", "BM_Dump"}) {
        const double a = reporter.Seconds(name + small);
        const double b = reporter.Seconds(name + large);
        if (a <= 0 || b <= 0) continue;
        PrintLimit(name, b * scale / a, 1.5, "x");
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc >= 3 && std::string(argv[1]) == "child") return RunChild(std::vector<std::string>(argv + 2, argv + argc));
    benchmark::Initialize(&argc, argv);
    MakeFiles();
    vk::bench::RatioReporter reporter(true);  // CPU time
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const std::string n = "/1000000";
    std::printf("\nIn this process, 1,000,000 records, CPU time\n");
    reporter.PrintRatio("open / getline read", "BM_Open" + n, "BM_GetlineRead" + n, 2.0);
    reporter.PrintRatio("rewrite (open + save) / getline copy", "BM_Rewrite" + n, "BM_GetlineCopy" + n, 2.0);
    reporter.PrintRatio("editor open + save, checked / getline copy", "BM_EditorOpenSave" + n, "BM_GetlineCopy" + n,
                        2.0);
    reporter.PrintRatio("check / getline read", "BM_Check" + n, "BM_GetlineRead" + n, 1.5);
    reporter.PrintRatio("dump / getline copy", "BM_Dump" + n, "BM_GetlineCopy" + n, 3.0);
    ReportLinearity(reporter);
    ReportChildren(fs::canonical("/proc/self/exe").string());
    std::error_code ignored;
    fs::remove_all(Folder(), ignored);
    benchmark::Shutdown();
    return 0;
}
