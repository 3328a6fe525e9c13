/*
 * Runs a cinematic from its first clip to the load of the menu scene. start() sets the shader
 * globals, subscribes to the animation's events and plays "scenario_1". Events that arrive later
 * are matched by name against kTimelineCalls and fade the black screen, switch to "scenario_2" or
 * load the menu. The fades share one task handle, and each drives the screen's alpha and the
 * engine volume together.
 */
#include "core/scenario_controller.h"

#include <algorithm>
#include <array>
#include <functional>
#include <utility>

#include <spdlog/spdlog.h>

#include "core/data_controller.h"
#include "engine/core/display_settings.h"
#include "engine/core/world.h"
#include "engine/scene/animation.h"
#include "engine/scene/audio_source.h"
#include "engine/scene/shader_globals.h"
#include "engine/ui/graphics.h"
#include "menus/hub/menu_scene.h"

namespace {

void setAlpha(engine::ui::Image* image, float alpha) {
    if (image) image->color = {0, 0, 0, alpha};
}

// What the cinematic's timeline may call, by the name its clips give.
struct TimelineCall {
    std::string_view name;
    void (*call)(ScenarioController&, float value);
};
// These strings must equal the function names written in the clips, so a renamed entry no longer
// answers its event. The event's value is the fade length in seconds for the first two entries;
// the other two ignore it.
constexpr std::array<TimelineCall, 4> kTimelineCalls{{
    {"openScreen", [](ScenarioController& s, float d) { s.openScreen(d); }},
    {"hideScreen", [](ScenarioController& s, float d) { s.hideScreen(d); }},
    {"endScenario", [](ScenarioController& s, float) { s.endScenario(); }},
    {"goToMenu", [](ScenarioController& s, float) { s.goToMenu(); }},
}};

}  // namespace

bool ScenarioController::hasTimelineCall(std::string_view name) {
    return std::ranges::any_of(kTimelineCalls, [&](const TimelineCall& c) { return c.name == name; });
}

ScenarioController* ScenarioController::instance() {
    // Covers a lookup made before awake() has set the pointer or after onDestroy() has cleared it.
    // The search can come back empty, so callers must expect null.
    if (!instance_ && engine::World::exists())
        instance_ = engine::World::current().findObjectOfType<ScenarioController>(true);
    return instance_;
}

void ScenarioController::awake() {
    instance_ = this;
    engine::DisplaySettings::current().qualityLevel = DataController::qualityLevel();
}

void ScenarioController::onDestroy() {
    // Clears the pointer only if it is still this object's, so a controller that has registered
    // since then is kept.
    if (instance_ == this) instance_ = nullptr;
}

void ScenarioController::start() {
    auto& globals = engine::ShaderGlobals::current();
    globals.textures["_ReflectionTex"] = ambientReflection;
    globals.floats["_Lights"] = 1.0f;
    globals.floats["_TrafficLights"] = 1.0f;
    DataController::setShouldDisplayScenarioVideo(false);
    // The first fade writes its alpha only at the end of a frame, so the screen is made black here
    // to keep the scene from showing before that.
    setAlpha(blackScreen, 1.0f);
    // Subscribed before startScenario() plays the clip, so that an event at its very beginning is
    // not missed.
    if (anim) timeline_ = anim->eventReached.subscribe([this](const engine::AnimationEvent& e) { timelineCalled(e); });
    startScenario();
}

void ScenarioController::startScenario() {
    if (sceneContainer) sceneContainer->setActive(true);
    if (anim) anim->play("scenario_1");
    if (music) music->play();
    openScreen(1.0f);
}

void ScenarioController::endScenario() {
    // Both the skip button and the timeline lead here. The flag lets one call through, so a late
    // second one cannot restart the closing clip.
    if (scenarioEnded) return;
    scenarioEnded = true;
    invoke("endScenario", 0.2f, [this] {
        if (anim) anim->play("scenario_2");
        openScreen(1.0f);
    });
}

void ScenarioController::openScreen(float duration) { startFade(duration, true); }
void ScenarioController::hideScreen(float duration) { startFade(duration, false); }

void ScenarioController::goToMenu() {
    if (loadingGO) loadingGO->setActive(true);
    world().loadScene(kMenuSceneName);
}

// A new fade takes over from one still running, so two never fight over the screen.
void ScenarioController::startFade(float duration, bool out) {
    stopTask(fade_);
    fade_ = startTask(fade(duration, out));
}

// With duration 1 and 0.25 s remaining, opening gives alpha 0.25 and an engine volume of 0.75 *
// 0.6 = 0.45. A duration of zero skips the loop, and with it the division, and goes straight to
// the end values.
engine::Task ScenarioController::fade(float duration, bool out) {
    // Opening: alpha falls from 1 to 0 and the engine comes up; closing the other way round.
    for (float remaining = duration; remaining > 0; remaining -= world().time().deltaTime) {
        co_await engine::endOfFrame();
        const float alpha = out ? remaining / duration : (duration - remaining) / duration;
        setAlpha(blackScreen, alpha);
        if (carAudio) carAudio->volume = (1.0f - alpha) * kEngineVolume;
    }
    // The last pass of the loop still has time remaining, so the exact end values are set here.
    setAlpha(blackScreen, out ? 0.0f : 1.0f);
    if (carAudio) carAudio->volume = out ? kEngineVolume : 0.0f;
}

void ScenarioController::timelineCalled(const engine::AnimationEvent& event) {
    for (const TimelineCall& c : kTimelineCalls)
        if (c.name == event.function) {
            c.call(*this, event.value);
            return;
        }
    // An unknown name is logged and skipped, and the cinematic plays on. hasTimelineCall() tests
    // against the same table.
    spdlog::error("intro: the timeline calls '{}', which the intro does not have", event.function);
}
