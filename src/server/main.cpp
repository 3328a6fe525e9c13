// lanesplit-server: the local game server peer on 127.0.0.1.
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <iostream>
#include <thread>

#include <unistd.h>

#include <fstream>
#include <memory>

#include <CLI/CLI.hpp>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include "engine/data/content.h"
#include "server/guards.h"
#include "server/routes.h"
#include "server/server_database.h"

namespace {

constexpr const char* kHost = "127.0.0.1";

sigset_t stopSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    return signals;
}

// The settings every client gets: a JSON object with the fields of the game's remote settings.
nlohmann::json readSettings(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read the settings file " + file);
    // With exceptions off, a parse error yields a discarded value, which is no object and so fails
    // the next check.
    auto settings = nlohmann::json::parse(in, nullptr, false);
    if (!settings.is_object()) throw std::runtime_error("the settings file " + file + " holds no JSON object");
    return settings;
}

// An empty cert means plain HTTP. SSLServer reports a bad certificate or key through is_valid
// rather than by throwing, so it is checked here, before anything binds.
std::unique_ptr<httplib::Server> makeServer(const std::string& cert, const std::string& key) {
    if (cert.empty()) return std::make_unique<httplib::Server>();
    auto https = std::make_unique<httplib::SSLServer>(cert.c_str(), key.c_str());
    if (!https->is_valid()) throw std::runtime_error("cannot use the certificate " + cert + " with its key " + key);
    return https;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Lanesplit local game server"};
    int port = 0;
    std::string db = ":memory:";
    app.add_option("--port", port, "port on 127.0.0.1 (0 picks a free one)")->check(CLI::Range(0, 65535));
    app.add_option("--db", db, "SQLite file of the server (default: in memory)");
    std::string settingsFile = (engine::data::dataDir() / "synced_data.json").string();
    app.add_option("--settings", settingsFile, "JSON file of the settings sent to every client")
        ->check(CLI::ExistingFile);
    bool withTestRoutes = false;
    app.add_flag("--test-routes", withTestRoutes, "Also answer the routes that client tests use");
    std::string cert, key;
    auto* certOption =
        app.add_option("--cert", cert, "Serve HTTPS with this PEM certificate")->check(CLI::ExistingFile);
    auto* keyOption = app.add_option("--key", key, "The certificate's PEM private key")->check(CLI::ExistingFile);
    // Each option needs the other, so makeServer gets either both paths or neither.
    certOption->needs(keyOption);
    keyOption->needs(certOption);
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        return app.exit(e);
    } catch (const CLI::ParseError& e) {
        // exit prints the message; its own code is dropped so that a bad command line gives 2,
        // apart from the 1 of a failed start.
        app.exit(e);
        return 2;
    }

    // Signals are taken by sigwait below, never by a handler racing the server's threads.
    const sigset_t signals = stopSignals();
    // Threads inherit the mask of the thread that starts them, so this must come before the
    // listener and the worker pool: a thread with SIGTERM unblocked could take it and end the
    // process before sigwait sees it.
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    try {
        // database and state are declared before server, so they are destroyed after it; the
        // handlers keep references to state.
        server::ServerDatabase database(db);
        server::ServerState state;
        state.db = database.get();
        state.settings = readSettings(settingsFile);
        const auto server = makeServer(cert, key);
        httplib::Server& http = *server;
        std::atomic<int> boundPort = 0;
        server::guard(http, boundPort);
        server::install(http, server::routes(state, withTestRoutes));
        // An idle keep-alive connection holds up stop() for this long.
        http.set_keep_alive_timeout(1);

        // Binding to any port returns the port the system picked, while binding to a given one
        // only returns success, so both are folded into one number, with -1 for failure.
        const int bound = port == 0 ? http.bind_to_any_port(kHost) : (http.bind_to_port(kHost, port) ? port : -1);
        // Set before the listener starts, since the guard compares each Host header with it.
        boundPort = bound;
        if (bound <= 0) {
            std::cerr << "lanesplit-server: cannot listen on " << kHost << ":" << port << "\n";
            return 1;
        }
        // endl flushes, so a parent process reading a pipe gets the port at once.
        std::cout << "listening on " << kHost << ":" << bound << std::endl;

        std::atomic<bool> listenFailed = false;
        std::thread listener([&] {
            if (!http.listen_after_bind()) {
                listenFailed = true;
                kill(getpid(), SIGTERM);  // wakes the sigwait below
            }
        });
        int received = 0;
        sigwait(&signals, &received);
        // stop() does nothing before the loop runs, so a signal right after start must wait for it.
        while (!http.is_running() && !listenFailed) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        // stop ends listen_after_bind, which lets join return; joining first would wait forever.
        http.stop();
        listener.join();
        return listenFailed ? 1 : 0;
    } catch (const std::exception& e) {
        std::cerr << "lanesplit-server: " << e.what() << "\n";
        return 1;
    }
}
