/*
 * Runs the server binary as a real child process and judges it by its exit status: 0 after SIGTERM
 * or SIGINT, 2 for command lines it must refuse. The refused command lines go through a fork and
 * exec helper here, the signals through the support library's server object.
 */
#include <csignal>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "support/local_server.h"
#include "support/temp_dir.h"

namespace {

int runServer(std::vector<std::string> args) {
    const std::string binary = test::serverBinary();
    std::vector<char*> argv{const_cast<char*>(binary.c_str())};
    for (auto& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, STDOUT_FILENO);
        dup2(null, STDERR_FILENO);
        execv(binary.c_str(), argv.data());
        // Reached only when execv fails; 127 differs from the expected 2, so a binary that cannot
        // start fails the test.
        _exit(127);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // A child ended by a signal gives -1, which no exit code can equal.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(LocalServerProcess, StopsCleanlyOnTerminate) {
    for (const int signal : {SIGTERM, SIGINT}) {
        test::LocalServer server;
        EXPECT_GT(server.port(), 0);
        const int status = server.stop(signal);
        ASSERT_TRUE(WIFEXITED(status)) << "signal " << signal;
        EXPECT_EQ(WEXITSTATUS(status), 0) << "signal " << signal;
    }
}

TEST(LocalServerProcess, BadFlagsExitWithTwo) {
    test::TempDir dir;
    const std::string db = (dir / "server.db").string();
    const std::vector<std::vector<std::string>> cases = {
        {"--bogus"}, {"--port", "abc"}, {"--port", "70000"}, {"--db"}, {"--port", "0", "extra"}};
    for (const auto& args : cases) EXPECT_EQ(runServer(args), 2) << args[0];
}

}  // namespace
