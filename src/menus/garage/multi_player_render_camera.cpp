/*
 * Renders a bike to a picture in one synchronous call, on a stand of its own with a camera and a
 * lamp. Both getCarTexture overloads lead to render(), which places a fresh copy of the bike on
 * the stand, applies paint, decal and tyres, draws it into a temporary target and hands the pixels
 * over in a Picture. The bike is discarded before render() returns, while the stand stays for the
 * next request. Bad models or option ids are logged and replaced, but callers must still expect a
 * null picture. The stand must have been set up by create(), or have its bike position and camera
 * assigned, before a picture is asked for.
 */
#include "menus/garage/multi_player_render_camera.h"

#include <cmath>

#include "core/application_controller.h"
#include "core/car_data.h"
#include "core/ext_render_texture.h"
#include "core/x_debug.h"
#include "engine/core/resources.h"
#include "engine/core/world.h"
#include "engine/scene/camera.h"
#include "engine/scene/light.h"
#include "engine/scene/render_texture.h"
#include "online/multi_player_car_data.h"
#include "riding/car_controller.h"

namespace {

// The depth of 500 far exceeds both the camera's far clip of 20 and the lamp's range of 14, so
// neither reaches a scene around height zero.
constexpr glm::vec3 kStandPosition{0, -500, 0};
constexpr float kReleaseDelay = 0.5f;

// Gives null just for an empty list, which callers take as "leave the bike as it is". With four
// options, ids 0 to 3 are used as they are, while -1 or 4 is logged and gives option 0. The
// pointer refers into the caller's vector and is valid as long as that vector is unchanged.
template <class Item>
const Item* optionOrFirst(const std::vector<Item>& options, int id, const char* kind, const std::string& model) {
    if (options.empty()) return nullptr;
    if (id < 0 || static_cast<std::size_t>(id) >= options.size()) {
        xDebug::LogError("bike picture: " + std::string(kind) + " " + std::to_string(id) + " is not an option of " +
                         model + "; using option 0");
        return &options.front();
    }
    return &options[static_cast<std::size_t>(id)];
}

}  // namespace

// Falls back to a search of the world when nothing is cached, so it also works before awake() has
// run. The result is null without a world or without a stand in it.
MultiPlayerRenderCamera* MultiPlayerRenderCamera::instance() {
    if (!_instance && engine::World::exists())
        _instance = engine::World::current().findObjectOfType<MultiPlayerRenderCamera>(true);
    return _instance;
}

void MultiPlayerRenderCamera::awake() { _instance = this; }

// The check keeps a stand that is being destroyed from clearing the pointer to a newer one.
void MultiPlayerRenderCamera::onDestroy() {
    if (_instance == this) _instance = nullptr;
}

MultiPlayerRenderCamera& MultiPlayerRenderCamera::create(engine::World& world) {
    engine::Object* root = world.createObject("MultiPlayerRenderCamera");
    root->transform.localPosition = kStandPosition;
    auto& self = root->addComponent<MultiPlayerRenderCamera>();
    self.carPosTransform = root->createChild("carPos");
    // A three-quarter view from the front right, framing the longest bike.
    engine::Object* cam = root->createChild("camOrtho");
    cam->transform.localPosition = {3.9f, 1.6f, 2.9f};
    // Aims the camera at a point 0.6 above the stand. From (3.9, 1.6, 2.9) the look vector is
    // (-3.9, -1, -2.8), about 4.9 long, which gives a downward pitch of about 11.8 degrees and a
    // yaw of about -125.7. Moving the camera re-aims it, as both angles derive from its position.
    const glm::vec3 look = glm::vec3(0, 0.6f, 0.1f) - cam->transform.localPosition;
    cam->transform.localEulerAngles = {glm::degrees(std::asin(-look.y / glm::length(look))),
                                       glm::degrees(std::atan2(look.x, look.z)), 0};
    self.camOrtho = &cam->addComponent<engine::Camera>();
    self.camOrtho->enabled = false;
    self.camOrtho->fieldOfView = 26;
    self.camOrtho->nearClip = 0.5f;
    self.camOrtho->farClip = 20;
    self.camOrtho->backgroundColor = {0, 0, 0, 0};
    // A short-reach light: it lights the stand and nothing of the scene above.
    engine::Object* lamp = root->createChild("light");
    lamp->transform.localPosition = {3, 4, 3};
    auto& light = lamp->addComponent<engine::Light>();
    light.type = engine::LightType::Point;
    light.range = 14;
    light.intensity = 1.6f;
    return self;
}

