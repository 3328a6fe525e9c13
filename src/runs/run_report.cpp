#include "runs/run_report.h"

#include <vector>

#include <spdlog/spdlog.h>

#include "core/application_controller.h"
#include "core/data_controller.h"
#include "engine/core/behaviour.h"
#include "engine/core/world.h"
#include "runs/game_controller.h"

namespace {
using GC = GameController;

std::string& lastResult() {
    static std::string text;
    return text;
}

// Watches one run from its start: the coins it paid are what the profile gained by the
// frame the results are on screen.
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
        if (reported || GC::gameStatus() != GameStatus::GAMEOVER) return;
        reported = true;
        const DataController* data = DataController::instance();
        const int paid = data ? data->coins() - coinsAtStart : 0;
        lastResult() = spdlog::fmt_lib::format("{} score {:.0f} distance {:.2f} km coins {}",
                                   enumName(ApplicationController::currentGameType()), GC::finalScore,
                                   GC::finalDistance, paid);
        spdlog::info("run ended: {}", lastResult());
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
