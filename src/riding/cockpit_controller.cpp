/*
 * Hangs a cockpit rig on the run's bike and poses it every frame. start takes the bike from
 * GameController, so that must be set by then; without it update does nothing. update levels the
 * rig first and then turns the wheel and needles, whose angles are given in world space.
 * DriverController works once, at its start, laying the arms on named points.
 */
#include "riding/cockpit_controller.h"

#include <algorithm>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/resources.h"
#include "engine/core/world.h"
#include "riding/car_controller.h"
#include "riding/input_controller.h"
#include "riding/transform_owner.h"
#include "runs/game_controller.h"

namespace {
void setWorldRotation(engine::Transform& t, const glm::quat& world) {
    // A world rotation is the parent's times the local one, so undoing the local part leaves the
    // parent's, which the next line removes from the wanted rotation.
    const glm::quat parentWorld = t.rotation() * glm::inverse(t.localRotation());
    t.setLocalRotation(glm::normalize(glm::inverse(parentWorld) * world));
}

engine::Object* named(engine::Object& o, std::string_view name) {
    if (o.name == name) return &o;
    for (const auto& child : o.children())
        if (engine::Object* found = named(*child, name)) return found;
    return nullptr;
}

// Applies z first, then x, then y.
glm::quat eulerDegrees(float x, float y, float z) {
    return glm::angleAxis(glm::radians(y), glm::vec3(0, 1, 0)) * glm::angleAxis(glm::radians(x), glm::vec3(1, 0, 0)) *
           glm::angleAxis(glm::radians(z), glm::vec3(0, 0, 1));
}
}  // namespace

void CockpitController::start() {
    if (!driverPrefab.empty()) {
        engine::Object* wheel = ownerOf(object(), wheelTransform);
        engine::Resources::instantiate(driverPrefab, wheel ? wheel : &object());
    }
    carController = GameController::carController;
    if (carController) {
        object().setParent(&carController->object());
        transform().localPosition = glm::vec3(0.0f);
    }
}

void CockpitController::update() {
    if (!carController) return;
    const float dt = world().time().deltaTime;
    // Most of the bike's lean is taken out: the rig hangs nearly level.
    setWorldRotation(transform(), glm::slerp(carController->transform().rotation(), glm::quat(1, 0, 0, 0), 0.85f));
    if (wheelTransform) {
        // A steering input of 0.5 rolls the wheel by 15 degrees.
        const glm::quat target = eulerDegrees(338.0f, 180.0f, InputController::steeringAngle * 30.0f);
        // A frame of 1/60 s covers a third of the remaining turn; the clamp stops frames above
        // 0.05 s from overshooting.
        setWorldRotation(*wheelTransform,
                         glm::slerp(wheelTransform->rotation(), target, std::clamp(20.0f * dt, 0.0f, 1.0f)));
    }
    if (pinForSpeed) pinForSpeed->setEulerAngles({321.0f, 180.0f, curveForSpeed.evaluate(carController->currentSpeed)});
    if (pinForRPM) pinForRPM->setEulerAngles({321.0f, 180.0f, curveForRPM.evaluate(carController->currentRPM)});
}

void DriverController::start() {
    for (auto [arm, locator] :
         {std::pair{leftArmTransform, "locator_left"}, std::pair{rightArmTransform, "locator_right"}}) {
        if (!arm) continue;
        // The first root that holds the point wins; if none does, the arm stays where it is.
        for (const auto& root : world().roots())
            if (engine::Object* point = named(*root, locator)) {
                arm->setPosition(point->transform.position());
                setWorldRotation(*arm, point->transform.rotation());
                break;
            }
    }
}
