#include "runs/weather_volume.h"

#include "core/data_controller.h"
#include "engine/core/transform.h"
#include "engine/scene/particle_system.h"
#include "riding/car_controller.h"
#include "runs/game_controller.h"

glm::vec3 WeatherVolume::volumePosition(float z, float speed) { return {0.0f, 10.0f, z + 10.0f + 0.12f * speed}; }

void WeatherVolume::setUp() {
    if (setUp_) return;
    setUp_ = true;
    myTransform = &transform();
    myTransform->localEulerAngles = glm::vec3(0.0f);
    myParticleSystem = object().getComponent<engine::ParticleSystem>();
    carController = GameController::carController;
    SetQuality(DataController::qualityLevel());
    setUpMore();
}

void WeatherVolume::follow(float speedShare) {
    // The run creates its bike after the effect (and a new one at every scene), so the
    // volume follows whichever bike the run state holds now.
    carController = GameController::carController;
    const float z = carController ? carController->object().transform.position().z : 0.0f;
    const float speed = carController ? carController->currentSpeed : 0.0f;
    if (myTransform) myTransform->setPosition(volumePosition(z, speed));
    if (myParticleSystem) myParticleSystem->speed = -speedShare * speed;
}
