// The capture studio: the player's bike (the catalogue's first when none is chosen) on a
// stand under studio lights, with the screen capture in its scene.
#include "core/bike_catalogue.h"
#include "core/data_controller.h"
#include "core/debug/capture_screen.h"
#include "core/debug/debug_tools.h"
#include "engine/core/resources.h"
#include "engine/core/scenes.h"
#include "engine/core/world.h"
#include "engine/paths.h"
#include "engine/scene/camera.h"
#include "engine/scene/light.h"
#include "engine/scene/mesh_shape.h"
#include "riding/car_controller.h"

namespace {

// Adds one point light; the studio calls it twice, with a brighter light on one side and a weaker
// one on the other to soften the shadows' contrast.
void light(engine::World& world, glm::vec3 at, float intensity) {
    engine::Object* o = world.createObject("studio_light");
    o->transform.localPosition = at;
    auto& l = o->addComponent<engine::Light>();
    l.type = engine::LightType::Point;
    l.range = 18;
    l.intensity = intensity;
}

void buildStudio(engine::World& world) {
    // Comes first because the choice of bike below reads the last selected model from it.
    auto& data = world.createObject("DataController")->addComponent<DataController>();
    std::string model = data.lastSelectedCarModel();
    const auto& cars = BikeCatalogue::current().cars;
    // Falls back to the first bike when the catalogue doesn't know the saved model. With an empty
    // catalogue the saved name stays as it is.
    if (!BikeCatalogue::current().getCarWithModel(model) && !cars.empty()) model = cars.front().model;

    engine::Object* floor = world.createObject("floor");
    auto& shape = floor->addComponent<engine::MeshShape>();
    shape.size = {30, 0.1f, 30};
    // Lowered by half the 0.1 thickness, so a box centred on this offset has its top face at
    // height 0.
    shape.offset = {0, -0.05f, 0};
    shape.color = {0.85f, 0.85f, 0.87f, 1};
    light(world, {2.5f, 4, -3}, 1.4f);
    light(world, {-3, 3, 1}, 0.8f);

    // If nothing can be instantiated, the floor, lights, camera and capture are still set up.
    if (engine::Object* bike = engine::Resources::instantiate("Cars/" + model)) {
        if (auto* car = bike->getComponent<CarController>()) {
            car->setEnabled(false);  // on show, not ridden
            car->SetLights(false);
        }
    }
    engine::Object* cam = world.createObject("Main Camera");
    cam->transform.localPosition = {3.2f, 1.6f, 3.4f};
    cam->transform.localEulerAngles = {14, 223, 0};
    auto& camera = cam->addComponent<engine::Camera>();
    camera.fieldOfView = 40;
    camera.backgroundColor = {0.93f, 0.93f, 0.95f, 1};

    // Created inactive so that the folder and file name are in place before CaptureScreen begins
    // its updates; it is switched on as the last step.
    auto& capture = world.createObject("CaptureScreen", nullptr, false)->addComponent<CaptureScreen>();
    capture.savePath = (engine::paths::dataDir() / "screenshots").string();
    capture.fileName = "studio";
    capture.object().setActive(true);
}

}  // namespace

// Registers the builder under the scene's name; the studio itself is built when that scene is
// loaded.
void registerCaptureStudio() { engine::Scenes::add(kCaptureStudioScene, buildStudio); }
