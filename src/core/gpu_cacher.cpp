/*
 * Draws queued objects once each into a small off-screen picture, then starts the scenario. cache
 * fills the queue from outside through the shared instance, and update starts the warmUp task when
 * it finds work and none is running. The task takes one object per frame and hands it to draw
 * until the queue is empty.
 */
#include "core/gpu_cacher.h"

#include <glm/gtc/quaternion.hpp>
#include <spdlog/spdlog.h>

#include "core/ext_render_texture.h"
#include "core/scenario_controller.h"
#include "engine/core/world.h"
#include "engine/scene/camera.h"
#include "engine/scene/render_texture.h"

GPUCacher* GPUCacher::instance() {
    if (!_instance && engine::World::exists()) _instance = engine::World::current().findObjectOfType<GPUCacher>(true);
    return _instance;
}

void GPUCacher::cache(engine::Object* object) {
    GPUCacher* self = instance();
    if (!self) {
        spdlog::error("graphics warm-up: no warm-up in this scene for {}", object ? object->name : "nothing");
        return;
    }
    if (object) self->_gameObjectQueue.push_back(object);
}

void GPUCacher::start() { _instance = this; }

void GPUCacher::onDestroy() {
    if (_instance == this) _instance = nullptr;
    if (picture_) ExtRenderTexture::ReleaseTemporary(std::move(picture_), 0.0f);
}

void GPUCacher::update() {
    if (_isRoutineActive || _gameObjectQueue.empty()) return;
    // Set before the task starts and cleared when the queue runs empty, so the updates in between
    // do not start a second task on the same queue.
    _isRoutineActive = true;
    startTask(warmUp());
}

engine::Task GPUCacher::warmUp() {
    // One object a frame, drawn after the frame's own drawing.
    for (co_await engine::endOfFrame(); !_gameObjectQueue.empty(); co_await engine::endOfFrame()) {
        engine::Object* next = _gameObjectQueue.front();
        _gameObjectQueue.erase(_gameObjectQueue.begin());
        if (!next->isDestroyed()) draw(*next);
    }
    _isRoutineActive = false;
    if (ScenarioController* scenario = ScenarioController::instance()) scenario->startScenario();
    object().setActive(false);
}

void GPUCacher::draw(engine::Object& target) {
    if (!_camera) return;
    const bool wasActive = target.activeSelf();
    target.setActive(true);
    const glm::vec3 at = target.transform.position();
    engine::Transform& eye = _camera->object().transform;
    // The camera stands 10 units out along each axis and looks back along (-1, -1, -1), normalised
    // to about -0.577 per component.
    eye.setPosition(at + glm::vec3(10.0f));
    const glm::quat look = glm::quatLookAtLH(glm::normalize(-glm::vec3(10.0f)), glm::vec3(0, 1, 0));
    // The look rotation is in world space; multiplying by the inverse parent rotation makes parent
    // times local equal to it, whatever the camera is attached to.
    eye.setLocalRotation(glm::inverse(eye.parentRotation()) * look);
    // Taken on the first draw and reused for later objects; onDestroy gives it back.
    if (!picture_) picture_ = engine::RenderTexture::getTemporary(kPictureSize, kPictureSize, 16);
    ExtRenderTexture::Render(*_camera, picture_);
    target.setActive(wasActive);
}
