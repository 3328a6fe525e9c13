#pragma once
// The key-value store on one SQLite connection, with every value mirrored in memory.
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>

#include "engine/store/key_value_store.h"
#include "engine/store/sqlite.h"

namespace engine {

class SqliteKeyValueStore final : public KeyValueStore {
public:
    struct OpenResult {
        std::unique_ptr<SqliteKeyValueStore> store;
        bool corrupt = false;  // the file is damaged (move it aside); otherwise it could not be opened
        std::string error;
    };
    // file is a path or ":memory:".
    static OpenResult open(const std::string& file);

    bool has(std::string_view key) const override;
    int getInt(std::string_view key, int fallback) const override;
    float getFloat(std::string_view key, float fallback) const override;
    bool getBool(std::string_view key, bool fallback) const override;
    std::string getString(std::string_view key, std::string_view fallback) const override;

    void setInt(std::string_view key, int value) override;
    void setFloat(std::string_view key, float value) override;
    void setBool(std::string_view key, bool value) override;
    void setString(std::string_view key, std::string_view value) override;

    void deleteKey(std::string_view key) override;
    void deleteAll() override;
    void transaction(const std::function<void()>& writes) override;

private:
    // The alternative's index is the type code kept in the table.
    using Value = std::variant<int, float, bool, std::string>;
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
    };
    using Cache = std::unordered_map<std::string, Value, KeyHash, std::equal_to<>>;

    explicit SqliteKeyValueStore(sqlite::Database db) : db_(std::move(db)) {}
    int prepareStatements();
    int loadCache(Cache& into, std::string& error) const;
    void reloadCache();

    template <class T>
    T read(std::string_view key, T fallback) const;
    void write(std::string_view key, Value value);
    // Logs a failed statement; inside a transaction the failure rolls the whole transaction back.
    void check(int rc, std::string_view what, std::string_view key);

    sqlite::Database db_;
    sqlite::Statement upsert_, erase_, eraseAll_, selectAll_;
    Cache cache_;
    void wrongType(std::string_view key) const;  // logged once per key
    mutable std::set<std::string, std::less<>> reportedWrongType_;
    int transactionDepth_ = 0;
    bool transactionFailed_ = false;
};

}  // namespace engine
