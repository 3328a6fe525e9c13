#pragma once
// An exclusive lock on a file beside the profile, held while the game runs, so two games never
// write one profile at once (each would overwrite the other's coins).
#include <filesystem>

namespace engine {

class FileLock {
public:
    explicit FileLock(const std::filesystem::path& file);  // tries once, never waits
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    bool held() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};

}  // namespace engine
