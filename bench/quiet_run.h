#pragma once
// A program started the way a player starts the game from a shell, with its output thrown away
// (or its standard output kept in a file), and waited for.
#include <filesystem>
#include <string>
#include <vector>

namespace bench {

struct QuietRun {
    bool ok = false;  // started and exited with 0
    long peakKb = 0;  // its peak resident memory
};

// environment is the program's ("NAME=value" each); nullptr passes this process's own.
QuietRun runQuietly(std::vector<std::string> args, const std::filesystem::path& output = "/dev/null",
                    std::vector<std::string>* environment = nullptr);

}  // namespace bench
