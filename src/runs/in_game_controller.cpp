#include "runs/in_game_controller.h"

#include <algorithm>

#include "core/application_controller.h"
#include "engine/core/world.h"
#include "engine/l10n/localization.h"
#include "engine/ui/layout.h"
#include "engine/ui/lookup.h"
#include "runs/game_controller.h"

namespace {
constexpr glm::vec4 kTimerGreen{66 / 255.0f, 139 / 255.0f, 55 / 255.0f, 1.0f};
}

InGameController* InGameController::instance() {
    if (!_instance && engine::World::exists())
        _instance = engine::World::current().findObjectOfType<InGameController>(true);
    return _instance;
}

void InGameController::awake() { _instance = this; }

void InGameController::onDestroy() {
    if (_instance == this) _instance = nullptr;
}

InGameController& InGameController::create(engine::World& world) {
    engine::Object* root = engine::ui::loadLayout(world, "ui/in_game.json");
    auto& hud = root->addComponent<InGameController>();
    hud.container = engine::ui::find(*root, "container");
    hud.timerLabel = engine::ui::get<engine::ui::Text>(*root, "timer");
    if (hud.timerLabel) hud.timerLabel->object().setActive(false);
    return hud;
}

void InGameController::startTimer(float initTime) {
    if (GameController* gc = GameController::instance()) gc->hideFlagAnimation();
    stopTask(timer_);
    timer_ = startTask(countdown(initTime));
}

engine::Task InGameController::step(float hold, float fade, float wait) {
    co_await engine::realSeconds(hold);
    co_await engine::realSeconds(fade);
    const float rest = std::max(0.0f, wait - fade);
    if (rest > 0) co_await engine::realSeconds(rest);
}

engine::Task InGameController::countdown(float initTime) {
    if (GameController::IsAnzuActive() && initTime > 0) co_await engine::realSeconds(initTime);
    screenTimerBegan.raise();
    const bool raceStart =
        ApplicationController::currentGameType() == GameType::Racing && GameController::gameStatus() == GameStatus::STARTING;
    const float d1 = raceStart ? 0.3f : 0.2f;
    const float d2 = raceStart ? 0.7f : 0.1f;
    auto show = [this](const std::string& text) {
        if (!timerLabel) return;
        timerLabel->object().setActive(true);
        timerLabel->text = text;
        timerLabel->color = kTimerGreen;
    };
    show("3");
    co_await step(d1, d2, d1);  // "3": the wait counts from the fade's start
    for (const char* digit : {"2", "1"}) {
        show(digit);
        co_await step(d1, d2, d1 + d2);
    }
    show(engine::Localization::instance().get("go"));
    screenTimerEnded.raise();
    co_await step(d1, d2, d1 + d2);
    if (timerLabel) timerLabel->object().setActive(false);
}

void InGameController::displayUI() {
    if (container) container->setActive(true);
}

void InGameController::hideUI() {
    if (container) container->setActive(false);
}
