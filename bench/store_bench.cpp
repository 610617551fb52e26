// The indexed store against SQLite on the same machine in the same run, in CPU time (user and
// system): 1,000,000 keys of 10 bytes inserted in random order with 48-byte records, 1,000,000
// lookups in another random order, and one scan of every key in order with its record. SQLite
// keeps the same rows in a table with a primary key of the same width and a 48-byte payload,
// default settings, each measure in one transaction. The store runs with the 6 node buffers
// the program starts it with, and with 2048 (2 MiB, SQLite's default page cache).
//
//   bench_store [--keep DIR] [--keys N] [benchmark flags]
// --keep leaves the files of the run in DIR (store: BUFFERS.dat/.idx, SQLite: sqlite.db), so
// that they can be checked afterwards (vktool store-check).

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "store/indexed_store.h"
#include "store/store_file.h"
#include "support/ratio_reporter.h"

namespace {

// Both stores use these widths, so SQLite's rows hold the same bytes as the store's records and
// index keys.
constexpr int kRecordLength = 48;
constexpr int kKeyLength = 10;
// Every store call names the data file and the index file by these handles.
constexpr int kData = 1, kIndex = 2;

// TakeOptions and MakeKeys fill these run-wide options and key lists before any benchmark runs;
// after that they are only read.
struct Setup {
    std::string folder;
    bool keep = false;
    int keys = 1000000;
    std::vector<std::string> insertOrder;  // the keys, in the order they are inserted
    std::vector<std::string> lookupOrder;  // and looked up

    // Keys are the numbers 1..keys, each printed right-justified in 10 characters, so id 42
    // becomes eight spaces then "42". They are inserted in one shuffle and looked up in a second
    // shuffle of the same list. keys must be set before this runs.
    void MakeKeys() {
        std::vector<int> ids(static_cast<size_t>(keys));
        std::iota(ids.begin(), ids.end(), 1);
        std::mt19937 rng(2024);
        std::shuffle(ids.begin(), ids.end(), rng);
        for (int id : ids) {
            char key[kKeyLength + 1];
            std::snprintf(key, sizeof key, "%10d", id);  // right-justified, as point IDs are keyed
            insertOrder.emplace_back(key, kKeyLength);
        }
        lookupOrder = insertOrder;
        std::shuffle(lookupOrder.begin(), lookupOrder.end(), rng);
    }
};

// Main, the option parser and every benchmark share this one Setup.
Setup& TheSetup() {
    static Setup setup;
    return setup;
}

// The record of a key: its bytes repeated, never starting with 0xFF.
void RecordFor(const std::string& key, uint8_t* record) {
    // Byte i is key byte i mod 10 plus i, wrapping at 256. For key "         1", byte 0 is a space
    // and byte 9 is '1' + 9.
    for (int i = 0; i < kRecordLength; ++i)
        record[i] = static_cast<uint8_t>(key[static_cast<size_t>(i % kKeyLength)] + i);
}

// Each pool size gets its own file pair, such as DIR/6.dat and DIR/6.idx, so the 6-buffer lookups
// and scan read the files the 6-buffer insert wrote.
std::string PairName(int buffers) {
    return TheSetup().folder + "/" + std::to_string(buffers);
}

// ---- SQLite ------------------------------------------------------------------------------

std::string DbName() {
    return TheSetup().folder + "/sqlite.db";
}

// A failed open marks the benchmark as skipped; the handle is returned either way.
sqlite3* OpenDb(benchmark::State& state) {
    sqlite3* db = nullptr;
    if (sqlite3_open(DbName().c_str(), &db) != SQLITE_OK) state.SkipWithError("sqlite open failed");
    return db;
}

void Exec(sqlite3* db, const char* sql) {
    sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
}

// Removing the old database and creating the table are left out of the time, so only the prepared
// inserts and the one transaction around them are measured.
void BM_SqliteInsert(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove(DbName());
        sqlite3* db = OpenDb(state);
        Exec(db, "CREATE TABLE points(k BLOB PRIMARY KEY, v BLOB)");
        state.ResumeTiming();
        sqlite3_stmt* insert = nullptr;
        sqlite3_prepare_v2(db, "INSERT INTO points(k, v) VALUES(?, ?)", -1, &insert, nullptr);
        Exec(db, "BEGIN");
        uint8_t record[kRecordLength];
        for (const std::string& key : TheSetup().insertOrder) {
            RecordFor(key, record);
            // SQLITE_STATIC tells SQLite not to copy. The key string and record buffer stay
            // unchanged until sqlite3_step returns, and both are bound again for the next row.
            sqlite3_bind_blob(insert, 1, key.data(), kKeyLength, SQLITE_STATIC);
            sqlite3_bind_blob(insert, 2, record, kRecordLength, SQLITE_STATIC);
            if (sqlite3_step(insert) != SQLITE_DONE) state.SkipWithError("sqlite insert failed");
            // Reset lets the one prepared statement run again for the next key.
            sqlite3_reset(insert);
        }
        Exec(db, "COMMIT");
        sqlite3_finalize(insert);
        sqlite3_close(db);
    }
}

