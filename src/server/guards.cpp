/*
 * Sets the server's limits and puts one check in front of routing. The pre-routing handler
 * compares Host, and Origin when present, with the loopback names plus the bound port; a match
 * goes on to the routes, anything else ends there with a 403.
 */
#include "server/guards.h"

#include <array>
#include <string>

#include "server/replies.h"

namespace server {
namespace {

// The match is exact: with port 8080, localhost:8080 passes, while localhost alone or another port
// does not.
bool isOwnAuthority(const std::string& authority, int port) {
    const std::string suffix = ":" + std::to_string(port);
    for (const char* host : {"127.0.0.1", "localhost", "[::1]"})
        if (authority == host + suffix) return true;
    return false;
}

bool isOwnOrigin(const std::string& origin, int port) {
    for (const char* scheme : {"http://", "https://"})
        if (origin.starts_with(scheme) && isOwnAuthority(origin.substr(std::string(scheme).size()), port)) return true;
    return false;
}

}  // namespace

void guard(httplib::Server& http, const std::atomic<int>& port) {
    http.set_payload_max_length(kMaxBodyBytes);
    http.set_read_timeout(5);
    http.set_write_timeout(5);
    http.set_keep_alive_max_count(20);
    // Headers and body go out as separate writes: without this, delayed acknowledgements hold
    // every reply back by about 40 ms.
    http.set_tcp_nodelay(true);
    // httplib takes ownership of the pool and deletes it.
    http.new_task_queue = [] { return new httplib::ThreadPool(kWorkerThreads); };
    http.set_exception_handler([](const httplib::Request&, httplib::Response& response, const std::exception_ptr&) {
        refuse(response, 500, "internal error");
    });
    // port is captured by reference, so the atomic must outlive the server's handling of requests.
    http.set_pre_routing_handler([&port](const httplib::Request& request, httplib::Response& response) {
        const bool ownHost = isOwnAuthority(request.get_header_value("Host"), port);
        const bool ownOrigin = !request.has_header("Origin") || isOwnOrigin(request.get_header_value("Origin"), port);
        if (ownHost && ownOrigin) return httplib::Server::HandlerResponse::Unhandled;
        forbidden(response);
        return httplib::Server::HandlerResponse::Handled;
    });
}

}  // namespace server
