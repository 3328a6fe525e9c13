// A/B tests: groups from the device's persisted random number, a tester's pinned group, the
// start and end announcements, and the groups on every event.
#include <fstream>

#include <nlohmann/json.hpp>

#include "../engine/data_dir_fixture.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/sdl/interface_renderer.h"
#include "engine/sdl/offscreen_surface.h"
#include "engine/ui/graphics.h"
#include "engine/ui/lookup.h"
#include "services/analytics/ab_test.h"
#include "services/analytics/ab_test_panel.h"
#include "services/analytics/analytics.h"
#include "services/core/device_prefs.h"
#include "services/core/orvantis_settings.h"
#include "services/services_fixture.h"
#include "support/picture_file.h"

using Orvantis::ABTest;
using Orvantis::Analytics;
using Orvantis::DevicePrefs;

// Starts from two A/B tests: t1 covers half of the devices in 2 groups, t2 covers all of them in
// 3. SetUp only writes the settings and does not start the layer, so a test can store device
// values first and then call start itself.
class ABTestTest : public ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        configure({{"t1", 0.5f, 2}, {"t2", 1.0f, 3}});
    }
    // The shipped settings with these tests.
    void configure(const std::vector<Orvantis::ABTestElement>& tests) {
        // Read from the shipped data directory, not from the temporary one, so a second call in
        // the same test builds on the shipped record and not on its own earlier output.
        std::ifstream shipped(std::string(LANESPLIT_DATA_DIR) + "/" + Orvantis::OrvantisSettings::kFile);
        auto settings = nlohmann::json::parse(shipped);
        settings["ABTestElements"] = nlohmann::json::array();
        for (const auto& t : tests)
            settings["ABTestElements"].push_back(
                {{"Name", t.Name}, {"Percent", t.Percent}, {"GroupCount", t.GroupCount}});
        data.write(Orvantis::OrvantisSettings::kFile, settings.dump());
        // Drops the settings already loaded, so that the next read takes the file just written.
        Orvantis::OrvantisSettings::forget();
    }
    // Acts as a new process on the same device: the world, the layer's static state and the
    // platform go, while the stored device values stay. The events recorded so far go with the
    // platform, so checks after a restart see only those of the new start.
    void restart() {
        world.reset();
        Orvantis::resetProcessState();
        engine::Platform::reset();
        start();
    }
    // Looks at one endpoint only; each event also goes to a second one and would otherwise count
    // twice.
    std::vector<nlohmann::json> events(const std::string& name) {
        std::vector<nlohmann::json> out;
        for (const auto& e : engine::Platform::current().analytics.events("AddEvent"))
            if (e.name == name) out.push_back(nlohmann::json::parse(e.json));
        return out;
    }
    std::vector<std::string> names() {
        std::vector<std::string> out;
        for (const auto& e : engine::Platform::current().analytics.events("AddEvent")) out.push_back(e.name);
        return out;
    }
    TempDataDir data;
};

TEST_F(ABTestTest, TheGroupFollowsTheDevicesRandomNumber) {
    struct Case {
        float percent;
        int groups;
        float random;
        int group;
    };
    // The covered share is cut into equal slices, one for each group. With 0.5 and 2 groups a
    // slice is 0.25 wide: 0.2 falls in group 1, 0.3 in group 2, and 0.7 lies outside, which is
    // group 0. A number of exactly 0 belongs to no group.
    const Case cases[] = {{0.5f, 2, 0.2f, 1}, {0.5f, 2, 0.3f, 2},  {0.5f, 2, 0.7f, 0},
                          {0.5f, 2, 0.0f, 0}, {1.0f, 3, 0.99f, 3}, {0.0f, 1, 0.0f, 0}};
    for (const Case& c : cases) {
        // Stored under "abr_" and the test's name before the object is made, so the number is read
        // back and not drawn.
        DevicePrefs::SetFloat("abr_case", c.random);
        ABTest test({"case", c.percent, c.groups});
        EXPECT_EQ(test.GroupID(), c.group) << c.percent << " " << c.groups << " " << c.random;
    }
}

