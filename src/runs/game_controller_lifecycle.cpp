// The life of one run in a level scene: set-up, countdown, pause, restart, end and the
// lost connection of an online race.
#include <algorithm>
#include <cmath>

#include "career/missions/missions_ui_controller.h"
#include "career/missions_manager.h"
#include "career/store_controller.h"
#include "core/application_controller.h"
#include "core/bike_catalogue.h"
#include "core/data_controller.h"
#include "core/loading_controller.h"
#include "core/racing_controller.h"
#include "core/sound_controller.h"
#include "core/x_debug.h"
#include "engine/core/resources.h"
#include "engine/core/world.h"
#include "engine/l10n/localization.h"
#include "engine/scene/animator.h"
#include "engine/scene/camera.h"
#include "engine/scene/material.h"
#include "engine/scene/particle_system.h"
#include "engine/scene/render_settings.h"
#include "menus/dialogs/popup_controller.h"
#include "menus/dialogs/settings_controller.h"
#include "online/multiplayer_connection.h"
#include "riding/camera_controller.h"
#include "riding/car_controller.h"
#include "riding/input_controller.h"
#include "riding/traffic_controller.h"
#include "runs/extra_life_ui_controller.h"
#include "runs/game_controller.h"
#include "runs/game_over_controller.h"
#include "runs/in_game_controller.h"
#include "runs/level_controller.h"
#include "runs/opponent_bike.h"
#include "runs/pause_controller.h"
#include "runs/police_ui_controller.h"
#include "runs/racing_ui_controller.h"
#include "runs/run_setup.h"
#include "runs/weather_volume.h"
#include "services/analytics/analytics.h"
#include "services/facades/do_rovuroriz.h"

namespace {
constexpr float kWeatherFogDensity = 0.007f;
constexpr float kOnlineBackgroundLimit = 3.0f;  // real seconds away before an online race is lost
// The label stays up this long before a lost connection ends the race; a reconnection inside that
// time cancels the ending.
constexpr float kConnectionLostSeconds = 4.0f;
// The two bikes start mirrored about x = 0: player 1 at 1.75 and the other at -1.75. Each side
// places its own bike and its opponent by the same rule, so both games agree on the lanes.
constexpr glm::vec3 kPlayer1Start{1.75f, 0.0f, 0.0f};

engine::World& world() { return engine::World::current(); }
void setTimeScale(float scale) { world().time().timeScale = scale; }
float realTime() { return static_cast<float>(world().time().unscaledTime); }
std::string term(std::string_view key) { return engine::Localization::instance().get(key); }

// A stored bike the catalogue does not hold (a damaged or hand-edited profile) would start the
// run without a bike: the catalogue's first bike rides instead, and the stored choice is kept.
std::string rideableBike(const std::string& stored) {
    const auto& cars = BikeCatalogue::current().cars;
    // An empty name, or any name when the catalogue is empty, is handed back unchanged; the second
    // test also keeps front() below from being called on an empty list.
    if (stored.empty() || cars.empty() || std::ranges::find(cars, stored, &CarData::model) != cars.end()) return stored;
    xDebug::LogError("profile: no bike '" + xDebug::Outside(stored) + "' in the catalogue; riding " +
                     cars.front().model);
    return cars.front().model;
}

// Instantiates a resource when it is registered; a scene without it runs on without.
engine::Object* instantiateIfAny(std::string_view path) {
    if (!engine::Resources::has(path)) {
        xDebug::LogDebug(std::string("no resource ") + std::string(path) + " in this build");
        return nullptr;
    }
    return engine::Resources::instantiate(path);
}

// Takes a null pointer quietly, so callers can pass an instance() result or a missing opponent
// straight in.
void switchOn(engine::Behaviour* b, bool on) {
    if (b) b->setEnabled(on);
}

// Gathers the player's stored selections and the current race's values side by side;
// resolveRunSetup decides which of them count. It must run before setUpScene writes the resolved
// level, weather and lane type back to ApplicationController, because the race values are read
// from those same places.
RunChoices storedChoices(const DataController& data) {
    RunChoices c;
    c.selectedGameType = data.selectedGameType();
    c.selectedLevel = data.selectedLevel();
    // Weather is stored per level, so the level has to be filled in first.
    c.selectedWeather = data.getSelectedWeatherForLevel(c.selectedLevel);
    c.selectedLaneType = data.selectedLaneType();
    c.customIsRacing = data.customizableModeIsRacing();
    c.customPoliceRate = data.customizableModePoliceRate();
    c.customWeatherMode = data.customizableModeWeatherMode();
    c.raceLevel = ApplicationController::currentLevelType();
    c.raceWeather = ApplicationController::currentWeatherType;
    c.raceLaneType = ApplicationController::currentLaneType;
    // With no current race, the snow and rain choices keep the defaults of RunChoices.
    if (RacingController* racing = RacingController::instance())
        if (const RaceData* race = racing->currentRace()) {
            c.raceSnow = race->snow;
            c.raceRain = race->rain;
        }
    return c;
}

// The sky box belongs to the race camera; a shader the content does not ship keeps its look.
void setSkyBoxShader(const std::string& shader) {
    // Each link from camera to material list may be absent, and an empty list would make front()
    // invalid. In those cases the sky is left alone.
    CameraController* camera = CameraController::instance();
    engine::Object* sky = camera ? camera->GetSkybox() : nullptr;
    auto* materials = sky ? sky->getComponentInChildren<engine::MeshMaterials>(true) : nullptr;
    if (!materials || materials->materials.empty()) return;
    materials->materials.front()->setShader(shader);
    materials->apply();
}

// Null stands for "no effect object", which setUpScene tests before it instantiates anything.
const char* effectPath(WeatherEffect effect) {
    switch (effect) {
        case WeatherEffect::Snow: return "Effects/Snow";
        case WeatherEffect::Rain: return "Effects/Rain";
        case WeatherEffect::None: return nullptr;
    }
    return nullptr;
}
}  // namespace

