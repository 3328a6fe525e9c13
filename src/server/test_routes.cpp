// Routes that let client tests reach every case: any status, a slow reply, a malformed one, an
// echo of the posted form, a log of posted bodies, an oversized reply, a gzip bomb and a redirect. A path
// may go on after a route's own part, so a client's base address can point into one.
#include <algorithm>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <zlib.h>

#include <nlohmann/json.hpp>

#include "server/form.h"
#include "server/routes.h"

namespace server {
namespace {

constexpr int kMaxDelayMs = 30000;

void status(const httplib::Request& request, httplib::Response& response) {
    // The route's pattern allows one to three digits, so stoi cannot throw; 099 or 600 still
    // reaches the range check and gets 400.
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
    // The JSON breaks off inside an array, under a success status, so a client gets as far as
    // parsing it.
    response.set_content(R"({"settings": [1, 2,)", "application/json");
}

void echo(const httplib::Request& request, httplib::Response& response) {
    const auto form = readForm(request);
    if (!form) {
        response.status = 400;
        return;
    }
    nlohmann::json fields = nlohmann::json::object();
    // A repeated name keeps its last value here, unlike Form::find, which returns the first.
    for (const auto& [name, value] : form->fields) fields[name] = value;
    // nlohmann reads a list of pairs that each start with a string as an object, so this gives the
    // keys fields and multipart, not an array.
    nlohmann::json reply = {{"fields", fields}, {"multipart", request.is_multipart_form_data()}};
    // The raw body shows the order of the fields as sent.
    if (!request.is_multipart_form_data()) reply["body"] = request.body;
    response.set_content(reply.dump(), "application/json");
}

struct PostLog {
    std::mutex lock;
    std::vector<std::string> bodies;
};

// A function-local static is built once, on first use, even when two workers arrive together; the
// log then lasts as long as the process.
PostLog& postLog() {
    static PostLog log;
    return log;
}

void logPost(const httplib::Request& request, httplib::Response& response) {
    const std::lock_guard lock(postLog().lock);
    postLog().bodies.push_back(request.body);
    response.set_content("{}", "application/json");
}

void showLog(const httplib::Request&, httplib::Response& response) {
    const std::lock_guard lock(postLog().lock);
    response.set_content(nlohmann::json(postLog().bodies).dump(), "application/json");
}

constexpr std::size_t kMaxBigBytes = 64u << 20;

void big(const httplib::Request& request, httplib::Response& response) {
    // Nine digits fit unsigned long long, and the cap cuts 999999999 to 67108864. The padding is
    // whitespace in an empty array, so the reply stays valid JSON, two bytes longer than the
    // count; 0 gives [].
    const std::size_t bytes = std::min<std::size_t>(std::stoull(request.matches[1].str()), kMaxBigBytes);
    response.set_content("[" + std::string(bytes, ' ') + "]", "application/json");
}

// A small gzip body that inflates to 64 MB of spaces.
void bomb(const httplib::Request&, httplib::Response& response) {
    // Compressed once, on the first request, and reused by later ones.
    static const std::string body = [] {
        z_stream z{};
        // 15 is the largest window; adding 16 makes zlib write a gzip header and trailer instead
        // of its own.
        deflateInit2(&z, Z_BEST_COMPRESSION, Z_DEFLATED, 15 + 16, 9, Z_DEFAULT_STRATEGY);
        const std::string chunk(1u << 20, ' ');
        std::string out;
        std::vector<unsigned char> buffer(1u << 16);
        // 64 passes feed 1 MB each; the 65th, at sent == kMaxBigBytes, feeds nothing and finishes
        // the stream.
        for (std::size_t sent = 0; sent <= kMaxBigBytes; sent += chunk.size()) {
            const bool last = sent == kMaxBigBytes;
            z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(chunk.data()));
            z.avail_in = last ? 0 : static_cast<uInt>(chunk.size());
            // A full output buffer may mean more output is waiting, so deflate repeats until it
            // leaves room.
            do {
                z.next_out = buffer.data();
                z.avail_out = static_cast<uInt>(buffer.size());
                deflate(&z, last ? Z_FINISH : Z_NO_FLUSH);
                out.append(reinterpret_cast<char*>(buffer.data()), buffer.size() - z.avail_out);
            } while (z.avail_out == 0);
        }
        deflateEnd(&z);
        return out;
    }();
    response.set_header("Content-Encoding", "gzip");
    response.set_content(body, "application/octet-stream");
}

void redirect(const httplib::Request& request, httplib::Response& response) {
    response.set_redirect(request.get_param_value("to"));
}

}  // namespace

// httplib matches a pattern against the whole path, hence the optional (/.*)? tails. A POST to
// /test/log/x is logged, and a GET of /test/log reads the log back.
std::vector<Route> testRoutes() {
    return {
        {true, true, R"(/test/status/(\d{1,3})(/.*)?)", status},
        {true, true, R"(/test/slow/(\d{1,5})(/.*)?)", slow},
        {true, true, R"(/test/garbage(/.*)?)", garbage},
        {false, true, R"(/test/echo(/.*)?)", echo},
        {false, true, R"(/test/log/.*)", logPost},
        {true, false, "/test/log", showLog},
        {true, true, R"(/test/big/(\d{1,9})(/.*)?)", big},
        {true, true, R"(/test/bomb(/.*)?)", bomb},
        {true, false, "/test/redirect", redirect},
    };
}

}  // namespace server
