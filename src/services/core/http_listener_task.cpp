#include "services/core/http_listener_task.h"

#include <atomic>
#include <chrono>
#include <mutex>
#include <optional>
#include <regex>
#include <thread>

#include <httplib.h>
#include <spdlog/spdlog.h>

#include "engine/core/world.h"

namespace Orvantis {
namespace {

constexpr const char* kLoopback = "127.0.0.1";

struct Listening {
    httplib::Server server;
    std::mutex mutex;
    std::optional<HttpListenerTask::Query> query;  // the first request's keys; empty map: none
    std::atomic<bool> finished = false;
};

std::optional<int> portOf(const std::string& url) {
    static const std::regex pattern(R"(^https?://[^/:]+:(\d{1,5})(/.*)?$)");
    std::smatch m;
    if (!std::regex_match(url, m, pattern)) return std::nullopt;
    const int port = std::stoi(m[1]);
    if (port <= 0 || port > 65535) return std::nullopt;
    return port;
}

}  // namespace

engine::Task HttpListenerTask::ListenAsync(std::string url, std::function<void(Query)> callback) {
    const auto port = portOf(url);
    if (!port) {
        spdlog::error("HttpListenerTask: not a listening address: {}", url);
        co_return;
    }
    // The state lives in the task's frame, which outlives the worker: however the task ends (also
    // when its owner goes away), the joiner stops the server and joins the worker first.
    Listening state;
    state.server.Get(R"(.*)", [&state](const httplib::Request& request, httplib::Response& response) {
        Query query;
        for (const auto& [key, value] : request.params) query[key] = value;
        if (!query.empty())
            response.set_content("You can safely close this window now.", "text/plain");
        else
            response.status = 204;  // no keys: no answer and no callback
        std::lock_guard lock(state.mutex);
        if (!state.query) state.query = std::move(query);
        state.server.stop();  // one request only
    });
    if (!state.server.bind_to_port(kLoopback, *port)) {
        spdlog::error("HttpListenerTask: cannot listen on {}:{}", kLoopback, *port);
        co_return;
    }
    std::thread worker([&state] {
        state.server.listen_after_bind();
        state.finished = true;
    });
    struct Joiner {
        Listening& state;
        std::thread& worker;
        ~Joiner() {
            // A stop before the server runs is lost, so repeat it until the worker is done.
            while (!state.finished) {
                state.server.stop();
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            if (worker.joinable()) worker.join();
        }
    } joiner{state, worker};
    co_await engine::waitUntil([&state] { return state.finished.load(); });
    Query query;
    {
        std::lock_guard lock(state.mutex);
        if (state.query) query = *state.query;
    }
    if (!query.empty() && callback) callback(std::move(query));
}

}  // namespace Orvantis
