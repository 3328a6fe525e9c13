#pragma once
// The players the server knows: an id, a pass it issued (kept only as a salted hash) and the
// profile summary the player's game last posted.
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "server/form.h"
#include "server/server_state.h"

namespace server {

struct NewUser {
    int id = 0;
    std::string pass;  // handed to the player once, never stored in the clear
};

// Creates the tables when they are missing.
void createUserTables(sqlite3* db);

// A new user with a fresh random pass; nothing when the database refuses.
std::optional<NewUser> createUser(ServerState& state);

// The id of the user the form's "user_id" and "pass" name, when the pass is theirs.
std::optional<int> authenticate(ServerState& state, const Form& form);

bool storeProfile(ServerState& state, int id, const nlohmann::json& profile);

}  // namespace server
