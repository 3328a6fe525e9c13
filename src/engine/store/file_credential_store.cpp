/*
 * Works from the disk on each call: get loads the JSON object into a map and looks there, while
 * set and erase load it, change the map and save all of it. No secrets are cached between calls.
 * Saving writes a temp file, syncs it and renames it over the real one, so a reader finds either
 * the old contents or the new.
 */
#include "engine/store/file_credential_store.h"

#include <cerrno>
#include <cstring>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <nlohmann/json.hpp>
#include <spdlog/spdlog.h>

namespace engine {
namespace {

struct FileDescriptor {
    int fd;
    ~FileDescriptor() {
        if (fd >= 0) ::close(fd);
    }
};

// A single write may accept only part of the text, say 4096 of 5000 bytes, so done moves on and
// the loop sends the other 904. An interrupted call is retried.
bool writeAll(int fd, const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

FileCredentialStore::Secrets FileCredentialStore::load() const {
    FileDescriptor file{::open(file_.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC)};
    if (file.fd < 0) {
        // A missing file is the normal state before the first save, so it gives an empty map
        // without a log line.
        if (errno != ENOENT) spdlog::error("cannot read credentials {}: {}", file_.string(), std::strerror(errno));
        return {};
    }
    struct stat info {};
    // Any group or other bit counts: 0644 & 077 is 044 and warns, 0600 & 077 is 0.
    if (::fstat(file.fd, &info) == 0 && (info.st_mode & 077))
        spdlog::warn("credentials {} can be read by others; the next write makes it user-only", file_.string());
    std::string text;
    char buffer[4096];
    ssize_t n;
    while ((n = ::read(file.fd, buffer, sizeof buffer)) > 0) text.append(buffer, static_cast<std::size_t>(n));

    Secrets secrets;
    // With exceptions off, bad or empty text yields a discarded value, which is_object() rejects
    // below.
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object()) {
        spdlog::error("credentials {} are malformed; ignoring them", file_.string());
        return {};
    }
    for (const auto& [name, value] : json.items())
        if (value.is_string()) secrets.emplace(name, value.get<std::string>());
    return secrets;
}

bool FileCredentialStore::save(const Secrets& secrets) const {
    std::error_code error;
    if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), error);
    // The temp file sits beside the target because rename cannot cross file systems. The unlink
    // clears a leftover from an interrupted save, which O_EXCL would refuse.
    const std::filesystem::path temp = file_.string() + ".tmp";
    ::unlink(temp.c_str());
    // Created user-only from the first byte; never widened, never chmod-ed afterwards.
    FileDescriptor out{::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600)};
    if (out.fd < 0) {
        spdlog::error("cannot write credentials {}: {}", temp.string(), std::strerror(errno));
        return false;
    }
    const std::string text = nlohmann::json(secrets).dump();
    // Synced before the rename, so the real name is not switched to data still waiting for the
    // disk.
    if (!writeAll(out.fd, text) || ::fsync(out.fd) != 0) {
        spdlog::error("cannot write credentials {}: {}", temp.string(), std::strerror(errno));
        ::unlink(temp.c_str());
        return false;
    }
    if (::rename(temp.c_str(), file_.c_str()) != 0) {
        spdlog::error("cannot replace credentials {}: {}", file_.string(), std::strerror(errno));
        ::unlink(temp.c_str());
        return false;
    }
    return true;
}

std::optional<std::string> FileCredentialStore::get(std::string_view name) const {
    const Secrets secrets = load();
    const auto found = secrets.find(name);
    if (found == secrets.end()) return std::nullopt;
    return found->second;
}

bool FileCredentialStore::set(std::string_view name, std::string_view secret) {
    Secrets secrets = load();
    secrets.insert_or_assign(std::string(name), std::string(secret));
    return save(secrets);
}

bool FileCredentialStore::erase(std::string_view name) {
    Secrets secrets = load();
    const auto found = secrets.find(name);
    // An unknown name is already gone: success, without rewriting the file.
    if (found == secrets.end()) return true;
    secrets.erase(found);
    return save(secrets);
}

}  // namespace engine
