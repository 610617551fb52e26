// dump, rewrite and check: raw data files opened and saved exactly as the editor does.

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "command.h"
#include "core/raw_doc.h"
#include "core/raw_dump.h"
#include "editing/raw_columns.h"
#include "platform/app_state.h"
#include "platform/clock.h"
#include "stderr_ui.h"

namespace vktool {
namespace {

// Map check and cross-section files go to their own dump; every other path is opened as a raw data
// file.
int Dump(const std::string& path) {
    if (IsMapCheckFile(path)) return DumpMapFile(path);
    if (IsXseFile(path)) return DumpXseFile(path);
    vk::StderrUi ui;
    vk::AppState app;
    vk::SystemClock clock;
    vk::CRawDoc doc(ui, app, clock);
    // A bad header does not stop the dump: whatever was read is listed, and the status is 1
    // afterwards.
    if (!doc.OnOpenDocument(path)) return kExitUsage;
    // Streamed: a large file's listing is never held whole, and goes out in large pieces.
    std::string pending;
    const auto flush = [&pending] {
        std::fwrite(pending.data(), 1, pending.size(), stdout);
        pending.clear();
    };
    vk::DumpRawDocument(doc, [&](std::string_view line) {
        pending.append(line);
        if (pending.size() >= (1 << 16)) flush();
    });
    // This final flush writes the tail that stayed under the threshold; without it, the last lines
    // of the listing would never reach stdout.
    flush();
    return doc.HadBadHeader() ? kExitRefused : kExitOk;
}

// Rewrite routes a file in the same order as Dump: map check first, then cross-section, then raw
// data.
int Rewrite(const std::string& in, const std::string& out) {
    if (IsMapCheckFile(in)) return RewriteMapFile(in, out);
    if (IsXseFile(in)) return RewriteXseFile(in, out);
    vk::StderrUi ui;
    vk::AppState app;
    vk::SystemClock clock;
    vk::CRawDoc doc(ui, app, clock);
    if (!doc.OnOpenDocument(in)) return kExitUsage;
    // A bad header is refused before any save, so OUT is never written in that case.
    if (doc.HadBadHeader()) return kExitRefused;
    // Saving without the record check is what the rewrite synopsis promises.
    doc.validateRecords = false;
    // Record 0 is the header, so a count of 1 or less means no data record. OnSaveDocument is
    // still called so that the editor's own message appears; its result is ignored, and the status
    // is 1.
    if (doc.RecordCount() <= 1) {
        doc.OnSaveDocument(out);  // says "No records to save." and writes nothing
        return kExitRefused;
    }
    return doc.OnSaveDocument(out) ? kExitOk : kExitUsage;
}

// Lists the incomplete records of each file; returns the worst status of all files.
int Check(const std::vector<std::string>& paths) {
    int status = kExitOk;
    for (const std::string& path : paths) {
        if (IsMapCheckFile(path)) {
            status = std::max(status, CheckMapFile(path));
            continue;
        }
        if (IsXseFile(path)) {
            status = std::max(status, CheckXseFile(path));
            continue;
        }
        vk::StderrUi ui;
        vk::AppState app;
        vk::SystemClock clock;
        vk::CRawDoc doc(ui, app, clock);
        // A file that cannot be opened, or has a bad header, is reported as not checked; the loop
        // then moves on, so the other files are still checked.
        if (!doc.OnOpenDocument(path) || doc.HadBadHeader()) {
            std::fprintf(stderr, "vktool: %s: not checked\n", path.c_str());
            status = kExitUsage;
            continue;
        }
        // Settings are read once per file because column captions depend on them.
        const vk::FileSettings& settings = doc.Header()->settings;
        for (int i = 1; i < doc.RecordCount(); ++i) {
            // As for map files, 0 means the record is complete; any other value is the offending
            // column.
            const int column = doc.CheckRecord(i);
            if (column == 0) continue;
            // The record type picks both the category name and the column caption that get
            // printed.
            const int type = doc.ViewRecord(i)->type;
            std::printf("%s:%d: %s: column %d: %s\n", path.c_str(), i, vk::RawCategoryName(type),
                        column, vk::RawColumnCaption(type, column, settings).c_str());
            status = std::max(status, kExitRefused);
        }
    }
    return status;
}

int RunDump(const std::vector<std::string>& operands) {
    if (int refused = RefuseOptions(operands)) return refused;
    // Exactly one file is required; options were already refused above.
    if (operands.size() != 1) return Usage("dump takes one file");
    return Dump(operands[0]);
}

int RunRewrite(const std::vector<std::string>& operands) {
    if (int refused = RefuseOptions(operands)) return refused;
    if (operands.size() != 2) return Usage("rewrite takes an input and an output file");
    return Rewrite(operands[0], operands[1]);
}

int RunCheck(const std::vector<std::string>& operands) {
    if (int refused = RefuseOptions(operands)) return refused;
    // At least one file is required; each one is handled independently by Check.
    if (operands.empty()) return Usage("check takes one or more files");
    return Check(operands);
}

}  // namespace

// The fields are the name main matches against argv[1], the synopsis line, the details printed in
// the help's second part, and the function that receives the remaining operands.
const Command kDumpCommand{
    "dump",
    "  dump FILE.vkr          List the header and every data record of a raw data file.\n"
    "  dump FILE.vkm          The same for a map check file (see below).\n"
    "  dump FILE.cew          The same for a cross-section or template (.ctp) file pair.\n",
    "dump output: the first line is\n"
    "  header job=\"..\" operator=\"..\" date=\"..\" temperature=\"..\" pressure=\"..\"\n"
    "         client=\"..\" book=\"..\" page=\"..\" note=\"..\" desclen=N version=\"..\"\n"
    "         count=N settings=DDDDDDDD\n"
    "then one line per data record:\n"
    "  INDEX TYPE CATEGORY FIELD=\"VALUE\" ...\n"
    "INDEX counts data records from 1, TYPE is the record type code (1 to 18), CATEGORY the\n"
    "record type's name (it may hold blanks), followed by the fields the type uses in a fixed\n"
    "order. Values are quoted; backslash, double quote and bytes outside 32..126 are written\n"
    "as \\\\, \\\" and \\xHH.\n"
    "\n"
    "Map check files (.vkm) are dumped, rewritten and checked the same way; their listing is\n"
    "  header job=\"..\" operator=\"..\" date=\"..\" note=\"..\" desclen=N version=\"..\"\n"
    "         count=N options=MASK\n"
    "  INDEX TYPE KIND bearing=\"..\" distance=\"..\" radius=\"..\" arc-length=\"..\"\n"
    "         chord=\"..\" central-angle=\"..\" code=\"..\" description=\"..\"\n"
    "with TYPE 23 to 25 and KIND \"Line\", \"Tang Curve\" or \"NTng Curve\"; MASK holds the six\n"
    "file options (1 degrees, 2 bearings, 4 azimuths from north, 8 feet, 16 US survey foot,\n"
    "32 curves by chord). check prints KIND as CATEGORY and columns 1 to 8. rewrite of a file\n"
    "without courses and with a blank header writes nothing (status 1), as Save does.\n"
    "\n"
    "Cross-section (.cew) and template (.ctp) files are pairs of the suite's indexed store: the\n"
    "data file named (ROAD.CEW) and its index (ROAD.CEX; for templates .CTP and .CTX), found\n"
    "whatever the case of their names. Their listing is\n"
    "  header name=\"..\" template=0|1 stations=N points=N\n"
    "  ROW 31 Station station=\"..\" left-slope=\"..\" right-slope=\"..\"\n"
    "  ROW 32 Point offset=\"..\" elevation=\"..\"\n"
    "one line per grid row, a station row before its point rows (\"Template\" rows with a\n"
    "template=\"..\" field in a template file). rewrite writes the pair under OUT's name (OUT of\n"
    "the same kind: .cew or .ctp), beside the old pair first so that a pair is never left half\n"
    "written, without the row check (rows Save leaves out are left out). check lists those rows:\n"
    "KIND as CATEGORY and columns 1 to 5 (Station, Left Slope, Right Slope, Offset, Elevation).\n",
    RunDump};

const Command kRewriteCommand{
    "rewrite",
    "  rewrite IN.vkr OUT.vkr Open IN (.vkr or .vkm) as the editor opens it and save it to\n"
    "                         OUT as the editor's Save does (trimmed fields, fixed widths,\n"
    "                         end-of-file run), without the record check.\n",
    "", RunRewrite};

const Command kCheckCommand{
    "check",
    "  check FILE...          Open each raw data, map check, cross-section or template file as\n"
    "                         the editor does and run the record check of Save on every data\n"
    "                         record; the files are not changed.\n",
    "check output: one line per incomplete record, nothing for a complete one:\n"
    "  FILE:INDEX: CATEGORY: column COLUMN: CAPTION\n"
    "FILE is the path as given, INDEX the data record's index (from 1), CATEGORY its record\n"
    "type's name, COLUMN the grid column (1 to 10) of its first offending field (a field\n"
    "marked invalid between asterisks, a required field left empty, or a field longer than\n"
    "the file's line can hold) and CAPTION that column's caption under the file's settings,\n"
    "for example\n"
    "  job.vkr:3: Instr.Point: column 5: Horz.Angle\n",
    RunCheck};

}  // namespace vktool
