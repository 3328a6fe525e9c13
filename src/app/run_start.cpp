#include "app/run_start.h"

#include <spdlog/spdlog.h>

#include "core/application_controller.h"
#include "core/bike_catalogue.h"
#include "core/data_controller.h"
#include "engine/core/world.h"
#include "runs/run_scenes.h"

namespace app {

bool startRun(engine::World& world, const RunChoice& choice) {
    DataController* data = DataController::instance();
    if (!data) {
        spdlog::error("no player data in the menu scene: cannot start a run");
        return false;
    }
    if (data->lastSelectedCarModel().empty() && !BikeCatalogue::current().cars.empty()) {
        // A fresh profile owns no bike yet (the menus send the player to the garage first):
        // the test aid rides the catalogue's first bike, without buying it.
        const std::string& model = BikeCatalogue::current().cars.front().model;
        spdlog::info("no bike selected yet: riding {}", model);
        data->setLastSelectedCarModel(model);
    }
    data->setSelectedGameType(choice.gameType);
    data->setSelectedLevel(choice.level);
    data->setSelectedWeatherForLevel(choice.level, choice.weather);
    // A career race reads its place from the application object.
    ApplicationController::setCurrentLevelType(choice.level);
    ApplicationController::currentWeatherType = choice.weather;
    const std::string scene = runSceneName(choice.level, choice.weather);
    spdlog::info("starting a {} run in {}", enumName(choice.gameType), scene);
    world.loadScene(scene);
    return true;
}

}  // namespace app