bool GameController::IsAnzuActive() { return Orvantis::Analytics::GetGroupForABTest("anzu_v0") == 1; }

void GameController::onEnable() {
    // Emptying the list first means a repeated enable leaves one set of handlers, so one press is
    // not acted on twice.
    lifecycleSubscriptions_.clear();
    lifecycleSubscriptions_.push_back(InputController::pausePressed.subscribe([this] { pauseButtonClicked(); }));
    lifecycleSubscriptions_.push_back(InputController::resumePressed.subscribe([this] { resumeButtonClicked(); }));
    lifecycleSubscriptions_.push_back(InputController::settingsPressed.subscribe([this] { settingsButtonClicked(); }));
    lifecycleSubscriptions_.push_back(InputController::restartPressed.subscribe([this] { restartButtonClicked(); }));
    lifecycleSubscriptions_.push_back(InputController::homePressed.subscribe([this] { homeButtonClicked(); }));
    lifecycleSubscriptions_.push_back(InputController::garagePressed.subscribe([this] { garageClicked(); }));
    lifecycleSubscriptions_.push_back(InputController::nextPressed.subscribe([this] { nextButtonClicked(); }));
    lifecycleSubscriptions_.push_back(InputController::highScoresPressed.subscribe([this] { highScoresClicked(); }));
    // The countdown reports back here, and its end is what starts or resumes play.
    lifecycleSubscriptions_.push_back(InGameController::screenTimerEnded.subscribe([this] { screenTimerEnded(); }));
    subscribeScoring();
    hideFlagAnimation();
}

// The handlers in the lifecycle list capture this controller, so their subscriptions are held only
// while it is enabled.
void GameController::onDisable() {
    lifecycleSubscriptions_.clear();
    scoringSubscriptions_.clear();
}

// Builds the scene once, then resets the run and switches it on. The order matters: setUpScene
// settles the game type and creates the bike that the later steps use. A restart goes through
// playAgain, which repeats the reset and carReady but not the scene building.
void GameController::start() {
    hideFlagAnimation();
    crashParticleGO = instantiateIfAny("Particles/crashParticle");
    crashParticle = crashParticleGO ? crashParticleGO->getComponentInChildren<engine::ParticleSystem>(true) : nullptr;

    // The recorded events are static and outlive a controller, so they are emptied here to keep an
    // earlier run out of this one's record.
    isRecording = true;
    multiplayerDataCar.clear();
    multiplayerDataEvents.clear();

    setUpScene();

    resetProperties();
    connectionLostEnumerator = {};
    // This reads the current game type, which setUpScene has just set from the stored choices.
    if (RacingController* racing = RacingController::instance())
        racing->FillRaceInfo(ApplicationController::currentGameType());
    carReady();
}

