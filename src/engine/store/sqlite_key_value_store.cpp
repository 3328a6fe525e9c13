/*
 * Serves reads from an in-memory map and sends writes first to SQLite, then to that map. Opening
 * checks the file, creates the table if it is absent, prepares the statements and fills the map,
 * in that order, and a store is handed out only when each of these steps succeeds. The setters
 * meet in one write method, whose result passes through a shared check that logs failures and
 * marks the running transaction as failed. A transaction commits when its outermost callback
 * returns with no failure marked; otherwise it rolls back and reads the map again from the table.
 */
#include "engine/store/sqlite_key_value_store.h"

#include <limits>

#include <spdlog/spdlog.h>

#include "engine/core/frame_timings.h"

namespace engine {
namespace {

// Extended result codes keep the primary code in their low byte, so the mask treats a detailed
// code like its parent: 267 & 0xff is 11, SQLITE_CORRUPT.
bool isCorruption(int rc) {
    const int primary = rc & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

// The SQLite storage class a row of each type column holds when the store wrote it: a hand-edited
// or damaged row (text under a whole number) would otherwise read as 0.
bool storedAsItsType(sqlite3_int64 type, int storage) {
    switch (type) {
        case 0:
        case 2: return storage == SQLITE_INTEGER;
        // SQLite keeps a NaN the game wrote as null; it reads as 0 for the reader's range check.
        case 1: return storage == SQLITE_FLOAT || storage == SQLITE_INTEGER || storage == SQLITE_NULL;
        default: return true;
    }
}

// The message belongs to the connection's latest call, so this must run before another call on db
// replaces it.
std::string describe(sqlite3* db, int rc) { return std::string(sqlite3_errstr(rc)) + " (" + sqlite3_errmsg(db) + ")"; }

// Runs a pragma that answers one text row and returns that text, or empty with rc set.
std::string pragmaText(sqlite3* db, const char* sql, int& rc) {
    sqlite::Statement statement = sqlite::prepare(db, sql);
    if (!statement) {
        rc = sqlite3_errcode(db);
        return {};
    }
    rc = sqlite3_step(statement.get());
    if (rc != SQLITE_ROW) return {};
    rc = SQLITE_OK;
    const auto* text = sqlite3_column_text(statement.get(), 0);
    return text ? reinterpret_cast<const char*>(text) : "";
}

// The value column declares no type, so SQLite keeps each value in the storage class it was bound
// with, which storedAsItsType relies on. An existing kv table is left as it is, and a mismatch
// shows up when the statements are prepared.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS kv ("
    " key TEXT PRIMARY KEY NOT NULL,"
    " type INTEGER NOT NULL,"
    " value) WITHOUT ROWID";

}  // namespace

SqliteKeyValueStore::OpenResult SqliteKeyValueStore::open(const std::string& file) {
    OpenResult result;
    sqlite::Database db = sqlite::open(file, result.error);
    if (!db) return result;
    sqlite3* raw = db.get();
    sqlite3_busy_timeout(raw, 2000);

    // Only the result code decides corrupt here, so a locked file is reported as unopened rather
    // than damaged. result is captured by reference and holds a unique_ptr, so it has to be moved
    // out.
    auto fail = [&](int rc, std::string_view step) {
        result.corrupt = isCorruption(rc);
        result.error = std::string(step) + ": " + describe(raw, rc);
        return std::move(result);
    };

    int rc = SQLITE_OK;
    const std::string check = pragmaText(raw, "PRAGMA quick_check", rc);
    if (rc != SQLITE_OK) return fail(rc, "quick_check");
    // quick_check can run successfully on a damaged file and tell of the damage in its text, so rc
    // alone is not enough.
    if (check != "ok") {
        result.corrupt = true;
        result.error = "quick_check: " + check;
        return result;
    }
    if ((rc = sqlite::exec(raw, kSchema)) != SQLITE_OK) return fail(rc, "schema");

    std::unique_ptr<SqliteKeyValueStore> store(new SqliteKeyValueStore(std::move(db)));
    if ((rc = store->prepareStatements()) != SQLITE_OK) {
        // The table exists but not in our shape: the schema is unreadable.
        result.corrupt = true;
        result.error = "schema: " + describe(raw, rc);
        return result;
    }
    if ((rc = store->loadCache(store->cache_, result.error)) != SQLITE_OK) {
        result.corrupt = true;
        return result;
    }
    // Only a file known to be ours is switched to WAL, so a damaged one is set aside untouched.
    const std::string mode = pragmaText(raw, "PRAGMA journal_mode=WAL", rc);
    if (rc != SQLITE_OK) return fail(rc, "journal_mode");
    if (mode != "wal" && mode != "memory") spdlog::warn("key-value store {} runs in journal mode {}", file, mode);
    if ((rc = sqlite::exec(raw, "PRAGMA synchronous=NORMAL")) != SQLITE_OK) return fail(rc, "synchronous");
    result.store = std::move(store);
    return result;
}

int SqliteKeyValueStore::prepareStatements() {
    sqlite3* db = db_.get();
    upsert_ = sqlite::prepare(db,
                              "INSERT INTO kv(key, type, value) VALUES(?1, ?2, ?3)"
                              " ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value");
    erase_ = sqlite::prepare(db, "DELETE FROM kv WHERE key = ?1");
    eraseAll_ = sqlite::prepare(db, "DELETE FROM kv");
    selectAll_ = sqlite::prepare(db, "SELECT key, type, value FROM kv");
    // The connection's error code describes its latest call, so a later successful prepare may
    // have cleared an earlier failure; SQLITE_ERROR then keeps the failure from being returned as
    // SQLITE_OK.
    if (upsert_ && erase_ && eraseAll_ && selectAll_) return SQLITE_OK;
    return sqlite3_errcode(db) == SQLITE_OK ? SQLITE_ERROR : sqlite3_errcode(db);
}

// Skips a row it cannot use and goes on, but stops when stepping fails, and then into holds just
// the rows read so far.
int SqliteKeyValueStore::loadCache(Cache& into, std::string& error) const {
    sqlite3_stmt* select = selectAll_.get();
    sqlite::ResetOnExit reset(select);
    into.clear();
    int rc;
    while ((rc = sqlite3_step(select)) == SQLITE_ROW) {
        const auto* keyText = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
        std::string key(keyText ? keyText : "", static_cast<std::size_t>(sqlite3_column_bytes(select, 0)));
        const auto type = sqlite3_column_int64(select, 1);
        const sqlite3_int64 number = sqlite3_column_int64(select, 2);
        if (!storedAsItsType(type, sqlite3_column_type(select, 2))) {
            spdlog::error("key-value store: '{}' holds no number where its type says one; read as its default", key);
            continue;
        }
        // The cases follow the order of Value's alternatives; reordering those would change the
        // meaning of rows already saved.
        switch (type) {
            case 0:
                // The column can hold 64-bit integers: 3000000000 is above the usual int maximum
                // of 2147483647 and is skipped instead of being narrowed to another number.
                if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) {
                    spdlog::error("key-value store: value of '{}' is out of range; ignored", key);
                    continue;
                }
                into.emplace(std::move(key), Value(std::in_place_index<0>, static_cast<int>(number)));
                break;
            case 1:
                into.emplace(std::move(key),
                             Value(std::in_place_index<1>, static_cast<float>(sqlite3_column_double(select, 2))));
                break;
            case 2: into.emplace(std::move(key), Value(std::in_place_index<2>, number != 0)); break;
            case 3: {
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select, 2));
                into.emplace(
                    std::move(key),
                    Value(std::in_place_index<3>,
                          std::string(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(select, 2)))));
                break;
            }
            default: spdlog::error("key-value store: '{}' has unknown type {}; ignored", key, type);
        }
    }
    if (rc != SQLITE_DONE) {
        error = "reading values: " + describe(db_.get(), rc);
        return rc;
    }
    return SQLITE_OK;
}

