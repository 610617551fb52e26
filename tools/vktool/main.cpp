// vktool: the editor's command-line companion. It opens and saves files through the same
// library code as the editor; nothing here reimplements a file format. Each command lives in
// a file of its own (command.h); this file only lists them and composes the help.

#include <cstdio>
#include <string>
#include <vector>

#include "app/version.h"
#include "command.h"

namespace vktool {
namespace {

// Every command, in the order of the help text.
const Command* const kCommands[] = {
    &kDumpCommand,
    &kRewriteCommand,
    &kCheckCommand,
    &kMapCheckCommand,
    &kStoreCheckCommand,
    &kStoreDumpCommand,
    &kPrintCommand,
    &kDescTableCommand,
    &kDescTableCreateCommand,
    &kPointsCommand,
};

const char* const kHelpIntro =
    "Usage: vktool COMMAND [ARGUMENTS]\n"
    "\n"
    "The VKEditor command-line companion: it opens and saves survey files exactly as the\n"
    "editor does, using the editor's own code and the built-in user defaults.\n"
    "\n"
    "Commands:\n";

const char* const kHelpOutro =
    "Messages the editor would show are printed on standard error, one line each.\n"
    "\n"
    "Exit status: 0 success; 1 the editor would refuse (\"ERROR: Bad Header Record.\" for\n"
    "dump and rewrite, \"No records to save.\" for rewrite), and OUT is then not written;\n"
    "for check, 1 when a record is incomplete; 2 a usage error or a file that cannot be\n"
    "read or written (for check also a file without a header record; the other files are\n"
    "still checked).\n";

void PrintHelp() {
    std::fputs(kHelpIntro, stdout);
    for (const Command* c : kCommands) std::fputs(c->synopsis, stdout);
    std::fputs("  --help                 Show this text.\n"
               "  --version              Show the program version.\n",
               stdout);
    for (const Command* c : kCommands) {
        if (*c->details == '\0') continue;
        std::fputs("\n", stdout);
        std::fputs(c->details, stdout);
    }
    std::fputs("\n", stdout);
    std::fputs(kHelpOutro, stdout);
}

}  // namespace

int Usage(const std::string& what) {
    std::fprintf(stderr, "vktool: %s (try 'vktool --help')\n", what.c_str());
    return kExitUsage;
}

int RefuseOptions(const std::vector<std::string>& operands) {
    for (const std::string& a : operands)
        if (a.size() > 1 && a[0] == '-') return Usage("unknown option " + a);
    return kExitOk;
}

}  // namespace vktool

int main(int argc, char** argv) {
    using namespace vktool;
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty()) return Usage("missing command");
    const std::string& name = args[0];
    if (name == "--help" || name == "-h") {
        PrintHelp();
        return kExitOk;
    }
    if (name == "--version") {
        std::printf("vktool %s\n", vk::kVersionText);
        return kExitOk;
    }
    const std::vector<std::string> operands(args.begin() + 1, args.end());
    for (const Command* c : kCommands)
        if (name == c->name) return c->run(operands);
    if (name[0] == '-') return Usage("unknown option " + name);
    return Usage("unknown command " + name);
}