std::shared_ptr<Picture> MultiPlayerRenderCamera::getCarTexture(const MultiPlayerCarData& carData) {
    return render(carData.CarModel, carData.ColorID, carData.DecalID, carData.TireID, 600, 570, 24);
}

std::shared_ptr<Picture> MultiPlayerRenderCamera::getCarTexture(const std::string& carModel) {
    return render(carModel, 0, 0, 0, 360, 340, 16);
}

std::shared_ptr<Picture> MultiPlayerRenderCamera::render(const std::string& model, int colorID, int decalID, int tireID,
                                                         int width, int height, int depthBits) {
    if (!carPosTransform || !camOrtho) {
        xDebug::LogError("bike picture: the stand has no bike position or camera");
        return nullptr;
    }
    // Bikes of earlier pictures this frame are still there until the frame ends.
    for (const auto& child : carPosTransform->children()) child->setActive(false);

    // The model may come from the server: only a catalogue model names a template.
    const CarData* data = ApplicationController::getCarWithModel(model);
    // Null is taken to mean an empty catalogue. An unknown model comes back as some other bike,
    // which the comparison of names below detects and logs.
    if (!data) {
        xDebug::LogError("bike picture: the bike catalogue is empty");
        return nullptr;
    }
    if (data->model != model)
        xDebug::LogError("bike picture: '" + model + "' is no catalogue bike; showing " + data->model);
    carGO = engine::Resources::instantiate("Cars/" + data->model, carPosTransform);
    carController = carGO ? carGO->getComponent<CarController>() : nullptr;
    // A missing template and a template without a CarController end the same way: whatever was
    // created is destroyed, both members are null and there is no picture.
    if (!carController) {
        if (carGO) carGO->destroy();
        carGO = nullptr;
        return nullptr;
    }
    if (carController->headlight) carController->headlight->setActive(false);
    if (carController->stoplight) carController->stoplight->setActive(false);
    // The camera is aimed relative to the stand, so any offset or rotation stored in the template
    // has to be cleared.
    carGO->transform.localPosition = glm::vec3(0.0f);
    carGO->transform.localEulerAngles = glm::vec3(0.0f);

    // An option the bike does not have falls back to its first, logged.
    if (const CarColor* c = optionOrFirst(data->availableColors, colorID, "colour", data->model))
        carController->setColor(*c);
    if (const CarDecal* d = optionOrFirst(data->availableDecals, decalID, "decal", data->model))
        carController->setDecal(*d);
    if (const CarTire* t = optionOrFirst(data->availableTires, tireID, "tyre", data->model))
        carController->setTires(*t);

    // The camera's background is transparent black, so the picture is cleared to it.
    auto target = engine::RenderTexture::getTemporary(width, height, depthBits);
    std::shared_ptr<Picture> picture;
    // A failed render leaves the picture null but still falls through, so the target is released
    // and the bike removed on both paths.
    if (ExtRenderTexture::Render(*camOrtho, target)) {
        picture = std::make_shared<Picture>();
        picture->width = width;
        picture->height = height;
        picture->pixels = target->pixels;
    }
    ExtRenderTexture::ReleaseTemporary(target, kReleaseDelay);

    // Hidden at once, so no frame updates or draws it before it is gone.
    carGO->setActive(false);
    carGO->destroy();
    // Both members would point at a destroyed object after this frame, so they are cleared
    // together.
    carGO = nullptr;
    carController = nullptr;
    return picture;
}
