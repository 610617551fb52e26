// store-check and store-dump: a data/index pair of the indexed store, read with the editor's
// own store code.

#include <cstdio>
#include <string>
#include <vector>

#include "command.h"
#include "store/indexed_store.h"
#include "store/store_check.h"
#include "store/store_dump.h"
#include "store/store_file.h"

namespace vktool {
namespace {

// These numbers are the handles under which the IndexedStore holds the two open files; every later
// call names a file by its number.
constexpr int kDataNo = 1, kIndexNo = 2;

// If CheckStorePair returns false, the pair could not be examined at all (status 2). If the check
// ran but found problems, they are printed and the status is 1.
int StoreCheck(const std::string& data, const std::string& index) {
    vk::StoreCheckReport report;
    std::string error;
    if (!vk::CheckStorePair(vk::RealStoreFiles(), data, index, report, error)) {
        std::fprintf(stderr, "vktool: %s\n", error.c_str());
        return kExitUsage;
    }
    for (const std::string& problem : report.problems) std::printf("%s\n", problem.c_str());
    // The summary is printed only for a pair without problems, so a damaged pair never shows
    // counts.
    if (!report.problems.empty()) return kExitRefused;
    // The casts make each argument match %u and %llu whatever the width of the report fields.
    std::printf("data: fixed-length data file, record length %u, %llu active records\n",
                unsigned{report.data.recordLength},
                static_cast<unsigned long long>(report.data.activeCount));
    std::printf(
        "index: index file, key length %u, key type %u, %s, %llu active keys, tree depth %d\n",
        unsigned{report.index.keyLength}, unsigned{report.index.keyType},
        report.index.duplicates ? "duplicates" : "no duplicates",
        static_cast<unsigned long long>(report.index.activeCount), report.depth);
    return kExitOk;
}

int StoreDump(const std::string& data, const std::string& index) {
    vk::IndexedStore store(vk::RealStoreFiles());
    // If the store cannot be initialised, nothing is opened and the status is 2.
    if (store.Initialise(6, 4, 8) != vk::kStoreOk) return kExitUsage;
    // Read-only: the pair is not touched.
    const int mode = vk::kStoreModePermanent | vk::kStoreModeReadOnly;
    // The data file is opened before the index, and the first failure stops with status 2.
    // OpenFile returns a non-zero store error on failure.
    for (auto [number, name] : {std::pair{kDataNo, &data}, std::pair{kIndexNo, &index}}) {
        if (int error = store.OpenFile(number, *name, mode)) {
            std::fprintf(stderr,
                         "vktool: %s: cannot be opened as a store file: %s (store error %d)\n",
                         name->c_str(), vk::StoreErrorText(error), error);
            return kExitUsage;
        }
    }
    // Checking both file types catches swapped or unrelated operands before the walk begins.
    if (store.Header(kDataNo)->fileType != vk::kStoreFixedData ||
        store.Header(kIndexNo)->fileType != vk::kStoreIndex) {
        std::fprintf(stderr, "vktool: store-dump takes a data file, then its index\n");
        return kExitUsage;
    }
    // WalkPair calls the lambda once per key, in key order, with the record's position and bytes;
    // each line is written as soon as it is made.
    const int error =
        vk::WalkPair(store, kDataNo, kIndexNo,
                     [](std::string_view key, uint32_t position, std::span<const uint8_t> record) {
                         const std::string line = vk::DumpLine(key, position, record);
                         std::fwrite(line.data(), 1, line.size(), stdout);
                     });
    // Lines printed before the failure stay on stdout; the status 1 marks the listing as
    // incomplete.
    if (error != vk::kStoreOk) {
        std::fprintf(stderr, "vktool: %s: the walk stopped: %s (store error %d)\n", index.c_str(),
                     vk::StoreErrorText(error), error);
        return kExitRefused;
    }
    return kExitOk;
}

int RunStoreCheck(const std::vector<std::string>& operands) {
    if (int refused = RefuseOptions(operands)) return refused;
    // The data file comes first and its index second, the order StoreCheck passes them on.
    if (operands.size() != 2) return Usage("store-check takes a data file and its index");
    return StoreCheck(operands[0], operands[1]);
}

int RunStoreDump(const std::vector<std::string>& operands) {
    if (int refused = RefuseOptions(operands)) return refused;
    // The order matters here too: the type check in StoreDump refuses an index given first.
    if (operands.size() != 2) return Usage("store-dump takes a data file and its index");
    return StoreDump(operands[0], operands[1]);
}

}  // namespace

const Command kStoreCheckCommand{
    "store-check",
    "  store-check DATA INDEX Check the structure of an indexed store pair (a coordinate,\n"
    "                         cross-section, template or description table file and its\n"
    "                         index); the files are only read.\n",
    "store-check output: every structural problem found, one per line (status 1), or for a\n"
    "sound pair the file kinds, record length, key length, active counts and tree depth:\n"
    "  data: fixed-length data file, record length 48, 120 active records\n"
    "  index: index file, key length 30, key type 0, no duplicates, 120 active keys, tree depth "
    "2\n",
    RunStoreCheck};

const Command kStoreDumpCommand{
    "store-dump",
    "  store-dump DATA INDEX  List every key of an indexed store pair in key order with its\n"
    "                         record; the files are only read.\n",
    "store-dump output: one line per key in key order, the key's bytes in lower-case\n"
    "hexadecimal, a tab, the record's position in decimal, a tab, the record's bytes in\n"
    "lower-case hexadecimal. A walk stopped by a damaged index ends with status 1.\n"
    "store-check and store-dump exit with status 2 when the pair cannot be opened.\n",
    RunStoreDump};

}  // namespace vktool
