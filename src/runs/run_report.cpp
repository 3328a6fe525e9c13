#include "runs/run_report.h"

#include <vector>

#include <spdlog/spdlog.h>

#include "career/missions_manager.h"
#include "core/application_controller.h"
#include "core/data_controller.h"
#include "engine/core/behaviour.h"
#include "engine/core/world.h"
#include "runs/game_controller.h"
#include "runs/game_over_controller.h"
#include "runs/racing_ui_controller.h"

namespace {
using GC = GameController;
namespace fmt = spdlog::fmt_lib;

std::string& lastResult() {
    static std::string text;
    return text;
}

// Every row of the results screen, named; then the mission's or the race's outcome.
std::string resultLine(const char* how, int coins) {
    const GameType type = ApplicationController::currentGameType();
    std::string line = fmt::format(
        "run {}: {} score {:.0f} distance {:.2f} km near misses {} high speed {:.1f} s "
        "front lift {:.1f} s",
        how, GC::customizedGame ? "Customizable" : enumName(type), GC::finalScore, GC::finalDistance,
        GC::finalNearPassCount, GC::finalHighspeedDuration, GC::finalFrontliftDuration);
    if (ApplicationController::currentLaneType == LaneType::Twoway)
        line += fmt::format(" wrong lane {:.1f} s", GC::finalWrongLaneDuration);
    line +=
        fmt::format(" police {} top speed {:.0f} km/h coins {}", GC::finalEliminatedPolice, GC::finalMaxSpeed, coins);
    if (type == GameType::Missions && GC::gameStatus() == GameStatus::GAMEOVER) {
        const GameOverController* results = GameOverController::instance();
        const bool completed = results && results->isMissionCompleted;
        const MissionsManager* missions = MissionsManager::instance();
        const int current = missions ? missions->GetCurrentMissionIDByResult(completed ? "Won" : "Lost") : 0;
        line += fmt::format(" mission {} {}", current, completed ? "completed" : "failed");
    }
    if (type == GameType::Racing && GC::gameStatus() == GameStatus::GAMEOVER) {
        // The player is the race HUD's first racer.
        const RacingUIController* race = RacingUIController::instance();
        const int position = race && !race->racerCursors.empty() ? race->racerCursors.front().finalPos : 0;
        line += fmt::format(" race {} position {}", RacingUIController::isWin ? "won" : "lost", position);
    }
    return line;
}

// Watches one run from its start: the coins it paid are what the profile gained by the
// frame the results are on screen. A run the program leaves early is reported as it stands.
class RunReport : public engine::Behaviour {
public:
    int coinsAtStart = 0;
    bool reported = false;

    void began() {
        const DataController* data = DataController::instance();
        coinsAtStart = data ? data->coins() : 0;
        reported = false;
    }
    void lateUpdate() override {
        // On the results screen: a career race reaches the end of its run before its result
        // cards, and its figures are only made when the results open.
        if (reported || GC::gameStatus() != GameStatus::GAMEOVER || !GameOverController::isOpen()) return;
        reported = true;
        const DataController* data = DataController::instance();
        lastResult() = resultLine("ended", data ? data->coins() - coinsAtStart : 0);
        spdlog::info("{}", lastResult());
    }
    void onApplicationQuit() override {
        if (reported || !GC::instance()) return;
        reported = true;
        GC::prepareFinalValues();
        lastResult() = resultLine("stopped", GC::getFinalTotalCoins());
        spdlog::info("{}", lastResult());
    }
};

RunReport& report(engine::World& world) {
    if (auto* r = world.findObjectOfType<RunReport>(true)) return *r;
    return world.createObject("RunReport")->addComponent<RunReport>();
}

}  // namespace

const std::string& lastRunResult() { return lastResult(); }

void logRunResults() {
    // For the program's life; the report is looked up in the scene when a run starts.
    static std::vector<engine::Subscription> subscriptions;
    subscriptions.clear();
    const auto began = [] {
        if (engine::World::exists()) report(engine::World::current()).began();
    };
    subscriptions.push_back(GC::gameStarted.subscribe(began));
    subscriptions.push_back(GC::gameRestarted.subscribe(began));
}
