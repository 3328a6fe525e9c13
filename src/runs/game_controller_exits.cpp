// Leaving the run scene: home, garage, next, the next mission in place, and the online
// rematch against the same opponent.
#include <array>

#include "career/missions/missions_ui_controller.h"
#include "career/missions_manager.h"
#include "core/application_controller.h"
#include "core/data_controller.h"
#include "core/loading_controller.h"
#include "core/racing_controller.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/l10n/localization.h"
#include "menus/dialogs/popup_controller.h"
#include "menus/hub/menu_controller.h"
#include "online/multiplayer_connection.h"
#include "riding/car_controller.h"
#include "riding/traffic_controller.h"
#include "runs/game_controller.h"
#include "runs/run_scenes.h"
#include "services/facades/do_rovuroriz.h"
#include "services/facades/manager_ads.h"

namespace {
using GC = GameController;
constexpr const char* kMenuScene = "mainmenu";
constexpr float kRematchWindow = 10.0f;  // real seconds after the player's own finish

// Unlike the crash code, the helpers here do not test for a world: they are meant for button
// handlers, which run while one exists.
engine::World& currentWorld() { return engine::World::current(); }
void setTimeScale(float scale) { currentWorld().time().timeScale = scale; }
// Unscaled time goes on while the time scale is 0, as the rematch window requires.
float realTime() { return static_cast<float>(currentWorld().time().unscaledTime); }
std::string term(std::string_view key) { return engine::Localization::instance().get(key); }

void showLoading() { LoadingController::display(false, false); }

// A player who leaves a running online race has lost it: an empty, unfinished result.
void uploadEmptyLostResult() {
    // GAMEOVER means that the race was finished and its result handled, so an empty one must not
    // follow it.
    if (GC::gameStatus() == GameStatus::GAMEOVER) return;
    if (MultiplayerConnection* connection = MultiplayerConnection::Instance)
        connection->SaveGame(std::nullopt, std::nullopt, false, false);
}

// A finished run has reported its result already; leaving it reports nothing more.
void reportLeftUnfinished() {
    if (GC::gameStatus() != GameStatus::GAMEOVER) DORovuroriz::LogLevelResult(false);
}

void warning(const char* message) {
    PopupController::display(term("warning"), term(message));
    PopupController::addButton(term("ok"), nullptr, PopupButtonColor::YELLOW);
}
}  // namespace

// Leaves for the main menu. An unfinished online race sends its empty result and is also logged as
// not completed, both before the scene changes.
void GameController::homeButtonClicked() {
    ManagerAds::TrySetBanner(false);
    // The run may be frozen when the player leaves, so normal speed is restored first.
    setTimeScale(1);
    showLoading();
    if (ApplicationController::currentGameType() == GameType::Multiplayer) {
        // The menu is loaded as a new scene, so the place to open is left in a class-wide flag
        // before loadScene().
        ApplicationController::shouldForwardToRooms = true;
        uploadEmptyLostResult();
    }
    reportLeftUnfinished();
    MenuController::menuState = MenuState::PLAYNOWSCREEN;
    currentWorld().loadScene(kMenuScene);
}

void GameController::garageClicked() {
    ManagerAds::TrySetBanner(false);
    reportLeftUnfinished();
    setTimeScale(1);
    showLoading();
    ApplicationController::shouldForwardToGarage = true;
    currentWorld().loadScene(kMenuScene);
}

void GameController::nextButtonClicked() {
    ManagerAds::TrySetBanner(false);
    setTimeScale(1);
    showLoading();
    switch (ApplicationController::currentGameType()) {
        case GameType::Multiplayer:
            uploadEmptyLostResult();
            ApplicationController::shouldForwardToMultiplayer = true;
            break;
        // Returns instead of breaking, because continueNextMission() loads a scene itself and the
        // menu must not be loaded on top of it.
        case GameType::Missions: continueNextMission(); return;
        default: {
            const RacingController* racing = RacingController::instance();
            // With no racing controller the race counts as a normal one, so the player is sent to
            // the races and not to the map.
            const bool normal = !racing || racing->currentRacingType == RacingType::NormalRacing;
            (normal ? ApplicationController::shouldForwardToRaces : ApplicationController::shouldForwardToMap) = true;
            break;
        }
    }
    currentWorld().loadScene(kMenuScene);
}

