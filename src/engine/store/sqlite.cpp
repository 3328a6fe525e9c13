/*
 * Opens connections, prepares statements and runs plain SQL, handing raw SQLite handles to owners
 * that release them.
 */
#include "engine/store/sqlite.h"

namespace engine::sqlite {

Database open(const std::string& file, std::string& error) {
    sqlite3* raw = nullptr;
    // NOMUTEX means that one connection must not be used by two threads at once.
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    const int rc = sqlite3_open_v2(file.c_str(), &raw, flags, nullptr);
    // SQLite can return a handle even when opening fails, and it must still be closed, so it gets
    // its owner before rc is checked.
    Database db(raw);
    if (rc != SQLITE_OK) {
        error = raw ? sqlite3_errmsg(raw) : sqlite3_errstr(rc);
        return {};
    }
    sqlite3_extended_result_codes(raw, 1);
    return db;
}

Statement prepare(sqlite3* db, std::string_view sql) {
    sqlite3_stmt* raw = nullptr;
    sqlite3_prepare_v3(db, sql.data(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
    return Statement(raw);
}

int exec(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }

}  // namespace engine::sqlite
