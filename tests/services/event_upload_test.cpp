// The endpoint's upload, against the local game server: the whole log goes out as "datas";
// when the server fails, the events stay and the interval grows.
#include <httplib.h>

#include <fstream>
#include <thread>

#include <nlohmann/json.hpp>

#include "../engine/data_dir_fixture.h"
#include "engine/net/http.h"
#include "services/analytics/analytics.h"
#include "services/analytics/endpoint.h"
#include "services/core/app.h"
#include "services/core/orvantis_settings.h"
#include "services/services_fixture.h"
#include "support/local_server.h"
#include "support/scoped_env.h"

using Orvantis::Analytics;
using Orvantis::EndpointStandard;

// Runs real uploads from the first analytics endpoint to a local server, first to an address that
// answers 500 and then to one that records what it receives. The tests switch between them by
// rewriting the settings record, and step world frames until the request ends. The event log is
// checked in memory, in a reloaded endpoint and in the posted body.
class EventUploadTest : public ServicesTest {
protected:
    // The shipped settings with the first analytics server at this address.
    void serverAt(const std::string& address) {
        std::ifstream shipped(std::string(LANESPLIT_DATA_DIR) + "/" + Orvantis::OrvantisSettings::kFile);
        auto settings = nlohmann::json::parse(shipped);
        settings["BigqueryAddress"] = address;
        data.write(Orvantis::OrvantisSettings::kFile, settings.dump());
        // Drops the record already read, so that the next use reads the file just written.
        Orvantis::OrvantisSettings::forget();
    }
    // The cast is unchecked: it relies on the first logger being an EndpointStandard. at() throws
    // if there are no loggers.
    EndpointStandard& bigquery() { return static_cast<EndpointStandard&>(*Analytics::loggers.at(0)); }
    void upload() {
        Orvantis::App::ins->startTask(bigquery().APIRequest());
        frames(1);
        // The reply arrives through the poller as frames run, while the sleep gives the server
        // time to answer. The 3000 rounds of 2 ms bound the wait at a little over 6 seconds.
        for (int i = 0; i < 3000 && bigquery().isRequestRunning; ++i) {
            frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        ASSERT_FALSE(bigquery().isRequestRunning);
    }
    std::vector<std::string> types() {
        std::vector<std::string> out;
        for (const auto& text : bigquery().eventLog) out.push_back(nlohmann::json::parse(text)["type"]);
        return out;
    }
    // Being a member, this is in place before SetUp and start(), so the endpoints already find the
    // test's own cache folder when they are created. It uses dir, which the base class has
    // constructed by then.
    test::ScopedEnv cache{"XDG_CACHE_HOME", (dir / "cache").string()};  // this test's own event logs
    test::LocalServer server;
    TempDataDir data;
};

TEST_F(EventUploadTest, AFailedUploadKeepsTheEventsAndASuccessfulOneSendsThemAll) {
    serverAt(server.baseUrl() + "/test/status/500");
    start();
    // The poller belongs to the world, and start() replaces the world, so it has to be added
    // afterwards.
    world->addPoller([] { engine::Http::instance().poll(); });
    const std::vector<std::string> logged{"session_start", "install", "ab_start"};
    ASSERT_EQ(types(), logged);
    upload();
    EXPECT_EQ(types(), logged) << "nothing lost, nothing reordered";
    EXPECT_FLOAT_EQ(bigquery().pushInterval, bigquery().initialPushInterval + 1);

    // The endpoint object stays the same, so this also shows that a changed address takes effect
    // without a new start.
    serverAt(server.baseUrl() + "/test/log");
    Analytics::LogEvent("later");
    upload();
    EXPECT_TRUE(bigquery().eventLog.empty());
    EXPECT_FLOAT_EQ(bigquery().pushInterval, bigquery().initialPushInterval);
    Orvantis::BigqueryEndpoint reloaded;
    reloaded.Init();
    EXPECT_TRUE(reloaded.eventLog.empty()) << "the sent events are gone from the file too";

    httplib::Client client("127.0.0.1", server.port());
    const auto posted = client.Get("/test/log");
    ASSERT_TRUE(posted);
    const auto bodies = nlohmann::json::parse(posted->body);
    // The failed upload went to another path, so the log holds one body only.
    ASSERT_EQ(bodies.size(), 1u);
    httplib::Params fields;
    // The body is form data; parsing it undoes the percent-encoding, so that the "datas" field can
    // be read as JSON.
    httplib::detail::parse_query_text(bodies[0].get<std::string>(), fields);
    ASSERT_EQ(fields.count("datas"), 1u);
    const std::string body = fields.find("datas")->second;
    ASSERT_TRUE(nlohmann::json::parse(body, nullptr, false).is_array()) << body;
    // Gives an event's offset in the body text, so comparing two offsets compares their places in
    // the array.
    const auto at = [&](const std::string& type) { return body.find(R"("type":")" + type + "\""); };
    ASSERT_NE(at("later"), std::string::npos);
    EXPECT_LT(at("later"), at("session_start")) << "newest first";
    EXPECT_LT(at("session_start"), at("ab_start"));
}
