#include "server/server_database.h"

#include "server/users.h"

#include <stdexcept>

namespace server {

ServerDatabase::ServerDatabase(const std::filesystem::path& file) {
    std::string error;
    db_ = engine::sqlite::open(file.string(), error);
    if (!db_) throw std::runtime_error("cannot open " + file.string() + ": " + error);
    // Wait up to two seconds for another connection's lock before giving SQLITE_BUSY; set first so
    // the statements below wait too.
    sqlite3_busy_timeout(db_.get(), 2000);
    if (engine::sqlite::exec(db_.get(), "PRAGMA journal_mode=WAL") != SQLITE_OK ||
        engine::sqlite::exec(db_.get(), "PRAGMA synchronous=NORMAL") != SQLITE_OK)
        throw std::runtime_error("cannot use " + file.string() + ": " + sqlite3_errmsg(db_.get()));
    createUserTables(db_.get());
}

}  // namespace server
