/*
 * Creates the layer's root object from a load hook, pauses and resumes time and sound, and
 * forwards application pause and focus as events. The saved pause values and the culture time are
 * static, so they outlive the object.
 */
#include "services/core/app.h"

#include <cmath>

#include <spdlog/spdlog.h>

#include "engine/core/load_hooks.h"
#include "engine/core/world.h"
#include "engine/scene/audio_source.h"

namespace Orvantis {
namespace {

// The engine's approximate float equality.
bool approximately(float a, float b) {
    // Relative to the larger value: around 100 the tolerance is 0.0001. The tiny second term keeps
    // 0 equal to 0, as the comparison below is strict.
    const float tolerance = std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 8.0f * 1.17549435e-38f);
    return std::fabs(b - a) < tolerance;
}

float unscaledTime() {
    return engine::World::exists() ? static_cast<float>(engine::World::current().time().unscaledTime) : 0.0f;
}

const bool registeredCulture = engine::LoadHooks::add(engine::LoadPhase::BeforeFirstScene, &App::FixCultureInfo);
const bool registeredInit = engine::LoadHooks::add(engine::LoadPhase::AfterFirstScene, &App::Init);

}  // namespace

void App::Init() {
    if (ins || !engine::World::exists()) return;
    engine::Object* object = engine::World::current().createObject("Orvantis.App", nullptr, false);
    object->keepAcrossLoads();
    // Set before activation, because awake destroys the object of an App that is not ins.
    ins = &object->addComponent<App>();
    object->setActive(true);
}

void App::awake() {
    if (ins != this) object().destroy();  // a second root never lives
}

void App::onDestroy() {
    // A destroyed duplicate must not clear the pointer to the live root.
    if (ins == this) ins = nullptr;
}

void App::SetPause(bool state) {
    FixCultureInfo();
    float& volume = engine::AudioSource::listenerVolume();
    if (!engine::World::exists()) return;
    float& timeScale = engine::World::current().time().timeScale;
    if (state) {
        // A second pause finds 0 and keeps the saved value: a scale of 0.5 is saved once and comes
        // back on resume.
        if (timeScale != 0) oldTimeScale = timeScale;
        if (volume != 0) oldVolume = volume;
        timeScale = 0;
        volume = 0;
    } else {
        // A pause that found the game already at 0 saved 0, so this resume leaves it there.
        if (oldTimeScale != 0) timeScale = oldTimeScale;
        if (oldVolume != 0) volume = oldVolume;
        // 0 means nothing to restore, so a second resume changes nothing.
        oldTimeScale = 0;
        oldVolume = 0;
    }
}

void App::FixCultureInfo() {
    if (!customCulture) customCulture = std::locale::classic();
    const float now = unscaledTime();
    if (approximately(now, timeFixCultureInfo)) return;
    timeFixCultureInfo = now;
    // C and C++ formatting alike, in this thread and in threads started later.
    std::locale::global(*customCulture);
}

void App::resetProcessState() {
    oldTimeScale = 1;
    oldVolume = 1;
    // No real time is -1, so the next FixCultureInfo applies the locale.
    timeFixCultureInfo = -1;
    customCulture.reset();
}

void App::onApplicationPause(bool paused) {
    FixCultureInfo();
    OnApplication_Pause.raise(paused);
}

void App::onApplicationFocus(bool focused) {
    FixCultureInfo();
    OnApplication_Focus.raise(focused);
}

}  // namespace Orvantis
