#pragma once
// Where a world point appears across the camera's picture: 0 left edge, 1 right edge.
#include <glm/glm.hpp>

namespace engine {
struct Camera;
}

// The same projection the renderer draws with; a point behind the camera gives 0.5.
float viewportX(const engine::Camera& camera, glm::vec3 world, float aspect);
