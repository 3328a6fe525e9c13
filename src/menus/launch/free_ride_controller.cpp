/*
 * Shows the free-ride maps and starts a run on the one that is tapped. create() gives every child
 * of "maps" a click handler, and the name of the child selects the level. Starting goes in a fixed
 * order: check the name, hide the menus, store the choice, then load the scene after a delay.
 */
#include "menus/launch/free_ride_controller.h"

#include <spdlog/spdlog.h>

#include "career/rewards/daily_races_controller.h"
#include "career/tutorial/trainer_controller.h"
#include "core/application_controller.h"
#include "core/data_controller.h"
#include "core/loading_controller.h"
#include "core/menu_sound_controller.h"
#include "engine/core/random.h"
#include "engine/ui/graphics.h"
#include "menus/hub/menu_controller.h"
#include "menus/hub/shared_menus_controller.h"
#include "menus/launch/run_launch.h"
#include "menus/widgets/interface_sound.h"
#include "runs/run_scenes.h"

namespace {
constexpr float kLoadDelay = 2.0f;
constexpr float kHintDelay = 0.3f;
}  // namespace

FreeRideController& FreeRideController::create(engine::World& world) {
    FreeRideController& screen = build(world, "FreeRide", "freeride", menu_screen::FullScreen,
                                       &FreeRideController::OnButtonBackClicked, "ui/free_ride.json");
    if (engine::Object* maps = screen.container ? screen.container->find("maps") : nullptr)
        for (const auto& map : maps->children())
            menu_screen::onClick(*maps, map->name, [&screen, &button = *map] { screen.OnButtonStartRace(button); });
    return screen;
}

void FreeRideController::display() {
    MenuController::menuState = MenuState::FREERIDE_MENU;
    setShown(true);
    DataController* data = DataController::instance();
    if (!data || !data->shouldDisplayTrainerForFreeMode()) return;
    // The flag is cleared before the hint is scheduled, so opening the screen again does not
    // schedule a second one.
    data->setShouldDisplayTrainerForFreeMode(false);
    invoke("firstRaceHint", kHintDelay, [this] {
        engine::Object* maps = container ? container->find("maps") : nullptr;
        // With no map or no image on the first one, the trainer is still called, with a null
        // element.
        auto* first =
            maps && !maps->children().empty() ? maps->children().front()->getComponent<engine::ui::Image>() : nullptr;
        TrainerController::display(TrainingTypes::FirstRaceFromMap, first, 100, true, 150);
    });
}

void FreeRideController::hide() { setShown(false); }

void FreeRideController::OnButtonBackClicked() {
    hide();
    menu_screen::returnHome();
}

void FreeRideController::OnButtonStartRace(const engine::Object& buttonMap) {
    const auto level = parseEnum<LevelType>(buttonMap.name);
    // The name is checked before anything is hidden, so a button without a valid level leaves the
    // menu usable.
    if (!level) {
        spdlog::error("free ride: the map button '{}' names no level", buttonMap.name);
        return;
    }
    playInterfaceSound(AudioType::UI_CLICK);
    hideMenusForRun();
    const auto weather = static_cast<WeatherType>(engine::Random::range(0, 3));
    chooseRun(GameType::FreeRide, *level, weather, LaneType::Oneway);
    const std::string scene = runSceneName(*level, weather);
    spdlog::info("starting a FreeRide run in {}", scene);
    // The delay leaves the loading cover up for two seconds before the scene changes. The scene
    // name is captured by value because the local is gone by then.
    invoke("loadRun", kLoadDelay, [this, scene] { world().loadScene(scene); });
}
