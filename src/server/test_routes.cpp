// Routes that let client tests reach every case: any status, a slow reply, a malformed one,
// and an echo of the posted form.
#include <algorithm>
#include <chrono>
#include <thread>

#include <nlohmann/json.hpp>

#include "server/form.h"
#include "server/routes.h"

namespace server {
namespace {

constexpr int kMaxDelayMs = 30000;

void status(const httplib::Request& request, httplib::Response& response) {
    const int code = std::stoi(request.matches[1].str());
    if (code < 100 || code > 599) {
        response.status = 400;
        return;
    }
    response.status = code;
    response.set_content(R"({"status":)" + std::to_string(code) + "}", "application/json");
}

void slow(const httplib::Request& request, httplib::Response& response) {
    const int delay = std::min(std::stoi(request.matches[1].str()), kMaxDelayMs);
    std::this_thread::sleep_for(std::chrono::milliseconds(delay));
    response.set_content("{}", "application/json");
}

void garbage(const httplib::Request&, httplib::Response& response) {
    response.set_content(R"({"settings": [1, 2,)", "application/json");
}

void echo(const httplib::Request& request, httplib::Response& response) {
    nlohmann::json fields = nlohmann::json::object();
    for (const auto& [name, value] : formFields(request)) fields[name] = value;
    nlohmann::json reply = {{"fields", fields}, {"multipart", request.is_multipart_form_data()}};
    response.set_content(reply.dump(), "application/json");
}

}  // namespace

std::vector<Route> testRoutes() {
    return {
        {true, true, R"(/test/status/(\d{1,3}))", status},
        {true, true, R"(/test/slow/(\d{1,5}))", slow},
        {true, true, "/test/garbage", garbage},
        {false, true, "/test/echo", echo},
    };
}

}  // namespace server
