// /cmd/savegame: a placeholder reply for its player until the endpoint gets its behaviour.
#include "server/form.h"
#include "server/replies.h"
#include "server/routes.h"
#include "server/users.h"

namespace server {

httplib::Server::Handler saveGameRoute(ServerState& state) {
    return [&state](const httplib::Request& request, httplib::Response& response) {
        // A player's games are theirs alone: the pass proves who asks.
        const auto form = readForm(request);
        if (!form) return malformedForm(response);
        if (!authenticate(state, *form)) return forbidden(response);
        response.set_content("{}", "application/json");
    };
}

}  // namespace server
