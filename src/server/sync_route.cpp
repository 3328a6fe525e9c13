// /cmd/sync: a player's game sends its profile summary and gets the settings, its user id and,
// on its first sync, the pass that proves it is that user from then on.
#include <charconv>

#include <nlohmann/json.hpp>

#include "server/form.h"
#include "server/replies.h"
#include "server/routes.h"
#include "server/users.h"

namespace server {
namespace {

// What the server keeps of a sync: every posted field but the pass.
nlohmann::json profileOf(const Form& form) {
    nlohmann::json profile = nlohmann::json::object();
    for (const auto& [name, value] : form.fields) {
        if (name == "pass") continue;
        if (name == "cars[]")
            profile["cars"].push_back(value);
        else if (!profile.contains(name))
            profile[name] = value;
    }
    return profile;
}

double levelOf(const Form& form) {
    const std::string* text = form.find("level");
    int level = 0;
    if (text) std::from_chars(text->data(), text->data() + text->size(), level);
    return level;
}

}  // namespace

httplib::Server::Handler syncRoute(ServerState& state) {
    return [&state](const httplib::Request& request, httplib::Response& response) {
        const auto form = readForm(request);
        if (!form) return malformedForm(response);
        const std::string* userId = form->find("user_id");
        nlohmann::json reply = nlohmann::json::object();
        int id = 0;
        if (!userId || userId->empty() || *userId == "0") {
            const auto created = createUser(state);
            if (!created) return refuse(response, 500, "cannot create the user");
            id = created->id;
            reply["pass"] = created->pass;
        } else if (const auto known = authenticate(state, *form)) {
            id = *known;
        } else {
            return forbidden(response);
        }
        if (!storeProfile(state, id, profileOf(*form))) return refuse(response, 500, "cannot store the profile");
        const std::string* type = form->find("sync_type");
        if (!type || *type != "USER") reply["settings"] = state.settings;
        reply["userID"] = id;
        reply["level"] = levelOf(*form);
        response.set_content(reply.dump(), "application/json");
    };
}

}  // namespace server
