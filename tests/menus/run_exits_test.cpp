// Every way out of a run, on the pause screen and on the results, played on the run scene as
// the game builds it: the menu scene that loads next opens on the screen the button names, and
// a restart stays in the run.
#include "career/map/career_map_data.h"
#include "career/map/map_controller.h"
#include "core/loading_controller.h"
#include "engine/ui/lookup.h"
#include "menu_scene_fixture.h"
#include "menus/garage/garage_controller.h"
#include "riding/car_controller.h"
#include "riding/traffic_content.h"
#include "runs/game_controller.h"
#include "runs/racing_ui_controller.h"
#include "services/process_state.h"
#include "support/on_screen.h"
#include "support/services_start.h"

namespace {

using GC = GameController;

// Adds to the menu fixture what a run needs and plays it frame by frame. Its helpers use ASSERT
// checks and so return void, and a failed one leaves only the helper and not the calling test.
struct RunExitTest : MenuSceneTest {
    RunExitTest() {
        loadTrafficContent();
        // races has already been filled by the base constructor, which runs before this one.
        CareerMapData::setCurrent(CareerMapData::load(races));
        test::startServices(world, true);
    }
    // Runs before the base destructor and while the world still exists, so the run's class-wide
    // pointers are dropped before the objects behind them go. A test may also end with a race won,
    // so the win marks are lowered for the next one.
    ~RunExitTest() override {
        GC::parts = {};
        GC::carController = nullptr;
        world.time().timeScale = 1;
        RacingUIController::isWin = RacingUIController::isBonusWin = false;
        Orvantis::resetProcessState();
    }

    // From the home screen into a run of that kind on the village by day, until it is under way.
    void startRun(GameType type, RacingType racingType = RacingType::NormalRacing) {
        knownPlayer();
        openMenu();
        ASSERT_EQ(MenuController::menuState, MenuState::PLAYNOWSCREEN);
        // The choice is stored in two places, the player's selected type and the current type.
        // Both are set, as are level, weather, lane and race, before the run scene loads.
        DataController::instance()->setSelectedGameType(type);
        ApplicationController::setCurrentGameType(type);
        ApplicationController::setCurrentLevelType(LevelType::Village);
        ApplicationController::currentWeatherType = WeatherType::Day;
        ApplicationController::currentLaneType = LaneType::Oneway;
        RacingController& racing = *RacingController::instance();
        racing.setCurrentMap(0);
        racing.currentRacingType = racingType;
        racing.currentBonusDay = 1;
        world.loadSceneNow(runSceneName(LevelType::Village, WeatherType::Day));
        world.frame(kFrame);  // the run's start: the countdown
        ASSERT_EQ(GC::gameStatus(), GameStatus::STARTING);
        // Waits out the countdown for at most 600 frames, which is 10 seconds of game time. The
        // ASSERT after it turns a countdown that never ends into a failure instead of a hang.
        for (int i = 0; i < 600 && GC::gameStatus() != GameStatus::INGAME; ++i) world.frame(kFrame);
        ASSERT_EQ(GC::gameStatus(), GameStatus::INGAME);
        ASSERT_EQ(world.sceneName(), runSceneName(LevelType::Village, WeatherType::Day));
    }

    void pause() {
        pressBack();
        frames(2);
        ASSERT_EQ(GC::gameStatus(), GameStatus::PAUSED);
        ASSERT_TRUE(world.find("PauseScreen/container")->activeSelf());
    }

    // Ends the run (a career race over the finish line, won or lost) and waits for the results.
    void finish(bool won) {
        if (ApplicationController::currentGameType() == GameType::Racing) {
            RacingUIController& hud = *RacingUIController::instance();
            const float past = hud.currentRace.distance + 10.0f;
            // Sets totalDistance so that it and the vehicle's own z add up to 10 beyond the race
            // distance. With a distance of 1,000 and z at 4, past is 1,010 and totalDistance
            // becomes 1,006.
            const auto over = [past](auto& vehicle) {
                vehicle.totalDistance = past - vehicle.transform().localPosition.z;
            };
            // To lose, a rival is put over the line first and gets a frame to itself, so it
            // finishes before the player does.
            if (!won) {
                ASSERT_NE(hud.racerCursors.at(1).aiController, nullptr);
                over(*hud.racerCursors[1].aiController);
                world.frame(kFrame);
            }
            over(*GC::carController);
        } else {
            // A free ride has no finish line to cross, so the run is ended directly.
            GC::instance()->endGame();
        }
        for (int i = 0; i < 600 && !results()->activeSelf(); ++i) {
            // pressBack runs a frame itself, so a turn of the loop takes two frames while the
            // result cards are open.
            if (RacingUIController::isOpen()) pressBack();  // the result cards go on to the results
            world.frame(kFrame);
        }
        ASSERT_TRUE(results()->activeSelf());
        // A free ride never counts as won, whatever was passed in, so isWin must be false for it.
        ASSERT_EQ(RacingUIController::isWin, won && ApplicationController::currentGameType() == GameType::Racing);
    }
    engine::Object* results() { return world.find("GameOver/container"); }

    // Clicks the active control of that name under the root.
    void clickNamed(const std::string& root, const std::string& name) {
        engine::Object* found = nullptr;
        // Walks the whole tree and skips hidden controls, so a button of the same name on an
        // inactive panel is not clicked. The walk does not stop at a match, so of several active
        // ones the last visited is taken.
        const std::function<void(engine::Object&)> search = [&](engine::Object& o) {
            if (o.name == name && o.activeInHierarchy()) found = &o;
            for (const auto& c : o.children()) search(*c);
        };
        search(*world.find(root));
        ASSERT_NE(found, nullptr) << name << " is not shown";
        engine::ui::click(world, engine::ui::pathOf(*found));
    }

