// /cmd/sync: a placeholder reply until the endpoint gets its behaviour.
#include "server/routes.h"

namespace server {

httplib::Server::Handler syncRoute(ServerState&) {
    return [](const httplib::Request&, httplib::Response& response) {
        response.set_content("{}", "application/json");
    };
}

}  // namespace server
