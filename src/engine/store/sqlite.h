#pragma once
// Thin RAII owners for SQLite handles and a prepared statement helper.
#include <memory>
#include <string>
#include <string_view>

#include <sqlite3.h>

namespace engine::sqlite {

struct CloseDatabase {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
struct FinalizeStatement {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Database = std::unique_ptr<sqlite3, CloseDatabase>;
using Statement = std::unique_ptr<sqlite3_stmt, FinalizeStatement>;

// Opens (creating) a database; on failure the returned handle is empty and error says why.
Database open(const std::string& file, std::string& error);

// Prepares one statement kept for the connection's life; empty on failure.
Statement prepare(sqlite3* db, std::string_view sql);

// Runs SQL without parameters (schema, pragmas, BEGIN/COMMIT). Returns SQLITE_OK or the error.
int exec(sqlite3* db, const char* sql);

// Resets a kept statement when it goes out of scope, so its read lock never lingers.
class ResetOnExit {
public:
    explicit ResetOnExit(sqlite3_stmt* statement) : statement_(statement) {}
    ~ResetOnExit() {
        sqlite3_reset(statement_);
        sqlite3_clear_bindings(statement_);
    }
    ResetOnExit(const ResetOnExit&) = delete;
    ResetOnExit& operator=(const ResetOnExit&) = delete;

private:
    sqlite3_stmt* statement_;
};

inline int bindText(sqlite3_stmt* statement, int index, std::string_view text) {
    return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

}  // namespace engine::sqlite
