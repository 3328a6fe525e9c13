#include "engine/core/world.h"
#include "engine/scene/audio_source.h"
#include "engine/scene/camera.h"
#include "engine/scene/render_settings.h"

#include <vector>

namespace engine {

namespace {
// Every camera alive, in the order they were made (the order a world lists its components).
std::vector<Camera*>& cameras() {
    static std::vector<Camera*> all;
    return all;
}
}  // namespace

Camera::Camera() { cameras().push_back(this); }
Camera::~Camera() { std::erase(cameras(), this); }

Camera* Camera::main() {
    if (!World::exists()) return nullptr;
    const World& world = World::current();
    Camera* best = nullptr;
    for (Camera* c : cameras()) {
        if (!c->isActive() || &c->world() != &world || c->object().isDestroyed()) continue;
        if (c->enabled && (!best || c->depth > best->depth)) best = c;
    }
    return best;
}

RenderSettings& RenderSettings::current() {
    static RenderSettings s;
    return s;
}

float& AudioSource::listenerVolume() {
    static float v = 1.0f;
    return v;
}

}  // namespace engine