// Goes from one mission to the next without the menu: resets car and traffic, picks weather and
// lanes, stores the choices and loads the matching run scene.
void GameController::continueNextMission() {
    setTimeScale(1);
    showLoading();
    if (carController) carController->resetCar();
    if (TrafficController* traffic = TrafficController::instance()) traffic->resetTraffic();
    if (MissionsUIController* bar = MissionsUIController::instance()) bar->UpdateMissionBar();

    MissionsManager* missions = MissionsManager::instance();
    // Takes whatever mission the manager now calls current, so the finished one must have been
    // completed there before this runs.
    const MissionsManager::Mission* mission = missions ? missions->GetCurrentMission() : nullptr;
    if (!mission) {
        // Every mission is done: there is no next one to ride, so the menu takes the player.
        MenuController::menuState = MenuState::PLAYNOWSCREEN;
        currentWorld().loadScene(kMenuScene);
        return;
    }
    constexpr std::array<WeatherType, 3> weathers{WeatherType::Day, WeatherType::Evening, WeatherType::Night};
    // The index must be 0, 1 or 2. The 3 is the size of the array, so a weather added to the list
    // needs a higher bound here as well.
    const WeatherType weather = weathers[static_cast<std::size_t>(engine::Random::range(0, 3))];
    // A mission that counts time in the wrong lane needs oncoming lanes, so it gets a two-way
    // road. Other missions are ridden one way.
    const LaneType lane =
        mission->GetRules().IsRuleExist(MissionsManager::RuleType::WrongLaneTime) ? LaneType::Twoway : LaneType::Oneway;
    // These are the player's stored selections, while the ApplicationController values below
    // describe the run about to load. Both are set so that they agree, and the run can still start
    // without the data controller.
    if (DataController* data = DataController::instance()) {
        data->setSelectedWeatherForLevel(mission->mapType, weather);
        data->setSelectedGameType(GameType::Missions);
        data->setSelectedLevel(mission->mapType);
        data->setSelectedLaneType(lane);
    }
    ApplicationController::setCurrentGameType(GameType::Missions);
    ApplicationController::setCurrentLevelType(mission->mapType);
    ApplicationController::currentWeatherType = weather;
    ApplicationController::currentLaneType = lane;
    // The scene depends on map and weather together, so it must be named with the same weather
    // that was stored above.
    currentWorld().loadScene(runSceneName(mission->mapType, weather));
}

// The restart button of an online race asks the opponent for a rematch.
void GameController::onlineRematch() {
    // resetProperties() sets this time to 0, so zero means the opponent is still riding.
    if (multiplayerOpponentFinishTime == 0) {
        warning("pleasewaitopponent");
        return;
    }
    requestMultiplayerRematch();
}

// Passes three gates in turn: enough coins for the bet, a finish recent enough, and the opponent's
// consent. Failing one shows a message and leaves the player in the scene.
void GameController::requestMultiplayerRematch() {
    const DataController* data = DataController::instance();
    // Having exactly the bet is enough. Missing player data is treated like too few coins.
    if (!data || data->coins() < MultiplayerConnection::SelectedRoomType.Bet) {
        PopupController::display(term("warning"), term("notenoughcoinsforroom"));
        PopupController::addButton(term("no"), nullptr, PopupButtonColor::GRAY);
        PopupController::addButton(
            term("yes"),
            [] {
                // Set before the menu loads, so that it can take the player on to the store.
                ApplicationController::shouldForwardToStore = true;
                showLoading();
                currentWorld().loadScene(kMenuScene);
            },
            PopupButtonColor::YELLOW);
        return;
    }
    // After a finish at 100 seconds, a request at 109 passes since 100 > 99, while one at 110 is
    // refused since 100 is not above 100.
    if (!(multiplayerRealFinishTime > realTime() - kRematchWindow)) {
        warning("opponentrejected");
        return;
    }
    // The waiting dialog opens before the request starts, so that the answer, however quick, finds
    // it there to close.
    PopupController::display(term("rematch"), term("waitingforopponent"));
    PopupController::addButton(
        term("cancel"), [this] { rematchCancelButtonClicked(); }, PopupButtonColor::GRAY);
    // The handle is kept so that the cancel button can stop the wait.
    rematchEnumerator = startTask(MultiplayerConnection::RematchOpponent([](bool isSuccess, const ::GameData*) {
        // The waiting dialog closes first, otherwise this call would hide the refusal message
        // shown below.
        PopupController::hide();
        rematchEnumerator = {};
        if (!isSuccess) {
            warning("opponentrejected");
            return;
        }
        // The bet is taken only once the opponent has agreed, so a refused or cancelled request
        // costs nothing.
        if (DataController* d = DataController::instance())
            d->AddCoins(-MultiplayerConnection::SelectedRoomType.Bet, "MULTIPLAYERBET");
        showLoading();
        // The rematch reuses the map and weather of the race just ridden.
        currentWorld().loadScene(
            runSceneName(ApplicationController::currentLevelType(), ApplicationController::currentWeatherType));
    }));
}

void GameController::rematchCancelButtonClicked() {
    PopupController::hide();
    MultiplayerConnection::IsRematchRequested = false;
    // Hiding the dialog is not enough: the wait must stop too, because its callback would take the
    // bet and load the race. A wait that is already done is left alone.
    if (!rematchEnumerator.done()) stopTask(rematchEnumerator);
    rematchEnumerator = {};
}
