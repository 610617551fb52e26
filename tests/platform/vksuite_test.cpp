// The suite stand-in, run as a program: publish in the background, show, stop.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "platform/bytes.h"
#include "platform/shared_block.h"

namespace vk {
namespace {

// status holds the exit code, or -1 when popen failed or the child did not exit normally; out
// holds everything written to standard output.
struct RunResult {
    int status = -1;
    std::string out;
};

// Runs vksuite to its end with the given arguments, capturing standard output.
RunResult RunVksuite(const std::string& arguments) {
    RunResult result;
    // The arguments reach the shell as one unquoted string, and standard error is discarded so
    // that only standard output is compared.
    std::string command = std::string(VKSUITE_BINARY) + " " + arguments + " 2>/dev/null";
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return result;
    char buffer[4096];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) result.out.append(buffer, n);
    int status = ::pclose(pipe);
    // A child killed by a signal reports -1, the same as a failed popen.
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

// "vksuite publish" running in the background; stopped (and waited for) at the latest when
// the test ends.
class Publisher {
public:
    // If pipe fails, pid_ and out_ stay -1, so Stop and the destructor do nothing. The child sends
    // its standard output into the pipe and runs vksuite through execv rather than a shell, so
    // each argument arrives unsplit; it exits with 127 if exec fails.
    explicit Publisher(const std::vector<std::string>& args) {
        int fds[2];
        if (::pipe(fds) != 0) return;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::dup2(fds[1], STDOUT_FILENO);
            ::close(fds[0]);
            ::close(fds[1]);
            std::vector<char*> argv;
            argv.push_back(const_cast<char*>(VKSUITE_BINARY));
            for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
            argv.push_back(nullptr);
            ::execv(VKSUITE_BINARY, argv.data());
            ::_exit(127);
        }
        ::close(fds[1]);
        // The parent closes its copy of the write end so that read returns 0 once the child is
        // gone, instead of blocking.
        out_ = fds[0];
    }
    // Stopping first keeps the child from outliving the test even when an assertion ends the test
    // early.
    ~Publisher() {
        Stop();
        if (out_ >= 0) ::close(out_);
    }

    // The first line the publisher prints, waiting at most ten seconds.
    std::string FirstLine() {
        std::string line;
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        // Polls in 100 ms steps so the ten-second deadline is checked even when nothing arrives.
        while (line.find('\n') == std::string::npos &&
               std::chrono::steady_clock::now() < deadline) {
            pollfd p{out_, POLLIN, 0};
            if (::poll(&p, 1, 100) <= 0) continue;
            char c[256];
            ssize_t n = ::read(out_, c, sizeof c);
            // A read of 0 means the child closed its output; whatever arrived so far is returned.
            if (n <= 0) break;
            line.append(c, static_cast<size_t>(n));
        }
        // Bytes after the first newline are dropped; with no newline the whole text comes back.
        return line.substr(0, line.find('\n'));
    }

    // Sends SIGTERM and returns the exit status, -1 when the publisher did not end in time.
    int Stop() {
        // Once the child has been reaped, pid_ is -1, so a second call (the test's, then the
        // destructor's) returns the stored status without signalling again.
        if (pid_ <= 0) return status_;
        ::kill(pid_, SIGTERM);
        // Waits up to 100 polls of 50 ms, about five seconds, then kills and reaps the child,
        // leaving status_ unchanged.
        for (int i = 0; i < 100; ++i) {
            int status = 0;
            if (::waitpid(pid_, &status, WNOHANG) == pid_) {
                pid_ = -1;
                status_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
                return status_;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
        pid_ = -1;
        return status_;
    }

private:
    pid_t pid_ = -1;
    int out_ = -1;
    int status_ = -1;
};

TEST(Vksuite, PublishesShowsAndWithdrawsTheBlock) {
    // The process id in the name keeps runs in parallel processes from sharing one block.
    const std::string name = "VKTest_vksuite_" + std::to_string(::getpid());
    Publisher publisher(
        {"publish", "--name", name, "--int", "176=1", "--int", "4024=-7", "--text", "3240=ROADS"});
    std::string line = publisher.FirstLine();
    // Waiting for the "published" line ensures the block exists before Attach is tried.
    ASSERT_NE(line.find("published"), std::string::npos) << line;

    // The editor's own code finds what the stand-in published.
    SystemSharedBlock block(name);
    ASSERT_TRUE(block.Attach());
    SuiteBlockBytes copy{};
    ASSERT_TRUE(block.Read(copy));
    block.Detach();
    // Offsets 176, 4024 and 3240 are the ones given to --int and --text above; the text is read as
    // a 144-byte fixed field.
    EXPECT_EQ(GetI32(copy.data() + 176), 1);
    EXPECT_EQ(GetI32(copy.data() + 4024), -7);
    EXPECT_EQ(GetFixedText(copy.data() + 3240, 144), "ROADS");

    RunResult shown = RunVksuite("show --name " + name);
    EXPECT_EQ(shown.status, 0);
    EXPECT_NE(shown.out.find("3240  text"), std::string::npos) << shown.out;
    EXPECT_NE(shown.out.find("\"ROADS\"\n"), std::string::npos) << shown.out;
    EXPECT_NE(shown.out.find("-7\n"), std::string::npos) << shown.out;

    // While the first publisher holds the name, a second publish under it exits with 1.
    EXPECT_EQ(RunVksuite("publish --name " + name).status, 1);  // already published

    // After the publisher ends, Attach fails and show exits with 1, so the block goes away with
    // its publisher.
    EXPECT_EQ(publisher.Stop(), 0);
    EXPECT_FALSE(block.Attach());
    EXPECT_EQ(RunVksuite("show --name " + name).status, 1);
}

TEST(Vksuite, RefusesMalformedFields) {
    const std::string name = "VKTest_vksuite_bad_" + std::to_string(::getpid());
    // Each malformed field list must exit with 2, which is distinct from the 1 returned for a name
    // conflict or a missing block.
    for (const char* args : {"--int 4382=1", "--int 176", "--int 176=x", "--text 176=x",
                             "--int 512=1", "--int 176=99999999999", "--frob 1=2", "--int"}) {
        SCOPED_TRACE(args);
        EXPECT_EQ(RunVksuite("publish --name " + name + " " + args).status, 2);
    }
    // An extra argument to show is also refused with 2, while --help exits with 0.
    EXPECT_EQ(RunVksuite("show extra").status, 2);
    EXPECT_EQ(RunVksuite("--help").status, 0);
}

}  // namespace
}  // namespace vk
