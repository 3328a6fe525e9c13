// The debug console's options as the game starts them with its console: the save wipe after
// the fifth press only, the experience button once the link is made, the banner toggle, and
// the console's entries for the debug scenes.
#include <gtest/gtest.h>

#include <fstream>
#include <optional>

#include "core/data_controller.h"
#include "core/debug/debug_console_link.h"
#include "core/debug/debug_options.h"
#include "core/debug/debug_tools.h"
#include "engine/paths.h"
#include "engine/platform/platform.h"
#include "engine/ui/lookup.h"
#include "menus/dialogs/popup_controller.h"
#include "services/ads/mn_iron_source.h"
#include "services/services_fixture.h"
#include "support/scoped_env.h"

namespace {

// Extends the services fixture with a profile on disk, a popup controller and the debug tools, so
// that console options act on the same kinds of objects as in a running game.
class DebugOptionsTest : public ServicesTest {
protected:
    void SetUp() override {
        // Set before anything asks for the data folder, so the profile opened below, and the wipe,
        // stay inside the test's own directory.
        home.emplace("XDG_DATA_HOME", (dir / "share").string());
        // Press counts and listeners live in static state and outlast a test, so they are cleared
        // on the way in as well as in TearDown().
        DebugOptions::resetProcessState();
        DataController::resetClassState();
        ServicesTest::SetUp();
        // The player's profile in the game's own folder, as a player's start opens it.
        engine::KeyValueStore::setCurrent(engine::KeyValueStore::openFile(engine::paths::dataDir() / "profile.db"));
        start();
        data = &world->createObject("DataController")->addComponent<DataController>();
        // Needed by the save wipe, whose question is shown as a popup.
        PopupController::create(*world);
        startDebugTools();
    }
    void TearDown() override {
        ServicesTest::TearDown();
        DebugOptions::resetProcessState();
        DataController::resetClassState();
        // Released last, so the environment still points at the test's folder while everything
        // else is taken down.
        home.reset();
    }
    // The result says that the console ran the option, not that it had an effect: the first four
    // presses of the save wipe return true and change nothing.
    bool press(const char* option) { return engine::Platform::current().debugConsole.run(option); }

