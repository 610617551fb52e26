// vktool: the editor's command-line companion. It opens and saves files through the same
// library code as the editor; nothing here reimplements a file format.

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "app/version.h"
#include "core/raw_doc.h"
#include "core/raw_dump.h"
#include "platform/app_state.h"
#include "platform/clock.h"
#include "stderr_ui.h"

namespace {

constexpr int kExitOk = 0;
constexpr int kExitRefused = 1;
constexpr int kExitUsage = 2;

const char* const kHelp =
    "Usage: vktool COMMAND [ARGUMENTS]\n"
    "\n"
    "The VKEditor command-line companion: it opens and saves survey files exactly as the\n"
    "editor does, using the editor's own code and the built-in user defaults.\n"
    "\n"
    "Commands:\n"
    "  dump FILE.vkr          List the header and every data record of a raw data file.\n"
    "  rewrite IN.vkr OUT.vkr Open IN as the editor opens it and save it to OUT as the\n"
    "                         editor's Save does (trimmed fields, fixed widths, end-of-file\n"
    "                         run), without the record check.\n"
    "  --help                 Show this text.\n"
    "  --version              Show the program version.\n"
    "\n"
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
    "Messages the editor would show are printed on standard error, one line each.\n"
    "\n"
    "Exit status: 0 success; 1 the editor would refuse (\"ERROR: Bad Header Record.\" for\n"
    "dump and rewrite, \"No records to save.\" for rewrite), and OUT is then not written;\n"
    "2 a usage error or a file that\n"
    "cannot be read or written.\n";

int Usage(const std::string& what) {
    std::fprintf(stderr, "vktool: %s (try 'vktool --help')\n", what.c_str());
    return kExitUsage;
}

int Dump(const std::string& path) {
    vk::StderrUi ui;
    vk::AppState app;
    vk::SystemClock clock;
    vk::CRawDoc doc(ui, app, clock);
    if (!doc.OnOpenDocument(path)) return kExitUsage;
    std::string listing = vk::DumpRawDocument(doc);
    std::fwrite(listing.data(), 1, listing.size(), stdout);
    return doc.HadBadHeader() ? kExitRefused : kExitOk;
}

int Rewrite(const std::string& in, const std::string& out) {
    vk::StderrUi ui;
    vk::AppState app;
    vk::SystemClock clock;
    vk::CRawDoc doc(ui, app, clock);
    if (!doc.OnOpenDocument(in)) return kExitUsage;
    if (doc.HadBadHeader()) return kExitRefused;
    doc.validateRecords = false;
    if (doc.RecordCount() <= 1) {
        doc.OnSaveDocument(out);  // says "No records to save." and writes nothing
        return kExitRefused;
    }
    return doc.OnSaveDocument(out) ? kExitOk : kExitUsage;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty()) return Usage("missing command");
    const std::string& command = args[0];
    if (command == "--help" || command == "-h") {
        std::fputs(kHelp, stdout);
        return kExitOk;
    }
    if (command == "--version") {
        std::printf("vktool %s\n", vk::kVersionText);
        return kExitOk;
    }
    std::vector<std::string> operands(args.begin() + 1, args.end());
    for (const std::string& a : operands)
        if (a.size() > 1 && a[0] == '-') return Usage("unknown option " + a);
    if (command == "dump") {
        if (operands.size() != 1) return Usage("dump takes one file");
        return Dump(operands[0]);
    }
    if (command == "rewrite") {
        if (operands.size() != 2) return Usage("rewrite takes an input and an output file");
        return Rewrite(operands[0], operands[1]);
    }
    if (command[0] == '-') return Usage("unknown option " + command);
    return Usage("unknown command " + command);
}
