#pragma once
// Runs one of the program's executables as a user would from a shell, and collects what it
// printed and how it ended.

#include <string>
#include <vector>

#include "support/temp_dir.h"

namespace vk::test {

struct ProgramRun {
    int status;  // the exit status; -1 when the program did not end normally
    std::string out;
    std::string err;
};

// Runs program with args (each passed as one word); its output goes through files in dir. With
// a folder, the program runs in it, so that names given relative to it are printed as given.
[[nodiscard]] ProgramRun RunProgram(const std::string& program,
                                    const std::vector<std::string>& args, const TempDir& dir,
                                    const std::string& folder = std::string());

}  // namespace vk::test
