/*
 * Tests how SyncedData combines built-in values, the cached copy in the profile and the server's
 * replies, and what it sends. The fixture starts the game's process on a temporary profile against
 * a local server, and then steps frames until the sync has ended. Settings, the built-in data and
 * the current key-value store are shared by the whole program, so the fixture saves or resets what
 * it changes. A test that needs a cache or earlier profile data must write it before start.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <sstream>
#include <thread>

#include <curl/curl.h>
#include <nlohmann/json.hpp>

#include "core/bike_catalogue.h"
#include "core/synced_data.h"
#include "engine/core/settings.h"
#include "engine/log/log.h"
#include "engine/net/http.h"
#include "profile_process.h"
#include "support/local_server.h"
#include "support/temp_dir.h"

namespace {

using namespace std::chrono_literals;
using json = nlohmann::json;

// Used by tests that look only at start-up and merging, where no reply is wanted.
constexpr const char* kNobodyListens = "http://127.0.0.1:1";

// The game's process on a temp profile, synchronising with the server at `url`.
class Sync : public testing::Test {
protected:
    void SetUp() override {
        saved_ = engine::Settings::current();
        SyncedData::setBuiltIn(builtIn());
    }
    // The process goes first, so it never runs with the restored settings or the emptied built-in
    // data.
    void TearDown() override {
        process_.reset();
        engine::Settings::current() = saved_;
        SyncedData::setBuiltIn(SyncedData{});
    }

    // Version 4 is the mark the cached versions 3, 4 and 5 are measured against. The reward of 700
    // differs from both the cached 900 and the class default of 500, so a test can tell where a
    // value came from.
    static SyncedData builtIn() {
        SyncedData data;
        data.versionCode = 4;
        data.watchAndEarnReward = 700;
        return data;
    }

    // The address is set before the application starts, because start-up itself begins a sync. For
    // a second start in one test, reset process_ first: the assignment would build the new process
    // before destroying the old one, with both on the same profile.
    ApplicationController& start(const std::string& url) {
        engine::Settings::current().serverUrl = url;
        process_ = std::make_unique<test::ProfileProcess>(dir_ / "profile.db", dir_ / "credentials");
        // Replies are picked up by this poller, so nothing arrives unless the test keeps running
        // frames.
        process_->world().addPoller([] { engine::Http::instance().poll(); });
        return process_->startApplication();
    }

    // Frames with real pauses, so replies arrive, until the condition holds (guarded).
    void runUntil(const std::function<bool()>& condition) {
        // The limit is real time, so a reply that never comes fails the test rather than hanging
        // it. The assertion at the end leaves only this helper; the calling test goes on.
        const auto guard = std::chrono::steady_clock::now() + 20s;
        while (!condition() && std::chrono::steady_clock::now() < guard) {
            process_->world().frame(0.05f);
            std::this_thread::sleep_for(1ms);
        }
        ASSERT_TRUE(condition());
    }
    // Returns at once when no sync is in progress, which is why tests that ask for another sync
    // call runFor first.
    void runUntilSynced() {
        runUntil([this] { return !app().syncedData.isSyncing(); });
    }
    // Game time passes too, so queued requests get their turn.
    void runFor(float seconds) {
        // Each frame is 0.05 seconds of game time but only about a millisecond of real time; 0.2
        // seconds takes about four frames.
        for (float t = 0; t < seconds; t += 0.05f) {
            process_->world().frame(0.05f);
            std::this_thread::sleep_for(1ms);
        }
    }

    ApplicationController& app() { return *process_->app; }
    DataController& data() { return *process_->data; }
    engine::KeyValueStore& store() { return engine::KeyValueStore::current(); }
    // The writer closes at the end of this function, so the profile is free when start opens it.
    void writeCache(const std::string& text) {
        test::ProfileProcess writer(dir_ / "profile.db");
        engine::KeyValueStore::current().setString("settings", text);
    }

    // Declared before process_ and so destroyed after it; the directory outlives the process that
    // has files open in it.
    test::TempDir dir_;
    std::unique_ptr<test::ProfileProcess> process_;
    engine::Settings saved_;
};

// One cached text and what start-up must make of it. Keeping the key and using its values are
// separate outcomes: a copy that cannot be read stays stored but changes nothing.
struct CacheCase {
    const char* name;
    std::string cached;
    bool kept;   // the key is still there after start-up
    int reward;  // watchAndEarnReward after start-up
};

// GoogleTest finds this by its name and prints the case name instead of the bytes of the struct.
void PrintTo(const CacheCase& c, std::ostream* out) { *out << c.name; }

class SyncCache : public Sync, public testing::WithParamInterface<CacheCase> {};

// Start-up compares the cached version with the built-in 4. Version 3 is dropped and its key
// removed, leaving 700; versions 4 and 5 are kept and give 900.
TEST_P(SyncCache, DecidesByVersionWhetherTheCachedCopyCounts) {
    const CacheCase& c = GetParam();
    writeCache(c.cached);
    // The log capture and the subscription come before start, so that they see what happens during
    // start-up.
    engine::LogCapture log;
    int events = 0;
    auto sub = SyncedData::exitAppsChanged.subscribe([&] { ++events; });
    auto& application = start(kNobodyListens);
    EXPECT_EQ(store().has("settings"), c.kept);
    EXPECT_EQ(application.syncedData.watchAndEarnReward, c.reward);
    EXPECT_TRUE(application.syncedData.isReady());
    EXPECT_EQ(events, 0) << "the start-up merge raises nothing";
    if (std::string(c.name) == "unparsable") {
        EXPECT_TRUE(log.contains("Settings deserilization error"));
    }
}

// In the last case the text is valid JSON, but 1e30 does not fit an int, so the built-in 700
// stays. The case names become part of the test names and must therefore be unique and made of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, SyncCache,
    testing::Values(CacheCase{"older", R"({"versionCode": 3, "watchAndEarnReward": 900, "exitApps": []})", false, 700},
                    CacheCase{"same", R"({"versionCode": 4, "watchAndEarnReward": 900, "exitApps": []})", true, 900},
                    CacheCase{"newer", R"({"versionCode": 5, "watchAndEarnReward": 900, "exitApps": []})", true, 900},
                    CacheCase{"unparsable", R"({"versionCode": 5, "watchAndEarn)", true, 700},
                    CacheCase{"huge_number", R"({"versionCode": 5, "watchAndEarnReward": 1e30})", true, 700}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Sync, MergeTakesNumbersAlwaysAndListsOnlyWhenPresent) {
    auto& settings = start(kNobodyListens).syncedData;
    // Brings in values that differ from the defaults. The subscriptions follow later, so this
    // merge does not count among the events.
    settings.SetValuesWithObject(SyncedData::fromJson(R"({"watchAndEarnReward": 900, "exitApps": [{"name": "A"}]})"));
    ASSERT_EQ(settings.watchAndEarnReward, 900);

    std::vector<std::string> events;
    auto exits = SyncedData::exitAppsChanged.subscribe([&] { events.emplace_back("exitApps"); });
    auto skus = SyncedData::skusChanged.subscribe([&] { events.emplace_back("skus"); });
    auto offers = SyncedData::offersChanged.subscribe([&] { events.emplace_back("offers"); });

    // Missing from the reply: the number falls back to its default, the list stays.
    settings.SetValuesWithObject(SyncedData::fromJson(R"({"versionCode": 4})"));
    // 500 is the default of SyncedData: neither the 900 held before nor the built-in 700.
    EXPECT_EQ(settings.watchAndEarnReward, 500);
    ASSERT_TRUE(settings.exitApps);
    EXPECT_EQ(settings.exitApps->size(), 1u);
    EXPECT_TRUE(events.empty());

    settings.SetValuesWithObject(SyncedData::fromJson(R"({"exitApps": [{"name": "A"}]})"));
    EXPECT_TRUE(events.empty()) << "an identical list raises nothing";

    settings.SetValuesWithObject(SyncedData::fromJson(
        R"({"exitApps": [{"name": "B"}], "freeOffers": [{"offerType": 3, "coins": 10}], "skus": ["x"]})"));
    // The events come in a fixed order that does not follow the order of the keys in the reply,
    // where exitApps stands first.
    EXPECT_EQ(events, (std::vector<std::string>{"skus", "offers", "exitApps"}));
    EXPECT_EQ(settings.exitApps->at(0).name, "B");
}

// The first start has no user, so the server hands out an id and a pass. The id goes to the
// profile, while the pass must not show up in the cached settings, the log or the profile file.
// The second start uses the same directory and must end with the same user.
TEST_F(Sync, FirstSyncMakesTheUserAndKeepsThePassOnlyInTheCredentialStore) {
    test::LocalServerOptions options;
    options.settingsJson = R"({"watchAndEarnReward": 1234, "versionCode": 9,
                               "exitApps": [{"name": "Other game", "url": "https://example.org"}]})";
    test::LocalServer server(options);
    engine::LogCapture log;
    int idChanges = 0;
    auto sub = SyncedData::userIDChanged.subscribe([&] { ++idChanges; });
    auto& application = start(server.baseUrl());
    runUntilSynced();
    EXPECT_EQ(application.syncedData.watchAndEarnReward, 1234);
    ASSERT_TRUE(application.syncedData.exitApps);
    EXPECT_EQ(application.syncedData.exitApps->at(0).name, "Other game");
    const int id = data().user_id();
    const std::string pass = data().pass();
    EXPECT_GT(id, 0);
    EXPECT_EQ(pass.size(), 32u);
    EXPECT_TRUE(data().contactsSynced());
    EXPECT_EQ(idChanges, 1);
    // 1234 proves that the cache was written, so that the missing pass below is not just the
    // result of an empty string.
    const std::string cache = store().getString("settings", "");
    EXPECT_NE(cache.find("1234"), std::string::npos);
    EXPECT_EQ(cache.find(pass), std::string::npos);
    EXPECT_FALSE(log.contains(pass));

    // The next start proves it is the same user with the pass it was given.
    process_.reset();
    start(server.baseUrl());
    runUntilSynced();
    EXPECT_EQ(data().user_id(), id);
    EXPECT_EQ(data().pass(), pass);
    EXPECT_EQ(idChanges, 1) << "the same id raises nothing";
    // Reads the raw file, so the check does not depend on the key under which a pass might be
    // stored.
    std::ifstream profile(dir_ / "profile.db", std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(profile), {}};
    EXPECT_EQ(bytes.find(pass), std::string::npos) << "the pass never lands in the profile";
}

TEST_F(Sync, AUserSyncNeverWritesTheSettings) {
    test::LocalServer server;
    start(server.baseUrl());
    runUntilSynced();
    // The full sync at start has written this key. Once it is removed, only the user sync could
    // bring it back.
    store().deleteKey("settings");
    app().syncedData.SyncWithWeb(SyncType::USER);
    runFor(0.2f);
    runUntilSynced();
    EXPECT_FALSE(store().has("settings"));
}

TEST_F(Sync, ARefusedPassChangesNothing) {
    test::LocalServer server;
    start(server.baseUrl());
    runUntilSynced();
    const int id = data().user_id();
    // The id stays valid and only the pass is wrong, so the server knows the user but refuses the
    // request.
    data().setPass("not-the-pass");
    store().deleteKey("settings");
    app().syncedData.SyncWithWeb(SyncType::ALL);
    runFor(0.2f);
    runUntilSynced();
    EXPECT_EQ(data().user_id(), id);
    EXPECT_EQ(data().pass(), "not-the-pass");
    // The key was removed before the sync, so its absence shows that no settings were stored from
    // the refused reply.
    EXPECT_FALSE(store().has("settings"));
}

// The fields of an urlencoded body, decoded, in the order they were sent.
std::vector<std::pair<std::string, std::string>> decodeForm(const std::string& body) {
    std::vector<std::pair<std::string, std::string>> fields;
    // libcurl returns the decoded length separately, so a value with a zero byte in it stays
    // whole. The buffer belongs to libcurl and must go back through curl_free once copied.
    const auto unescape = [](const std::string& text) {
        int length = 0;
        char* raw = curl_easy_unescape(nullptr, text.c_str(), static_cast<int>(text.size()), &length);
        std::string value(raw, static_cast<std::size_t>(length));
        curl_free(raw);
        return value;
    };
    std::stringstream in(body);
    std::string pair;
    while (std::getline(in, pair, '&')) {
        // Splitting comes before decoding, so an encoded separator stays inside its value:
        // "name=a%26b%3Dc" gives "name" and "a&b=c". Only the first '=' splits, and each pair is
        // expected to have one.
        const auto eq = pair.find('=');
        fields.emplace_back(unescape(pair.substr(0, eq)), unescape(pair.substr(eq + 1)));
    }
    return fields;
}

// Fetches the request bodies the server has recorded, as a JSON array of strings. It uses an Http
// object of its own and polls it here, so it needs no frames and stays out of the queue under
// test.
std::vector<std::string> loggedBodies(const test::LocalServer& server) {
    engine::Http http;
    auto request = http.download(server.baseUrl() + "/test/log", 5s);
    const auto guard = std::chrono::steady_clock::now() + 10s;
    while (!request->done() && std::chrono::steady_clock::now() < guard) {
        http.poll();
        std::this_thread::sleep_for(1ms);
    }
    return json::parse(request->reply().text).get<std::vector<std::string>>();
}

TEST_F(Sync, RequestsQueueInOrderAndCarryTheFormFieldsInOrder) {
    test::LocalServer server;
    // Set before the writer runs, since the writer takes the model of its purchased bike from the
    // current catalogue.
    BikeCatalogue::setCurrent(BikeCatalogue::load());
    {
        test::ProfileProcess writer(dir_ / "profile.db");
        // The name holds spaces, '&', '=' and letters outside ASCII, which all need escaping to
        // survive the form encoding.
        writer.data->setPlayerName("Ayşe & Jo = №1");
        writer.data->setCarPurchased(BikeCatalogue::current().cars.at(0).model, true);
    }
    auto& application = start(server.baseUrl() + "/test/log");
    // Both wait behind the full sync and go out after it, with the values of their own moment.
    data().setReferrer("first");
    application.syncedData.SyncWithWeb(SyncType::USER);
    data().setReferrer("second");
    application.syncedData.SyncWithWeb(SyncType::USER);
    std::vector<std::string> bodies;
    // Waits for the queue to be idle as well as for three bodies, so a fourth request would have
    // had its chance to show up in the count below.
    runUntil([&] {
        bodies = loggedBodies(server);
        return bodies.size() >= 3 && !application.syncedData.isSyncing();
    });
    // Put back before the assertions: a failed ASSERT leaves the test at once and would pass the
    // catalogue on to later tests.
    BikeCatalogue::setCurrent(BikeCatalogue{});

    ASSERT_EQ(bodies.size(), 3u) << json(bodies).dump();
    std::vector<std::string> types, referrers;
    for (const auto& body : bodies) {
        for (const auto& [name, value] : decodeForm(body)) {
            if (name == "sync_type") types.push_back(value);
            if (name == "referrer") referrers.push_back(value);
        }
    }
    EXPECT_EQ(types, (std::vector<std::string>{"ALL", "USER", "USER"}));
    // The first body was made at start, before any referrer was set. The queued ones read the
    // value when they are sent, by which time "second" has replaced "first".
    EXPECT_EQ(referrers, (std::vector<std::string>{"", "second", "second"}));

    const auto fields = decodeForm(bodies[0]);
    std::vector<std::string> names;
    names.reserve(fields.size());
    for (const auto& [name, value] : fields) names.push_back(name);
    // The order is part of the check, not just the set of names. The one purchased bike accounts
    // for the single "cars[]" entry.
    const std::vector<std::string> expected{"user_id",
                                            "pass",
                                            "uuid",
                                            "os",
                                            "sync_type",
                                            "name",
                                            "level",
                                            "viplevel",
                                            "wins",
                                            "token",
                                            "launchcount",
                                            "coins",
                                            "offer_app_completed",
                                            "tickets",
                                            "cars[]",
                                            "minigame_spin_count",
                                            "advertising_id",
                                            "ad_impressions",
                                            "ad_clicks",
                                            "referrer",
                                            "language",
                                            "version",
                                            "quality",
                                            "coin_transactions"};
    EXPECT_EQ(names, expected);
    // Positions 5, 14 and 21 are "name", "cars[]" and "version" in the list above.
    EXPECT_EQ(fields[5].second, "Ayşe & Jo = №1");
    EXPECT_EQ(fields[14].second, BikeCatalogue::load().cars.at(0).model);
    EXPECT_EQ(fields[21].second, "46");
}

TEST_F(Sync, AStalledServerTimesOutAndFreesTheQueue) {
    test::LocalServer server;
    // Shortened before start, so that the very first sync already runs with it and gives up before
    // the slow reply arrives.
    engine::Settings::current().requestTimeout = 300ms;
    auto& application = start(server.baseUrl() + "/test/slow/1500");
    runUntilSynced();
    EXPECT_EQ(data().user_id(), 0);
    // The address is changed while the application runs; the next sync picks it up without a
    // restart.
    engine::Settings::current().serverUrl = server.baseUrl();
    application.syncedData.SyncWithWeb(SyncType::ALL);
    runFor(0.2f);
    runUntilSynced();
    EXPECT_GT(data().user_id(), 0);
}

TEST_F(Sync, GarbageRepliesApplyNothing) {
    test::LocalServer server;
    // The rounds share one profile directory, so anything a bad reply stored would also show in
    // the rounds after it. Each round ends its process before the next one opens the profile.
    for (const char* path : {"/test/garbage", "/test/status/500", "/test/big/5000000", "/test/bomb"}) {
        SCOPED_TRACE(path);
        engine::LogCapture log;
        start(server.baseUrl() + path);
        runUntilSynced();
        EXPECT_FALSE(store().has("settings"));
        EXPECT_EQ(data().user_id(), 0);
        // Still the built-in reward: nothing from the reply was merged, not even in part.
        EXPECT_EQ(app().syncedData.watchAndEarnReward, 700);
        process_.reset();
    }
}

TEST_F(Sync, OverHttpsTheClientTrustsOnlyItsCaFile) {
    test::LocalServerOptions options;
    options.https = true;
    test::LocalServer server(options);
    start(server.baseUrl());
    runUntilSynced();
    EXPECT_EQ(data().user_id(), 0) << "a self-signed certificate is not trusted by default";
    process_.reset();

    // The server's own certificate becomes the trusted one. Server and profile are the same as
    // before, so this setting alone makes the second sync succeed.
    engine::Settings::current().caFile = server.certificate();
    start(server.baseUrl());
    runUntilSynced();
    EXPECT_GT(data().user_id(), 0);
    EXPECT_FALSE(data().pass().empty());
}

}  // namespace
