#include "app/game_start.h"

#include "core/bike_catalogue.h"
#include "core/application_controller.h"
#include "core/data_controller.h"
#include "core/racing_controller.h"
#include "core/store_data.h"
#include "engine/core/scenes.h"
#include "engine/core/settings.h"
#include "engine/core/world.h"
#include "engine/store/credential_store.h"
#include "menus/hub/menu_scene.h"
#include "online/multiplayer_connection.h"
#include "riding/bike_templates.h"
#include "riding/traffic_content.h"
#include "runs/crash_particle.h"
#include "runs/run_report.h"
#include "runs/run_scenes.h"

namespace app {
namespace {

constexpr const char* kMenuScene = "mainmenu";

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

// The menu scene: the player data, the application object, the race catalogue and the online
// connection, then the menu's screens.
void buildMenuScene(engine::World& world) {
    world.createObject("DataController")->addComponent<DataController>();
    world.createObject("ApplicationController")->addComponent<ApplicationController>();
    engine::Object* racing = world.createObject("RacingController", nullptr, false);
    racing->addComponent<RacingController>().setCatalogue(raceCatalogue());
    racing->setActive(true);
    world.createObject("MultiplayerConnection")->addComponent<MultiplayerConnection>();
    buildMenuScreens(world);
}

}  // namespace

void startGame(engine::World& world) {
    openCredentials(engine::Settings::current());
    BikeCatalogue::setCurrent(BikeCatalogue::load());
    StoreData::setCurrent(StoreData::load());
    raceCatalogue() = RacingController::load();
    registerBikeTemplates();
    loadTrafficContent();
    loadRunContent();
    registerCrashParticle();
    logRunResults();
    if (!engine::Scenes::has(kMenuScene)) engine::Scenes::add(kMenuScene, buildMenuScene);
    world.loadSceneNow(kMenuScene);
}

}  // namespace app
