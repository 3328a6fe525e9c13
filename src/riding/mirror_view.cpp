#include "riding/mirror_view.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include <glm/glm.hpp>

#include "core/ext_render_texture.h"
#include "engine/core/world.h"
#include "engine/scene/camera.h"
#include "engine/scene/mesh_shape.h"
#include "engine/scene/render_texture.h"

namespace {
// Past this a mirror is a few pixels across: its picture would not be seen.
constexpr float kSeenWithin = 20.0f;
// The picture is what the camera sees, turned left for right as a mirror shows it.
void mirrorRows(engine::RenderTexture& t) {
    const auto w = static_cast<std::size_t>(t.width);
    if (t.pixels.size() < w * static_cast<std::size_t>(t.height) * 4) return;
    for (int y = 0; y < t.height; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(t.pixels.data() + static_cast<std::size_t>(y) * w * 4);
        std::reverse(row, row + w);
    }
}
}  // namespace

void MirrorView::start() {
    cam = object().getComponentInChildren<engine::Camera>(true);
    if (cam) cam->depth = -100;
    m_ReflectionTexture = std::make_shared<engine::RenderTexture>(
        "__MirrorReflection" + std::to_string(reinterpret_cast<std::uintptr_t>(this)), m_TextureSize, m_TextureSize);
    m_ReflectionTexture->depthBits = 8;
    std::vector<engine::MeshShape*> glasses;
    object().getComponentsInChildren(glasses, true);
    for (engine::MeshShape* g : glasses) g->picture = m_ReflectionTexture;
}

bool MirrorView::aboutToBeRendered() const {
    const engine::Camera* main = engine::Camera::main();
    if (!main || !isActiveAndEnabled()) return false;
    const glm::vec3 eye = main->transform().position();
    const glm::vec3 to = transform().position() - eye;
    return glm::dot(to, main->transform().forward()) > 0 && glm::length(to) < std::min(kSeenWithin, main->farClip);
}

void MirrorView::lateUpdate() {
    // The bike switches its mirror camera on only where mirrors are wanted (its set-up); a step
    // whose picture nobody sees leaves the last picture as it was.
    if (!cam || !cam->enabled || !world().drawsThisFrame() || !aboutToBeRendered()) return;
    cam->backgroundColor = engine::Camera::main()->backgroundColor;  // the same sky behind as ahead
    if (ExtRenderTexture::Render(*cam, m_ReflectionTexture)) mirrorRows(*m_ReflectionTexture);
}

void MirrorView::onDestroy() {
    if (m_ReflectionTexture) m_ReflectionTexture->release();
}
