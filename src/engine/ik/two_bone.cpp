/*
 * Places the middle joint of a two-segment limb with the law of cosines, and turns a bone so that
 * a local axis points at a world position. aimBone reduces a child offset to a direction and
 * passes it to aimAxis, which works out the turn in world space and stores it as a local rotation.
 */
#include "engine/ik/two_bone.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/object.h"
#include "engine/core/transform.h"

namespace engine {

namespace {
constexpr float kTiny = 1e-6f;

glm::vec3 safeNormal(const glm::vec3& v, const glm::vec3& fallback) {
    const float len = glm::length(v);
    return len > kTiny ? v / len : fallback;
}

// Any unit vector perpendicular to `dir`.
glm::vec3 anyPerpendicular(const glm::vec3& dir) {
    const glm::vec3 axis = std::abs(dir.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0);
    return glm::normalize(glm::cross(dir, axis));
}

// The shortest-arc turn from unit vector a to unit vector b.
glm::quat shortestArc(const glm::vec3& a, const glm::vec3& b) {
    const float d = glm::dot(a, b);
    // For opposite vectors 1 + d and the cross product both vanish, leaving nothing to normalise
    // below, so a half turn is built directly.
    if (d < -0.99999f) return glm::angleAxis(glm::pi<float>(), anyPerpendicular(a));
    const glm::vec3 c = glm::cross(a, b);
    return glm::normalize(glm::quat(1.0f + d, c.x, c.y, c.z));
}

}  // namespace

glm::vec3 twoBoneMidpoint(const glm::vec3& root, float upper, float lower, const glm::vec3& target,
                          const glm::vec3& bendHint) {
    const glm::vec3 toTarget = target - root;
    const glm::vec3 dir = safeNormal(toTarget, glm::vec3(0, -1, 0));
    const float reach = upper + lower;
    // Keep the triangle valid: never fully straight (no bend plane) nor folded flat.
    const float d = std::clamp(glm::length(toTarget), std::abs(upper - lower) + 1e-4f, reach - 1e-4f);
    // Law of cosines for the angle at root: with upper 3, lower 4 and d 5, cosA = (9 + 25 - 16) /
    // 30 = 0.6, so the joint lies 1.8 along dir and 2.4 sideways.
    const float cosA = std::clamp((upper * upper + d * d - lower * lower) / (2.0f * upper * d), -1.0f, 1.0f);
    const float sinA = std::sqrt(1.0f - cosA * cosA);
    // Only the part of the hint across dir counts; a hint parallel to dir leaves nothing and the
    // fallback takes over.
    glm::vec3 bend = bendHint - dir * glm::dot(bendHint, dir);
    bend = safeNormal(bend, anyPerpendicular(dir));
    return root + dir * (upper * cosA) + bend * (upper * sinA);
}

void aimAxis(Transform& bone, const glm::vec3& localAxis, const glm::vec3& worldTarget, float weight) {
    weight = std::clamp(weight, 0.0f, 1.0f);
    const glm::quat world = bone.rotation();
    const glm::vec3 from = safeNormal(world * localAxis, glm::vec3(0, 0, 1));
    const glm::vec3 toRaw = worldTarget - bone.position();
    if (glm::length(toRaw) < kTiny || weight <= 0.0f) return;
    const glm::vec3 to = glm::normalize(toRaw);
    glm::quat turn = shortestArc(from, to);
    turn = glm::slerp(glm::quat(1, 0, 0, 0), turn, weight);
    // The turn is in world space, so it multiplies world from the left; the parent's inverse then
    // makes the result local.
    bone.setLocalRotation(glm::normalize(glm::inverse(bone.parentRotation()) * turn * world));
}

void aimBone(Transform& bone, const glm::vec3& childLocal, const glm::vec3& worldTarget, float weight) {
    if (glm::length(childLocal) < kTiny) return;
    aimAxis(bone, glm::normalize(childLocal), worldTarget, weight);
}

}  // namespace engine
