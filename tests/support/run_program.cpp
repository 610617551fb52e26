#include "support/run_program.h"

#include <sys/wait.h>

#include <cstdlib>

namespace vk::test {

namespace {

// A word for the shell: quoted, with any quote inside it closed and reopened around it.
std::string Quoted(const std::string& word) {
    std::string out = "'";
    for (char c : word) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

}  // namespace

ProgramRun RunProgram(const std::string& program, const std::vector<std::string>& args,
                      const TempDir& dir, const std::string& folder) {
    std::string command = folder.empty() ? std::string() : "cd " + Quoted(folder) + " && ";
    command += Quoted(program);
    for (const std::string& a : args) command += " " + Quoted(a);
    command += " >" + Quoted(dir.File("stdout")) + " 2>" + Quoted(dir.File("stderr"));
    const int raw = std::system(command.c_str());
    const int status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return {status, TempDir::Read(dir.File("stdout")), TempDir::Read(dir.File("stderr"))};
}

}  // namespace vk::test
