// The home screen's mode buttons, the helpers that find interface parts, and every screen the
// home screen reaches and comes back from.
#include <functional>

#include "career/map/gangs_controller.h"
#include "career/map/map_controller.h"
#include "career/missions/missions_controller.h"
#include "career/rewards/daily_login_bonus_controller.h"
#include "career/rewards/daily_races_controller.h"
#include "career/rewards/mini_game_controller.h"
#include "engine/log/log.h"
#include "engine/ui/lookup.h"
#include "engine/ui/rect_transform.h"
#include "menu_scene_fixture.h"
#include "menus/dialogs/popup_controller.h"
#include "menus/dialogs/profile_editor_controller.h"
#include "menus/dialogs/settings_controller.h"
#include "menus/garage/garage_controller.h"
#include "menus/hub/main_menu_controller.h"
#include "menus/launch/customize_ui_controller.h"
#include "menus/launch/free_ride_controller.h"
#include "menus/launch/police_controller.h"
#include "menus/widgets/get_child.h"
#include "online/lobby/online_races_controller.h"

namespace {

// Looks the button up in the current world on each call, so no reference is kept across a menu
// opened again. The name must exist, as the result is dereferenced at once.
engine::Object& mode(const char* name) {
    return *engine::World::current().find(std::string("MainMenu/container/modes/") + name);
}
// Only for modes that have a Lock child; BtnRaces has none and is checked by that absence instead.
bool locked(const char* name) { return mode(name).find("Lock")->activeSelf(); }
std::string lockText(const char* name) { return GetChild::Text(mode(name), "Lock", "Text")->text; }

TEST_F(MenuSceneTest, AtLevelEightPointFourTheLaterModesShowTheirUnlockLevels) {
    knownPlayer();
    // The part after the point is progress within a level: 8.4 has not reached 9, so the online
    // races stay closed. It is written before openMenu(), so the menu opens with this level.
    prefs().setFloat("playerLevel", 8.4f);
    openMenu();
    for (const char* open : {"BtnMissions", "BtnPolice", "BtnFreeRide"}) EXPECT_FALSE(locked(open)) << open;
    EXPECT_EQ(mode("BtnRaces").find("Lock"), nullptr) << "the career is never locked";
    const std::pair<const char*, const char*> closed[] = {
        {"BtnOnlineRaces", "9"}, {"BtnDailyRaces", "11"}, {"BtnCustomRace", "13"}};
    for (const auto& [name, level] : closed) {
        EXPECT_TRUE(locked(name)) << name;
        EXPECT_EQ(lockText(name), level) << name;
    }
}

TEST_F(MenuSceneTest, ALockSaysWhichLevelOpensItsMode) {
    knownPlayer();
    openMenu();
    // The lock takes the tap itself, and the popup names the same level 13 that its label shows.
    engine::ui::click(world, "MainMenu/container/modes/BtnCustomRace/Lock");
    frames(1);
    ASSERT_TRUE(PopupController::isOpen());
    EXPECT_EQ(PopupController::instance()->messageLabel->text, "Reach level 13 to unlock this mode.");
}

TEST_F(MenuSceneTest, TheModeButtonsSpreadByTheScreensAspect) {
    knownPlayer();
    // At one height the offset grows with the width: 271.2 / 203.4 is 1.333, the same as 1280 /
    // 960.
    const std::pair<int, float> screens[] = {{1280, 271.2f}, {960, 203.4f}};
    for (const auto& [width, policeX] : screens) {
        SCOPED_TRACE(width);
        // Set before the menu opens, because the buttons are spread when it becomes active and not
        // when the screen changes.
        engine::Screen::current().width = width;
        engine::Screen::current().height = 720;
        openMenu();
        EXPECT_NEAR(mode("BtnPolice").getComponent<engine::ui::RectTransform>()->anchoredPosition.x, policeX, 0.5f);
    }
}

TEST_F(MenuSceneTest, AMissingChildIsLoggedWithTheFixedText) {
    engine::Object* panel = world.createObject("panel");
    engine::LogCapture log;
    EXPECT_EQ(GetChild::Text(*panel, "title"), nullptr);
    ASSERT_EQ(log.errors().size(), 1u);
    // Compared whole, Turkish wording included, with the names of the parent and the child and the
    // wanted component filled in.
    EXPECT_EQ(log.errors().front(), "'panel' altında 'title' <Text> bulunamadı !");
    panel->createChild("title")->createChild("label");
    // Further names lead one level deeper each, here from the panel to title to label.
    EXPECT_NE(GetChild::Object(*panel, "title", "label"), nullptr);
    EXPECT_EQ(GetChild::Image(*panel, "title", "label"), nullptr) << "found, but without an image";
    // Still the one error from the first lookup: a child that exists but lacks the component gives
    // null without logging.
    EXPECT_EQ(log.errors().size(), 1u);
}

// One outing from the home screen. `button` is a path below MainMenu/container, `open` tells
// whether the screen is up, and `back` names the screen's root object, to which /container/back is
// added for the return.
struct Trip {
    const char* button;
    std::function<bool()> open;
    const char* back;  // the screen's back button
};

TEST_F(MenuSceneTest, EveryScreenOfTheHomeScreenOpensAndItsBackButtonReturns) {
    knownPlayer();
    // Above 13, the highest unlock level among the modes, so no lock stands in the way of a trip.
    prefs().setFloat("playerLevel", 20.0f);
    const Trip trips[] = {
        {"garage", [] { return GarageController::isOpen(); }, "GarageScreen"},
        {"modes/BtnRaces", [] { return GangsController::isOpen(); }, "GangsScreen"},
        {"modes/BtnMissions", [] { return MissionsController::isOpen(); }, "MissionsScreen"},
        {"modes/BtnPolice", [] { return PoliceController::isOpen(); }, "PoliceScreen"},
        {"modes/BtnFreeRide", [] { return FreeRideController::isOpen(); }, "FreeRide"},
        {"modes/BtnOnlineRaces", [] { return OnlineRacesController::isOpen(); }, "OnlineRacesScreen"},
        {"modes/BtnCustomRace", [] { return CustomizeUIController::isOpen(); }, "CustomizeUIScreen"},
        {"modes/BtnDailyRaces", [] { return DailyRacesController::isOpen(); }, "DailyRacesScreen"},
        {"icons/miniGame", [] { return MiniGameController::isOpen(); }, "MiniGameScreen"},
        {"icons/dailyLogin", [] { return DailyLoginBonusController::isOpen(); }, "DailyLoginBonusScreen"},
        {"profile", [] { return ProfileEditorController::isOpen(); }, "ProfileEditorScreen"},
    };
    // Opened once for all the trips, so each one also depends on the last having really come back.
    openMenu();
    for (const Trip& t : trips) {
        SCOPED_TRACE(t.button);
        engine::ui::click(world, std::string("MainMenu/container/") + t.button);
        frames(1);
        // Ends the test at once if the screen is not open, as the click on its back button would
        // have nothing to press.
        ASSERT_TRUE(t.open());
        engine::ui::click(world, std::string(t.back) + "/container/back");
        frames(1);
        EXPECT_FALSE(t.open());
        EXPECT_EQ(MenuController::menuState, MenuState::PLAYNOWSCREEN);
        // activeInHierarchy() also fails when a parent of the container is off, which activeSelf()
        // would miss.
        EXPECT_TRUE(MenuController::instance()->containerGO->activeInHierarchy());
    }
}

TEST_F(MenuSceneTest, PlayGoesToTheCareerMapAndWithoutABikeToTheGarage) {
    knownPlayer();
    openMenu();
    engine::ui::click(world, "MainMenu/container/play");
    // The map is given frames to appear, whereas the garage below must be open right after the
    // click.
    frames(20);
    EXPECT_TRUE(MapController::isOpen());
    EXPECT_EQ(MenuController::menuState, MenuState::MODESELECT);
    EXPECT_FALSE(MenuController::instance()->containerGO->activeSelf());

    prefs().setString("lastSelectedCarModel", "");
    // Opened afresh, since the first half left the home screen's container hidden behind the map.
    openMenu();
    engine::ui::click(world, "MainMenu/container/play");
    EXPECT_TRUE(GarageController::isOpen());
    EXPECT_EQ(MenuController::menuState, MenuState::CARSELECT);
    engine::ui::click(world, "GarageScreen/container/back");
    EXPECT_EQ(MenuController::menuState, MenuState::PLAYNOWSCREEN);
}

TEST_F(MenuSceneTest, TheSettingsSwitchesSilenceTheInterfaceSoundsAndTheMusic) {
    knownPlayer();
    openMenu();
    engine::ui::click(world, "MainMenu/container/settings");
    frames(1);
    ASSERT_TRUE(SettingsController::isOpen());
    MenuSoundController* sound = MenuSoundController::instance();
    engine::ui::click(world, "Settings/container/switches/sound");
    EXPECT_EQ(DataController::instance()->sfxVolume(), 0.0f);
    // The volume is held by each source, so one that was passed over would still be heard; the
    // stored setting alone does not show that.
    for (const AudioPool& p : sound->pool)
        for (const engine::AudioSource* s : p.sources) EXPECT_EQ(s->volume, 0.0f) << p.name;
    // The music has its own source and its own switch, so silencing the pools says nothing about
    // it.
    engine::ui::click(world, "Settings/container/switches/music");
    EXPECT_EQ(sound->menuMusicSource->volume, 0.0f);
    EXPECT_FALSE(world.find("Settings/container/switches/music/box/checkmark")->activeSelf());

    openMenu();  // the next visit keeps them off
    engine::ui::click(world, "MainMenu/container/settings");
    frames(1);
    // Both switches were turned off before the menu was opened again, so the new visit has to set
    // them from what was kept and not start them on.
    EXPECT_FALSE(SettingsController::instance()->soundToggle->isOn());
    EXPECT_FALSE(SettingsController::instance()->musicToggle->isOn());
}

}  // namespace