    // Optional so that SetUp() can make it and TearDown() can end it at a chosen point, before the
    // fixture itself is destroyed.
    std::optional<test::ScopedEnv> home;
    DataController* data = nullptr;
};

TEST_F(DebugOptionsTest, FourPressesOfTheSaveWipeDoNothingTheFifthAsksThenWipesAndQuits) {
    // Puts a key into the store, so that its absence at the end means something.
    data->setCoins(500);
    const auto folder = engine::paths::dataDir();
    // A file other than the database, to show that the wipe covers the folder's other contents
    // too. The temporary stream closes at the end of the statement.
    std::ofstream(folder / "picture.png") << "png";
    for (int i = 0; i < 4; ++i) ASSERT_TRUE(press("DeleteSave_x5"));
    // Gives a popup time to appear, so that finding none is a real result.
    frames(2);
    EXPECT_FALSE(PopupController::isOpen());
    EXPECT_FALSE(world->quitRequested());
    EXPECT_TRUE(engine::KeyValueStore::current().has("coins"));

    press("DeleteSave_x5");
    frames(2);
    ASSERT_TRUE(PopupController::isOpen()) << "the fifth press asks first";
    engine::ui::click(*world, "Popup/container/buttons/button0");  // yes
    EXPECT_TRUE(world->quitRequested());
    EXPECT_FALSE(std::filesystem::exists(folder / "picture.png"));
    EXPECT_FALSE(std::filesystem::exists(folder / "profile.db"));
    // The next start opens an empty profile.
    engine::KeyValueStore::setCurrent(engine::KeyValueStore::openFile(folder / "profile.db"));
    EXPECT_FALSE(engine::KeyValueStore::current().has("coins"));
}

TEST_F(DebugOptionsTest, PressesAfterTheFifthDoNothingMore) {
    for (int i = 0; i < 5; ++i) press("DeleteSave_x5");
    frames(2);
    engine::ui::click(*world, "Popup/container/buttons/button1");  // cancel
    frames(2);
    // Presses six to ten. The question belongs to the fifth press alone, not to every fifth, and
    // cancelling does not start the count again, so a second popup here would be an error.
    for (int i = 0; i < 5; ++i) press("DeleteSave_x5");
    frames(2);
    EXPECT_FALSE(PopupController::isOpen());
    EXPECT_TRUE(std::filesystem::exists(engine::paths::dataDir() / "profile.db"));
}

TEST_F(DebugOptionsTest, AddXPGivesOneLevelOnceTheLinkIsMade) {
    // The debug tools are already started in SetUp(), so the listeners have to be removed to get
    // back to the earlier state.
    DebugOptions::CallAddXP.clear();  // as before the link is made
    const int level = data->playerLevel();
    press("AddXP");
    EXPECT_EQ(data->playerLevel(), level) << "nothing listens yet";
    DebugConsoleLink::Init();
    press("AddXP");
    EXPECT_EQ(data->playerLevel(), level + 1);
    // Pressed again to show that each press gives exactly one level, so the link has not been made
    // twice.
    press("AddXP");
    EXPECT_EQ(data->playerLevel(), level + 2);
}

TEST_F(DebugOptionsTest, TheBannerToggleShowsOnOddPressesAndHidesOnEvenOnes) {
    press("Init_IronSource");
    run(3.0f);  // the mediation starts and makes its units
    // Checked with an ASSERT because the toggles below make sense only once the banner unit
    // exists.
    ASSERT_NE(Orvantis::MnIronSource::banner, nullptr);
    const auto& ads = engine::Platform::current().ads;
    for (int i = 1; i <= 4; ++i) {
        press("ToggleBanner_IR");
        frames(2);
        // The option's own flag and what the platform shows are checked together on every press,
        // since one could change without the other.
        EXPECT_EQ(DebugOptions::Current->banner_ir, i % 2 == 1);
        EXPECT_EQ(ads.bannerVisible(), i % 2 == 1) << "press " << i;
    }
}

TEST_F(DebugOptionsTest, TheConsoleListsEveryActionInOrderThenTheDebugScenes) {
    std::vector<std::string> names;
    for (const auto* o : engine::Platform::current().debugConsole.sorted()) names.push_back(o->name);
    const std::vector<std::string> expected{"AddXP",
                                            "AbPanel",
                                            "ShowConsent",
                                            "RatePopup",
                                            "DeleteSave_x5",
                                            "Init_IronSource",
                                            "ShowInterstitial_IR",
                                            "ShowRewarded_IR",
                                            "ToggleBanner_IR",
                                            "ShowOfferwall_IR",
                                            "CaptureStudio",
                                            "RiderRig",
                                            "RiderRigFullBody",
                                            "MainMenu"};
    // Compares the whole list, so a new, missing or moved option fails here and the expected names
    // have to be updated with it.
    EXPECT_EQ(names, expected);
    // Ad tests before the units exist are refused, not a crash.
    for (const char* ad : {"ShowInterstitial_IR", "ShowRewarded_IR", "ShowOfferwall_IR"}) EXPECT_TRUE(press(ad));
}

TEST_F(DebugOptionsTest, PropertyChangesReachBothEvents) {
    std::vector<std::string> heard;
    // The subscriptions are kept in variables for the length of the test. They are declared after
    // heard, which the callbacks write to, and so are destroyed before it.
    const auto a = DebugOptions::Current->PropertyChanged.subscribe([&](DebugOptions& sender, const std::string& name) {
        // Compares addresses: the sender has to be the current object itself, not a copy of it.
        heard.push_back((&sender == DebugOptions::Current ? "me:" : "?:") + name);
    });
    const auto b = DebugOptions::Current->propertyChangedNotification.subscribe(
        [&](const std::string& name) { heard.push_back("std:" + name); });
    DebugOptions::Current->OnPropertyChanged("banner_ir");
    // The order matters as well: the event that carries the sender is raised before the one with
    // just the name.
    EXPECT_EQ(heard, (std::vector<std::string>{"me:banner_ir", "std:banner_ir"}));
}

}  // namespace
