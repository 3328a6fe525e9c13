/*
 * Forks and executes the game binary with its output sent to a log file, then turns the wait
 * status into an exit code. runGame waits for the end and returns the log's text, while
 * GameProcess keeps the pid until stop or its destructor signals and reaps the child.
 */
#include "support/game_process.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "support/temp_dir.h"

namespace test {

namespace {
pid_t spawn(const std::vector<std::string>& args, const std::filesystem::path& log,
            const std::vector<std::string>& env) {
    std::vector<std::string> argv{LANESPLIT_BINARY_DIR "/lanesplit"};
    argv.insert(argv.end(), args.begin(), args.end());
    const pid_t pid = ::fork();
    if (pid < 0) throw std::runtime_error("fork failed");
    if (pid == 0) {
        const int out = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ::dup2(out, STDOUT_FILENO);
        ::dup2(out, STDERR_FILENO);
        ::unsetenv("DISPLAY");
        ::unsetenv("WAYLAND_DISPLAY");
        // putenv keeps the pointer itself; the strings live on in the child's copy of env until
        // execv.
        for (const std::string& e : env) ::putenv(const_cast<char*>(e.c_str()));
        std::vector<char*> raw;
        raw.reserve(argv.size() + 1);
        for (std::string& a : argv) raw.push_back(a.data());
        raw.push_back(nullptr);
        ::execv(raw[0], raw.data());
        ::_exit(127);
    }
    return pid;
}

int exitCode(pid_t pid) {
    int status = 0;
    ::waitpid(pid, &status, 0);
    // An execv that fails shows up here as 127, a death by signal as -1.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
}  // namespace

GameOutcome runGame(const std::vector<std::string>& args, const std::vector<std::string>& env) {
    TempDir dir;
    const auto log = dir / "output.txt";
    GameOutcome outcome;
    outcome.code = exitCode(spawn(args, log, env));
    // The child has been reaped by now, so the log holds all it wrote.
    std::ifstream in(log);
    std::ostringstream text;
    text << in.rdbuf();
    outcome.output = text.str();
    return outcome;
}

GameProcess::GameProcess(const std::vector<std::string>& args, const std::filesystem::path& log,
                         const std::vector<std::string>& env)
    : pid_(spawn(args, log, env)) {}

GameProcess::~GameProcess() { stop(SIGKILL); }

int GameProcess::stop(int signal) {
    // A second stop, or the destructor after one, sends no signal to the reaped pid and returns
    // the stored code.
    if (pid_ < 0) return code_;
    ::kill(pid_, signal);
    code_ = exitCode(pid_);
    pid_ = -1;
    return code_;
}

}  // namespace test
