// Where the player lands on the menu scene's first frame, and the forwarding flags of a run.
#include <functional>

#include "career/map/map_controller.h"
#include "career/store_controller.h"
#include "career/tutorial/trainer_controller.h"
#include "menu_scene_fixture.h"
#include "menus/dialogs/popup_controller.h"
#include "menus/dialogs/profile_editor_controller.h"
#include "menus/garage/garage_controller.h"
#include "online/lobby/online_races_controller.h"

namespace {

using App = ApplicationController;

// The store starts empty, so there is no name and the profile editor takes the first frame. The
// garage flag survives for a later menu visit, while the rooms flag is dropped even here.
TEST_F(MenuSceneTest, FirstLaunchOpensOnlyTheProfileEditorAndKeepsTheFlags) {
    App::shouldForwardToGarage = true;
    App::shouldForwardToRooms = true;
    openMenu();
    frames(4);
    EXPECT_TRUE(ProfileEditorController::isOpen());
    EXPECT_FALSE(GarageController::isOpen());
    EXPECT_FALSE(TrainerController::isOpen());
    EXPECT_FALSE(PopupController::isOpen());
    EXPECT_TRUE(App::shouldForwardToGarage);
    EXPECT_FALSE(App::shouldForwardToRooms);
    EXPECT_TRUE(MenuController::instance()->startupActions.empty());
}

// Only the name is stored, not lastSelectedCarModel, and that alone sends the player to the
// trainer. The stored count of 4 becomes 5 at this start, so an empty queue shows that the trainer
// holds the review back.
TEST_F(MenuSceneTest, ANameWithoutABikeShowsTheTrainersFirstStepAndQueuesNothing) {
    prefs().setString("name", "Rider");
    prefs().setInt("launchCount", 4);  // the review would be due at launch 5
    openMenu();
    EXPECT_TRUE(TrainerController::isOpen());
    EXPECT_EQ(TrainerController::instance()->currentType, TrainingTypes::Scenario);
    frames(5);
    EXPECT_TRUE(MenuController::instance()->startupActions.empty());
    EXPECT_FALSE(PopupController::isOpen());
}

struct Forward {
    const char* name;
    // Points at the class-wide flag itself, so one loop body can raise it and later see that the
    // menu lowered it.
    bool* flag;
    MenuState state;
    // Evaluated after the menu has opened, so the controllers it asks about are looked up then and
    // not while the table is built.
    std::function<bool()> landed;
};

TEST_F(MenuSceneTest, EachForwardingFlagLandsOnItsScreenAndIsCleared) {
    // The map and races rows expect the same state and the same open screen, so this table does
    // not tell them apart. The store row stays in PLAYNOWSCREEN, and only the displayed page shows
    // the landing.
    const Forward cases[] = {
        {"garage", &App::shouldForwardToGarage, MenuState::CARSELECT, [] { return GarageController::isOpen(); }},
        {"map", &App::shouldForwardToMap, MenuState::MODESELECT, [] { return MapController::isOpen(); }},
        {"races", &App::shouldForwardToRaces, MenuState::MODESELECT, [] { return MapController::isOpen(); }},
        {"multiplayer", &App::shouldForwardToMultiplayer, MenuState::ONLINE_RACES_MENU,
         [] { return OnlineRacesController::isOpen(); }},
        {"store", &App::shouldForwardToStore, MenuState::PLAYNOWSCREEN,
         [] { return StoreController::instance()->displayedPage == StoreTypes::Coin; }},
    };
    // The cases run one after another in the same process state with no reset between them. A flag
    // left raised by one case would steer the next, which the checks on cleared flags would
    // reveal.
    for (const Forward& f : cases) {
        SCOPED_TRACE(f.name);
        knownPlayer();
        *f.flag = true;
        App::shouldForwardToRooms = true;
        openMenu();
        // openMenu runs a single frame, so the forwarding has to be complete within the menu's
        // first frame.
        EXPECT_EQ(MenuController::menuState, f.state);
        EXPECT_TRUE(f.landed());
        EXPECT_FALSE(*f.flag);
        // The rooms flag was raised with no connection. It is cleared and does not keep the other
        // flag from being followed.
        EXPECT_FALSE(App::shouldForwardToRooms);
        EXPECT_FALSE(App::shouldForwardToMap || App::shouldForwardToRaces);
    }
}

TEST_F(MenuSceneTest, WithoutAFlagTheHomeScreenShows) {
    knownPlayer();
    openMenu();
    EXPECT_EQ(MenuController::menuState, MenuState::PLAYNOWSCREEN);
    EXPECT_TRUE(MenuController::instance()->containerGO->activeInHierarchy());
    EXPECT_FALSE(GarageController::isOpen());
}

// Here the connection is up before the menu loads, which is what makes the rooms flag count. The
// table test above covers the same flag without a connection.
TEST_F(MenuSceneTest, TheRoomsFlagKeepsTheScreenOnlyWhileConnected) {
    knownPlayer();
    App::shouldForwardToRooms = true;
    MultiplayerConnection::isConnected = true;
    openMenu();
    EXPECT_FALSE(App::shouldForwardToRooms);
    EXPECT_FALSE(MenuController::instance()->playNowAnimationEnumerator);  // the home screen was not laid out
}

}  // namespace
