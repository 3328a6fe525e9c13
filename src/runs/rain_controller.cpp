/*
 * Applies the quality and sound-effects settings to the rain's particles, the camera's water drops
 * and the rain sound. It listens for changes to both settings while enabled and releases the
 * subscriptions when disabled.
 */
#include "runs/rain_controller.h"

#include "core/data_controller.h"
#include "engine/scene/audio_source.h"
#include "engine/scene/particle_system.h"
#include "riding/camera_controller.h"
#include "runs/weather_emission.h"

void RainController::onEnable() {
    subscriptions_.push_back(DataController::sfxVolumeChanged.subscribe([this](float v) { volumeChanged(v); }));
    subscriptions_.push_back(DataController::qualityChanged.subscribe([this](int q) { SetQuality(q); }));
}

void RainController::onDisable() { subscriptions_.clear(); }

// The event reports later changes only, so the current volume is fetched here.
void RainController::setUpMore() {
    if (DataController* data = DataController::instance()) volumeChanged(data->sfxVolume());
}

void RainController::SetQuality(int level) {
    setUp();
    const WeatherEmission e = weatherEmission(level);
    if (myParticleSystem) myParticleSystem->emissionRate = e.rain;
    if (spitParticleSystem) spitParticleSystem->emissionRate = e.spray;
    if (CameraController* camera = CameraController::instance()) camera->showWaterDrops(e.lensEffect);
}

void RainController::volumeChanged(float newVolume) {
    auto* sound = object().getComponent<engine::AudioSource>();
    if (!sound) return;
    sound->volume = newVolume;
    // Starts only a silent source, so moving between two audible volumes does not restart the
    // sound; zero stops it.
    if (newVolume > 0 && !sound->isPlaying()) sound->play();
    if (newVolume <= 0 && sound->isPlaying()) sound->stop();
}
