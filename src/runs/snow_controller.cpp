/*
 * While enabled, each quality change sets the snow's emission rate and the lens flakes together.
 */
#include "runs/snow_controller.h"

#include "core/data_controller.h"
#include "engine/scene/particle_system.h"
#include "riding/camera_controller.h"
#include "runs/weather_emission.h"

void SnowController::onEnable() {
    qualitySubscription_ = DataController::qualityChanged.subscribe([this](int q) { SetQuality(q); });
}

void SnowController::SetQuality(int level) {
    setUp();
    const WeatherEmission e = weatherEmission(level);
    // Particles and lens flakes are each skipped if their object is absent.
    if (myParticleSystem) myParticleSystem->emissionRate = e.snow;
    if (CameraController* camera = CameraController::instance()) camera->showSnowDrops(e.lensEffect);
}
