/*
 * Shows the run's figures as a snapshot taken when the screen opens. create builds the layout,
 * looks up the labels by path, routes the four buttons to InputController and leaves the container
 * hidden. display copies the GameController figures into the labels, then shows the container and
 * asks for the banner; hide undoes those last two. The static isOpen tells other code whether the
 * screen is up.
 */
#include "runs/pause_controller.h"

#include <cmath>

#include <spdlog/fmt/fmt.h>

#include "core/application_controller.h"
#include "engine/core/world.h"
#include "engine/l10n/localization.h"
#include "engine/ui/controls.h"
#include "engine/ui/layout.h"
#include "engine/ui/lookup.h"
#include "riding/input_controller.h"
#include "runs/game_controller.h"
#include "runs/run_controls.h"
#include "services/facades/manager_ads.h"

std::string groupedThousands(float value) {
    const long long n = std::llround(static_cast<double>(value));
    std::string digits = std::to_string(n < 0 ? -n : n);
    // Works from the right, so a comma already inserted does not shift the positions still to
    // come: 1234567 is cut at 4, then at 1.
    for (int i = static_cast<int>(digits.size()) - 3; i > 0; i -= 3) digits.insert(static_cast<std::size_t>(i), ",");
    return n < 0 ? "-" + digits : digits;
}

// Searches the world when awake has not yet set the pointer, and gives null if there is no world
// either.
PauseController* PauseController::instance() {
    if (!_instance && engine::World::exists())
        _instance = engine::World::current().findObjectOfType<PauseController>(true);
    return _instance;
}

void PauseController::awake() { _instance = this; }

// isOpen is static and outlives the component, so it is cleared here in case the screen goes away
// while open.
void PauseController::onDisable() { isOpen = false; }

void PauseController::onDestroy() {
    // Clears the pointer only if it is still this one, so a screen that registered later stays
    // registered.
    if (_instance == this) _instance = nullptr;
}

PauseController& PauseController::create(engine::World& world) {
    engine::Object* root = engine::ui::loadLayout(world, "ui/pause_screen.json");
    auto& pause = root->addComponent<PauseController>();
    using engine::ui::Text;
    pause.container = engine::ui::find(*root, "container");
    pause.wrongLaneRowGO = engine::ui::find(*root, "container/rows/wronglane");
    pause.scorePointsLabel = engine::ui::get<Text>(*root, "container/rows/score/value");
    pause.distancePointsLabel = engine::ui::get<Text>(*root, "container/rows/distance/value");
    pause.nearpassPointsLabel = engine::ui::get<Text>(*root, "container/rows/nearpass/value");
    pause.highspeedPointsLabel = engine::ui::get<Text>(*root, "container/rows/highspeed/value");
    pause.frontliftPointsLabel = engine::ui::get<Text>(*root, "container/rows/frontlift/value");
    pause.wronglanePointsLabel = engine::ui::get<Text>(*root, "container/rows/wronglane/value");
    // The buttons act through the input's events, like every other button of the run.
    struct Route {
        const char* path;
        void (InputController::*click)();
        engine::Event<>* event;  // raised directly when the scene has no input object
    };
    const Route buttons[] = {
        {"container/buttons/resume", &InputController::resumeClicked, &InputController::resumePressed},
        {"container/buttons/settings", &InputController::settingsClicked, &InputController::settingsPressed},
        {"container/buttons/restart", &InputController::restartClicked, &InputController::restartPressed},
        {"container/buttons/home", &InputController::homeClicked, &InputController::homePressed},
    };
    for (const Route& r : buttons) bindToInput(engine::ui::find(*root, r.path), r.click, *r.event);
    if (pause.container) pause.container->setActive(false);
    return pause;
}

void PauseController::display() {
    isOpen = true;
    // Decided at each display, since the lane type belongs to the run and not to the layout.
    if (wrongLaneRowGO) wrongLaneRowGO->setActive(ApplicationController::currentLaneType == LaneType::Twoway);
    const std::string seconds = " " + engine::Localization::instance().get("seconds");
    // A label the layout lacks is skipped, and the remaining figures are still written.
    const auto set = [](engine::ui::Text* label, std::string text) {
        if (label) label->text = std::move(text);
    };
    set(scorePointsLabel, groupedThousands(GameController::finalScore));
    set(distancePointsLabel, fmt::format("{:.1f} KM", GameController::finalDistance));
    set(nearpassPointsLabel, std::to_string(GameController::finalNearPassCount));
    set(highspeedPointsLabel, GameController::getFinalHighSpeed() + seconds);
    set(frontliftPointsLabel, GameController::getFinalFrontLift() + seconds);
    set(wronglanePointsLabel, GameController::getFinalWrongLane() + seconds);
    if (container) container->setActive(true);
    object().setActive(true);
    ManagerAds::TrySetBanner(true);
}

void PauseController::hide() {
    // Cleared by hand: what is switched off here is the container, not the object this component
    // sits on, so onDisable is not relied on.
    isOpen = false;
    if (container) container->setActive(false);
    ManagerAds::TrySetBanner(false);
}
