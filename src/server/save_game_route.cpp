// /cmd/savegame: a placeholder reply until the endpoint gets its behaviour.
#include "server/routes.h"

namespace server {

httplib::Server::Handler saveGameRoute(ServerState&) {
    return [](const httplib::Request&, httplib::Response& response) {
        response.set_content("{}", "application/json");
    };
}

}  // namespace server
