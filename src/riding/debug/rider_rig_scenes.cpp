/*
 * Builds the rider test scenes from the bike catalogue. One template function lays out floor, sun,
 * bikes, cameras and screen capture, and its type parameter decides which rig is added. The bikes
 * are created before the rig, whose start looks for them in the world.
 */
#include "riding/debug/rider_rig_scenes.h"

#include "core/bike_catalogue.h"
#include "core/data_controller.h"
#include "core/debug/capture_screen.h"
#include "engine/core/resources.h"
#include "engine/core/scenes.h"
#include "engine/core/world.h"
#include "engine/paths.h"
#include "engine/scene/camera.h"
#include "engine/scene/light.h"
#include "engine/scene/mesh_shape.h"
#include "riding/car_controller.h"
#include "riding/debug/rider_test_rig.h"

namespace {

constexpr float kSpacing = 2.6f;

template <class Rig>
void buildRig(engine::World& world) {
    world.createObject("DataController")->addComponent<DataController>();
    engine::Object* floor = world.createObject("floor");
    auto& shape = floor->addComponent<engine::MeshShape>();
    shape.size = {80, 0.1f, 20};
    shape.offset = {0, -0.05f, 0};
    shape.color = {0.55f, 0.57f, 0.6f, 1};
    engine::Object* sun = world.createObject("Sun");
    sun->transform.localEulerAngles = {45, -30, 0};
    sun->addComponent<engine::Light>().type = engine::LightType::Directional;

    const auto& cars = BikeCatalogue::current().cars;
    // Centres the row on x = 0: five bikes run from -5.2 to 5.2 in steps of 2.6.
    const float first = -0.5f * kSpacing * static_cast<float>(cars.size() - 1);
    for (std::size_t i = 0; i < cars.size(); ++i) {
        engine::Object* bike = engine::Resources::instantiate("Cars/" + cars[i].model);
        auto* car = bike ? bike->getComponent<CarController>() : nullptr;
        // The place comes from the index, so a bike that cannot be created leaves a gap and the
        // others keep their positions.
        if (!car) continue;
        car->setEnabled(false);  // posed, not ridden
        car->SetLights(false);
        bike->transform.localPosition = {first + kSpacing * static_cast<float>(i), 0, 0};
    }

    world.createObject("Main Camera")->addComponent<engine::Camera>().depth = 1;
    engine::Object* overview = world.createObject("RigOverview");
    overview->transform.localPosition = {first - 4.0f, 3.2f, -9.0f};
    overview->transform.localEulerAngles = {16, 38, 0};
    auto& cam = overview->addComponent<engine::Camera>();
    cam.fieldOfView = 45;
    cam.enabled = false;  // for pictures of the whole row

    world.createObject("Rig")->addComponent<Rig>();
    // Created inactive so that its settings are in place before it is switched on below.
    auto& capture = world.createObject("CaptureScreen", nullptr, false)->addComponent<CaptureScreen>();
    capture.startOnPlay = false;
    capture.savePath = (engine::paths::dataDir() / "screenshots").string();
    capture.fileName = "rider_rig";
    capture.object().setActive(true);
}

}  // namespace

// Registers the builders as functions; a scene's objects are made when its builder is called.
void registerRiderRigScenes() {
    engine::Scenes::add(kRiderRigScene, buildRig<Test>);
    engine::Scenes::add(kRiderRigFullBodyScene, buildRig<Test1>);
}
