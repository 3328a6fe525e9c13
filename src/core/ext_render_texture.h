#pragma once
// Render-to-texture steps shared by the mirror and the bike pictures.
#include <memory>

namespace engine {
struct Camera;
struct RenderTexture;
}  // namespace engine

struct ExtRenderTexture {
    // Points the camera at the texture, renders once and clears the camera's target again.
    // Returns false (logged) when nothing was drawn.
    static bool Render(engine::Camera& cam, const std::shared_ptr<engine::RenderTexture>& target);
    // After `delaySeconds` of real time (time scale ignored): release the texture, or hand a
    // temporary back to the pool. With no running world, at once.
    static void Release(std::shared_ptr<engine::RenderTexture> texture, float delaySeconds);
    static void ReleaseTemporary(std::shared_ptr<engine::RenderTexture> texture, float delaySeconds);
};
