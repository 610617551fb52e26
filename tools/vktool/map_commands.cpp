// dump, rewrite and check of map check files (the document type follows from the extension,
// as in the editor): opened and saved exactly as the editor does.

#include <algorithm>
#include <cstdio>
#include <string>

#include "app/doc_types.h"
#include "command.h"
#include "mapcheck/map_closure.h"
#include "mapcheck/map_closure_figures.h"
#include "mapcheck/map_columns.h"
#include "mapcheck/map_doc.h"
#include "mapcheck/map_dump.h"
#include "platform/app_state.h"
#include "platform/clock.h"
#include "stderr_ui.h"

namespace vktool {

namespace {

// A map check document with what it needs, as a command opens it: messages on standard error,
// the built-in defaults, today's date.
struct MapFile {
    // The three members are declared before doc on purpose: members are built in declaration
    // order, and doc is handed references to ui, app and clock, so moving doc above them would
    // pass it objects not yet constructed.
    vk::StderrUi ui;
    vk::AppState app;
    vk::SystemClock clock;
    vk::CMapDoc doc{ui, app, clock};
};

}  // namespace

// Dump, Rewrite and Check use this to route a path by its extension; a path with no known document
// type gets a null type and counts as not a map check file.
bool IsMapCheckFile(const std::string& path) {
    const vk::DocType* type = vk::DocTypeForPath(path);
    return type && type->kind == vk::DocKind::MapCheck;
}

int DumpMapFile(const std::string& path) {
    MapFile file;
    vk::CMapDoc& doc = file.doc;
    // A file that cannot be opened gives status 2 before anything is printed.
    if (!doc.OnOpenDocument(path)) return kExitUsage;
    const std::string listing = vk::DumpMapDocument(doc);
    std::fwrite(listing.data(), 1, listing.size(), stdout);
    // The listing is written even when the header was bad, and only then does the status become 1,
    // so the output shows what the editor read.
    return doc.HadBadHeader() ? kExitRefused : kExitOk;
}

int RewriteMapFile(const std::string& in, const std::string& out) {
    MapFile file;
    vk::CMapDoc& doc = file.doc;
    if (!doc.OnOpenDocument(in)) return kExitUsage;
    if (doc.HadBadHeader()) return kExitRefused;
    // Turning off the record check lets rewrite save records that Save's check would stop on.
    doc.validateRecords = false;
    // Record 0 is the header (the check loop below starts at 1), so a count of 1 or less means the
    // file has no course at all.
    if (doc.RecordCount() <= 1 && doc.MapHeader()->IsBlank()) {
        // The editor's Save writes nothing for such a file and says nothing.
        std::fputs("vktool: not written: no courses and a blank header\n", stderr);
        return kExitRefused;
    }
    // A failed save gives status 2, as for a file that cannot be written.
    return doc.OnSaveDocument(out) ? kExitOk : kExitUsage;
}

int CheckMapFile(const std::string& path) {
    MapFile file;
    vk::CMapDoc& doc = file.doc;
    if (!doc.OnOpenDocument(path) || doc.HadBadHeader()) {
        std::fprintf(stderr, "vktool: %s: not checked\n", path.c_str());
        return kExitUsage;
    }
    int status = kExitOk;
    // The index printed is the data record's index, from 1, which matches dump's INDEX.
    for (int i = 1; i < doc.RecordCount(); ++i) {
        // CheckRecord gives 0 for a complete record, otherwise the grid column of the first
        // offending field.
        const int column = doc.CheckRecord(i);
        if (column == 0) continue;
        std::printf("%s:%d: %s: column %d: %s\n", path.c_str(), i, vk::MapKindName(doc.MapRecord(i)->type), column,
                    vk::MapColumnCaption(column, doc.MapHeader()->options).c_str());
        // The loop goes on after a failure, so every incomplete record is listed, not only the
        // first.
        status = kExitRefused;
    }
    return status;
}

namespace {

// The closure's text for a terminal: the degree sign (Latin-1 176 in the editor's texts) in
// UTF-8.
std::string ForTerminal(const std::string& text) {
    std::string out;
    for (char c : text) {
        // Byte 176 is replaced by the two bytes C2 B0. Every other byte passes through unchanged,
        // including other bytes above 127; for example, the three bytes "12" then 176 become four.
        if (static_cast<unsigned char>(c) == 176)
            out += "\xC2\xB0";
        else
            out += c;
    }
    return out;
}

int MapCheck(const std::string& path) {
    MapFile file;
    vk::CMapDoc& doc = file.doc;
    if (!doc.OnOpenDocument(path)) return kExitUsage;
    if (doc.HadBadHeader()) return kExitRefused;
    // Courses that cannot be laid out are collected in closure.problems and left out of the
    // figures, so the report is still printed for the remaining courses.
    const vk::MapClosure closure = vk::ComputeClosure(doc);
    const std::string report = vk::ClosureReport(vk::ClosureFigures(closure, doc.MapHeader()->options));
    std::fputs(ForTerminal(report).c_str(), stdout);
    for (const vk::MapCourseProblem& p : closure.problems)
        std::fprintf(stderr, "vktool: %s:%d: column %d: course not used: %s\n", path.c_str(), p.row, p.column,
                     p.message.c_str());
    // The status is 1 whenever a course was left out, even though the report was written.
    return closure.problems.empty() ? kExitOk : kExitRefused;
}

int RunMapCheck(const std::vector<std::string>& operands) {
    // A non-zero result means an unknown option was already reported; a lone "-" does not count as
    // an option and is taken as a file.
    if (int refused = RefuseOptions(operands)) return refused;
    if (operands.size() != 1) return Usage("mapcheck takes one file");
    if (!IsMapCheckFile(operands[0])) return Usage("mapcheck takes a map check file (.vkm)");
    return MapCheck(operands[0]);
}

}  // namespace

const Command kMapCheckCommand{
    "mapcheck",
    "  mapcheck FILE.vkm      Lay out the courses of a map check file and print its closure.\n",
    "mapcheck output: one figure a line, lengths with four decimals in the file's unit,\n"
    "  Perimeter: P\n"
    "  Misclosure north: N\n"
    "  Misclosure east: E\n"
    "  Misclosure: M\n"
    "  Misclosure direction: D\n"
    "  Precision: 1:n\n"
    "  Area: A\n"
    "N and E are how far the last course ends north and east of the point of beginning, M that\n"
    "distance and D its direction from the point of beginning, as the file writes directions\n"
    "(a bearing between its quadrant letters, or an azimuth, in degrees, minutes and seconds\n"
    "with the degree sign in UTF-8; grads as stored). n is the perimeter over the misclosure,\n"
    "rounded down; D and n read \"none\" while the misclosure is under 0.00005. A is the\n"
    "enclosed area in square units of the file (the figure closed by a straight line from the\n"
    "last end back to the point of beginning). A course that cannot be laid out is left out\n"
    "and named on standard error; the status is then 1. The README tells how curves turn and\n"
    "how their directions are read.\n",
    RunMapCheck};

}  // namespace vktool
