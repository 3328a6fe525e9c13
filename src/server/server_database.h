#pragma once
// The server's SQLite file, opened in WAL mode for the endpoints that keep state.
#include <filesystem>

#include "engine/store/sqlite.h"

namespace server {

class ServerDatabase {
public:
    // Throws std::runtime_error naming the file when it cannot be opened.
    explicit ServerDatabase(const std::filesystem::path& file);
    sqlite3* get() const { return db_.get(); }

private:
    engine::sqlite::Database db_;
};

}  // namespace server
