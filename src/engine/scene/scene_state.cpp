#include "engine/core/world.h"
#include "engine/scene/audio_source.h"
#include "engine/scene/camera.h"
#include "engine/scene/render_settings.h"

namespace engine {

Camera* Camera::main() {
    if (!World::exists()) return nullptr;
    Camera* best = nullptr;
    for (Camera* c : World::current().findObjectsOfType<Camera>())
        if (c->enabled && (!best || c->depth > best->depth)) best = c;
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
