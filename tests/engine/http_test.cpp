/*
 * Checks what the HTTP client reports once a request has finished: status, text and error. The
 * server is shared by a whole suite, while each test has its own client. A test starts a request,
 * finish() polls the client until the request is done, and only then is the reply read. A table of
 * paths covers answers and failures, and the single tests cover form encoding, refused addresses,
 * redirects, callbacks and size caps.
 */
#include <chrono>
#include <memory>
#include <thread>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/net/http.h"
#include "support/local_server.h"

namespace {

using namespace std::chrono_literals;
using engine::Http;
using engine::HttpReply;
using engine::HttpRequest;

class HttpTest : public testing::Test {
protected:
    // googletest runs this pair once per suite, so HttpTest and the derived HttpReplies each start
    // a server and stop it again.
    static void SetUpTestSuite() { server_ = std::make_unique<test::LocalServer>(); }
    static void TearDownTestSuite() { server_.reset(); }

    static std::string url(const std::string& path) { return server_->baseUrl() + path; }

    // Drives the client the way the frame loop does, with a generous guard against a hang.
    void finish(const std::shared_ptr<HttpRequest>& request) {
        // The guard is longer than the longest timeout used here, 10 s, so a request's own timeout
        // ends it first.
        const auto guard = std::chrono::steady_clock::now() + 20s;
        while (!request->done() && std::chrono::steady_clock::now() < guard) {
            http_.poll();
            std::this_thread::sleep_for(2ms);
        }
        ASSERT_TRUE(request->done());
    }

