#pragma once
// Logging set-up behind spdlog: a file in the state folder plus standard error.
#include <filesystem>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <vector>

namespace engine {

// The file rotates (a few files of a few MB), is private to the user, and is flushed at every
// warning or error, every few seconds, and by flushLog() at exit.
void initLogging(const std::filesystem::path& file, bool toStderr = true);
void flushLog();

// Copies every log line, debug lines too, into a string while alive (tests read what was logged).
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    std::string text() const;
    std::vector<std::string> errors() const;  // error-level and worse, in order
    bool contains(const std::string& needle) const { return text().find(needle) != std::string::npos; }

private:
    struct Sink;
    std::shared_ptr<Sink> sink_;
    int level_;  // the logger's level before, restored after
};

}  // namespace engine
