// The analytics pipeline on its two endpoints: lifecycle events, sessions, the per-event fields,
// reserved keys, the event model's JSON, and the persisted event logs.
#include <algorithm>
#include <chrono>
#include <deque>
#include <fstream>
#include <iterator>

#include <nlohmann/json.hpp>

#include "../engine/data_dir_fixture.h"
#include "core/game_clock.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/paths.h"
#include "services/analytics/analytics.h"
#include "services/analytics/endpoint.h"
#include "services/core/device_prefs.h"
#include "services/core/orvantis_settings.h"
#include "services/services_fixture.h"
#include "support/scoped_env.h"

using Orvantis::Analytics;
using Orvantis::DevicePrefs;
using Orvantis::Parameters;

class AnalyticsTest : public ServicesTest {
protected:
    void TearDown() override {
        ServicesTest::TearDown();
        // The pinned clock is shared by the whole process, so it is released here, where it also
        // happens after a failed assertion.
        game_clock::pinDeviceUtc(std::nullopt);
    }
    const std::vector<engine::Analytics::Entry>& events() { return engine::Platform::current().analytics.events(); }
    std::vector<std::string> names() {
        std::vector<std::string> out;
        for (const auto& e : events()) out.push_back(e.name);
        return out;
    }
    int count(const std::string& name) {
        return static_cast<int>(std::ranges::count(events(), name, &engine::Analytics::Entry::name));
    }
    // Parsed as ordered JSON, so that keys() gives the fields in the order in which they were
    // written.
    static nlohmann::ordered_json json(const engine::Analytics::Entry& e) {
        return nlohmann::ordered_json::parse(e.json);
    }
    static std::vector<std::string> keys(const nlohmann::ordered_json& j) {
        std::vector<std::string> out;
        for (const auto& [k, v] : j.items()) out.push_back(k);
        return out;
    }
    // A new process on the same device: the layer starts again.
    void restart() {
        // Stored device values and the event logs on disk outlive this, as they would a real
        // process. The recorded events do not, so names() afterwards lists only what the new start
        // sent.
        world.reset();
        Orvantis::resetProcessState();
        engine::Platform::reset();
        start();
    }
    // The folder belongs to the base class, so it already exists when this member is initialised.
    test::ScopedEnv cache{"XDG_CACHE_HOME", (dir / "cache").string()};  // this test's own event logs
};

TEST_F(AnalyticsTest, AFirstLaunchLogsTheInstallOnceThenTheSession) {
    start();
    EXPECT_EQ(names(), (std::vector<std::string>{"ab_start", "install", "session_start"}))
        << "the settings' one A/B test is announced first";
    // Index 1, because the announcement of the A/B test stands at 0.
    const auto install = json(events()[1]);
    for (const char* key :
         {"installer", "device_model", "operating_system", "graphics_memory", "cpu_frequency", "battery_level"})
        EXPECT_TRUE(install.contains(key)) << key;
    EXPECT_TRUE(Analytics::IsNewInstallSession);
    restart();
    EXPECT_EQ(names(), (std::vector<std::string>{"session_start"})) << "the install is logged once per device";
    EXPECT_FALSE(Analytics::IsNewInstallSession);
}

// One start of the app, daysSinceInstall days after the install, on a device that last reported
// the day in lastReported.
struct RetentionCase {
    int daysSinceInstall;
    int lastReported;
    int expectedDay;  // 0: none
};