// Reads the database the insert benchmark left, so that benchmark must run earlier in the same
// run. Opening the database is timed here, as StartStore is in the store's lookup.
void BM_SqliteLookup(benchmark::State& state) {
    for (auto _ : state) {
        sqlite3* db = OpenDb(state);
        sqlite3_stmt* select = nullptr;
        sqlite3_prepare_v2(db, "SELECT v FROM points WHERE k = ?", -1, &select, nullptr);
        // All reads share one transaction, as the store's lookups share one open of its files.
        Exec(db, "BEGIN");
        size_t bytes = 0;
        for (const std::string& key : TheSetup().lookupOrder) {
            sqlite3_bind_blob(select, 1, key.data(), kKeyLength, SQLITE_STATIC);
            if (sqlite3_step(select) != SQLITE_ROW) state.SkipWithError("sqlite lookup failed");
            // The value sizes are summed and passed to DoNotOptimize, so every lookup's result
            // stays in use.
            bytes += static_cast<size_t>(sqlite3_column_bytes(select, 0));
            sqlite3_reset(select);
        }
        Exec(db, "COMMIT");
        sqlite3_finalize(select);
        sqlite3_close(db);
        benchmark::DoNotOptimize(bytes);
    }
}

void BM_SqliteScan(benchmark::State& state) {
    for (auto _ : state) {
        sqlite3* db = OpenDb(state);
        sqlite3_stmt* scan = nullptr;
        // Rows come back sorted by k, matching the store's scan in key order.
        sqlite3_prepare_v2(db, "SELECT k, v FROM points ORDER BY k", -1, &scan, nullptr);
        Exec(db, "BEGIN");
        size_t rows = 0, bytes = 0;
        while (sqlite3_step(scan) == SQLITE_ROW) {
            ++rows;
            bytes += static_cast<size_t>(sqlite3_column_bytes(scan, 1));
        }
        Exec(db, "COMMIT");
        sqlite3_finalize(scan);
        sqlite3_close(db);
        // A scan that ends early reports an error instead of a faster time.
        if (rows != TheSetup().insertOrder.size()) state.SkipWithError("sqlite scan incomplete");
        benchmark::DoNotOptimize(bytes);
    }
}

// ---- The store ---------------------------------------------------------------------------

bool StartStore(vk::IndexedStore& store, int buffers, bool create, benchmark::State& state) {
    const std::string name = PairName(buffers);
    // Initialise is given the buffer count. On create, any earlier files are removed, then a data
    // file of 48-byte records and an index of 10-byte keys are made. Otherwise both files are
    // reopened as the insert benchmark left them.
    bool ok = store.Initialise(buffers, 4, 8) == vk::kStoreOk;
    if (ok && create) {
        std::filesystem::remove(name + ".dat");
        std::filesystem::remove(name + ".idx");
        ok = store.CreateDataFile(kData, name + ".dat", kRecordLength, 1024, 2) == vk::kStoreOk &&
             store.CreateIndexFile(kIndex, name + ".idx", kKeyLength, 0, 0, 0, 2048, 2) ==
                 vk::kStoreOk;
    } else if (ok) {
        ok = store.OpenFile(kData, name + ".dat", 2) == vk::kStoreOk &&
             store.OpenFile(kIndex, name + ".idx", 2) == vk::kStoreOk;
    }
    // The store's error number goes into the skip message, so a failed start can be traced.
    if (!ok) state.SkipWithError(("store error " + std::to_string(store.ErrorNumber())).c_str());
    return ok;
}

// Building and starting the store are untimed. Each key gets a new record position, its record is
// written there, and then the key is added pointing at that position. ShutDown is timed too, so
// whatever the store does on closing counts toward the insert.
void BM_StoreInsert(benchmark::State& state) {
    const int buffers = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        vk::IndexedStore store(vk::RealStoreFiles());
        const bool started = StartStore(store, buffers, true, state);
        state.ResumeTiming();
        // A failed start has already marked the benchmark as skipped, so the loop just ends.
        if (!started) break;
        uint8_t record[kRecordLength];
        for (const std::string& key : TheSetup().insertOrder) {
            RecordFor(key, record);
            const uint32_t position = store.NewRecord(kData);
            // A position of 0 is taken as failure to get a new record.
            if (position == 0 || store.WriteRecord(kData, position, record) != vk::kStoreOk ||
                store.AddKey(kIndex, key, position, vk::kSplitHalf) != vk::kStoreOk) {
                state.SkipWithError("store insert failed");
                break;
            }
        }
        if (store.ShutDown() != vk::kStoreOk) state.SkipWithError("store close failed");
    }
}

