/*
 * Refreshes the police HUD every frame from TrafficController and GameController. create builds
 * the layout and fills the pointers; start then shows the container in a police chase or disables
 * the component, which ends the updates. UpdatePoliceCursors tolerates missing widgets and a
 * missing TrafficController.
 */
#include "runs/police_ui_controller.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "core/application_controller.h"
#include "engine/core/world.h"
#include "engine/ui/layout.h"
#include "engine/ui/lookup.h"
#include "riding/traffic_controller.h"
#include "runs/game_controller.h"

namespace {
constexpr float kLightsReach = 80.0f;  // metres behind the bike where the lights start

void write(engine::ui::Text* label, int value) {
    if (label) label->text = std::to_string(value);
}
}  // namespace

// Looks the HUD up in the world when the pointer is unset; without a world the result is null.
PoliceUIController* PoliceUIController::instance() {
    if (!_instance && engine::World::exists())
        _instance = engine::World::current().findObjectOfType<PoliceUIController>(true);
    return _instance;
}

void PoliceUIController::onDestroy() {
    // A HUD that took over the pointer in the meantime keeps it.
    if (_instance == this) _instance = nullptr;
}

PoliceUIController& PoliceUIController::create(engine::World& world) {
    engine::Object* root = engine::ui::loadLayout(world, "ui/police.json");
    auto& hud = root->addComponent<PoliceUIController>();
    engine::Object& r = *root;
    using engine::ui::get;
    hud.policeContainer = engine::ui::find(r, "police");
    hud.policeLights = get<engine::ui::CanvasGroup>(r, "police/lights");
    hud.difficultyFG = get<engine::ui::Image>(r, "police/difficulty/bar/fill");
    hud.difficultyLabel = get<engine::ui::Text>(r, "police/difficulty/value");
    hud.eliminatedValueLabel = get<engine::ui::Text>(r, "police/eliminated/value");
    hud.police1 = engine::ui::find(r, "police/levels/police1");
    hud.police2 = engine::ui::find(r, "police/levels/police2");
    hud.police3 = engine::ui::find(r, "police/levels/police3");
    hud.police1Value = get<engine::ui::Text>(r, "police/levels/police1/value");
    hud.police2Value = get<engine::ui::Text>(r, "police/levels/police2/value");
    hud.police3Value = get<engine::ui::Text>(r, "police/levels/police3/value");
    return hud;
}

void PoliceUIController::start() {
    _instance = this;
    // The game type is looked at once, here; a later change does not bring a disabled HUD back.
    if (ApplicationController::currentGameType() == GameType::Police) {
        if (policeContainer) policeContainer->setActive(true);
    } else {
        setEnabled(false);
    }
}

// Linear in the distance: 0 m gives 1, 20 m gives 0.75 and 80 m or more gives 0. Negative
// distances are held at 1.
float PoliceUIController::lightsOpacity(float distance) {
    // Written as a negation so that NaN ends here with 0; it would pass through the clamp
    // unchanged.
    if (!(distance < kLightsReach + 1.0f)) return 0.0f;
    return std::clamp((kLightsReach - distance) / kLightsReach, 0.0f, 1.0f);
}

void PoliceUIController::UpdatePoliceCursors() {
    TrafficController* traffic = TrafficController::instance();
    const float distance = traffic ? traffic->getPoliceDistance(level1Count, level2Count, level3Count) : 100.0f;
    if (policeLights) policeLights->alpha = lightsOpacity(distance);
    const float difficulty = traffic ? traffic->policeDifficulty : 0.0f;
    if (difficultyFG) difficultyFG->fillAmount = difficulty;
    // The number is the bar in whole tenths, rounded down: 0.37 fills 37% of the bar and reads 3,
    // and 10 appears only at a full 1.0.
    write(difficultyLabel, static_cast<int>(std::floor(difficulty * 10.0f)));
    write(eliminatedValueLabel, GameController::eliminatedPolice);
    const std::array<std::pair<engine::Object*, engine::ui::Text*>, 3> badges{
        {{police1, police1Value}, {police2, police2Value}, {police3, police3Value}}};
    // In the same order as badges, since one index serves both arrays.
    const std::array<int, 3> counts{level1Count, level2Count, level3Count};
    for (std::size_t i = 0; i < badges.size(); ++i) {
        auto [badge, value] = badges[i];
        // A missing badge skips its number too.
        if (!badge) continue;
        const bool show = counts[i] > 0;
        // Shown or hidden only when that changes; the count is written every frame.
        if (badge->activeSelf() != show) badge->setActive(show);
        if (show) write(value, counts[i]);
    }
}
