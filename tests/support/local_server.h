#pragma once
// Runs the built lanesplit-server on a free port with its own database for one test, with the
// routes that client tests use.
#include <csignal>
#include <filesystem>
#include <string>

#include <sys/types.h>

#include "support/temp_dir.h"

namespace test {

struct LocalServerOptions {
    std::string settingsJson;  // the settings the server hands out; empty = the shipped ones
    bool https = false;        // serve HTTPS with a fresh self-signed certificate
    bool testRoutes = true;    // also the routes that only client tests use
};

class LocalServer {
public:
    explicit LocalServer(const LocalServerOptions& options = {});  // throws std::runtime_error when it does not come up
    ~LocalServer();
    LocalServer(const LocalServer&) = delete;
    LocalServer& operator=(const LocalServer&) = delete;

    int port() const { return port_; }
    std::string baseUrl() const {
        return (https_ ? "https://localhost:" : "http://127.0.0.1:") + std::to_string(port_);
    }
    // The self-signed certificate of an HTTPS server, for the client's CA-file setting.
    std::filesystem::path certificate() const { return dir_ / "cert.pem"; }
    std::filesystem::path database() const { return dir_ / "server.db"; }

    // Sends the signal and waits; returns the wait status (as waitpid gives it). Idempotent.
    int stop(int signal = SIGTERM);

private:
    TempDir dir_;
    bool https_ = false;
    pid_t pid_ = -1;
    int port_ = 0;
    int status_ = 0;
};

// The path of the built server binary.
std::string serverBinary();

}  // namespace test
