#pragma once
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/object.h"

namespace engine {

struct RenderTexture;

enum class ShapeKind { Box, Quad };

// A drawable shape (a lit box, or a flat quad on the object's xz plane), sized in
// local units and centred at `offset`. What the headless back end only records
// and the window draws.
struct MeshShape final : Component {
    bool visible = true;  // the renderer's enabled flag
    ShapeKind kind = ShapeKind::Box;
    glm::vec3 size{1.0f};
    glm::vec3 offset{0.0f};
    glm::vec4 color{1.0f};
    bool emissive = false;                         // lights, halos: unaffected by scene lighting
    std::string material;                          // material / shader name, for look switches
    std::shared_ptr<const RenderTexture> picture;  // shown on its faces when it has pixels (mirrors)
    // Baked lighting of placed scenery: which light map and where in it (scale xy, offset zw);
    // -1 = none. Recorded; our renderer lights every shape itself.
    int lightmapIndex = -1;
    glm::vec4 lightmapScaleOffset{1, 1, 0, 0};
};

}  // namespace engine