TEST_F(AnalyticsTest, RetentionIsReportedOnDays1371And14Once) {
    // A day is reported when it is one of 1, 3, 7 and 14 and has not been reported yet. {7, 3, 7}
    // sends day 7 after day 3, {7, 7, 0} sends nothing a second time, and {2, 1, 0} and {20, 14,
    // 0} fall on days that are not reported.
    const RetentionCase cases[] = {{1, 0, 1}, {2, 1, 0}, {3, 1, 3}, {7, 3, 7}, {7, 7, 0}, {14, 7, 14}, {20, 14, 0}};
    const auto now = std::chrono::sys_days{std::chrono::year{2026} / 6 / 15} + std::chrono::hours{12};
    // A fixed time makes the whole days back to each install exact, whenever the test runs.
    game_clock::pinDeviceUtc(now);
    for (const auto& c : cases) {
        // Each case gets an empty store in memory, so that the install time and the reported day
        // of the case before cannot decide this one.
        engine::KeyValueStore::setCurrent(engine::KeyValueStore::openMemory());
        engine::Platform::reset();
        const auto installed = now - std::chrono::days{c.daysSinceInstall};
        // Stored as whole seconds since 1970 in an int: June 2026 is about 1.78 billion, below the
        // limit of about 2.15 billion.
        DevicePrefs::SetInt(
            "ov_install_timestamp",
            static_cast<int>(std::chrono::floor<std::chrono::seconds>(installed).time_since_epoch().count()));
        DevicePrefs::SetInt("ov_last_cohort", c.lastReported);
        restart();
        const std::string label = "day " + std::to_string(c.daysSinceInstall);
        if (c.expectedDay == 0) {
            EXPECT_EQ(count("retention"), 0) << label;
            continue;
        }
        ASSERT_EQ(count("retention"), 1) << label;
        const auto it = std::ranges::find(events(), "retention", &engine::Analytics::Entry::name);
        EXPECT_EQ(json(*it)["retention_day"], c.expectedDay) << label;
        EXPECT_EQ(DevicePrefs::GetInt("ov_last_cohort", 0), c.expectedDay) << label;
        // The day also goes to the attribution side, exactly once, beside the event itself.
        EXPECT_EQ(engine::Platform::current().analytics.attribution.trackedEvents,
                  (std::vector<std::string>{"retention_d" + std::to_string(c.expectedDay)}))
            << "the settings' token of that day, " << label;
    }
}

TEST_F(AnalyticsTest, ASessionEndsAfter300SecondsWithoutInput) {
    start();
    // Holds a key for one frame and then clears the input, so that the frames that follow count as
    // idle again.
    const auto press = [this] {
        engine::InputState input;
        input.keysDown.insert("space");
        engine::Input::set(input);
        frames(1);
        engine::Input::set({});
    };
    // One second on each side of the 300 s limit. The margin is needed because the system clock
    // goes on running between setting LastEventTime and the key press.
    for (const auto& [idle, newSession] : {std::pair{299, false}, std::pair{301, true}}) {
        const std::string sid = Analytics::SESSION_ID;
        const int sessions = count("session_start");
        // Moved back by hand in place of waiting five minutes.
        Analytics::LastEventTime = std::chrono::system_clock::now() - std::chrono::seconds(idle);
        frames(2);  // events are not input: nothing changes without a key or touch
        EXPECT_EQ(Analytics::SESSION_ID, sid);
        press();
        EXPECT_EQ(Analytics::SESSION_ID != sid, newSession) << idle;
        EXPECT_EQ(count("session_start"), sessions + (newSession ? 1 : 0)) << idle;
    }
    // After the 301 s case the last event must already carry the new session's id, not the one it
    // replaced.
    EXPECT_EQ(json(events().back())["sid"], Analytics::SESSION_ID);
}

