#include "runs/viewport_point.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/scene/camera.h"

float viewportX(const engine::Camera& camera, glm::vec3 world, float aspect) {
    const engine::Transform& t = camera.transform();
    const glm::vec3 d = world - t.position();
    const float depth = glm::dot(d, t.forward());
    if (depth <= 1e-4f) return 0.5f;
    const glm::mat4 proj = glm::perspective(glm::radians(std::clamp(camera.fieldOfView, 1.0f, 179.0f)), aspect, 0.3f, 1000.0f);
    return 0.5f + 0.5f * proj[0][0] * glm::dot(d, t.right()) / depth;
}
