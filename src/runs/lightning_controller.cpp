/*
 * Runs lightning as a chain that re-arms itself: start sets a random delay, the delay calls Show,
 * Show starts ShowCoroutine, and the coroutine sets the next delay when it ends.
 */
#include "runs/lightning_controller.h"

#include "core/data_controller.h"
#include "engine/scene/audio_source.h"
#include "riding/camera_controller.h"

namespace {
constexpr float kMinDelay = 5.0f;
constexpr float kMaxDelay = 10.0f;
}  // namespace

void LightningController::start() {
    myAudio = object().getComponent<engine::AudioSource>();
    showAfterDelay();
}

void LightningController::showAfterDelay() {
    const float delay = std::uniform_real_distribution<float>(kMinDelay, kMaxDelay)(random_);
    invoke("Show", delay, [this] { Show(); });
}

void LightningController::Show() { startTask(ShowCoroutine()); }

// Off: every flash object; on: one of them, chosen anew.
void LightningController::flash(bool on) {
    // Everything goes dark before one is chosen, so two flash objects are not lit together. A null
    // entry can be drawn; that flash then shows on the camera alone.
    for (engine::Object* f : lightnings)
        if (f) f->setActive(false);
    if (on && !lightnings.empty()) {
        const auto i = std::uniform_int_distribution<std::size_t>(0, lightnings.size() - 1)(random_);
        if (lightnings[i]) lightnings[i]->setActive(true);
    }
    if (CameraController* camera = CameraController::instance()) camera->showLightning(on);
}

// On for 0.1 s, off for 0.1 s, on for 0.05 s, then off, with one thunder clip at the start. The
// next delay begins after that.
engine::Task LightningController::ShowCoroutine() {
    flash(true);
    DataController* data = DataController::instance();
    if (data && data->sfxVolume() > 0 && myAudio && !lightningSounds.empty()) {
        const auto i = std::uniform_int_distribution<std::size_t>(0, lightningSounds.size() - 1)(random_);
        myAudio->playOneShot(lightningSounds[i]);
    }
    co_await engine::seconds(0.1f);
    flash(false);
    co_await engine::seconds(0.1f);
    flash(true);
    co_await engine::seconds(0.05f);
    flash(false);
    showAfterDelay();
}
