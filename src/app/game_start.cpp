#include "app/game_start.h"

#include "career/map/career_map_data.h"
#include "core/application_controller.h"
#include "core/bike_catalogue.h"
#include "core/data_controller.h"
#include "core/loader_controller.h"
#include "core/racing_controller.h"
#include "core/scenario_scene.h"
#include "core/store_data.h"
#include "core/synced_data.h"
#include "engine/core/settings.h"
#include "engine/core/world.h"
#include "engine/data/content.h"
#include "engine/store/credential_store.h"
#include "menus/hub/menu_scene.h"
#include "riding/bike_templates.h"
#include "riding/traffic_content.h"
#include "runs/crash_particle.h"
#include "runs/run_report.h"
#include "runs/run_scenes.h"

namespace app {
namespace {

// Read and checked once at start, so a broken file stops the start.
RaceCatalogue& raceCatalogue() {
    static RaceCatalogue catalogue;
    return catalogue;
}

// The server's pass: the desktop keyring, else a user-only file beside the profile.
void openCredentials(const engine::Settings& settings) {
    const auto fallback = settings.profileFile.parent_path() / "credentials";
    DataController::setCredentialStore(engine::CredentialStore::openSystem(fallback));
}

}  // namespace

void prefetchStartContent() {
    // In the order the start reads them, so a loader seldom waits for its file.
    engine::data::prefetchJson(
        {"l10n/English.json", "bikes.json", "countries.json", "store.json", "synced_data.json", "races.json",
         "career_map.json", "bike_models.json", "traffic.json", "sounds.json", "levels/village.json",
         "levels/desert.json", "levels/city.json", "levels/winter.json", "levels/winter2.json", "levels/city2.json",
         "levels/desert2.json", "scenario.json", "services/OrvantisSettings.json"},
        2);
}

void startGame(engine::World& world, const std::string& firstScene) {
    openCredentials(engine::Settings::current());
    BikeCatalogue::setCurrent(BikeCatalogue::load());
    StoreData::setCurrent(StoreData::load());
    SyncedData::setBuiltIn(SyncedData::loadBuiltIn());
    raceCatalogue() = RacingController::load();
    CareerMapData::setCurrent(CareerMapData::load(raceCatalogue()));
    registerBikeTemplates();
    loadTrafficContent();
    loadRunContent();
    registerCrashParticle();
    logRunResults();
    registerMenuScene(raceCatalogue());
    registerLoaderScene();
    registerScenarioScene();
    world.loadSceneNow(firstScene);
}

}  // namespace app
