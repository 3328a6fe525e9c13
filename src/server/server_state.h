#pragma once
// What the endpoints share: the server's database (behind one lock: handlers run on many
// threads) and the settings it hands to every client.
#include <mutex>

#include <nlohmann/json.hpp>
#include <sqlite3.h>

namespace server {

struct ServerState {
    sqlite3* db = nullptr;
    std::mutex dbLock;
    nlohmann::json settings = nlohmann::json::object();
};

}  // namespace server
