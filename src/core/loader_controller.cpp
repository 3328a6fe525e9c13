/*
 * Registers and builds the opening scene, whose loader runs one task: copy the quality level into
 * the display and render settings, wait a second, then load the intro or the menu. The scene
 * creates the DataController object before the loader that queries it.
 */
#include "core/loader_controller.h"

#include "core/data_controller.h"
#include "engine/core/display_settings.h"
#include "engine/core/scenes.h"
#include "engine/core/world.h"
#include "engine/scene/camera.h"
#include "engine/scene/render_settings.h"
#include "menus/hub/menu_scene.h"

// Accepts any number: 0 and below give 200, 1 gives 250, and 2 and above give 500.
int LoaderController::shaderLevelFor(int qualityLevel) {
    if (qualityLevel <= 0) return 200;
    if (qualityLevel == 1) return 250;
    return 500;
}

void LoaderController::start() { startTask(load()); }

engine::Task LoaderController::load() {
    engine::DisplaySettings::current().keepScreenOn = true;
    const int quality = DataController::qualityLevel();
    engine::DisplaySettings::current().qualityLevel = quality;
    engine::RenderSettings::current().shaderLod = shaderLevelFor(quality);
    co_await engine::seconds(1.0f);
    world().loadScene(DataController::shouldDisplayScenarioVideo() ? kScenarioSceneName : kMenuSceneName);
}

void registerLoaderScene() { engine::Scenes::add(kLoaderSceneName, buildLoaderScene); }

void buildLoaderScene(engine::World& world) {
    world.createObject("DataController")->addComponent<DataController>();
    world.createObject("Main Camera")->addComponent<engine::Camera>().backgroundColor = {0, 0, 0, 1};
    world.createObject("Loader")->addComponent<LoaderController>();
}
