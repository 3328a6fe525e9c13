#pragma once
// A fuzz target's own folder under the system temp folder, removed at exit. A crash ends the
// process without running destructors, so each start also removes the folders of earlier runs
// whose process is gone.
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <csignal>
#include <filesystem>
#include <string>
#include <system_error>

namespace fuzz {

class ScratchFolder {
public:
    explicit ScratchFolder(const std::string& prefix) {
        namespace fs = std::filesystem;
        const fs::path temp = fs::temp_directory_path();
        std::error_code error;
        for (const auto& entry : fs::directory_iterator(temp, error)) {
            const std::string name = entry.path().filename().string();
            if (!name.starts_with(prefix)) continue;
            pid_t pid = 0;
            const char* digits = name.data() + prefix.size();
            const auto [end, failed] = std::from_chars(digits, name.data() + name.size(), pid);
            if (failed == std::errc() && end == name.data() + name.size() && pid > 0 && ::kill(pid, 0) != 0 &&
                errno == ESRCH)
                fs::remove_all(entry.path(), error);
        }
        path_ = temp / (prefix + std::to_string(::getpid()));
        fs::remove_all(path_, error);
        fs::create_directories(path_);
    }
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace fuzz