TEST_F(AnalyticsTest, EveryEventCarriesTheDefaultAndUniqueFieldsOnBothEndpoints) {
    start();
    Analytics::LogEvent("custom", {{"score", 5}, {"name", std::string("x")}});
    const auto& bridge = engine::Platform::current().analytics;
    ASSERT_EQ(bridge.events("AddEvent").size(), bridge.events("addSnowflakeEvent").size());
    // Compared with its order: the A/B group, the caller's keys as given, the common fields, and
    // the type at the end. A new common field has to be added here at its place.
    const std::vector<std::string> expected{
        "ab_anzu_v0", "score",   "name", "api", "event_id", "time",       "sid", "last_interaction",
        "app_id",     "version", "udid", "iid", "os",       "os_version", "type"};
    const auto first = json(bridge.events("AddEvent").back());
    const auto second = json(bridge.events("addSnowflakeEvent").back());
    EXPECT_EQ(keys(first), expected);
    // Both endpoints get the same event under different api numbers. The same numbers end the
    // names of their log files, ov_an_el9 and ov_sf_el11.
    EXPECT_EQ(first["api"], 9);
    EXPECT_EQ(second["api"], 11);
    EXPECT_EQ(first["score"], 5);
    EXPECT_EQ(first["type"], "custom");
    EXPECT_EQ(first["iid"], Analytics::InstallID());
    // 36 characters is the length of a UUID as text: 32 hexadecimal digits and 4 hyphens.
    EXPECT_EQ(first["event_id"].get<std::string>().size(), 36u);
    std::set<std::string> ids;
    for (const auto& e : bridge.events("AddEvent")) {
        const auto j = json(e);
        // Starts at "api": the first three keys are the A/B group and this test's own two
        // parameters, which other events need not have.
        for (auto key = expected.begin() + 3; key != expected.end(); ++key)
            EXPECT_TRUE(j.contains(*key)) << e.name << " lacks " << *key;
        ids.insert(j["event_id"].get<std::string>());
    }
    // The set drops duplicates, so equal sizes mean that no id came twice.
    EXPECT_EQ(ids.size(), bridge.events("AddEvent").size()) << "a new event id for each event";
}

TEST_F(AnalyticsTest, UnsupportedValuesAreLeftOutWithAnError) {
    start();
    engine::LogCapture log;
    // Values are not converted to a supported type: a short is refused even though an int is
    // accepted. Each refused value costs only its own field, and the error names its type, with an
    // empty std::any shown as null.
    Analytics::LogEvent("odd",
                        {{"small", short{3}}, {"list", std::vector<int>{1}}, {"none", std::any{}}, {"ok", true}});
    const auto j = json(events().back());
    EXPECT_FALSE(j.contains("small"));
    EXPECT_FALSE(j.contains("list"));
    EXPECT_FALSE(j.contains("none"));
    EXPECT_EQ(j["ok"], true) << "the event itself is kept";
    EXPECT_TRUE(log.contains("Analytics property : small has invalid type of: short")) << log.text();
    EXPECT_TRUE(log.contains("Analytics property : none has invalid type of: null"));
}

TEST_F(AnalyticsTest, LevelEventsKeepReservedKeysOutAndKnowAReplay) {
    start();
    engine::LogCapture log;
    // level_id and ab_group are reserved, so each is dropped with an error, two in all. The level
    // id in the event is the method's argument, 12001, and not the caller's 9.
    Analytics::LogLevelStarted(12001, {{"level_id", 9}, {"ab_group", 2}, {"speed", 3}});
    auto j = json(events().back());
    EXPECT_EQ(j["type"], "level_start");
    EXPECT_EQ(keys(j).at(1), "speed") << "after the A/B group, only the ordinary key of the caller's";
    EXPECT_EQ(j["level_id"], 12001);
    EXPECT_EQ(j["replay"], false);
    EXPECT_FALSE(j.contains("ab_group"));
    EXPECT_EQ(log.errors().size(), 2u) << log.text();
    // Whole-number division by 1000 gives the stored level: 12001 / 1000 = 12.
    EXPECT_EQ(DevicePrefs::GetInt("ov_last_level", 0), 12) << "level id 12001 is level 12";
    // The second start of the same level is the one marked as a replay.
    Analytics::LogLevelStarted(12001);
    EXPECT_EQ(json(events().back())["replay"], true);
    Analytics::LogLevelSucceeded(12001);
    j = json(events().back());
    EXPECT_EQ(j["type"], "level_success");
    // The success follows the start at once, so the duration comes out as 0.
    EXPECT_EQ(j["level_duration"], 0);
}