TEST_F(ABTestTest, TheRandomNumberIsDrawnOnceAndKept) {
    ABTest first({"fresh", 0.5f, 2});
    const float drawn = first.RandomNumber();
    EXPECT_GE(drawn, 0.0f);
    EXPECT_LT(drawn, 1.0f);
    // The default of -1 lies outside the range of a draw, so a number that was never stored fails
    // here.
    EXPECT_FLOAT_EQ(DevicePrefs::GetFloat("abr_fresh", -1), drawn);
    ABTest later({"fresh", 0.5f, 2});
    EXPECT_FLOAT_EQ(later.RandomNumber(), drawn) << "the device keeps its group";
}

TEST_F(ABTestTest, ATesterPinsAGroupUpToTheGroupCountAndClearsIt) {
    DevicePrefs::SetFloat("abr_t1", 0.7f);  // outside the test
    start();
    EXPECT_EQ(Analytics::GetGroupForABTest("t1"), 0);
    Analytics::OverrideGroupForABTest("t1", 3);
    EXPECT_EQ(Analytics::GetGroupForABTest("t1"), 0) << "more than the test's groups: ignored";
    Analytics::OverrideGroupForABTest("t1", 2);
    EXPECT_EQ(Analytics::GetGroupForABTest("t1"), 2);
    restart();
    EXPECT_EQ(Analytics::GetGroupForABTest("t1"), 2) << "the pin is kept";
    Analytics::ClearOverrideGroupForABTest("t1");
    EXPECT_EQ(Analytics::GetGroupForABTest("t1"), 0) << "the random number again";
    // The second start shows that clearing removed the stored pin as well, not just the one in
    // memory.
    restart();
    EXPECT_EQ(Analytics::GetGroupForABTest("t1"), 0);
}

TEST_F(ABTestTest, TestsAreAnnouncedOnceBeforeTheInstallAndEndedWhenRemoved) {
    // With slices of 0.25, 0.3 lies in the second one, hence variant 2 below.
    DevicePrefs::SetFloat("abr_t1", 0.3f);
    start();
    EXPECT_EQ(names(), (std::vector<std::string>{"ab_start", "ab_start", "install", "session_start"}));
    const auto starts = events("ab_start");
    EXPECT_EQ(starts[0]["ab_name"], "t1");
    EXPECT_EQ(starts[0]["ab_variant"], 2);
    // No number was stored for t2, so its variant is random and only the name is checked.
    EXPECT_EQ(starts[1]["ab_name"], "t2");
    restart();
    EXPECT_TRUE(events("ab_start").empty()) << "announced once";
    // t2 leaves the settings while the device still remembers announcing it, which is what makes
    // the next start send ab_end.
    configure({{"t1", 0.5f, 2}});
    restart();
    ASSERT_EQ(events("ab_end").size(), 1u);
    EXPECT_EQ(events("ab_end")[0]["ab_name"], "t2");
    EXPECT_EQ(Analytics::StartedAbTests(), (std::vector<std::string>{"t1"}));
    // A test missing from the settings gives -1, while 0 means a known test that this device is
    // not part of.
    EXPECT_EQ(Analytics::GetGroupForABTest("t2"), -1);
}

TEST_F(ABTestTest, EveryEventCarriesTheGroupsFirst) {
    DevicePrefs::SetFloat("abr_t1", 0.3f);
    // Three groups over all devices give slices of a third: 0.5 lies between 0.333 and 0.667, so
    // group 2.
    DevicePrefs::SetFloat("abr_t2", 0.5f);
    start();
    Analytics::LogEvent("custom", {{"score", 5}, {"name", std::string("x")}});
    // An ordered parse keeps the keys as they were written; the plain json type sorts them and
    // would hide the order under test.
    const auto j = nlohmann::ordered_json::parse(engine::Platform::current().analytics.events("AddEvent").back().json);
    std::vector<std::string> keys;
    for (const auto& [k, v] : j.items()) keys.push_back(k);
    ASSERT_GE(keys.size(), 5u);
    EXPECT_EQ(std::vector<std::string>(keys.begin(), keys.begin() + 4),
              (std::vector<std::string>{"ab_t1", "ab_t2", "score", "name"}));
    EXPECT_EQ(j["ab_t1"], 2);
    EXPECT_EQ(j["ab_t2"], 2);
    EXPECT_EQ(keys.back(), "type");
}

