#pragma once
// The built game as a process of its own: run to the end with its output, or started in the
// background and stopped by a signal.
#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

namespace test {

struct GameOutcome {
    int code = -1;       // exit code, -1 when killed by a signal
    std::string output;  // standard output and error together
};

// Runs the game with these arguments and no display, and waits for it.
GameOutcome runGame(const std::vector<std::string>& args, const std::vector<std::string>& env = {});

class GameProcess {
public:
    // Starts the game with no display; its output goes to `log`.
    GameProcess(const std::vector<std::string>& args, const std::filesystem::path& log,
                const std::vector<std::string>& env = {});
    ~GameProcess();
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    // Sends the signal and waits; returns the exit code (-1 when the signal killed it).
    int stop(int signal);

private:
    pid_t pid_ = -1;
    int code_ = -1;
};

}  // namespace test
