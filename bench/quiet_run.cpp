/*
 * Spawns a program with its output redirected, blocks until it ends and reports its success and
 * peak memory.
 */
#include "quiet_run.h"

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <fcntl.h>

extern char** environ;

namespace bench {

namespace {

// The pointers lead into the strings' own buffers, so texts must outlive the result unchanged. The
// closing null marks the end of the list for posix_spawn.
std::vector<char*> pointers(std::vector<std::string>& texts) {
    std::vector<char*> out;
    out.reserve(texts.size() + 1);
    for (auto& t : texts) out.push_back(t.data());
    out.push_back(nullptr);
    return out;
}

}  // namespace

QuietRun runQuietly(std::vector<std::string> args, const std::filesystem::path& output,
                    std::vector<std::string>* environment) {
    const std::vector<char*> argv = pointers(args);
    const std::vector<char*> own = environment ? pointers(*environment) : std::vector<char*>{};
    char* const* envp = environment ? own.data() : environ;
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    // argv[0] is used as a path; PATH is not searched.
    const bool started = posix_spawn(&pid, argv[0], &quiet, nullptr, argv.data(), envp) == 0;
    posix_spawn_file_actions_destroy(&quiet);
    QuietRun run;
    if (!started) return run;
    int status = 0;
    rusage usage{};
    // wait4 gives the usage of this child alone. One killed by a signal hasn't exited normally, so
    // ok stays false.
    run.ok = wait4(pid, &status, 0, &usage) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    run.peakKb = usage.ru_maxrss;
    return run;
}

}  // namespace bench
