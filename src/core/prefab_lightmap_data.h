#pragma once
// The baked lighting of a placed scenery template: each listed renderer gets back its light map
// and where in it, as the template was baked.
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/behaviour.h"

namespace engine {
struct MeshShape;
}

class PrefabLightmapData : public engine::Behaviour {
public:
    struct RendererInfo {
        engine::MeshShape* renderer = nullptr;
        int lightmapIndex = -1;
        glm::vec4 lightmapOffsetScale{1, 1, 0, 0};
    };
    std::vector<RendererInfo> m_RendererInfo;

    void awake() override { RefreshLightmap(); }
    void RefreshLightmap();
};
