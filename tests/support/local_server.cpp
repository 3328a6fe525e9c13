#include "support/local_server.h"

#include <csignal>
#include <stdexcept>

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace test {
namespace {

constexpr int kStartTimeoutMs = 10000;
constexpr std::string_view kBanner = "listening on 127.0.0.1:";

// Reads the server's first line, giving up when it does not arrive in time.
std::string readLine(int fd) {
    std::string line;
    char c = 0;
    while (line.size() < 256) {
        pollfd ready{fd, POLLIN, 0};
        if (::poll(&ready, 1, kStartTimeoutMs) <= 0) break;
        if (::read(fd, &c, 1) != 1 || c == '\n') break;
        line += c;
    }
    return line;
}

}  // namespace

std::string serverBinary() { return LANESPLIT_BINARY_DIR "/lanesplit-server"; }

LocalServer::LocalServer() {
    int out[2];
    if (pipe2(out, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
    const std::string binary = serverBinary();
    const std::string db = (dir_ / "server.db").string();
    pid_ = fork();
    if (pid_ == 0) {
        dup2(out[1], STDOUT_FILENO);
        execl(binary.c_str(), binary.c_str(), "--port", "0", "--db", db.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(out[1]);
    const std::string line = pid_ > 0 ? readLine(out[0]) : std::string();
    close(out[0]);
    if (line.rfind(kBanner, 0) == 0) port_ = std::stoi(line.substr(kBanner.size()));
    if (port_ <= 0) {
        stop();
        throw std::runtime_error("lanesplit-server did not start: '" + line + "'");
    }
}

LocalServer::~LocalServer() { stop(); }

int LocalServer::stop() {
    if (pid_ > 0) {
        kill(pid_, SIGTERM);
        waitpid(pid_, &status_, 0);
        pid_ = -1;
    }
    return status_;
}

}  // namespace test
