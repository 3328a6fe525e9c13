/*
 * Builds the table of endpoints around the shared state and registers it with the HTTP server,
 * each row under the methods it allows.
 */
#include "server/routes.h"

namespace server {

std::vector<Route> routes(ServerState& state, bool withTestRoutes) {
    std::vector<Route> table = {
        {false, true, "/cmd/sync", syncRoute(state)},
        {false, true, "/cmd/findgame", findGameRoute(state)},
        {false, true, "/cmd/savegame", saveGameRoute(state)},
    };
    if (withTestRoutes)
        for (auto& route : testRoutes()) table.push_back(std::move(route));
    return table;
}

// Get and Post take their own copy of the handler, so main can pass a temporary table.
void install(httplib::Server& http, const std::vector<Route>& table) {
    for (const auto& route : table) {
        if (route.get) http.Get(route.pattern, route.handler);
        if (route.post) http.Post(route.pattern, route.handler);
    }
}

}  // namespace server