// Creates whatever the scene lacks, resolves the player's choices into one setup, and builds
// traffic, weather, bikes and finish line from it. Nothing is started here: the traffic is left
// inactive, and carReady switches the parts on.
void GameController::setUpScene() {
    engine::World& w = world();
    // The run's screens, when the scene does not bring its own.
    if (!InGameController::instance()) InGameController::create(w);
    if (!PauseController::instance()) PauseController::create(w);
    if (!PopupController::instance()) PopupController::create(w);
    if (!GameOverController::instance()) GameOverController::create(w);
    if (!ExtraLifeUIController::instance()) ExtraLifeUIController::create(w);
    if (!StoreController::instance()) StoreController::create(w);
    if (!SettingsController::instance()) SettingsController::create(w);
    if (!RacingUIController::instance()) RacingUIController::create(w);
    if (!PoliceUIController::instance()) PoliceUIController::create(w);
    if (!MissionsUIController::instance()) MissionsUIController::create(w);
    if (!connectionLostLabel) connectionLostLabel = w.find("InGameHUD/connectionlost");
    if (!flagCamera) {
        // The chequered-flag overlay: a camera drawn under the race camera, with its animation.
        flagCamera = w.createObject("FlagCamera", nullptr, false);
        flagCamera->addComponent<engine::Camera>().depth = -1;
        flagAnimator = &flagCamera->addComponent<engine::Animator>();
    }

    DataController* data = DataController::instance();
    // The model name must be in place before InstantiatePlayer reads it further down.
    if (data) ApplicationController::playerCar = rideableBike(data->lastSelectedCarModel());

    // Without a DataController there are no choices to resolve: a default setup is used, and the
    // values already held by ApplicationController stay as they are.
    const RunSetup setup = data ? resolveRunSetup(storedChoices(*data)) : RunSetup{};
    customizedGame = setup.customizedGame;
    if (data) {
        ApplicationController::setCurrentGameType(setup.gameType);
        ApplicationController::setCurrentLevelType(setup.level);
        ApplicationController::currentWeatherType = setup.weather;
        ApplicationController::currentLaneType = setup.laneType;
    }
    // Read after the block above, so that it is the resolved type and not the one left by the
    // previous scene.
    const GameType type = ApplicationController::currentGameType();

    trafficObject = instantiateIfAny(type == GameType::Multiplayer ? "General/MultiPlayerTrafficController"
                                                                   : "General/TrafficController");
    if (trafficObject) trafficObject->setActive(false);  // on when the bike is ready

    if (const char* path = effectPath(setup.effect)) weatherEffectGO = instantiateIfAny(path);
    if (auto* effect = weatherEffectGO ? weatherEffectGO->getComponent<WeatherVolume>() : nullptr)
        effect->SetQuality(DataController::qualityLevel());

    LevelController* level = LevelController::instance();
    const RunShaders shaders = runShaders(setup.effect, setup.level);
    if (setup.effect != WeatherEffect::None) engine::RenderSettings::current().fogDensity = kWeatherFogDensity;
    // The sky changes with any weather effect, while the road shader below changes only when the
    // resolved shaders include one for the road.
    setSkyBoxShader(setup.effect != WeatherEffect::None ? unlitTextureShader : skyBoxShader);
    if (level && shaders.road)
        level->roadMaterial.shader =
            setup.effect != WeatherEffect::None ? roadReflectiveSpecularShader : roadSpecularShader;

    carController = CarController::InstantiatePlayer(ApplicationController::playerCar);

    bool hasFinishLine = false;
    if (type == GameType::Multiplayer) {
        // An online room has a finish line only if it sets a target distance of at least 1; a
        // distance of 0 means a race without one.
        hasFinishLine = MultiplayerConnection::SelectedRoomType.TargetDistance >= 1;
        // Cleared first, so that a race without opponent data cannot keep the bike of an earlier
        // one.
        opponentController = nullptr;
        if (auto sent = MultiplayerConnection::OpponentCarData()) {
            const auto* app = ApplicationController::instance();
            // The description comes from the other player's game, so it is checked against the
            // catalogue before use. An empty model in the result means that no opponent bike is
            // created.
            const OpponentBike bike = checkedOpponentBike(*sent, app ? app->cars : BikeCatalogue::current().cars);
            if (!bike.model.empty())
                opponentController =
                    CarController::InstantiateOpponent(bike.model, bike.colorID, bike.decalID, bike.tireID);
        }
        // Missing game data counts as not being player 1, which puts the own bike at x = -1.75 and
        // the opponent at 1.75.
        const bool player1 = MultiplayerConnection::GameData && MultiplayerConnection::GameData->IsPlayer1;
        if (carController) carController->object().transform.setPosition(player1 ? kPlayer1Start : -kPlayer1Start);
        if (opponentController)
            opponentController->object().transform.setPosition(player1 ? -kPlayer1Start : kPlayer1Start);
    } else {
        if (type == GameType::Racing) {
            RacingController* racing = RacingController::instance();
            const RaceData* race = racing ? racing->currentRace() : nullptr;
            // An elimination race has no line to cross. A racing run whose race is unknown keeps
            // the line.
            hasFinishLine = !race || race->raceMode != RaceMode::Elimination;
        }
        if (carController) carController->realignPosition(true);
    }
    // Dropping the pointer as well as hiding the object makes later showFinishLine calls do
    // nothing in runs without a line.
    if (!hasFinishLine && finishLine) {
        finishLine->setActive(false);
        finishLine = nullptr;
    }
}

