#pragma once
// What the endpoints share: the server's database.
#include <sqlite3.h>

namespace server {

struct ServerState {
    sqlite3* db = nullptr;
};

}  // namespace server