void BM_StoreLookup(benchmark::State& state) {
    const int buffers = static_cast<int>(state.range(0));
    for (auto _ : state) {
        vk::IndexedStore store(vk::RealStoreFiles());
        if (!StartStore(store, buffers, false, state)) break;
        uint8_t record[kRecordLength];
        size_t bytes = 0;
        for (const std::string& key : TheSetup().lookupOrder) {
            // A returned position of 0 is treated as a missing key.
            const uint32_t position = store.GetKey(kIndex, key);
            if (position == 0 || store.ReadRecord(kData, position, record) != vk::kStoreOk) {
                state.SkipWithError("store lookup failed");
                break;
            }
            // The first byte of each record is added up, so every read stays in use for
            // DoNotOptimize.
            bytes += record[0];
        }
        (void)store.ShutDown();
        benchmark::DoNotOptimize(bytes);
    }
}

void BM_StoreScan(benchmark::State& state) {
    const int buffers = static_cast<int>(state.range(0));
    for (auto _ : state) {
        vk::IndexedStore store(vk::RealStoreFiles());
        if (!StartStore(store, buffers, false, state)) break;
        uint8_t record[kRecordLength];
        size_t rows = 0, bytes = 0;
        std::string key;
        // FirstKey and NextKey fill key and return the position of its record; a position of 0
        // ends the walk.
        for (uint32_t p = store.FirstKey(kIndex, key); p != 0; p = store.NextKey(kIndex, key)) {
            if (store.ReadRecord(kData, p, record) != vk::kStoreOk) break;
            ++rows;
            bytes += record[0];
        }
        (void)store.ShutDown();
        // Every inserted key must be visited, or the run is marked as failed.
        if (rows != TheSetup().insertOrder.size()) state.SkipWithError("store scan incomplete");
        benchmark::DoNotOptimize(bytes);
    }
}

// Each store benchmark runs once per pool size, and main looks its results up under these
// arguments.
constexpr int kSmallPool = 6;
constexpr int kLargePool = 2048;

// Each benchmark runs exactly once, making one pass over every key.
BENCHMARK(BM_SqliteInsert)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SqliteLookup)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SqliteScan)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StoreInsert)
    ->Arg(kSmallPool)
    ->Arg(kLargePool)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StoreLookup)
    ->Arg(kSmallPool)
    ->Arg(kLargePool)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StoreScan)
    ->Arg(kSmallPool)
    ->Arg(kLargePool)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// Takes --keep DIR and --keys N out of the arguments.
void TakeOptions(int& argc, char** argv) {
    // This option's value is removed and the rest of argv is shifted down, so
    // benchmark::Initialize sees only its own flags. A flag given last with no value is passed on
    // unchanged, and a --keys value below 1 or not a number becomes 1.
    Setup& setup = TheSetup();
    int out = 1;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if ((arg == "--keep" || arg == "--keys") && i + 1 < argc) {
            if (arg == "--keep") {
                setup.folder = argv[++i];
                setup.keep = true;
            } else {
                setup.keys = std::max(1, std::atoi(argv[++i]));
            }
            continue;
        }
        argv[out++] = argv[i];
    }
    argc = out;
    // Without --keep, the files go to a temporary folder that main deletes at the end.
    if (setup.folder.empty())
        setup.folder = (std::filesystem::temp_directory_path() / "vk_bench_store").string();
    std::filesystem::create_directories(setup.folder);
}

}  // namespace

int main(int argc, char** argv) {
    // Options must be read before MakeKeys, which uses the key count, and before Initialize sees
    // the arguments.
    TakeOptions(argc, argv);
    TheSetup().MakeKeys();
    benchmark::Initialize(&argc, argv);
    // Both sides are measured in CPU time, since the comparison is stated in CPU time.
    vk::bench::RatioReporter reporter(true);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\nStore / SQLite, CPU time, %d keys (1.00 = as fast, below 1 = faster):\n",
                TheSetup().keys);
    for (int pool : {kSmallPool, kLargePool}) {
        // The reporter keeps store runs as name/argument, for example "BM_StoreInsert/6".
        const std::string arg = "/" + std::to_string(pool);
        const std::string pool_text = " (" + std::to_string(pool) + " node buffers)";
        // Each ratio is store time over SQLite time, with 1.0 as the limit.
        reporter.PrintRatio("insert in random order" + pool_text, "BM_StoreInsert" + arg,
                            "BM_SqliteInsert", 1.0);
        reporter.PrintRatio("random lookups" + pool_text, "BM_StoreLookup" + arg, "BM_SqliteLookup",
                            1.0);
        reporter.PrintRatio("scan in key order" + pool_text, "BM_StoreScan" + arg, "BM_SqliteScan",
                            1.0);
    }
    // Files are removed only after every benchmark and ratio is done.
    if (!TheSetup().keep) std::filesystem::remove_all(TheSetup().folder);
    benchmark::Shutdown();
    return 0;
}