// Fills a separate map first, so a failed read leaves the present cache in place rather than a
// partial one.
void SqliteKeyValueStore::reloadCache() {
    Cache fresh;
    std::string error;
    if (loadCache(fresh, error) == SQLITE_OK)
        cache_ = std::move(fresh);
    else
        spdlog::error("key-value store: {}", error);
}

bool SqliteKeyValueStore::has(std::string_view key) const { return cache_.find(key) != cache_.end(); }

// T must be one of Value's alternatives, and no conversion takes place: after setInt of 3,
// getFloat with fallback 1 finds an int, reports the wrong type and returns 1.
template <class T>
T SqliteKeyValueStore::read(std::string_view key, T fallback) const {
    const auto found = cache_.find(key);
    if (found == cache_.end()) return fallback;
    const T* value = std::get_if<T>(&found->second);
    if (!value) wrongType(key);
    return value ? *value : fallback;
}

void SqliteKeyValueStore::wrongType(std::string_view key) const {
    if (!reportedWrongType_.insert(std::string(key)).second) return;
    spdlog::error("key-value store: '{}' holds a value of another type; read as its default", key);
}

int SqliteKeyValueStore::getInt(std::string_view key, int fallback) const { return read(key, fallback); }
float SqliteKeyValueStore::getFloat(std::string_view key, float fallback) const { return read(key, fallback); }
bool SqliteKeyValueStore::getBool(std::string_view key, bool fallback) const { return read(key, fallback); }

std::string SqliteKeyValueStore::getString(std::string_view key, std::string_view fallback) const {
    const auto found = cache_.find(key);
    if (found == cache_.end()) return std::string(fallback);
    if (const auto* value = std::get_if<std::string>(&found->second)) return *value;
    wrongType(key);
    return std::string(fallback);
}

