#pragma once
// Where a world point appears across the camera's picture: 0 left edge, 1 right edge.
#include <glm/glm.hpp>

namespace engine {
struct Camera;
}

// The same projection the renderer draws with; a point behind the camera gives 0.5.
float viewportX(const engine::Camera& camera, glm::vec3 world, float aspect);

// The point across (x) and up (y, 0 bottom, 1 top) the camera's picture, and its depth along the
// view (z); a point behind the camera keeps its negative depth.
glm::vec3 viewportPoint(const engine::Camera& camera, glm::vec3 world, float aspect);
