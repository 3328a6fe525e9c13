#pragma once
// Runs the built lanesplit-server on a free port with its own database for one test.
#include <string>

#include <sys/types.h>

#include "support/temp_dir.h"

namespace test {

class LocalServer {
public:
    LocalServer();  // throws std::runtime_error when the server does not come up
    ~LocalServer();
    LocalServer(const LocalServer&) = delete;
    LocalServer& operator=(const LocalServer&) = delete;

    int port() const { return port_; }
    std::string baseUrl() const { return "http://127.0.0.1:" + std::to_string(port_); }

    // Sends SIGTERM and waits; returns the wait status (as waitpid gives it). Idempotent.
    int stop();

private:
    TempDir dir_;
    pid_t pid_ = -1;
    int port_ = 0;
    int status_ = 0;
};

// The path of the built server binary.
std::string serverBinary();

}  // namespace test