// Switches on the parts of a prepared run and starts the countdown. Both the first start and every
// playAgain end here, after resetProperties, so what is done here happens once per attempt and not
// once per scene.
void GameController::carReady() {
    const GameType type = ApplicationController::currentGameType();
    // The level is logged under the name of its game type, except that a mission uses its id:
    // mission 12 is logged as "12".
    std::string levelId = enumName(type);
    const auto enable = [](const std::function<void(bool)>& hud) {
        // Calling an empty std::function throws, so a HUD without an enable function is skipped.
        if (hud) hud(true);
    };
    switch (type) {
        case GameType::Multiplayer:
            switchOn(opponentController, true);
            enable(parts.multiPlayerUIController.enable);
            break;
        case GameType::Police: switchOn(PoliceUIController::instance(), true); break;
        case GameType::Racing: switchOn(RacingUIController::instance(), true); break;
        case GameType::Missions:
            switchOn(MissionsUIController::instance(), true);
            if (const MissionsManager* missions = MissionsManager::instance())
                if (const MissionsManager::Mission* mission = missions->GetCurrentMission())
                    levelId = std::to_string(mission->id);
            break;
        case GameType::Customizable:
        case GameType::FreeRide: break;
    }

    switchOn(carController, true);
    InGameController* hud = InGameController::instance();
    switchOn(hud, true);
    switchOn(LevelController::instance(), true);
    switchOn(CameraController::instance(), true);
    switchOn(GameOverController::instance(), true);
    switchOn(SoundController::instance(), true);
    // Hidden only after the parts above are switched on; playAgain shows this screen again at the
    // start of a restart.
    LoadingController::hide();

    gameStartTime = static_cast<float>(world().time().sceneTime);

    if (trafficObject) trafficObject->setActive(true);
    // An online race shows none of these tutorials, so flags left set by an earlier offline run
    // are cleared.
    if (type == GameType::Multiplayer) {
        willDisplayTutorialForHighSpeed = false;
        willDisplayTutorialForFrontLift = false;
        willDisplayTutorialForNitro = false;
    } else if (DataController* data = DataController::instance()) {
        // A flag that is no longer due keeps its value.
        if (data->shouldDisplayTutorialForHighSpeed()) willDisplayTutorialForHighSpeed = true;
        if (data->shouldDisplayTutorialForFrontLift()) willDisplayTutorialForFrontLift = true;
        if (data->shouldDisplayTutorialForNitro()) willDisplayTutorialForNitro = true;
    }

    // Play does not begin yet. The end of this timer calls screenTimerEnded, which sets the status
    // to INGAME.
    if (hud) hud->startTimer(2);
    // Restarts pass through here too, so the count is of attempts.
    DataController::setPlayCount(DataController::playCount() + 1);
    DORovuroriz::LogLevelStart(levelId, false);
}

// Lets the run go once the countdown is over, for a fresh start and for a resume alike.
void GameController::screenTimerEnded() {
    const GameType type = ApplicationController::currentGameType();
    // An online race that lost its connection during the countdown still starts, but with the
    // connection-lost label up and its ending already scheduled.
    if (type == GameType::Multiplayer && !MultiplayerConnection::isConnected) displayConnectionLostAndEndGame();
    setTimeScale(1);
    if (DataController* data = DataController::instance())
        if (data->shouldDisplayTutorialForControls() && parts.tutorialController.displayControls)
            parts.tutorialController.displayControls();
    // The old status has to be read before it is overwritten: it is the only sign of whether this
    // countdown followed a pause or a start.
    const GameStatus previous = gameStatus();
    setGameStatus(GameStatus::INGAME);
    if (previous == GameStatus::PAUSED)
        gameResumed.raise();
    else
        gameStarted.raise();
}

