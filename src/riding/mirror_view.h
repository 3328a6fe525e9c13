#pragma once
// A mirror of the bike: its camera looks back and renders into the mirror's own texture
// whenever the mirror is about to be seen, and the mirror's faces show that picture.
#include <memory>

#include "engine/core/behaviour.h"

namespace engine {
struct Camera;
struct RenderTexture;
}  // namespace engine

class MirrorView : public engine::Behaviour {
public:
    int m_TextureSize = 256;
    engine::Camera* cam = nullptr;
    std::shared_ptr<engine::RenderTexture> m_ReflectionTexture;

    void start() override;
    void lateUpdate() override;
    void onDestroy() override;

    // In front of the main camera and near enough to be seen.
    bool aboutToBeRendered() const;
};