#include "support/on_screen.h"

namespace {

TEST_F(MenuSceneTest, EveryMenuControlStaysOnScreenAtFourThreeSixteenNineAndTwentyOneNine) {
    knownPlayer();
    openMenu();
    // A root counts as a screen when it has a child named container; other objects of the world
    // are passed over.
    std::vector<std::string> roots;
    // The mission map lays out its own map picture; it is checked on its own.
    for (const auto& o : world.roots())
        if (o->findChild("container") && o->name != "MissionsScreen") roots.push_back(o->name);
    // Opens the collected screens together, so a single pass for each size also covers those the
    // player would see one at a time.
    test::openEveryContainer(world, roots);
    // 800 x 600 is the narrowest shape and 2560 x 1080 the widest. The two between share one
    // aspect and differ only in scale.
    for (const auto& [w, h] :
         {std::pair{800, 600}, std::pair{1280, 720}, std::pair{1920, 1080}, std::pair{2560, 1080}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        // The safe area is the whole screen, so no control is moved inwards by an inset.
        engine::Screen::current() = {w, h, 0, 0, w, h};
        if (auto* menu = world.find("MainMenu/container")) {  // the mode buttons spread by the new aspect
            // Off and on again, because the spread is worked out on activation and would otherwise
            // keep the positions of the size before.
            menu->setActive(false);
            menu->setActive(true);
        }
        // Compared with an empty list instead of testing for emptiness, so a failure prints which
        // controls lie outside.
        EXPECT_EQ(test::controlsOffScreen(world, w, h), std::vector<std::string>{});
    }
}

}  // namespace
