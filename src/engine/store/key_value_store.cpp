/*
 * Opens SQLite-backed stores and holds the one the game uses. openFile tries the file, then, if it
 * is corrupt, moves it aside and tries again with a fresh one, and falls back to memory when
 * neither attempt gives a store. current and setCurrent share a single static slot, which starts
 * with the first store set or, if current is called first, with an in-memory one.
 */
#include "engine/store/key_value_store.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <system_error>

#include <spdlog/spdlog.h>

#include "engine/store/sqlite_key_value_store.h"

namespace engine {
namespace {

// The first store set becomes the slot's first value (taken from `first`): no in-memory store
// is opened at start only to be replaced.
std::unique_ptr<KeyValueStore>& currentSlot(std::unique_ptr<KeyValueStore>& first) {
    // This initialiser runs once. On that call a non-null first is moved out and left null; on
    // later calls first is ignored and untouched.
    static std::unique_ptr<KeyValueStore> slot = first ? std::move(first) : KeyValueStore::openMemory();
    return slot;
}

std::filesystem::path withSuffix(const std::filesystem::path& file, const std::string& suffix) {
    return std::filesystem::path(file.string() + suffix);
}

// Keeps the damaged file (and its write-ahead log) for the player's sake, under a new name.
std::filesystem::path moveAside(const std::filesystem::path& file) {
    const auto now =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    std::filesystem::path target = withSuffix(file, ".corrupt-" + std::to_string(now));
    // Two moves within one second would collide: with now = 1700000000 the second gets the suffix
    // .corrupt-1700000000-1.
    for (int n = 1; std::filesystem::exists(target); ++n)
        target = withSuffix(file, ".corrupt-" + std::to_string(now) + "-" + std::to_string(n));
    std::error_code error;
    std::filesystem::rename(file, target, error);
    if (error) {
        spdlog::error("cannot move {} aside: {}", file.string(), error.message());
        return {};
    }
    // SQLite finds the log by the database's name plus -wal, so the log must follow the new name;
    // left behind, it would sit beside the fresh file.
    if (std::filesystem::exists(withSuffix(file, "-wal"), error))
        std::filesystem::rename(withSuffix(file, "-wal"), withSuffix(target, "-wal"), error);
    std::filesystem::remove(withSuffix(file, "-shm"), error);
    return target;
}

// The profile holds what the player owns: user-only from its first byte (SQLite gives its
// journal files the same mode).
void makePrivate(const std::filesystem::path& file) {
    // The mode given to open applies only on creation, so fchmod also narrows an existing file.
    // Without O_TRUNC its contents stay.
    if (const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600); fd >= 0) {
        ::fchmod(fd, 0600);
        ::close(fd);
    }
}

}  // namespace

KeyValueStore& KeyValueStore::current() {
    std::unique_ptr<KeyValueStore> none;
    return *currentSlot(none);
}

void KeyValueStore::setCurrent(std::unique_ptr<KeyValueStore> store) {
    if (!store) store = openMemory();
    auto& slot = currentSlot(store);
    // Null here means currentSlot has just taken the store as the slot's first value. Otherwise
    // the old store is replaced and destroyed, and references obtained from current() end with it.
    if (store) slot = std::move(store);
}

std::unique_ptr<KeyValueStore> KeyValueStore::openMemory() {
    auto opened = SqliteKeyValueStore::open(":memory:");
    if (!opened.store) throw std::runtime_error("in-memory key-value store: " + opened.error);
    return std::move(opened.store);
}

std::unique_ptr<KeyValueStore> KeyValueStore::openFile(const std::filesystem::path& file) {
    std::error_code error;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), error);
    if (error) spdlog::error("cannot create folder {}: {}", file.parent_path().string(), error.message());

    makePrivate(file);
    auto opened = SqliteKeyValueStore::open(file.string());
    if (opened.store) return std::move(opened.store);
    if (opened.corrupt) {
        const auto aside = moveAside(file);
        spdlog::error("key-value store {} is damaged ({}); moved it to {} and started a fresh one", file.string(),
                      opened.error, aside.string());
        // An empty path means the damaged file is still in place, so opening it again would be
        // pointless.
        if (!aside.empty()) {
            opened = SqliteKeyValueStore::open(file.string());
            if (opened.store) return std::move(opened.store);
        }
    }
    spdlog::error("cannot open key-value store {} ({}); this session keeps its values in memory only", file.string(),
                  opened.error);
    auto memory = openMemory();
    memory->memoryFallback = true;
    return memory;
}

}  // namespace engine
