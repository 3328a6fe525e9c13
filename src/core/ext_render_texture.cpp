/*
 * Draws a camera into a texture on demand and gives textures back, at once or after a delay.
 * Render lends the texture to the camera through its CameraTarget for a single draw. Both public
 * release methods share one helper and differ in the flag that chooses between the pool and a
 * plain release.
 */
#include "core/ext_render_texture.h"

#include <utility>

#include "core/x_debug.h"
#include "engine/core/world.h"
#include "engine/scene/camera.h"
#include "engine/scene/render_texture.h"
#include "engine/sdl/camera_render.h"

namespace {

void releaseNow(const std::shared_ptr<engine::RenderTexture>& texture, bool temporary) {
    if (temporary)
        engine::RenderTexture::releaseTemporary(texture);
    else
        texture->release();
}

// Owned by no behaviour, so a scene change or the caller's end does not leak the texture.
engine::Task releaseLater(std::shared_ptr<engine::RenderTexture> texture, float delaySeconds, bool temporary) {
    // The coroutine's own shared_ptr keeps the texture alive through the wait, even if the caller
    // drops its copy.
    co_await engine::realSeconds(delaySeconds);
    releaseNow(texture, temporary);
}

void release(std::shared_ptr<engine::RenderTexture> texture, float delaySeconds, bool temporary) {
    if (!texture) return;
    // The delay runs as a task of the world, so without a world there is nothing to wait on and
    // the texture goes back immediately.
    if (delaySeconds <= 0 || !engine::World::exists()) {
        releaseNow(texture, temporary);
        return;
    }
    engine::World::current().startTask(nullptr, releaseLater(std::move(texture), delaySeconds, temporary));
}

}  // namespace

bool ExtRenderTexture::Render(engine::Camera& cam, const std::shared_ptr<engine::RenderTexture>& target) {
    if (!target) {
        xDebug::LogError("ExtRenderTexture.Render: no target texture");
        return false;
    }
    auto* slot = cam.object().getComponent<engine::CameraTarget>();
    // The component stays on the camera afterwards and is found again by the next Render.
    if (!slot) slot = &cam.object().addComponent<engine::CameraTarget>();
    slot->texture = target;
    const bool drawn = engine::renderCamera(cam.world(), cam, *target);
    // Cleared whether or not the draw succeeded, so the camera no longer holds the texture; a
    // target set before the call is not restored.
    slot->texture = nullptr;
    return drawn;
}

void ExtRenderTexture::Release(std::shared_ptr<engine::RenderTexture> texture, float delaySeconds) {
    release(std::move(texture), delaySeconds, false);
}

void ExtRenderTexture::ReleaseTemporary(std::shared_ptr<engine::RenderTexture> texture, float delaySeconds) {
    release(std::move(texture), delaySeconds, true);
}