void SqliteKeyValueStore::setInt(std::string_view key, int value) { write(key, Value(std::in_place_index<0>, value)); }
void SqliteKeyValueStore::setFloat(std::string_view key, float value) {
    write(key, Value(std::in_place_index<1>, value));
}
void SqliteKeyValueStore::setBool(std::string_view key, bool value) {
    write(key, Value(std::in_place_index<2>, value));
}
void SqliteKeyValueStore::setString(std::string_view key, std::string_view value) {
    write(key, Value(std::in_place_index<3>, std::string(value)));
}

void SqliteKeyValueStore::write(std::string_view key, Value value) {
    sqlite3_stmt* upsert = upsert_.get();
    {
        sqlite::ResetOnExit reset(upsert);
        sqlite::bindText(upsert, 1, key);
        sqlite3_bind_int(upsert, 2, static_cast<int>(value.index()));
        switch (value.index()) {
            case 0: sqlite3_bind_int(upsert, 3, std::get<0>(value)); break;
            case 1: sqlite3_bind_double(upsert, 3, std::get<1>(value)); break;
            case 2: sqlite3_bind_int(upsert, 3, std::get<2>(value) ? 1 : 0); break;
            default: sqlite::bindText(upsert, 3, std::get<3>(value));
        }
        const FrameTimings::Scope timed("store writes");
        check(sqlite3_step(upsert), "write", key);
    }
    // The session keeps the new value even when the disk refused it (the failure is logged).
    const auto found = cache_.find(key);
    if (found != cache_.end())
        found->second = std::move(value);
    else
        cache_.emplace(std::string(key), std::move(value));
}

void SqliteKeyValueStore::deleteKey(std::string_view key) {
    {
        sqlite::ResetOnExit reset(erase_.get());
        sqlite::bindText(erase_.get(), 1, key);
        const FrameTimings::Scope timed("store writes");
        check(sqlite3_step(erase_.get()), "delete", key);
    }
    // find accepts a string_view through KeyHash, but erase by key does not before C++23, so the
    // iterator is erased. A key that is absent is no error.
    if (const auto found = cache_.find(key); found != cache_.end()) cache_.erase(found);
}

void SqliteKeyValueStore::deleteAll() {
    {
        sqlite::ResetOnExit reset(eraseAll_.get());
        check(sqlite3_step(eraseAll_.get()), "delete all", {});
    }
    cache_.clear();
}

void SqliteKeyValueStore::check(int rc, std::string_view what, std::string_view key) {
    // These statements return no rows, so SQLITE_DONE is their one success code.
    if (rc == SQLITE_DONE) return;
    spdlog::error("key-value store: {} of '{}' failed: {}", what, key, describe(db_.get(), rc));
    // Only marks the failure: the callback runs on to its end, and transaction rolls back
    // afterwards.
    if (transactionDepth_ > 0) transactionFailed_ = true;
}

void SqliteKeyValueStore::transaction(const std::function<void()>& writes) {
    if (transactionDepth_ > 0) {
        // Nested: joins the outer transaction.
        ++transactionDepth_;
        // The destructor lowers the depth even when writes throws: 1 becomes 2 for the nested call
        // and 1 again after it, so only the outermost call commits.
        struct Leave {
            int& depth;
            ~Leave() { --depth; }
        } leave{transactionDepth_};
        writes();
        return;
    }
    sqlite3* db = db_.get();
    // IMMEDIATE takes the write lock at the start, so a competing writer is met here and not
    // halfway through the writes.
    if (const int rc = sqlite::exec(db, "BEGIN IMMEDIATE"); rc != SQLITE_OK) {
        spdlog::error("key-value store: cannot begin a transaction: {}", describe(db, rc));
        writes();  // each write still commits on its own
        return;
    }
    transactionDepth_ = 1;
    transactionFailed_ = false;
    // The cache already took the new values, so it is read again, and only after ROLLBACK, when
    // the table holds the old ones.
    auto rollBack = [&] {
        transactionDepth_ = 0;
        sqlite::exec(db, "ROLLBACK");
        reloadCache();
    };
    try {
        writes();
    } catch (...) {
        rollBack();
        throw;
    }
    if (transactionFailed_) {
        spdlog::error("key-value store: a write failed; the transaction was rolled back");
        rollBack();
        return;
    }
    transactionDepth_ = 0;
    const FrameTimings::Scope timed("store writes");
    // A commit that fails can leave the transaction open, so it is rolled back explicitly.
    if (const int rc = sqlite::exec(db, "COMMIT"); rc != SQLITE_OK) {
        spdlog::error("key-value store: commit failed: {}", describe(db, rc));
        rollBack();
    }
}

}  // namespace engine