    void waitForMenu() {
        for (int i = 0; i < 600 && world.sceneName() != kMenuSceneName; ++i) world.frame(kFrame);
        ASSERT_EQ(world.sceneName(), kMenuSceneName);
        // Gives the menu time to finish its start and to take the loading cover away, which the
        // test checks next.
        frames(5);
    }
};

// RaceList and Map are the same menu screen, told apart by whether the race information is open.
// SameRun means that no menu loads at all.
enum class Lands { Home, Garage, RaceList, Map, SameRun };
enum class From { Pause, Results, WonRace, LostRace };

struct Exit {
    const char* name;
    GameType type;
    RacingType racing;
    From from;
    // The object name to look for under PauseScreen or GameOver, depending on from.
    const char* button;
    Lands lands;
};

constexpr auto kFree = GameType::FreeRide;
constexpr auto kRace = GameType::Racing;
constexpr auto kNormal = RacingType::NormalRacing;
// Restart appears under Pause, Results and LostRace, because the pause screen asks for
// confirmation and the results do not.
const Exit kExits[] = {
    {"pause home", kFree, kNormal, From::Pause, "home", Lands::Home},
    {"pause restart", kFree, kNormal, From::Pause, "restart", Lands::SameRun},
    {"results home", kFree, kNormal, From::Results, "homeButton", Lands::Home},
    {"results restart", kFree, kNormal, From::Results, "restartButton", Lands::SameRun},
    {"won race next", kRace, kNormal, From::WonRace, "nextButton", Lands::RaceList},
    {"won race home", kRace, kNormal, From::WonRace, "homeButton", Lands::Home},
    {"won daily race next", kRace, RacingType::DailyRacing, From::WonRace, "nextButton", Lands::Map},
    {"lost race garage", kRace, kNormal, From::LostRace, "upgradeCarGO", Lands::Garage},
    {"lost race restart", kRace, kNormal, From::LostRace, "restartButton", Lands::SameRun},
};

// Makes a failing case print its name instead of its raw bytes. GoogleTest finds it because it
// stands in the same namespace as Exit.
void PrintTo(const Exit& e, std::ostream* os) { *os << e.name; }

// The fixture already derives from ::testing::Test, so only the parameter interface is added.
// TestWithParam would bring in that base a second time.
class RunExits : public RunExitTest, public ::testing::WithParamInterface<Exit> {};

TEST_P(RunExits, LandOnTheirMenuScreen) {
    const Exit& e = GetParam();
    startRun(e.type, e.racing);
    if (e.from != From::Pause) {
        finish(e.from == From::WonRace);
        clickNamed("GameOver", e.button);
    } else {
        pause();
        clickNamed("PauseScreen", e.button);
        // Lets the confirmation box open before its button is searched for, since the search takes
        // only active controls.
        frames(1);
        if (e.lands == Lands::SameRun) clickNamed("Popup", "button1");  // "yes", restart
    }
    if (e.lands == Lands::SameRun) {
        frames(2);
        EXPECT_EQ(world.sceneName(), runSceneName(LevelType::Village, WeatherType::Day));
        // The scene name is the same before and after a restart, so the return from INGAME or
        // PAUSED to STARTING is what proves that the run began anew.
        EXPECT_EQ(GC::gameStatus(), GameStatus::STARTING);
        EXPECT_FALSE(results()->activeSelf());
        EXPECT_FALSE(world.find("PauseScreen/container")->activeSelf());
        return;
    }
    waitForMenu();
    EXPECT_FALSE(LoadingController::isOpen()) << "the loading cover is gone";
    EXPECT_EQ(GC::carController, nullptr) << "the run's bike went with its scene: the next run's start wrote into it";
    switch (e.lands) {
        case Lands::Home:
            EXPECT_EQ(MenuController::menuState, MenuState::PLAYNOWSCREEN);
            EXPECT_TRUE(world.find("MainMenu/container")->activeSelf());
            break;
        case Lands::Garage:
            EXPECT_EQ(MenuController::menuState, MenuState::CARSELECT);
            EXPECT_TRUE(GarageController::isOpen());
            break;
        case Lands::RaceList:
        case Lands::Map:
            EXPECT_EQ(MenuController::menuState, MenuState::MODESELECT);
            EXPECT_TRUE(MapController::isOpen());
            // Forwarded to the races, the map opens on the race reached, the next one.
            EXPECT_EQ(MapController::instance()->raceInfoContainer->activeSelf(), e.lands == Lands::RaceList);
            break;
        case Lands::SameRun: break;
    }
    // The home screen may be active only when the exit leads there. For the garage, race list and
    // map it must be hidden behind the screen that opened.
    EXPECT_FALSE(world.find("MainMenu/container")->activeSelf() && e.lands != Lands::Home);
    EXPECT_FALSE(ApplicationController::shouldForwardToGarage || ApplicationController::shouldForwardToRaces ||
                 ApplicationController::shouldForwardToMap)
        << "every flag is cleared on arrival";
}

INSTANTIATE_TEST_SUITE_P(PauseAndResults, RunExits, ::testing::ValuesIn(kExits), [](const auto& info) {
    std::string n = info.param.name;
    // GoogleTest accepts only letters, digits and underscores in these names, so "pause home"
    // becomes "pause_home". The names must also stay distinct.
    std::ranges::replace(n, ' ', '_');
    return n;
});

}  // namespace
