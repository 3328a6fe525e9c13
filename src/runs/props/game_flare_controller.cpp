/*
 * Makes a billboard for each flare point and, while switched on, keeps it a little way towards the
 * main camera. The points must be filled in before prepare, and prepare must run before toggle,
 * because new billboards start hidden to match _isOn being false.
 */
#include "runs/props/game_flare_controller.h"

#include <glm/glm.hpp>

#include "engine/core/resources.h"
#include "engine/core/world.h"
#include "engine/scene/camera.h"
#include "engine/scene/mesh_shape.h"

namespace {
constexpr float kTowardsCamera = 0.45f;
constexpr float kCameraAtFlare = 0.00001f;
}  // namespace

void GameFlareController::prepare() {
    for (GameStopFlare& f : flares) {
        engine::Object* made = engine::Resources::instantiate(flarePrefab);
        // A failed copy leaves this entry's pointers null; toggle and update pass over it.
        if (!made) continue;
        f.flare = &made->transform;
        f.renderer = made->getComponent<engine::MeshShape>();
        if (f.container) made->setParentKeepingWorld(f.container->object());
        if (f.renderer) f.renderer->visible = false;
    }
}

void GameFlareController::toggle(bool isOn) {
    // An unchanged state does nothing, so billboards made while _isOn is already true stay hidden
    // until it is switched off and on again.
    if (isOn == _isOn) return;
    _isOn = isOn;
    for (GameStopFlare& f : flares)
        if (f.renderer) f.renderer->visible = isOn;
}

void GameFlareController::update() {
    // Only seen: each turn starts afresh from the camera, so a step nobody sees can skip it.
    if (!_isOn || !world().drawsThisFrame()) return;
    const engine::Camera* cam = engine::Camera::main();
    if (!cam) return;
    const glm::vec3 eye = cam->transform().position();
    const glm::vec3 e = cam->transform().eulerAngles();
    for (GameStopFlare& f : flares) {
        if (!f.flare || !f.container) continue;
        const glm::vec3 at = f.container->position();
        const glm::vec3 toEye = eye - at;
        const float d = glm::length(toEye);
        // Pulled 0.45 units along the line to the eye: with the eye 9 units away, the flare ends
        // up 8.55 from it. The test avoids dividing by a length of zero.
        f.flare->setPosition(d < kCameraAtFlare ? at : at + toEye / d * kTowardsCamera);
        f.flare->setEulerAngles({e.x, e.y, -e.z});
    }
}