TEST_F(AnalyticsTest, AdTypesAreStandardised) {
    EXPECT_EQ(Analytics::StandardType("rewarded_video"), "REWARDED");
    EXPECT_EQ(Analytics::StandardType("inter"), "INTERSTITIAL");
    EXPECT_EQ(Analytics::StandardType(""), "UNKNOWN");
    engine::LogCapture log;
    // A type that is not known is passed on in capitals and logged, not refused.
    EXPECT_EQ(Analytics::StandardType("native"), "NATIVE");
    EXPECT_TRUE(log.contains("NATIVE:AdTypeNotFound"));
}

TEST_F(AnalyticsTest, WholeEventsAreNotWrittenToTheLogByDefault) {
    engine::LogCapture log;
    start();
    // The key's name is the marker: it would turn up in the log if the event's JSON were written
    // there.
    Analytics::LogEvent("custom", {{"secret_place", std::string("here")}});
    EXPECT_FALSE(log.contains("secret_place")) << "device and advertising ids stay out of the log";
}

// Works on the saved event logs with a cap of 4 in the settings, so that a handful of events
// already reaches it. The changed settings are written in SetUp, before the layer first starts.
class EventLogTest : public AnalyticsTest {
protected:
    void SetUp() override {
        AnalyticsTest::SetUp();
        std::ifstream shipped(std::string(LANESPLIT_DATA_DIR) + "/" + Orvantis::OrvantisSettings::kFile);
        auto settings = nlohmann::json::parse(shipped);
        settings["EventLogCap"] = 4;
        data.write(Orvantis::OrvantisSettings::kFile, settings.dump());
    }
    static std::vector<std::string> types(const std::deque<std::string>& texts) {
        // An entry is the whole event as JSON text; its type is enough to tell the entries apart.
        std::vector<std::string> out;
        out.reserve(texts.size());
        for (const auto& text : texts) out.push_back(nlohmann::json::parse(text)["type"]);
        return out;
    }
    // What a later start loads from the log file, newest first.
    static std::deque<std::string> reloadedTexts() {
        // A separate endpoint reads the file as a later start would, without touching the log held
        // by the running layer.
        Orvantis::BigqueryEndpoint endpoint;
        endpoint.Init();
        return endpoint.eventLog;
    }
    static std::vector<std::string> reloaded() { return types(reloadedTexts()); }
    // The log of the endpoint with api number 9.
    static std::filesystem::path file() { return engine::paths::cacheDir() / "ov_an_el9"; }
    TempDataDir data;
};

TEST_F(EventLogTest, TheLogIsCappedNewestFirstAndKeepsItsOrderAcrossReloads) {
    start();  // ab_start, install, session_start
    for (const char* name : {"e1", "e2", "e3"}) Analytics::LogEvent(name);
    // A pause saves the log, and so does the quit further down.
    world->applicationPause(true);
    // Six events have been logged against a cap of 4, so ab_start and install, the two oldest, are
    // gone.
    const std::vector<std::string> newestFirst{"e3", "e2", "e1", "session_start"};
    EXPECT_EQ(reloaded(), newestFirst) << "the oldest dropped at the cap";
    EXPECT_TRUE(std::filesystem::exists(engine::paths::cacheDir() / "ov_sf_el11"));

    restart();  // loads it, logs its session_start on top
    world->applicationPause(true);
    // The restart's own session_start takes the top place and pushes out the first session's,
    // which was the oldest of the four.
    EXPECT_EQ(reloaded(), (std::vector<std::string>{"session_start", "e3", "e2", "e1"}));
    restart();
    world->quit();
    EXPECT_EQ(reloaded(), (std::vector<std::string>{"session_start", "session_start", "e3", "e2"}))
        << "no reversal at each load and save";
}

