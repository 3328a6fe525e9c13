/*
 * Starts the server as a child process with its stdout on a pipe and learns from the first line
 * which port it listens on. The constructor prepares the settings and certificate files first,
 * forks, and returns only once a port is known. The files lie in the object's temporary folder,
 * and stop ends and reaps the child.
 */
#include "support/local_server.h"

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <vector>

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
        // End of file also ends the line, so a server that exits early is noticed without waiting
        // for the timeout.
        if (::read(fd, &c, 1) != 1 || c == '\n') break;
        line += c;
    }
    return line;
}

void makeCertificate(const std::filesystem::path& dir) {
    const std::string command =
        "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 1 "
        "-subj /CN=localhost -addext subjectAltName=DNS:localhost,IP:127.0.0.1 -keyout '" +
        (dir / "key.pem").string() + "' -out '" + (dir / "cert.pem").string() + "' >/dev/null 2>&1";
    if (std::system(command.c_str()) != 0) throw std::runtime_error("openssl could not make a test certificate");
}

}  // namespace

std::string serverBinary() { return LANESPLIT_BINARY_DIR "/lanesplit-server"; }

LocalServer::LocalServer(const LocalServerOptions& options) : https_(options.https) {
    std::vector<std::string> args{serverBinary(), "--port", "0", "--db", database().string()};
    if (options.testRoutes) args.emplace_back("--test-routes");
    if (!options.settingsJson.empty()) {
        const auto file = dir_ / "settings.json";
        std::ofstream(file) << options.settingsJson;
        args.insert(args.end(), {"--settings", file.string()});
    }
    if (https_) {
        makeCertificate(dir_.path());
        args.insert(args.end(), {"--cert", certificate().string(), "--key", (dir_ / "key.pem").string()});
    }
    std::vector<char*> argv;
    argv.reserve(args.size() + 1);
    // These pointers refer into args, which must not change from here to execv.
    for (auto& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    int out[2];
    // Close-on-exec shuts both pipe ends in the server; the copy dup2 makes on stdout lacks the
    // flag and stays open.
    if (pipe2(out, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
    pid_ = fork();
    if (pid_ == 0) {
        dup2(out[1], STDOUT_FILENO);
        execv(argv[0], argv.data());
        _exit(127);
    }
    // While the parent held this write end, readLine would see no end of file from a dead server.
    close(out[1]);
    const std::string line = pid_ > 0 ? readLine(out[0]) : std::string();
    close(out[0]);
    if (line.rfind(kBanner, 0) == 0) port_ = std::stoi(line.substr(kBanner.size()));
    if (port_ <= 0) {
        // The destructor does not run when a constructor throws, so the child is reaped here.
        stop();
        throw std::runtime_error("lanesplit-server did not start: '" + line + "'");
    }
}

LocalServer::~LocalServer() { stop(); }

int LocalServer::stop(int signal) {
    if (pid_ > 0) {
        kill(pid_, signal);
        waitpid(pid_, &status_, 0);
        pid_ = -1;
    }
    return status_;
}

}  // namespace test
