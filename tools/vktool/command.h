#pragma once
// A vktool command: its name, its lines in the command list of --help, the rest of its help
// text, and what it runs. Each family of commands lives in a file of its own and is listed in
// main.cpp; the commands call the same library code as the editor.

#include <string>
#include <vector>

namespace vktool {

inline constexpr int kExitOk = 0;
inline constexpr int kExitRefused = 1;
inline constexpr int kExitUsage = 2;

struct Command {
    const char* name;
    // One or more lines for the command list, each "  NAME ARGS   what it does".
    const char* synopsis;
    // Paragraphs after the command list (output formats, details); may be empty.
    const char* details;
    // Runs the command on its operands (the arguments after the name, options included).
    int (*run)(const std::vector<std::string>& operands);
};

// Prints "vktool: WHAT (try 'vktool --help')" on standard error; returns kExitUsage.
int Usage(const std::string& what);
// Refuses operands that look like options (the command takes none); kExitOk when there are none.
int RefuseOptions(const std::vector<std::string>& operands);

// The raw data file commands: dump, rewrite, check.
extern const Command kDumpCommand;
extern const Command kRewriteCommand;
extern const Command kCheckCommand;
// print: the printed pages of a file into a PDF (the one command that uses Qt).
extern const Command kPrintCommand;

// The indexed store commands: store-check, store-dump.
extern const Command kStoreCheckCommand;
extern const Command kStoreDumpCommand;

// The points of a coordinate file or a text point file.
extern const Command kPointsCommand;

// Map check files (.vkm) for dump, rewrite and check: the same conventions as for raw data
// files. CheckMapFile returns the status of one file.
[[nodiscard]] bool IsMapCheckFile(const std::string& path);
int DumpMapFile(const std::string& path);
int RewriteMapFile(const std::string& in, const std::string& out);
int CheckMapFile(const std::string& path);
// mapcheck: the closure of a map check file.
extern const Command kMapCheckCommand;

// Description tables: desctable, desctable-create.
extern const Command kDescTableCommand;
extern const Command kDescTableCreateCommand;

// Cross-section (.cew) and template (.ctp) files for dump, rewrite and check: the same
// conventions as for raw data files; a pair is named by its data file.
[[nodiscard]] bool IsXseFile(const std::string& path);
int DumpXseFile(const std::string& path);
int RewriteXseFile(const std::string& in, const std::string& out);
int CheckXseFile(const std::string& path);

}  // namespace vktool
