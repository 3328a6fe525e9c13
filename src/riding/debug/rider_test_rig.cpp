/*
 * Mounts a rider on every bike in the world and poses it, with BipedIK in Test and a full-body
 * solver in Test1. Both start methods loop over the bikes and overwrite the same fields, so
 * currentCar, riderController and bipedIK end up belonging to the last one handled. The update
 * methods steer that bike alone, and shader globals set here hold for the whole scene.
 */
#include "riding/debug/rider_test_rig.h"

#include <spdlog/spdlog.h>

#include "core/extensions.h"
#include "engine/core/world.h"
#include "engine/ik/full_body_biped_ik.h"
#include "engine/scene/camera.h"
#include "engine/scene/shader_globals.h"
#include "riding/car_controller.h"
#include "riding/rider_controller.h"

namespace {

// A named point of the bike's template ("pelvisPos", "rightKneeGoal", ...).
engine::Transform* pointOf(const engine::Object& bike, std::string_view name) {
    // Search takes a non-const object, hence the cast; the returned transform can be changed by
    // the caller.
    engine::Object* o = Extensions::Search(const_cast<engine::Object*>(&bike), name);
    if (!o) spdlog::error("rider rig: {} has no point '{}'", bike.name, name);
    return o ? &o->transform : nullptr;
}

// The bike's rider, mounted as a run mounts it, in preview mode.
RiderController* mount(CarController& car) {
    RiderController* rider = car.SetRider();
    if (!rider) {
        spdlog::error("rider rig: {} has no rider to mount", car.model);
        return nullptr;
    }
    rider->editMode = true;
    return rider;
}

// Called once per mounted bike, so the main camera moves along the row and stays on the last one
// with a camPivot. The local values are reset after the change of parent, which puts the camera
// exactly on the mount.
void hangMainCamera(CarController& car) {
    engine::Camera* cam = engine::Camera::main();
    if (!cam || !car.camPivot) return;
    engine::Object& o = cam->object();
    o.setParent(car.camPivot->object());
    o.transform.localPosition = glm::vec3(0.0f);
    o.transform.localEulerAngles = glm::vec3(0.0f);
    o.transform.localScale = glm::vec3(1.0f);
}

}  // namespace

void Test::start() {
    engine::ShaderGlobals& globals = engine::ShaderGlobals::current();
    globals.textures["_ReflectionTex"] = reflectionTexture;
    globals.textures["_TrafficReflectionTex"] = reflectionTexture;
    globals.floats["_Lights"] = motorLights ? 1.0f : 0.0f;
    globals.floats["_TrafficLights"] = trafficLights ? 1.0f : 0.0f;
    for (CarController* car : world().findObjectsOfType<CarController>()) {
        currentCar = car;
        riderController = mount(*car);
        // If the last bike has no rider, riderController stays null and update does nothing.
        if (!riderController) continue;
        bipedIK = riderController->object().getComponent<engine::BipedIK>();
        if (bipedIK) {
            // The elbows bend towards the goals under the handlebar.
            const engine::Object& bike = car->object();
            bipedIK->rightHand.bendTarget = pointOf(bike, "rightKneeGoal");
            bipedIK->leftHand.bendTarget = pointOf(bike, "leftKneeGoal");
            // SetRider has already solved once without these bend targets, so the pose is solved
            // again.
            bipedIK->solve();
        }
        hangMainCamera(*car);
    }
}

// The rig's fields drive the bike only outside preview mode, and the rig always sets preview
// mode: as designed, this copy never runs.
void Test::update() {
    if (!riderController || riderController->editMode || !currentCar) return;
    currentCar->steeringAngle = steeringAngle;
    currentCar->currentSpeed = currentSpeed;
}

void Test1::start() {
    engine::ShaderGlobals& globals = engine::ShaderGlobals::current();
    globals.textures["_ReflectionTex"] = reflectionTexture;
    globals.floats["_Lights"] = 1.0f;
    for (CarController* car : world().findObjectsOfType<CarController>()) {
        currentCar = car;
        riderController = mount(*car);
        if (!riderController) continue;
        const engine::Object& bike = car->object();
        // The real pelvis bone is saved before riderPelvis is pointed at the rig's own transform;
        // the full-body solver needs the bone further down.
        engine::Transform* pelvisBone = riderController->riderPelvis;
        riderController->riderPelvis = &transform();
        riderController->leftHand = pointOf(bike, "leftHandIK");
        riderController->rightHand = pointOf(bike, "rightHandIK");
        engine::Object& rider = riderController->object();
        auto* plain = rider.getComponent<engine::BipedIK>();
        bipedIK = &rider.addComponent<engine::FullBodyBipedIK>();
        if (plain) {
            bipedIK->copyFrom(*plain);
            // The settings are copied first, then the plain solver is switched off so that the two
            // do not both pose the same limbs.
            plain->setEnabled(false);
        }
        bipedIK->body.bone = pelvisBone;
        bipedIK->body.target = pointOf(bike, "pelvisPos");
        bipedIK->body.positionWeight = 0.5f;
        for (engine::LimbGoal* limb :
             {&bipedIK->rightHand, &bipedIK->leftHand, &bipedIK->rightFoot, &bipedIK->leftFoot})
            limb->positionWeight = limb->rotationWeight = 1.0f;
        bipedIK->rightHand.target = pointOf(bike, "rightHandIK");
        bipedIK->leftHand.target = pointOf(bike, "leftHandIK");
        bipedIK->rightFoot.target = pointOf(bike, "rightFootIK");
        bipedIK->leftFoot.target = pointOf(bike, "leftFootIK");
        // The rest pose is recorded once bone, targets and weights are set, and before the first
        // solve.
        bipedIK->captureRest();
        bipedIK->solveFullBody();
        hangMainCamera(*car);
    }
}

// Unlike Test, this does not look at editMode, so the rig's fields are written to the bike every
// frame.
void Test1::update() {
    if (!riderController || !currentCar) return;
    currentCar->steeringAngle = steeringAngle;
    currentCar->currentSpeed = currentSpeed;
}