void GameController::pauseButtonClicked() {
    // A question on screen (the restart confirmation, the second chance) keeps the run as it is.
    if (PopupController::isOpen() || ExtraLifeUIController::isOpen) return;
    // The final figures are brought up to date before the pause screen is displayed and the
    // listeners of gamePaused run.
    prepareFinalValues();
    setTimeScale(0);
    setGameStatus(GameStatus::PAUSED);
    if (PauseController* pause = PauseController::instance()) pause->display();
    gamePaused.raise();
}

// Only starts the countdown and hides the screen. The status stays PAUSED and the time scale stays
// 0 until screenTimerEnded, which relies on that status to raise gameResumed and not gameStarted.
void GameController::resumeButtonClicked() {
    if (InGameController* hud = InGameController::instance()) hud->startTimer(0);
    if (PauseController* pause = PauseController::instance()) pause->hide();
}

void GameController::settingsButtonClicked() { SettingsController::display(); }

// There are three ways out: an online race asks for a rematch, a paused run asks for confirmation
// first, and in any other state, such as on the results screen, the run restarts at once.
void GameController::restartButtonClicked() {
    if (ApplicationController::currentGameType() == GameType::Multiplayer) {
        onlineRematch();
        return;
    }
    if (gameStatus() == GameStatus::PAUSED) {
        // Without a popup there is no way to ask, so the restart goes ahead directly instead of
        // leaving the button dead.
        if (!PopupController::instance()) {
            restartConfirmed();
            return;
        }
        PopupController::display(term("pleaseconfirm"), term("areyousuretorestart"));
        // Cancel has no action of its own, so the run remains paused.
        PopupController::addButton(term("cancel"), nullptr, PopupButtonColor::GRAY);
        PopupController::addButton(
            term("yes"), [this] { restartConfirmed(); }, PopupButtonColor::YELLOW);
        return;
    }
    DORovuroriz::LogLevelResult(false);
    if (GameOverController* results = GameOverController::instance()) results->hideGameOverScreen();
    setGameStatus(GameStatus::STARTING);
    gameRestarted.raise();
    playAgain();
    if (InGameController* hud = InGameController::instance()) hud->displayUI();
}

// The failed level is reported once the player has said yes; a cancelled question leaves
// the run, and its analytics, as they were.
void GameController::restartConfirmed() {
    DORovuroriz::LogLevelResult(false);
    if (PauseController* pause = PauseController::instance()) pause->hide();
    // The status must leave PAUSED before the new countdown ends, or screenTimerEnded would treat
    // the fresh run as a resumed one.
    setGameStatus(GameStatus::STARTING);
    gameRestarted.raise();
    playAgain();
    if (InGameController* hud = InGameController::instance()) hud->displayUI();
}

// Reuses the scene built by setUpScene: bike, traffic and weather objects stay, and only their
// state is reset. The status is set by the callers beforehand.
void GameController::playAgain() {
    // A restart from the pause screen arrives with the time scale at 0.
    setTimeScale(1);
    LoadingController::display(false, false);
    if (carController) carController->resetCar();
    if (TrafficController* traffic = TrafficController::instance()) traffic->resetTraffic();
    const GameType type = ApplicationController::currentGameType();
    if (type == GameType::Racing)
        if (RacingUIController* race = RacingUIController::instance()) race->resetRace();
    if (type == GameType::Missions)
        if (MissionsUIController* bar = MissionsUIController::instance()) bar->UpdateMissionBar();
    resetProperties();
    connectionLostEnumerator = {};
    carReady();
}

// Both steps are delayed by one second, with the bike's stop queued ahead of the results. The
// status is not changed here; it becomes GAMEOVER in displayGameOver.
void GameController::endGame() {
    invoke("stopCar", 1.0f, [] {
        if (carController) carController->stopCar();
    });
    invoke("displayGameOver", 1.0f, [this] { displayGameOver(); });
}

