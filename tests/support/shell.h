#pragma once
// Runs a command line through the shell for tests that drive the programs or outside tools.

#include <sys/wait.h>

#include <cstdlib>
#include <string>

namespace vk::test {

// The command's exit status; -1 when it did not exit normally.
inline int Shell(const std::string& command) {
    const int raw = std::system(command.c_str());
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

// Whether a tool is on the PATH (tests of outside validators skip without it).
inline bool HaveTool(const std::string& tool) { return Shell("command -v " + tool + " >/dev/null 2>&1") == 0; }

}  // namespace vk::test
