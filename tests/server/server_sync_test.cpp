// The local game server as a peer: users and passes, and what it refuses.
#include <chrono>
#include <thread>
#include <vector>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>
#include <sqlite3.h>

#include "support/local_server.h"

namespace {

using json = nlohmann::json;

// Talks to a local game server over real HTTP and checks status codes, reply bodies and what ends
// up in its database. The usual path is `newUser()`, which has the server create a user and hand
// out a pass, then requests with the right or a wrong pass, then `storedProfile()` to see what was
// written. The last test starts a server of its own, because it needs other options.
class ServerPeer : public testing::Test {
protected:
    // A request gets a fresh client, so no connection is shared between them. If the server stops
    // answering, the read gives up after 10 s and the result is empty, which is why tests check
    // the reply before its status.
    httplib::Client client() {
        httplib::Client c("127.0.0.1", server_.port());
        c.set_read_timeout(10);
        return c;
    }
    httplib::Result sync(const httplib::Params& form) { return client().Post("/cmd/sync", form); }

    // A user the server made, with its pass.
    std::pair<std::string, std::string> newUser() {
        // User id 0 asks for a new user. The reply carries the id as a number, while form fields
        // are text, hence the conversion.
        auto reply = sync({{"user_id", "0"}, {"name", "first"}});
        EXPECT_TRUE(reply && reply->status == 200);
        const auto body = json::parse(reply->body);
        return {std::to_string(body.at("userID").get<int>()), body.at("pass").get<std::string>()};
    }

    // Reads the database past the server, so a test sees what was stored and not what a reply
    // claims. An unknown id gives an empty string.
    std::string storedProfile(const std::string& id) {
        sqlite3* db = nullptr;
        sqlite3_open_v2(server_.database().c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(db, "SELECT profile FROM users WHERE id = ?1", -1, &statement, nullptr);
        sqlite3_bind_int(statement, 1, std::stoi(id));
        std::string profile;
        if (sqlite3_step(statement) == SQLITE_ROW)
            profile = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        // The column text belongs to the statement and is gone after this, so it has been copied
        // into `profile` first.
        sqlite3_finalize(statement);
        sqlite3_close(db);
        return profile;
    }

    test::LocalServer server_;
};

TEST_F(ServerPeer, AKnownUserSyncsWithItsPassAndNoOtherPass) {
    const auto [id, pass] = newUser();
    auto good = sync({{"user_id", id}, {"pass", pass}, {"name", "second"}, {"sync_type", "ALL"}});
    ASSERT_TRUE(good);
    EXPECT_EQ(good->status, 200);
    const auto body = json::parse(good->body);
    EXPECT_EQ(std::to_string(body.at("userID").get<int>()), id);
    EXPECT_FALSE(body.contains("pass")) << "the pass is handed out once";
    EXPECT_TRUE(body.at("settings").is_object());
    EXPECT_NE(storedProfile(id).find("second"), std::string::npos);

    // A wrong pass, no pass, and a valid pass under another user's id. The name they carry must
    // not show up in the stored profile, so the refusal has to come before anything is written.
    for (const httplib::Params& wrong : {httplib::Params{{"user_id", id}, {"pass", "guess"}, {"name", "evil"}},
                                         httplib::Params{{"user_id", id}, {"name", "evil"}},
                                         httplib::Params{{"user_id", "999"}, {"pass", pass}, {"name", "evil"}}}) {
        auto refused = sync(wrong);
        ASSERT_TRUE(refused);
        EXPECT_EQ(refused->status, 403);
    }
    EXPECT_EQ(storedProfile(id).find("evil"), std::string::npos);
    for (const char* route : {"/cmd/findgame", "/cmd/savegame"}) {
        auto refused = client().Post(route, httplib::Params{{"user_id", id}, {"pass", "guess"}});
        ASSERT_TRUE(refused);
        EXPECT_EQ(refused->status, 403) << route;
        auto allowed = client().Post(route, httplib::Params{{"user_id", id}, {"pass", pass}});
        ASSERT_TRUE(allowed);
        EXPECT_EQ(allowed->status, 200) << route;
    }
}

// Browsers send the name they looked up in Host and the page's site in Origin, so these headers
// tell a foreign page's request from a local one. The server's own origin, with scheme and port,
// still passes.
TEST_F(ServerPeer, ARequestNamingAnotherHostIsRefused) {
    const httplib::Params form{{"user_id", "0"}};
    for (const httplib::Headers& headers :
         {httplib::Headers{{"Host", "evil.example"}}, httplib::Headers{{"Origin", "https://evil.example"}}}) {
        auto reply = client().Post("/cmd/sync", headers, form);
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->status, 403);
    }
    const std::string own = "http://127.0.0.1:" + std::to_string(server_.port());
    auto reply = client().Post("/cmd/sync", httplib::Headers{{"Origin", own}}, form);
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->status, 200);
}

TEST_F(ServerPeer, OversizedAndMalformedBodiesAreRefusedWithFixedTexts) {
    // The second part alone is 8 * 1024 * 1024 bytes.
    httplib::MultipartFormDataItems big{{"user_id", "0", "", ""}, {"blob", std::string(8u << 20, 'x'), "b", ""}};
    auto tooLarge = client().Post("/cmd/sync", big);
    ASSERT_TRUE(tooLarge);
    EXPECT_EQ(tooLarge->status, 413);

    // The escapes stand for a two-byte UTF-8 lead followed by a plain bracket, which is not valid
    // UTF-8 and cannot be stored as JSON text.
    auto malformed = client().Post("/cmd/sync", "user_id=0&name=%C3%28", "application/x-www-form-urlencoded");
    ASSERT_TRUE(malformed);
    EXPECT_EQ(malformed->status, 400);
    EXPECT_EQ(malformed->body, R"({"error":"malformed form"})");
    // httplib can put the text of an exception from a handler into this header; the fixed error
    // body must be the whole answer.
    for (const auto& [name, value] : malformed->headers) EXPECT_NE(name, "EXCEPTION_WHAT");
}

TEST_F(ServerPeer, SlowClientsDoNotStopItAnsweringOthers) {
    std::vector<int> drips;
    for (int i = 0; i < 20; ++i) {
        const int fd = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<std::uint16_t>(server_.port()));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ASSERT_EQ(connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        // The request breaks off inside a header name, so the server keeps waiting for the rest.
        // The `- 1` below leaves out the terminating zero.
        const char start[] = "POST /cmd/sync HTTP/1.1\r\nHo";
        ASSERT_GT(send(fd, start, sizeof start - 1, 0), 0);
        drips.push_back(fd);
    }
    // Gives the server time to take up the twenty connections, which stay open until the normal
    // request has been answered.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    auto reply = sync({{"user_id", "0"}});
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->status, 200);
    for (const int fd : drips) close(fd);
}

// With the routes off, the path is unknown and gives 404 although it asks for 200.
TEST(ServerPeerStarted, TheTestRoutesExistOnlyWhenAsked) {
    test::LocalServerOptions plain;
    plain.testRoutes = false;
    test::LocalServer server(plain);
    httplib::Client client("127.0.0.1", server.port());
    auto reply = client.Get("/test/status/200");
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->status, 404);
}

}  // namespace
