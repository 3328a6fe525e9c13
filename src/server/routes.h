#pragma once
// The server's endpoints, one table; each endpoint lives in its own file.
#include <string>
#include <vector>

#include <httplib.h>

#include "server/server_state.h"

namespace server {

struct Route {
    bool get;
    bool post;
    std::string pattern;  // a regular expression, as cpp-httplib takes it
    httplib::Server::Handler handler;
};

httplib::Server::Handler syncRoute(ServerState& state);
httplib::Server::Handler findGameRoute(ServerState& state);
httplib::Server::Handler saveGameRoute(ServerState& state);
std::vector<Route> testRoutes();

// The game's endpoints, and with testRoutes also those that let client tests reach every case.
std::vector<Route> routes(ServerState& state, bool withTestRoutes);
void install(httplib::Server& http, const std::vector<Route>& table);

}  // namespace server
