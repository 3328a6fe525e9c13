#pragma once
#include <string>

#include <glm/glm.hpp>

#include "engine/core/object.h"

namespace engine {

// Text in the scene on the object's local xy plane, read along +x, facing -z (the gauges of
// a cockpit). Our renderer draws digits, '.', '-' and ':' as lit segments; other
// characters leave a gap.
struct TextMesh final : Component {
    std::string text;
    float characterSize = 0.03f;  // height of a character in local units
    glm::vec4 color{1.0f};
};

}  // namespace engine
