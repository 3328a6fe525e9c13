#pragma once
#include <glm/glm.hpp>

#include "engine/core/object.h"

namespace engine {

enum class LightType { Directional, Point, Spot };

// A light source; the transform gives its position and direction (forward).
struct Light final : Component {
    bool enabled = true;
    LightType type = LightType::Point;
    glm::vec3 color{1.0f};
    float intensity = 1.0f;
    float range = 10.0f;
    float spotAngle = 30.0f;
};

}  // namespace engine