void GameController::displayGameOver() {
    // The results screen and the listeners of gameEnded come after this, so they find the finished
    // figures and the GAMEOVER status.
    prepareFinalValues();
    setGameStatus(GameStatus::GAMEOVER);
    gameEnded.raise();
    if (InGameController* hud = InGameController::instance()) hud->hideUI();
    if (GameOverController* results = GameOverController::instance()) results->displayGameOverScreen(false);
    if (SoundController* sound = SoundController::instance()) sound->fadeOutMusicVolume();
}

// Places the line at the given distance along z, just above y = 0. Runs without a finish line have
// a null pointer here and ignore the call.
void GameController::showFinishLine(float distance) {
    if (finishLine) finishLine->transform.setPosition({0.0f, 0.02f, distance});
}

void GameController::displayFlagAnimation() {
    if (!flagCamera) return;
    if (auto* camera = flagCamera->getComponent<engine::Camera>()) camera->depth = -1;
    flagCamera->setActive(true);
    if (flagAnimator) flagAnimator->play("flagAnimation");
}

void GameController::hideFlagAnimation() {
    if (flagCamera) flagCamera->setActive(false);
}

void GameController::tutorialEnded() {
    setTimeScale(1);
    if (trafficObject) trafficObject->setActive(true);
}

// Play goes on through a countdown and not at once, so the time scale is restored by
// screenTimerEnded.
void GameController::highSpeedTutorialEnded() {
    if (InGameController* hud = InGameController::instance()) hud->startTimer(0);
}

// Offline, leaving the application pauses the run, and coming back does nothing: the player
// resumes by button. An online race cannot wait for one player, so the time away is measured
// instead, and either ends the race or is added to it.
void GameController::onApplicationPause(bool isClosed) {
    if (ApplicationController::currentGameType() != GameType::Multiplayer) {
        // A time scale of 0 means that something else has already stopped the run, so no pause
        // screen is put on top of it.
        if (isClosed && gameStatus() == GameStatus::INGAME && !ExtraLifeUIController::isOpen &&
            world().time().timeScale > 0)
            pauseButtonClicked();
        return;
    }
    // A race that is already over must not be ended a second time by a long absence.
    if (gameStatus() == GameStatus::GAMEOVER) return;
    if (isClosed) {
        timePaused = realTime();
        return;
    }
    const float away = realTime() - timePaused;
    if (timePaused > 0 && away > kOnlineBackgroundLimit)
        endMultiplayerGameWithDisconnect();
    else
        gameStartTime -= away;
}

void GameController::connectivityChanged(bool nowConnected) {
    if (ApplicationController::currentGameType() != GameType::Multiplayer) return;
    if (nowConnected)
        hideConnectionLost();
    else
        displayConnectionLostAndEndGame();
}

void GameController::displayConnectionLostAndEndGame() {
    // A loss can be reported by connectivityChanged and again by screenTimerEnded; a sequence
    // already running is kept, so its wait is not restarted.
    if (!connectionLostEnumerator.done()) return;
    connectionLostEnumerator = startTask(connectionLostSequence());
}

// The wait is the player's chance to reconnect. hideConnectionLost stops the task during it, and
// then the ending below is never reached.
engine::Task GameController::connectionLostSequence() {
    if (connectionLostLabel) connectionLostLabel->setActive(true);
    co_await engine::seconds(kConnectionLostSeconds);
    if (connectionLostLabel) connectionLostLabel->setActive(false);
    connectionLostEnumerator = {};
    endMultiplayerGameWithDisconnect();
}

void GameController::hideConnectionLost() {
    // Once the sequence has finished the race has been ended, so a late reconnection changes
    // nothing.
    if (connectionLostEnumerator.done()) return;
    stopTask(connectionLostEnumerator);
    if (connectionLostLabel) connectionLostLabel->setActive(false);
    connectionLostEnumerator = {};
}

// Ends the race without displayGameOver: no final figures are prepared and gameEnded is not
// raised. The GAMEOVER status also makes onApplicationPause ignore later absences.
void GameController::endMultiplayerGameWithDisconnect() {
    setGameStatus(GameStatus::GAMEOVER);
    setTimeScale(0);
    PopupController::display(term("connectionlost"), term("youaredisconnected"));
    // The popup's one button leads home, since there is no race left to return to.
    PopupController::addButton(
        term("ok"), [this] { homeButtonClicked(); }, PopupButtonColor::YELLOW);
}