    static inline std::unique_ptr<test::LocalServer> server_;
    Http http_;
};

struct ReplyCase {
    const char* name;
    const char* path;
    std::chrono::milliseconds timeout;
    long status;
    bool failed;  // no HTTP answer at all
    // Whether the text parses as JSON. An empty text does not, so the failed rows have false here.
    bool jsonReply;
    // Defaulted so that a row only names it to ask for the other encoding.
    bool multipart = true;
};

// Status 0 goes with a failure that produced no usable answer: /test/slow/3000 with a 200 ms
// timeout ends as 0 and failed. The malformed row is a 200 whose text is not JSON; the client
// still calls that ok, so judging the text is left to its caller.
const ReplyCase kReplies[] = {
    {"answered", "/cmd/sync", 5000ms, 200, false, true},
    {"answered_urlencoded", "/test/echo", 5000ms, 200, false, true, false},
    {"error_status", "/test/status/503", 5000ms, 503, false, true},
    {"not_found", "/cmd/nothing", 5000ms, 404, false, false},
    {"timed_out", "/test/slow/3000", 200ms, 0, true, false},
    {"malformed", "/test/garbage", 5000ms, 200, false, false},
    // Refused above the reply cap, which counts the bytes after decompression.
    {"too_large", "/test/big/5000000", 5000ms, 0, true, false},
    {"gzip_bomb", "/test/bomb", 5000ms, 0, true, false},
};

void PrintTo(const ReplyCase& c, std::ostream* out) { *out << c.name; }

class HttpReplies : public HttpTest, public testing::WithParamInterface<ReplyCase> {};

TEST_P(HttpReplies, ArriveAsTheServerSentThem) {
    const ReplyCase& c = GetParam();
    auto request = http_.postForm(url(c.path), {{"userID", "7"}}, c.timeout, c.multipart);
    finish(request);
    const HttpReply& reply = request->reply();
    EXPECT_EQ(reply.status, c.status);
    // An HTTP error status is not a client error: for 503 the error text stays empty, yet ok() is
    // false.
    EXPECT_EQ(!reply.error.empty(), c.failed) << reply.error;
    EXPECT_EQ(reply.ok(), c.status == 200 && !c.failed);
    EXPECT_EQ(nlohmann::json::accept(reply.text), c.jsonReply) << reply.text;
}

INSTANTIATE_TEST_SUITE_P(Cases, HttpReplies, testing::ValuesIn(kReplies),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HttpTest, FormFieldsReachTheServerIntactInBothEncodings) {
    // The length 15 is given because the value holds a zero byte; built from the literal alone,
    // the string would stop after the 10 bytes before it.
    const Http::Fields fields = {{"name", "a&b=c d+e%"},
                                 {"data", std::string("line\nbreak\0zero", 15)},
                                 {"empty", ""},
                                 {"unicode", "\xc3\xa9\xe2\x82\xac"}};
    for (const bool multipart : {true, false}) {
        auto request = http_.postForm(url("/test/echo"), fields, 5s, multipart);
        finish(request);
        ASSERT_TRUE(request->reply().ok()) << request->reply().error;
        const auto echo = nlohmann::json::parse(request->reply().text);
        // The server says which encoding it saw, so the two passes cannot both test the same one.
        EXPECT_EQ(echo["multipart"], multipart);
        for (const auto& [name, value] : fields) EXPECT_EQ(echo["fields"][name], value) << name << multipart;
    }
}

TEST_F(HttpTest, AddressesOutsideTheRulesAreRefusedBeforeAnythingIsSent) {
    for (const char* address :
         {"http://example.org/x", "ftp://127.0.0.1/", "http://127.0.0.1:1@evil.example/",
          "https://user:pw@example.org/", "http://127.0.0.1:99999/", "http://127.evil.example/"}) {
        auto request = http_.download(address, 5s);
        finish(request);
        EXPECT_NE(request->reply().error.find("address refused"), std::string::npos) << address;
    }
}

TEST_F(HttpTest, ARedirectIsFollowedOnlyToAnAllowedAddress) {
    // Both requests are started before either is finished, so polling for the first also drives
    // the second.
    auto allowed = http_.download(url("/test/redirect?to=") + url("/test/status/200"), 5s);
    auto refused = http_.download(url("/test/redirect?to=http://example.org/"), 5s);
    finish(allowed);
    finish(refused);
    EXPECT_EQ(allowed->reply().status, 200) << allowed->reply().error;
    EXPECT_NE(refused->reply().error.find("redirect refused"), std::string::npos) << refused->reply().error;
}

TEST_F(HttpTest, RefusedWhenTheServerIsNotRunning) {
    std::string stopped;
    {
        // Starting a server and destroying it yields a well-formed address where nothing listens
        // any more.
        test::LocalServer gone;
        stopped = gone.baseUrl();
    }
    auto request = http_.postForm(stopped + "/cmd/sync", {}, 5s);
    finish(request);
    EXPECT_EQ(request->reply().status, 0);
    EXPECT_FALSE(request->reply().error.empty());
    EXPECT_FALSE(request->reply().ok());
}

TEST_F(HttpTest, PollReturnsWhileTheServerIsStillAnswering) {
    auto request = http_.postForm(url("/test/slow/1500"), {}, 10s);
    http_.poll();
    http_.poll();
    EXPECT_FALSE(request->done());
    finish(request);
    EXPECT_TRUE(request->reply().ok()) << request->reply().error;
}

TEST_F(HttpTest, CallbackRunsOnceInsidePollOnThePollingThread) {
    int calls = 0;
    std::thread::id caller;
    auto request = http_.postForm(url("/test/echo"), {}, 5s, true, [&](const HttpReply& reply) {
        ++calls;
        caller = std::this_thread::get_id();
        EXPECT_TRUE(reply.ok()) << reply.error;
    });
    finish(request);
    // One more poll after completion would expose a callback that runs twice.
    http_.poll();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(caller, std::this_thread::get_id());
}

TEST_F(HttpTest, DownloadKeepsBytesAndStopsAtTheSizeCap) {
    // The body is 14 bytes long, so it fits under 1024 and exceeds 4.
    auto whole = http_.download(url("/test/status/200"), 5s, 1024);
    auto capped = http_.download(url("/test/status/200"), 5s, 4);
    finish(whole);
    finish(capped);
    EXPECT_TRUE(whole->reply().ok());
    EXPECT_EQ(whole->reply().text, R"({"status":200})");
    EXPECT_FALSE(capped->reply().ok());
    EXPECT_THAT(capped->reply().error, testing::HasSubstr("larger than 4 bytes"));
}

TEST_F(HttpTest, OnlyWebAddressesAreFetched) {
    auto request = http_.download("file:///etc/passwd", 5s);
    finish(request);
    EXPECT_FALSE(request->reply().ok());
    EXPECT_TRUE(request->reply().text.empty());
}

}  // namespace
