/*
 * Projects a world point by its distances along the camera's right, up and forward axes. With a 90
 * degree view and aspect 1, a point 10 ahead and 5 to the right gives x 0.75.
 */
#include "runs/viewport_point.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/scene/camera.h"

namespace {
glm::mat4 projection(const engine::Camera& camera, float aspect) {
    // The clamp keeps the tangent of the half angle finite and above zero.
    return glm::perspective(glm::radians(std::clamp(camera.fieldOfView, 1.0f, 179.0f)), aspect, 0.3f, 1000.0f);
}
}  // namespace

float viewportX(const engine::Camera& camera, glm::vec3 world, float aspect) {
    const engine::Transform& t = camera.transform();
    const glm::vec3 d = world - t.position();
    const float depth = glm::dot(d, t.forward());
    if (depth <= 1e-4f) return 0.5f;
    return 0.5f + 0.5f * projection(camera, aspect)[0][0] * glm::dot(d, t.right()) / depth;
}

glm::vec3 viewportPoint(const engine::Camera& camera, glm::vec3 world, float aspect) {
    const engine::Transform& t = camera.transform();
    const glm::vec3 d = world - t.position();
    const float depth = glm::dot(d, t.forward());
    // Avoids division by zero; behind the camera the negative depth mirrors x and y.
    const float w = std::abs(depth) > 1e-4f ? depth : 1e-4f;
    const glm::mat4 p = projection(camera, aspect);
    return {0.5f + 0.5f * p[0][0] * glm::dot(d, t.right()) / w, 0.5f + 0.5f * p[1][1] * glm::dot(d, t.up()) / w, depth};
}