TEST_F(EventLogTest, SavesAddToTheFileWhichNeverGrowsPastTwiceTheCap) {
    start();
    for (int i = 0; i < 20; ++i) {
        Analytics::LogEvent("e" + std::to_string(i));
        world->applicationPause(true);
        std::ifstream in(file());
        const auto lines = std::count(std::istreambuf_iterator<char>(in), {}, '\n');
        // 8 is twice the cap of 4. Saves append lines, so the file may hold events that are
        // already over the cap; loading still gives only the newest four, as checked at the end.
        EXPECT_LE(lines, 8) << "after save " << i;
    }
    EXPECT_EQ(reloaded(), (std::vector<std::string>{"e19", "e18", "e17", "e16"}));
}

TEST_F(EventLogTest, ALogWrittenAsOneJsonListIsReadAndWrittenAgainAsLines) {
    start();
    // The world quits first, so that its own save is done before the file is replaced by hand.
    world->quit();
    // This format is a single list with the newest event first, in which each event is a string of
    // its own. Quotes inside an event are therefore escaped twice, which the "n" field tests.
    std::ofstream(file())
        << nlohmann::json::array({R"({"type":"e2","n":"a \"quoted\" text"})", R"({"type":"e1"})"}).dump();
    restart();
    world->applicationPause(true);
    const auto texts = reloadedTexts();
    EXPECT_EQ(types(texts), (std::vector<std::string>{"session_start", "e2", "e1"}));
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(nlohmann::json::parse(texts[1])["n"], "a \"quoted\" text");
    std::ifstream in(file());
    // A list would begin with a square bracket, while a line begins with its event's brace.
    EXPECT_EQ(in.peek(), '{') << "one event per line";
}

TEST_F(EventLogTest, AnEventCutShortAtTheFileEndIsLeftOut) {
    start();
    world->quit();
    // Lines stand oldest first, the reverse of the list format, so e1 and e2 read back as e2, e1.
    // The third event stops inside a key and has no line end, like a write broken off midway.
    std::ofstream(file()) << R"({"type":"e1"})"
                             "\n"
                             R"({"type":"e2"})"
                             "\n"
                             R"({"type":"e3","n)";
    engine::LogCapture log;
    restart();
    EXPECT_TRUE(log.contains("cut short")) << log.text();
    world->applicationPause(true);
    // The restart's event must not be appended straight to the cut text: it would share that line
    // and be unreadable too. Finding it on top shows that it got a line of its own.
    EXPECT_EQ(reloaded(), (std::vector<std::string>{"session_start", "e2", "e1"}));
}

TEST_F(EventLogTest, ALogThatFailsToLoadIsMovedAsideNotOverwritten) {
    // The stream is a temporary, closed at the end of this statement, so the text is on disk
    // before start reads it.
    std::ofstream(file()) << "\x01\x02 not ours";
    engine::LogCapture log;
    start();
    EXPECT_TRUE(log.contains("LoadEventLog")) << log.text();
    auto aside = file();
    aside += ".bad";
    ASSERT_TRUE(std::filesystem::exists(aside));
    std::ifstream in(aside);
    // Moved byte for byte, so the content can still be looked at later.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "\x01\x02 not ours");
    world->applicationPause(true);
    // The new log begins empty and holds just the three events of this start, which fit under the
    // cap.
    EXPECT_EQ(reloaded(), (std::vector<std::string>{"session_start", "install", "ab_start"}));
}

TEST_F(AnalyticsTest, WithoutTheSettingsRecordEventsStillFlow) {
    TempDataDir empty;
    start();
    Analytics::LogLevelStarted(3);
    world->applicationPause(true);
    // There is no ab_start here, because the A/B tests come from the settings.
    EXPECT_EQ(names(), (std::vector<std::string>{"install", "session_start", "level_start"}));
    EXPECT_TRUE(std::filesystem::exists(engine::paths::cacheDir() / "ov_an_el9"));
}