TEST_F(ABTestTest, AnUnknownTestOrACorruptStartedListIsLoggedAndSafe) {
    DevicePrefs::SetString("started_ab", "{not a list");
    engine::LogCapture log;
    start();
    EXPECT_TRUE(log.contains("started_ab")) << log.text();
    EXPECT_EQ(events("ab_start").size(), 2u) << "taken as none announced";
    EXPECT_EQ(Analytics::GetGroupForABTest("nope"), -1);
    EXPECT_TRUE(log.contains("AB Test not found: nope"));
}

TEST_F(ABTestTest, WithoutTheSettingsRecordThereAreNoTests) {
    // Takes the place of the fixture's data directory for the rest of the test and holds no
    // settings file.
    TempDataDir empty;
    Orvantis::OrvantisSettings::forget();
    start();
    EXPECT_TRUE(Analytics::GetABTests().empty());
    EXPECT_EQ(Analytics::GetGroupForABTest("t1"), -1);
    EXPECT_EQ(names(), (std::vector<std::string>{"install", "session_start"}));
}

TEST_F(ABTestTest, TheDebugPanelPinsGroupsByHandAndClosesOnce) {
    // The fixture's data directory holds only the settings, so the panel's layout is copied in
    // beside them.
    for (const char* file : {"ui/ab_test_canvas.json"}) {
        std::ifstream layout(std::string(LANESPLIT_DATA_DIR) + "/" + file);
        data.write(file, std::string(std::istreambuf_iterator<char>(layout), {}));
    }
    DevicePrefs::SetFloat("abr_t1", 0.3f);
    start();
    Analytics::ShowABTestPanel();
    // The second call must not build another panel; the count below stays at 1.
    Analytics::ShowABTestPanel();
    ASSERT_NE(Analytics::_abTestPanel, nullptr);
    frames(1);
    EXPECT_EQ(world->findObjectsOfType<Orvantis::ABTestPanel>().size(), 1u);
    // Looks the row up again at each call, and turns a missing row into a text that fails the
    // comparison instead of a null access.
    const auto label = [this] {
        const auto* row = world->find("ABTestCanvas/container/rows/row0/label");
        return row ? row->getComponent<engine::ui::Text>()->text : std::string("no row");
    };
    EXPECT_EQ(label(), "t1: group 2");

    constexpr int w = 1280, h = 720;
    engine::Screen::current() = {w, h, 0, 0, w, h};
    engine::OffscreenSurface surface(w, h);
    engine::InterfaceRenderer(surface.renderer()).draw(*world);
    EXPECT_TRUE(surface.savePng(test::pictureFolder(dir.path()) / "ab_test_panel.png"));

    // Each press goes one step round: pinned to 0, to 1, to 2, the last group of t1, and then back
    // to the device's own number, whose 0.3 gives group 2 without a pin.
    for (const char* expected :
         {"t1: group 0 (pinned)", "t1: group 1 (pinned)", "t1: group 2 (pinned)", "t1: group 2"}) {
        engine::ui::click(*world, "ABTestCanvas/container/rows/row0/pin");
        EXPECT_EQ(label(), expected);
    }
    // -2 is the stored value for no pin; the default of 7 would come back if the key were missing.
    EXPECT_EQ(DevicePrefs::GetInt("abcustom_t1", 7), -2) << "the last press clears the pin";
    engine::ui::click(*world, "ABTestCanvas/container/close");
    EXPECT_EQ(Analytics::_abTestPanel, nullptr);
    // The static pointer is empty right after the click, but the canvas is given a frame to leave
    // the world.
    frames(1);
    EXPECT_EQ(world->find("ABTestCanvas"), nullptr);
}
