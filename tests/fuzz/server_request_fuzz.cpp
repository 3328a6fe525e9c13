// The local server's request parsing on any bytes: each input, with "{port}" standing for the
// server's port, is sent as one request over loopback to the server's own routes; it must answer
// or close, and stay up for the next.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>

#include <httplib.h>

#include "server/guards.h"
#include "server/routes.h"
#include "server/server_database.h"

namespace {

int g_port = 0;

void startServer() {
    static server::ServerDatabase database(":memory:");
    static server::ServerState state;
    state.db = database.get();
    static httplib::Server http;
    static std::atomic<int> boundPort = 0;
    server::guard(http, boundPort);  // the same checks of hosts and sizes as the real server
    server::install(http, server::routes(state, true));
    http.set_read_timeout(0, 200'000);
    http.set_keep_alive_max_count(1);
    g_port = http.bind_to_any_port("127.0.0.1");
    if (g_port <= 0) std::abort();
    boundPort = g_port;
    static std::thread listener([] { http.listen_after_bind(); });
    listener.detach();
    while (!http.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    startServer();
    return 0;
}

// The server refuses every Host but its own, and its port is only known once bound: inputs
// write "{port}" for it.
std::string withPort(const std::uint8_t* data, std::size_t size) {
    std::string request(reinterpret_cast<const char*>(data), size);
    const std::string port = std::to_string(g_port);
    for (auto at = request.find("{port}"); at != std::string::npos; at = request.find("{port}", at + port.size()))
        request.replace(at, 6, port);
    return request;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string request = withPort(data, size);
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0) return 0;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(g_port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Refused means the server died. Thousands of connections a second can also run out of
    // local ports or fill the listen queue for a moment: those are waited out.
    for (int tries = 0; ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0; ++tries) {
        if (errno == ECONNREFUSED || tries == 1000) std::abort();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    for (std::size_t sent = 0; sent < request.size();) {
        const ssize_t n = ::send(fd, request.data() + sent, request.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) break;
        sent += static_cast<std::size_t>(n);
    }
    ::shutdown(fd, SHUT_WR);
    char reply[4096];
    while (::recv(fd, reply, sizeof reply, 0) > 0) {}
    // Closed with a reset, so no local port is left waiting out TIME_WAIT.
    const linger reset{1, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
    ::close(fd);
    return 0;
}
