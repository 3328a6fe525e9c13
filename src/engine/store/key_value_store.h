#pragma once
// The persistent key-value preferences: 32-bit ints, floats, bools and texts.
// Every write is committed at once; reads come from an in-memory cache.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class KeyValueStore {
public:
    virtual ~KeyValueStore() = default;

    virtual bool has(std::string_view key) const = 0;
    virtual int getInt(std::string_view key, int fallback = 0) const = 0;
    virtual float getFloat(std::string_view key, float fallback = 0.0f) const = 0;
    virtual bool getBool(std::string_view key, bool fallback = false) const = 0;
    virtual std::string getString(std::string_view key, std::string_view fallback = {}) const = 0;

    virtual void setInt(std::string_view key, int value) = 0;
    virtual void setFloat(std::string_view key, float value) = 0;
    virtual void setBool(std::string_view key, bool value) = 0;
    virtual void setString(std::string_view key, std::string_view value) = 0;

    virtual void deleteKey(std::string_view key) = 0;
    virtual void deleteAll() = 0;

    // Runs several writes as one committed transaction (all or nothing on disk).
    virtual void transaction(const std::function<void()>& writes) = 0;

    // Set when the file could not be opened and this store keeps its values in memory only.
    bool memoryFallback = false;

    // The store the game uses; tests swap in their own.
    static KeyValueStore& current();
    static void setCurrent(std::unique_ptr<KeyValueStore> store);

    // An SQLite file (WAL). A torn or corrupt file is moved aside, logged, and a fresh store used.
    static std::unique_ptr<KeyValueStore> openFile(const std::filesystem::path& file);
    static std::unique_ptr<KeyValueStore> openMemory();
};

}  // namespace engine
